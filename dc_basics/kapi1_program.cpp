#include "dc_basics/kapi1_program.h"

#include "dc_basics/kapi11_program.h"
#include "frame/general_error_handler.h"
#include "frame/main_menu.h"

namespace kapi1 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::OnlyTwoInputs, {"nur zwei Eingaben ", 29}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::WrongInputs, {"falsche Eingaben (kann nicht berechnet werden)", 17}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 29}}},
    .keyPrompt = "beliebige Taste drücken ...",
    .keyPromptFor = {{InputErrorKind::OneInputMissing, "irgendeine Taste drücken ..."}},
    .colorsAfterPositioning = MagentaText,
    .colorsBeforeWait = NormalText,
    .beepAfterMessageForAll = true,
    .secondBeepAfterPrompt = {InputErrorKind::WrongInputs},
};

// What kind of statement raises an error of this number.
std::string_view statementOf(int error) {
  switch (static_cast<ErrorCode>(error)) {
    case ErrorCode::FileNotFound:
    case ErrorCode::BadFileName:
    case ErrorCode::TooManyFiles:
    case ErrorCode::DiskNotReady:
    case ErrorCode::PathFileAccessError: return "Programmstart";
    case ErrorCode::TypeMismatch: return "Zahleneingabe";
    default: return "Formel";
  }
}

}  // namespace

Kapi1::Kapi1(TextConsole& console) : Program(console) {
  trap.noHandlerReport = [this](const RuntimeError& e) { noHandlerReport(e); };
}

const InputErrorVariant& Kapi1::inputErrors() const { return kInputErrors; }

void Kapi1::start() {
  enterScreen("TitleScreen");
  // Every error that no calculation screen takes for its own, a failed program start
  // too, meets KAPI_11's handler: its message, a key, and a retry or the main menu.
  startWithTitle("1.Teil", &kapi11HandlerTable());
}

void Kapi1::mainMenu() {
  enterScreen("MainMenu");
  MainMenuDesign menu;
  menu.header = MenuHeader::TitleBox;
  menu.boxRow = 1;
  menu.boxCol = 20;
  menu.boxTitle = "  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ";
  menu.barColumn = 20;
  menu.bars = menuBars(4, 21, 40, {
      {5, "    < 1 >  Farbcode von Widerständen    "},
      {7, "    < 2 >  Ohmsche Gesetz               "},
      {9, "    < 3 >  Elektrische Leistung         "},
      {11, "    < 4 >  Arbeit - Energie             "},
      {12, "           Drehmoment - Arbeit          "},
      {13, "           Elektrische Leistung         "},
      {14, "           Mechanische Arbeit           "},
      {15, "           Mechanische Leistung         "},
      {17, "    < 5 >  Reihenschaltung              "},
      {18, "           Parallelschaltung            "},
      {19, "           Teilspannung                 "},
      {20, "           Leitungswiderstand           "},
  });
  menu.statusRow = 23;
  menu.statusLeft = "  AUSWAHL:              Ctrl + ";
  menu.statusRight = " = Programm beenden          ESC = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  menu.hideKeyLine = true;
  menu.entries = {
      {'1', [this] { colourCode_.colourCodeScreen(); }},
      {'2', [this] { ohmsLaw_.ohmsLawInfo(); }},
      {'3', [this] { electricPower_.electricPowerInfo(); }},
      {'4', [this] { workMechanics_.workEnergyInfo(); }},
      startsProgram('5', "kapi_11.exe"),
  };
  runMainMenu(con, trap, menu, [] {});
}

// The last resort, for an error before the start-up installed the handler.
// Written like a teletype at the cursor, in the colours in force; a line end on
// the bottom row scrolls.
void Kapi1::noHandlerReport(const RuntimeError& e) {
  con.lineEnd();
  con.writeText(errorText(e.number()));
  con.writeText(" in ");
  con.writeText("Zeile " + screen_);
  con.writeText(" von ");
  con.writeText("Modul KAPI_1  ");
  con.writeText(" an Adresse ");
  con.writeText(statementOf(e.number()));
  con.lineEnd();
  // The end with an error pending.
  con.lineEnd();
  con.writeText("Beliebige Taste zum Fortsetzen drücken");
  con.pause(500);
  con.discardTypeAhead();
  con.waitKey();
  con.lineEnd();
  throw ProgramEnd{0};
}

}  // namespace kapi1
