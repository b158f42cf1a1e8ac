#include "sources_heating/kapi8_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/title_screen.h"

namespace kapi8 {

using namespace frame;

namespace {

// Every field is asked until it lies in its range, so no input-error message is ever shown.
const InputErrorVariant kInputErrors{};

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {20, 20, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {20, 16, "Hauptmenü nicht gefunden / Diskette wechseln  "},
    .divisionByZero = HandlerMessage{22, 20, "Eingaben nicht zulässig  < nicht logisch >   "},
};

std::string blankBar() { return std::string(60, ' '); }

}  // namespace

Kapi8::Kapi8(TextConsole& console) : Program(console) {}

const InputErrorVariant& Kapi8::inputErrors() const { return kInputErrors; }

void Kapi8::installGeneralErrorHandler() {
  // A division by zero resumes at the main menu until the EMF result screen exists.
  trap.install("GeneralErrorHandler",
               generalErrorHandler(con, trap, kHandlerTable, [this] { mainMenu(); }, [this] { mainMenu(); }));
}

void Kapi8::start() {
  startUpSequence(con, [this] { installGeneralErrorHandler(); });
  titleScreen(con, "8.Teil");
  mainMenu();
}

void Kapi8::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 11;
  menu.bars = {
      {9, blankBar()},
      {10, "    < 1 >   E M K - Klemmenspannung und Kurzschlußstrom     "},
      {11, blankBar()},
      {12, "    < 2 >   Spannungsabfall einer Leitung                   "},
      {13, blankBar()},
      {14, "    < 3 >   Schaltung von Spannungsquellen                  "},
      {15, blankBar()},
      {16, "    < 4 >   Elektrische Wärme (Warmwasserzubereitung) etc.  "},
      {17, blankBar()},
      {18, "    < 5 >   Antennenverteiler                               "},
      {19, blankBar()},
  };
  menu.statusRow = 23;
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden          Esc = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  runMainMenu(con, trap, menu, [] {});
}

}  // namespace kapi8
