#include "resonant_circuits/kapi3_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/title_screen.h"
#include "frame/topic_screens.h"

namespace kapi3 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::OnlyTwoInputs, {"nur zwei Eingaben", 29}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::WrongInputs, {"falsche Eingaben (kann nicht berechnet werden)", 17}},
                 {InputErrorKind::TwoInputsMissing, {"zwei Eingaben fehlen", 30}},
                 {InputErrorKind::OnlyThreeInputs, {"nur drei Eingaben", 31}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 30}}},
    .keyPrompt = "irgendeine Taste drücken...",
    .beepAfterMessage = {InputErrorKind::TwoInputsMissing},
};

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {22, 20, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {22, 20, "Diskette wechseln / Teil nicht vorhanden  "},
};

// Every bar is padded with blanks to the menu's width of 64 characters.
std::string bar(std::string text = {}) {
  return text + std::string(static_cast<std::size_t>(64 - screenWidth(text)), ' ');
}

}  // namespace

Kapi3::Kapi3(TextConsole& console) : Program(console) {}

const InputErrorVariant& Kapi3::inputErrors() const { return kInputErrors; }

void Kapi3::installGeneralErrorHandler() {
  trap.install("GeneralErrorHandler",
               generalErrorHandler(con, trap, kHandlerTable, [this] { mainMenu(); }, [this] { mainMenu(); }));
}

void Kapi3::start() {
  startUpSequence(con, {});
  titleScreen(con, "3.Teil");
  mainMenu();
}

void Kapi3::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 9;
  menu.bars = {
      {10, bar()},
      {11, bar()},
      {12, bar()},
      {13, bar("   < 1 >  S C H W I N G K R E I S G Ü T E")},
      {14, bar()},
      {15, bar("   < 2 >  S C H W I N G K R E I S - A B S T I M M U N G")},
      {16, bar()},
      {17, bar("   < 3 >  O S Z I L L A T O R - S P I E G E L F R E Q U E N Z")},
      {18, bar()},
      {19, bar()},
      {20, bar()},
  };
  menu.statusRow = 23;
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden          ESC = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  menu.install = MenuInstall::AfterBars;
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(); });
}

}  // namespace kapi3
