#include "ac_reactance/kapi2_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/title_screen.h"

namespace kapi2 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::OnlyTwoInputs, {"nur zwei Eingaben", 31}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::WrongInputs, {"falsche Eingaben (kann nicht berechnet werden)", 17}},
                 {InputErrorKind::OnlyOneInput, {"nur eine Eingabe", 31}},
                 {InputErrorKind::OnlyThreeInputs, {"nur drei Eingaben", 31}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 30}}},
    .keyPrompt = "irgendeine Taste drücken...",
    .beepAfterMessage = {InputErrorKind::OneInputMissing},
};

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {21, 19, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {21, 20, "Diskette wechseln / Teil nicht gefunden   "},
    .divisionByZero = HandlerMessage{21, 32, "Eingaben fehlerhaft  ", false},
};

std::string blankBar() { return std::string(59, ' '); }

}  // namespace

Kapi2::Kapi2(TextConsole& console) : Program(console) {}

const InputErrorVariant& Kapi2::inputErrors() const { return kInputErrors; }

void Kapi2::installGeneralErrorHandler() {
  trap.install("GeneralErrorHandler",
               generalErrorHandler(con, trap, kHandlerTable, [this] { mainMenu(); }, [this] { mainMenu(); }));
}

void Kapi2::start() {
  startUpSequence(con, [this] { installGeneralErrorHandler(); });
  titleScreen(con, "2.Teil");
  mainMenu();
}

void Kapi2::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 12;
  menu.bars = {
      {11, blankBar()},
      {12, "     < 1 >       WECHSELSTROMKURVE  -  FREQUENZ            "},
      {13, blankBar()},
      {14, "     < 2 >       SINUSKURVE GRAFISCH DARGESTELLT           "},
      {15, blankBar()},
      {16, "     < 3 >       INDUKTIVITÄT  -  KAPAZITÄT                "},
      {17, blankBar()},
  };
  menu.afterBars = {{20, 37, "AUSWAHL:"}};
  menu.statusRow = 23;
  menu.statusLeft = "  Ctrl + ";
  menu.statusRight = " = Programm beenden                                ESC = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  menu.entries = {
      {'2', [this] { trap.statement([this] { con.chainProgram("VIVUD.EXE"); }); }},
  };
  runMainMenu(con, trap, menu, [] {});
}

}  // namespace kapi2
