/*
 * Supplies what is particular to Kapi3 and leaves the running to the shared frame: the title text,
 * the input-error messages, the disk messages and the main menu. mainMenu fills a MainMenuDesign
 * and hands it to runMainMenu together with a callback that installs the error handler with this
 * program's table. The digits 1 to 3 enter the topic objects held by Kapi3, and ESC names
 * FOLVAR.EXE as its target.
 */
#include "resonant_circuits/kapi3_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"

namespace kapi3 {

using namespace frame;

namespace {

// Each kind maps to its text and the screen column where it starts.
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

}  // namespace

const InputErrorVariant& Kapi3::inputErrors() const { return kInputErrors; }

void Kapi3::start() { startWithTitle("3.Teil"); }

void Kapi3::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 9;
  // The bars fill rows 10 to 20 over 64 columns, so a new entry needs a row inside that range.
  menu.bars = menuBars(10, 20, 64, {
      {13, "   < 1 >  S C H W I N G K R E I S G Ü T E"},
      {15, "   < 2 >  S C H W I N G K R E I S - A B S T I M M U N G"},
      {17, "   < 3 >  O S Z I L L A T O R - S P I E G E L F R E Q U E N Z"},
  });
  menu.statusRow = 23;
  menu.statusLeft = "  Auswahl:              Ctrl + ";
  menu.statusRight = " = Programm beenden          ESC = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  menu.install = MenuInstall::BeforeStatusLine;
  // The lambdas capture this and call into the topic members, which live as long as the program
  // object.
  menu.entries = {
      {'1', [this] { quality_.qualityLegendPage(); }},
      {'2', [this] { tuning_.tuningMenu(); }},
      {'3', [this] { oscillator_.oscillatorInfo(); }},
  };
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(kHandlerTable); });
}

}  // namespace kapi3
