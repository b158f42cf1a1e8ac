/*
 * Starts the program with its title and error messages, and describes the main menu as data that
 * runMainMenu then works through. A menu key calls into one of the topic members, which share a
 * single Kapi8Quantities, so a value left by one topic is still there in the next.
 */
#include "sources_heating/kapi8_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"

namespace kapi8 {

using namespace frame;

namespace {

// start() hands over the address of this table, so it has to outlive that call, as an object at
// namespace scope does.
const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {20, 20, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {20, 16, "Hauptmenü nicht gefunden / Diskette wechseln  "},
    .divisionByZero = HandlerMessage{22, 20, "Eingaben nicht zulässig  < nicht logisch >   "},
};

}  // namespace

// A division by zero in any topic ends on the EMF results, with the values as they stand.
void Kapi8::start() { startWithTitle("8.Teil", &kHandlerTable, [this] { emf_.emfResultScreen(); }); }

void Kapi8::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 11;
  menu.bars = menuBars(9, 19, 60, {
      {10, "    < 1 >   E M K - Klemmenspannung und Kurzschlußstrom     "},
      {12, "    < 2 >   Spannungsabfall einer Leitung                   "},
      {14, "    < 3 >   Schaltung von Spannungsquellen                  "},
      {16, "    < 4 >   Elektrische Wärme (Warmwasserzubereitung) etc.  "},
      {18, "    < 5 >   Antennenverteiler                               "},
  });
  menu.statusRow = 23;
  // The status line is split where the Enter symbol stands between the two parts.
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden          Esc = Hauptmenü  ";
  menu.escTarget = "FOLVAR.EXE";
  // Each key must match the number painted in its bar above.
  menu.entries = {
      {'1', [this] { emf_.emfLegendPage(); }},
      {'2', [this] { lineDrop_.lineDropInfo(); }},
      {'3', [this] { sources_.sourceCircuitMenu(); }},
      {'4', [this] { heating_.heatingInfo(); }},
      {'5', [this] { antenna_.antennaInfo(); }},
  };
  runMainMenu(con, trap, menu, [] {});
}

}  // namespace kapi8
