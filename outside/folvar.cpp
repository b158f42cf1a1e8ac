#include "outside/folvar.h"

#include <string>

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"

namespace outside {

using namespace frame;

namespace {

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {22, 16, "Diskette einlegen / Klappe schliessen   "},
    .fileNotFound = {22, 16, "Diskette wechseln / Teil nicht gefunden   "},
};

// A bar of 60 characters for each part program, keys "1" to "8".
const char* const kBars[] = {
    "    < 1 >   Grundrechnungen der Elektrotechnik              ",
    "    < 2 >   Wechselstrom - Induktivität - Kapazität         ",
    "    < 3 >   Schwingkreise                                   ",
    "    < 4 >   R - L - Schaltungen und Resonanz                ",
    "    < 5 >   R - C - Schaltungen                             ",
    "    < 6 >   Transformatoren                                 ",
    "    < 7 >   Siebglieder - Leitungen - Pegel                 ",
    "    < 8 >   Spannungsquellen - Leitungen - Wärme            ",
};

}  // namespace

Folvar::Folvar(TextConsole& console) : Program(console) {}

void Folvar::start() {
  installGeneralErrorHandler(kHandlerTable);
  mainMenu();
}

// The part programs' menu design; FOLVAR has no caller to go back to, so Esc is
// just another key, and its banner is always bright.
void Folvar::mainMenu() {
  MainMenuDesign menu;
  menu.barColumn = 11;
  menu.bars.emplace_back(8, std::string(60, ' '));
  for (int i = 0; i < 8; ++i) {
    menu.bars.emplace_back(9 + i, kBars[i]);
    std::string program = "KAPI_" + std::to_string(i + 1) + ".EXE";
    menu.entries.push_back(startsProgram(static_cast<char>('1' + i), program));
  }
  menu.bars.emplace_back(17, std::string(60, ' '));
  menu.statusRow = 24;
  menu.statusLeft = "  Auswahl: 1 - 8                  Ctrl + ";
  menu.statusRight = " = Programm beenden                 ";
  menu.hideKeyLine = true;
  menu.hideCursor = true;
  con.setColors(BrightText);
  runMainMenu(con, trap, menu, [] {});
}

}  // namespace outside
