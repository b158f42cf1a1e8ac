#include "transformers/kapi6_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/title_screen.h"

namespace kapi6 {

using namespace frame;

namespace {

// Every field must be filled in, so no input-error message is ever shown.
const InputErrorVariant kInputErrors{};

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {20, 20, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {20, 16, "Hauptmenü nicht gefunden / Diskette wechseln  "},
    .divisionByZero = HandlerMessage{22, 20, "Eingaben nicht zulässig  < nicht logisch >   "},
};

std::string blankBar() { return std::string(60, ' '); }

}  // namespace

Kapi6::Kapi6(TextConsole& console) : Program(console) {}

const InputErrorVariant& Kapi6::inputErrors() const { return kInputErrors; }

void Kapi6::installGeneralErrorHandler() {
  // A division by zero resumes at the main menu until the mains-transformer screens exist.
  trap.install("GeneralErrorHandler",
               generalErrorHandler(con, trap, kHandlerTable, [this] { mainMenu(); }, [this] { mainMenu(); }));
}

void Kapi6::start() {
  startUpSequence(con, [this] { installGeneralErrorHandler(); });
  titleScreen(con, "6.Teil");
  mainMenu();
}

void Kapi6::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 11;
  menu.bars = {
      {10, blankBar()},
      {11, blankBar()},
      {12, "        < 1 >   N E T Z - T R A N S F O R M A T O R         "},
      {13, blankBar()},
      {14, blankBar()},
      {15, "        < 2 >   T R A N S F O R M A T O R                   "},
      {16, blankBar()},
      {17, blankBar()},
  };
  menu.statusRow = 24;
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden          Esc = Hauptmenü  ";
  menu.escTarget = "FOLVAR.EXE";
  menu.install = MenuInstall::AfterClearScreen;
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(); });
}

}  // namespace kapi6
