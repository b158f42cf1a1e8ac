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

struct PartProgram {
  char key;
  const char* bar;  // 60 characters
  const char* program;
};

const PartProgram kPartPrograms[] = {
    {'1', "    < 1 >   Grundrechnungen der Elektrotechnik              ", "KAPI_1.EXE"},
    {'2', "    < 2 >   Wechselstrom - Induktivität - Kapazität         ", "KAPI_2.EXE"},
    {'3', "    < 3 >   Schwingkreise                                   ", "KAPI_3.EXE"},
    {'4', "    < 4 >   R - L - Schaltungen und Resonanz                ", "KAPI_4.EXE"},
    {'5', "    < 5 >   R - C - Schaltungen                             ", "KAPI_5.EXE"},
    {'6', "    < 6 >   Transformatoren                                 ", "KAPI_6.EXE"},
    {'7', "    < 7 >   Siebglieder - Leitungen - Pegel                 ", "KAPI_7.EXE"},
    {'8', "    < 8 >   Spannungsquellen - Leitungen - Wärme            ", "KAPI_8.EXE"},
};

}  // namespace

Folvar::Folvar(TextConsole& console) : Program(console) {}

const InputErrorVariant& Folvar::inputErrors() const {
  static const InputErrorVariant none{};
  return none;
}

void Folvar::start() {
  installGeneralErrorHandler(kHandlerTable);
  mainMenu();
}

// The part programs' menu design; FOLVAR has no caller to go back to, so Esc is
// just another key.
void Folvar::mainMenu() {
  con.setColors(NormalText);
  con.clearScreen();
  con.hideKeyLine();
  con.hideCursor();
  con.setColors(BrightText);
  drawMenuBanner(con);
  con.setColors(ReverseText);
  const std::string blank(60, ' ');
  con.writeAt(8, 11, blank);
  int row = 9;
  for (const PartProgram& p : kPartPrograms) con.writeAt(row++, 11, p.bar);
  con.writeAt(row, 11, blank);
  con.setCursorPosition(24, 1);
  con.writeText("  Auswahl: 1 - 8                  Ctrl + ");
  con.writeCodes(enterSymbol());
  con.writeText(" = Programm beenden                 ");
  con.setColors(NormalText);
  for (;;) {
    Key k = con.pollKeyUntilPressed();
    if (k == Key(1, CtrlEnterChar)) {
      con.clearScreen();
      con.endProgram();
    }
    for (const PartProgram& p : kPartPrograms)
      if (k == Key(1, p.key)) trap.statement([&] { con.chainProgram(p.program); });
  }
}

}  // namespace outside
