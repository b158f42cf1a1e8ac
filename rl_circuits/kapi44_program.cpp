/*
 * Sets up the resonance program: its wording for input errors, its disk messages and a main menu
 * with two entries. Control goes from start straight to mainMenu, which fills in a design and
 * gives it to runMainMenu. The entries lead into the frequency_ and resistance_ members, which are
 * constructed on one common quantities object.
 */
#include "rl_circuits/kapi44_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"

namespace kapi4 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::OnlyTwoInputs, {"nur zwei Eingaben", 30}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 30}}},
    .keyPrompt = "irgendeine Taste drücken...",
};

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {22, 20, "Diskette einlegen / Klappe schliessen  ", false},
    .fileNotFound = {22, 15, "Menü nicht gefunden / Diskette wechseln  ", false},
};

}  // namespace

const InputErrorVariant& Kapi44::inputErrors() const { return kInputErrors; }

// Started only by KAPI_4, whose screen set-up it keeps: no start-up, no title.
void Kapi44::start() { mainMenu(); }

void Kapi44::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::ChoiceBand;
  menu.barColumn = 24;
  // The texts are padded to the 35 columns named here; a changed text has to keep that length to
  // fill its bar.
  menu.bars = menuBars(5, 12, 35, {
      {7, "    < 1 >    RESONANZFREQUENZ      "},
      {10, "    < 2 >    RESONANZWIDERSTAND    "},
  });
  menu.statusRow = 23;
  menu.statusLeft = "   Ctrl + ";
  menu.statusRight = " = Programm beenden                                ESC = zum Menü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "KAPI_4.EXE";
  menu.hideKeyLine = true;
  menu.reverseFromClear = true;
  menu.install = MenuInstall::BeforeHeader;
  menu.hideCursor = true;
  menu.hiddenCursorLines = std::pair{5, 10};
  // These keys must agree with the digits written in the bar texts, because nothing else ties the
  // two together.
  menu.entries = {
      {'1', [this] { frequency_.conditionPage(); }},
      {'2', [this] { resistance_.seriesLegendPage(); }},
  };
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(kHandlerTable); });
}

}  // namespace kapi4
