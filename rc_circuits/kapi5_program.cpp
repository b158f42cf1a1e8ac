/*
 * Leads KAPI_5 from its title to the menu and on to the two circuits. start installs the error
 * handler after the title and before the menu, because starting FOLVAR can fail and the formulas
 * can overflow. The circuits' pages come back to mainMenu after a no, so it describes the whole
 * menu afresh each time but leaves the handler alone.
 */
#include "rc_circuits/kapi5_program.h"

#include <string>

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/title_screen.h"

namespace kapi5 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::WrongInputs, {"falsche Eingabe (kann nicht berechnet werden)", 17}}},
    .keyPrompt = "beliebige Taste drücken...",
    .keyPromptFor = {},
    .colorsFirst = NormalText,
};

// Division by zero has no entry of its own here; the tests expect its text at row 20, column 18,
// like the overflow text.
const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {22, 16, "Diskette einlehen / Klappe schliessen "},
    .fileNotFound = {20, 18, "Hauptmenü nicht gefunden / Diskette wechseln "},
    .divisionByZero = std::nullopt,
};

}  // namespace

const InputErrorVariant& Kapi5::inputErrors() const { return kInputErrors; }

void Kapi5::start() {
  startUpSequence(con, {});
  titleScreen(con, "5.Teil");
  // Once, for the whole run: the menu never installs it again.
  installGeneralErrorHandler(kHandlerTable);
  mainMenu();
}

void Kapi5::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::TitleBox;
  menu.boxRow = 2;
  menu.boxCol = 24;
  menu.boxTitle = "  KAPAZITÄT UND WIRKWIDERSTAND  ";
  menu.barColumn = 25;
  // Bars 32 cells wide fill rows 9 to 14; those without text, 9, 11, 12 and 14, are blank.
  menu.bars = menuBars(9, 14, 32, {
      {10, "  < 1 >   REIHENSCHALTUNG       "},
      {13, "  < 2 >   PARALLELSCHALTUNG     "},
  });
  menu.statusRow = 24;
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden          ESC = Hauptmenü  ";
  menu.escTarget = "FOLVAR.EXE";
  menu.entries = {
      {'1', [this] { series_.legendPage(); }},
      {'2', [this] { parallel_.legendPage(); }},
  };
  menu.hideKeyLine = true;
  menu.reverseFromClear = true;
  menu.install = MenuInstall::NotAtDisplay;
  menu.hideCursor = true;
  menu.hiddenCursorLines = std::pair{5, 10};
  runMainMenu(con, trap, menu, [] {});
}

}  // namespace kapi5
