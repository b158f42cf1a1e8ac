/*
 * Sets up the R-L program and leads from the title through the main menu to the choice of circuit.
 * Main menu entry 1 opens topicMenu, whose entries go to the legend pages of series_ and
 * parallel_; entry 2 starts another program instead. Both circuit members are constructed on one
 * common quantities object.
 */
#include "rl_circuits/kapi4_program.h"

#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/sub_menu.h"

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

}  // namespace

const InputErrorVariant& Kapi4::inputErrors() const { return kInputErrors; }

void Kapi4::start() { startWithTitle("4.Teil"); }

void Kapi4::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 11;
  // Two lines make up one entry: rows 12 and 14 belong to key 1, rows 16 and 18 to key 2. Each
  // text is padded to the 60 columns of the bar.
  menu.bars = menuBars(10, 19, 60, {
      {12, "        < 1 >  I N D U K T I V I T Ä T  U N D               "},
      {14, "               W I R K W I D E R S T A N D                  "},
      {16, "        < 2 >  R E S O N A N Z F R E Q U E N Z              "},
      {18, "               R E S .  W I D E R S T A N D                 "},
  });
  menu.statusRow = 23;
  menu.statusLeft = "  Auswahl:                Ctrl + ";
  menu.statusRight = " = Programm beenden        ESC = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  menu.install = MenuInstall::BeforeKeyLoop;
  menu.entries = {
      {'1', [this] { topicMenu(); }},
      startsProgram('2', "KAPI_44.EXE"),
  };
  runMainMenu(con, trap, menu, [this] { installGeneralErrorHandler(kHandlerTable); });
}

// The method is declared noreturn, so control must not come back from runSubMenu; it goes on
// through one of the two legend pages.
void Kapi4::topicMenu() {
  std::vector<MenuText> bars = menuTexts(25, 9, 14, 35, {{10, "     < 1 >  REIHENSCHALTUNG        "},
                                                         {13, "     < 2 >  PARALLELSCHALTUNG      "}});
  runSubMenu(con, {.title =
                       [this] {
                         // The key line belongs to the main menu, so it is taken away before this
                         // menu draws its own title.
                         con.hideKeyLine();
                         titleBand(con, 2, 25, "  INDUKTIVITÄT UND WIRKWIDERSTAND  ");
                       },
                   .bars = bars,
                   .choiceBand = ChoiceBand{19, 33, "  A U S W A H L  "},
                   .hideCursor = true,
                   .entries = {{'1', [this] { series_.legendPage(); }}, {'2', [this] { parallel_.legendPage(); }}}});
}

}  // namespace kapi4
