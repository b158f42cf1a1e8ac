/*
 * Supplies the title, the main menu and the input error wording of Kapi7, and leaves the
 * calculations to its topic objects. start() brings up the title together with a table of handler
 * messages. mainMenu() fills in a menu design and passes it to runMainMenu(), with one call into a
 * topic object for each digit. Both message tables are constants with static lifetime, because
 * they are handed out by address or reference.
 */
#include "filters_lines/kapi7_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"

namespace kapi7 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::OnlyTwoInputs, {"nur zwei Eingaben", 30}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::WrongInputs, {"falsche Eingaben (kann nicht berechnet werden)", 17}},
                 {InputErrorKind::OnlyOneInput, {"nur eine Eingabe", 30}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 30}}},
    .keyPrompt = "irgendeine Taste drücken...",
    .keyPromptFor = {},
    .colorsFirst = BrightText,
    .colorsAfterPositioning = std::nullopt,
    .colorsBeforeWait = NormalText,
};

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {22, 16, "Diskette einlegen / Klappe schliessen   "},
    .fileNotFound = {22, 16, "Diskette wechseln / Teil nicht gefunden   "},
    .divisionByZero = HandlerMessage{22, 26, "Eingaben fehlerhaft  "},
};

}  // namespace

const InputErrorVariant& Kapi7::inputErrors() const { return kInputErrors; }

void Kapi7::start() { startWithTitle("7.Teil", &kHandlerTable); }

void Kapi7::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 11;
  // Seven texts serve six entries: the one in row 12 has no digit and continues row 11. Each text
  // is padded with blanks to the 60 characters given here.
  menu.bars = menuBars(8, 21, 60, {
      {9, "    < 1 >   R - C UND C - R - S I E B G L I E D E R         "},
      {11, "    < 2 >   I N D U K T I V I T Ä T - K A P A Z I T Ä T     "},
      {12, "            V O N  L E I T U N G E N                        "},
      {14, "    < 3 >   W E L L E N W I D E R S T A N D                 "},
      {16, "    < 4 >   D E Z I B E L  U N D  N E P E R W E R T E       "},
      {18, "    < 5 >   L E I T U N G S D Ä M P F U N G                 "},
      {20, "    < 6 >   D Ä M P F U N G S G L I E D E R                 "},
  });
  menu.statusRow = 24;
  menu.statusLeft = "  Auswahl:            Ctrl + ";
  menu.statusRight = " = Programm beenden            Esc = Hauptmenü  ";
  menu.escTarget = "FOLVAR.EXE";
  // These digits repeat the ones drawn in the bars, so the two lists have to change together. The
  // lambdas capture this to reach the private topic objects.
  menu.entries = {
      {'1', [this] { filters_.filterMenu(); }},
      {'2', [this] { lineConstants_.lineLegendPage(); }},
      {'3', [this] { waveImpedance_.waveImpedanceMenu(); }},
      {'4', [this] { levels_.attenuationIntroPage(); }},
      {'5', [this] { lineAttenuation_.lineAttenuationFormulaPage(); }},
      {'6', [this] { pads_.padMenu(); }},
  };
  runMainMenu(con, trap, menu, [] {});
}

}  // namespace kapi7
