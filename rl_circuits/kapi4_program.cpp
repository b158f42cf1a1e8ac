#include "rl_circuits/kapi4_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/title_screen.h"

namespace kapi4 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::WrongInputs, {"falsche Eingaben  (kann nicht berechnet werden)", 17}}},
    .keyPrompt = "irgendeine Taste drücken...",
};

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {22, 20, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {22, 15, " Teil nicht gefunden / Diskette wechseln  "},
};

std::string blankBar() { return std::string(60, ' '); }

}  // namespace

Kapi4::Kapi4(TextConsole& console) : Program(console) {}

const InputErrorVariant& Kapi4::inputErrors() const { return kInputErrors; }

void Kapi4::installGeneralErrorHandler() {
  trap.install("GeneralErrorHandler",
               generalErrorHandler(con, trap, kHandlerTable, [this] { mainMenu(); }, [this] { mainMenu(); }));
}

void Kapi4::start() {
  startUpSequence(con, {});
  titleScreen(con, "4.Teil");
  mainMenu();
}

void Kapi4::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 11;
  menu.bars = {
      {10, blankBar()},
      {11, blankBar()},
      {12, "        < 1 >  I N D U K T I V I T Ä T  U N D               "},
      {13, blankBar()},
      {14, "               W I R K W I D E R S T A N D                  "},
      {15, blankBar()},
      {16, "        < 2 >  R E S O N A N Z F R E Q U E N Z              "},
      {17, blankBar()},
      {18, "               R E S .  W I D E R S T A N D                 "},
      {19, blankBar()},
  };
  menu.statusRow = 23;
  menu.statusLeft = "  Auswahl:                Ctrl + ";
  menu.statusRight = " = Programm beenden        ESC = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  menu.install = MenuInstall::AfterStep5;
  menu.entries = {
      {'2', [this] { trap.statement([this] { con.chainProgram("KAPI_44.EXE"); }); }},
  };
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(); });
}

}  // namespace kapi4
