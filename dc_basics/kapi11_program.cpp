#include "dc_basics/kapi11_program.h"

#include "frame/main_menu.h"

namespace kapi1 {

using namespace frame;

namespace {

const InputErrorVariant kInputErrors{
    .messages = {{InputErrorKind::OnlyTwoInputs, {" nur zwei Eingaben", 29}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::WrongInputs, {"falsche Eingaben (kann nicht berechnet werden)", 17}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 29}}},
    .keyPrompt = "beliebige Taste drücken...",
    .beepAfterMessageForAll = true,
};

std::string blankBar() { return std::string(50, ' '); }

}  // namespace

const GeneralErrorHandlerTable& kapi11HandlerTable() {
  static const GeneralErrorHandlerTable table{
      .diskNotReady = {23, 16, "Diskette einlegen / Klappe schliessen   "},
      .fileNotFound = {23, 16, "Diskette wechseln / Teil nicht gefunden   "},
  };
  return table;
}

Kapi11::Kapi11(TextConsole& console) : Program(console) {}

const InputErrorVariant& Kapi11::inputErrors() const { return kInputErrors; }

void Kapi11::installGeneralErrorHandler() {
  trap.install("GeneralErrorHandler",
               generalErrorHandler(con, trap, kapi11HandlerTable(), [this] { mainMenu(); }, [this] { mainMenu(); }));
}

// Started only by KAPI_1, whose screen set-up it keeps: no start-up, no title.
void Kapi11::start() { mainMenu(); }

void Kapi11::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::None;
  menu.barColumn = 15;
  menu.bars = {
      {5, blankBar()},
      {6, "    < 1 >  R E I H E N S C H A L T U N G          "},
      {7, blankBar()},
      {8, blankBar()},
      {9, "    < 2 >  P A R A L L E L S C H A L T U N G      "},
      {10, blankBar()},
      {11, blankBar()},
      {12, "    < 3 >  T E I L S P A N N U N G                "},
      {13, blankBar()},
      {14, blankBar()},
      {15, "    < 4 >  L E I T U N G S W I D E R S T A N D    "},
      {16, blankBar()},
  };
  menu.statusRow = 23;
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden           Esc = zum Menü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "KAPI_1.EXE";
  menu.step1HideKeyLine = true;
  menu.step1Reverse = true;
  menu.install = MenuInstall::InStep1;
  menu.step5HideCursor = true;
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(); });
}

}  // namespace kapi1
