/*
 * Joins the topics of Kapi6 to the shared program frame. start() begins with the title, and
 * mainMenu() offers key 1 for the mains legend page and key 2 for the transformer menu. Both hand
 * over kHandlerTable and afterDivision(), start() directly and mainMenu() through
 * installHandler().
 */
#include "transformers/kapi6_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"

namespace kapi6 {

using namespace frame;

namespace {

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {20, 20, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {20, 16, "Hauptmenü nicht gefunden / Diskette wechseln  "},
    .divisionByZero = HandlerMessage{22, 20, "Eingaben nicht zulässig  < nicht logisch >   "},
};

}  // namespace

// A division by zero resumes at TwoPrimaryMainsScreen, whatever topic it came from.
Screen Kapi6::afterDivision() {
  // The closure keeps this, so it must not be called once the Kapi6 object is gone.
  return [this] { mains_.twoPrimaryMainsScreen(); };
}

void Kapi6::installHandler() { installGeneralErrorHandler(kHandlerTable, afterDivision()); }

void Kapi6::start() { startWithTitle("6.Teil", &kHandlerTable, afterDivision()); }

void Kapi6::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 11;
  menu.bars = menuBars(10, 17, 60, {
      {12, "        < 1 >   N E T Z - T R A N S F O R M A T O R         "},
      {15, "        < 2 >   T R A N S F O R M A T O R                   "},
  });
  menu.statusRow = 24;
  // On the finished line the Enter symbol ◄─┘ stands between these two halves.
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden          Esc = Hauptmenü  ";
  menu.escTarget = "FOLVAR.EXE";
  menu.entries = {
      {'1', [this] { mains_.mainsLegendPage(); }},
      {'2', [this] { transformers_.transformerMenu(); }},
  };
  menu.install = MenuInstall::BeforeHeader;
  runMainMenu(con, trap, menu, [this] { installHandler(); });
}

}  // namespace kapi6
