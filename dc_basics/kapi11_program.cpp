/*
 * Runs the resistor program: start goes straight to the main menu, whose four digits call the
 * first page of the matching topic member, while Esc leads back to KAPI_1.EXE. The topics are
 * built on this program object, which also supplies the wording of its input errors. The drive and
 * file messages lie in a table that is installed through the menu call and can be fetched from
 * outside as well.
 */
#include "dc_basics/kapi11_program.h"

#include "frame/main_menu.h"

namespace kapi1 {

using namespace frame;

namespace {

// Each text carries its own start column: the 46 characters of WrongInputs begin at 17 and so end
// at 62.
const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::OnlyTwoInputs, {" nur zwei Eingaben", 29}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::WrongInputs, {"falsche Eingaben (kann nicht berechnet werden)", 17}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 29}}},
    .keyPrompt = "beliebige Taste drücken...",
    .beepAfterMessageForAll = true,
};

}  // namespace

const GeneralErrorHandlerTable& kapi11HandlerTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const GeneralErrorHandlerTable table{
      .diskNotReady = {23, 16, "Diskette einlegen / Klappe schliessen   "},
      .fileNotFound = {23, 16, "Diskette wechseln / Teil nicht gefunden   "},
  };
  return table;
}

const InputErrorVariant& Kapi11::inputErrors() const { return kInputErrors; }

// Started only by KAPI_1, whose screen set-up it keeps: no start-up, no title.
void Kapi11::start() { mainMenu(); }

void Kapi11::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::None;
  menu.barColumn = 15;
  // Each text is as long as the 50 passed here. Its digit has to agree with a key in menu.entries
  // below, since nothing else ties the two together.
  menu.bars = menuBars(5, 16, 50, {
      {6, "    < 1 >  R E I H E N S C H A L T U N G          "},
      {9, "    < 2 >  P A R A L L E L S C H A L T U N G      "},
      {12, "    < 3 >  T E I L S P A N N U N G                "},
      {15, "    < 4 >  L E I T U N G S W I D E R S T A N D    "},
  });
  menu.statusRow = 23;
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden           Esc = zum Menü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "KAPI_1.EXE";
  menu.entries = {
      {'1', [this] { series_.seriesResistorInfo(); }},
      {'2', [this] { parallel_.parallelResistorInfo(); }},
      {'3', [this] { dividers_.dividerInfo(); }},
      {'4', [this] { lineResistance_.lineResistanceInfo(); }},
  };
  menu.hideKeyLine = true;
  menu.reverseFromClear = true;
  menu.install = MenuInstall::BeforeHeader;
  menu.hideCursor = true;
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(kapi11HandlerTable()); });
}

}  // namespace kapi1
