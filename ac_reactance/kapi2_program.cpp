/*
 * Defines how Kapi2 starts, what its menus offer and which error texts it uses. start hands the
 * title and the handler table to the frame. mainMenu then leads to the alternating-current topic,
 * to the program VIVUD or to a submenu, which passes control on to the inductance or capacitance
 * pages. Both menus reach the topics through lambdas on this object.
 */
#include "ac_reactance/kapi2_program.h"

#include "ac_reactance/kapi2_topic.h"
#include "frame/general_error_handler.h"
#include "frame/main_menu.h"
#include "frame/sub_menu.h"

namespace kapi2 {

using namespace frame;

namespace {

// Each number is the message's start column. The kind listed in beepAfterMessage beeps before the
// key prompt is written.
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

// start passes this table on by address, so it lives at namespace scope for the whole run.
const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {21, 19, "Diskette einlegen / Klappe schliessen  "},
    .fileNotFound = {21, 20, "Diskette wechseln / Teil nicht gefunden   "},
    .divisionByZero = HandlerMessage{21, 32, "Eingaben fehlerhaft  ", false},
};

}  // namespace

const InputErrorVariant& Kapi2::inputErrors() const { return kInputErrors; }

void Kapi2::start() { startWithTitle("2.Teil", &kHandlerTable); }

void Kapi2::mainMenu() {
  MainMenuDesign menu;
  menu.header = MenuHeader::Banner;
  menu.barColumn = 12;
  // The bars cover rows 11 to 17, 59 columns wide; rows without a text stay blank.
  menu.bars = menuBars(11, 17, 59, {
      {12, "     < 1 >       WECHSELSTROMKURVE  -  FREQUENZ            "},
      {14, "     < 2 >       SINUSKURVE GRAFISCH DARGESTELLT           "},
      {16, "     < 3 >       INDUKTIVITÄT  -  KAPAZITÄT                "},
  });
  menu.afterBars = {{20, 37, "AUSWAHL:"}};
  menu.statusRow = 23;
  menu.statusLeft = "  Ctrl + ";
  menu.statusRight = " = Programm beenden                                ESC = Hauptmenü  ";
  menu.statusLineEnd = true;
  menu.escTarget = "FOLVAR.EXE";
  menu.entries = {
      {'1', [this] { alternatingCurrent_.acInfo(); }},
      startsProgram('2', "VIVUD.EXE"),
      {'3', [this] { inductanceCapacitanceMenu(); }},
  };
  runMainMenu(con, trap, menu, [] {});
}

// Entered with the main menu's key line still in use, so that is hidden first. Its digits lead to
// each topic's first page.
void Kapi2::inductanceCapacitanceMenu() {
  con.hideKeyLine();
  runSubMenu(con, {.title = {},
                   .bars = menuTexts(20, 6, 11, 36,
                                     {{7, "  < 1 >   I N D U K T I V I T Ä T   "},
                                      {10, "  < 2 >     K A P A Z I T Ä T       "}}),
                   .choiceBand = ChoiceBand{18, 20, "            A U S W A H L           "},
                   .entries = {{'1', [this] { inductance_.inductanceFormulaPage(); }},
                               {'2', [this] { capacitance_.plateCapacitorInfo(); }}}});
}

}  // namespace kapi2
