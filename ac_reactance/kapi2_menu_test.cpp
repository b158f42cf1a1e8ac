/*
 * Checks the title, main menu and error messages of Kapi2 through shared helpers. One table of
 * facts describes what the menu shows and does, and nearly every test hands it to a helper that
 * drives the program and compares. A change to the menu's texts, positions or keys in the program
 * therefore has to be repeated in this table. The input errors are tested from a list of their
 * own.
 */
#include <gtest/gtest.h>

#include "ac_reactance/kapi2_program.h"
#include "frame/test_support/screen_test_support.h"

namespace kapi2 {
namespace {

using namespace frame;
using namespace screentest;

// The table is built once, on the first call, and then shared by the tests as a constant.
const MenuFacts<Kapi2>& menu() {
  static const MenuFacts<Kapi2> facts = [] {
    ExpectedScreen e;
    // As wide as the menu bars, so the rows between the entries are expected in reverse text over
    // the full width.
    const std::string blank(59, ' ');
    e.put(11, 12, blank, 'R')
        .put(12, 12, "     < 1 >       WECHSELSTROMKURVE  -  FREQUENZ            ", 'R')
        .put(13, 12, blank, 'R')
        .put(14, 12, "     < 2 >       SINUSKURVE GRAFISCH DARGESTELLT           ", 'R')
        .put(15, 12, blank, 'R')
        .put(16, 12, "     < 3 >       INDUKTIVITÄT  -  KAPAZITÄT                ", 'R')
        .put(17, 12, blank, 'R')
        .put(20, 37, "AUSWAHL:", 'N');
    const std::string notFound = "Diskette wechseln / Teil nicht gefunden   ";
    return MenuFacts<Kapi2>{
        .lead = " ",
        .part = "2.Teil",
        .menu = e,
        .banner = true,
        .statusRow = 23,
        .statusLine = "  Ctrl + ◄─┘ = Programm beenden                                ESC = Hauptmenü  ",
        .statusLineEnd = true,
        .ignoredText = "4056a Z$",
        .ignoredKeys = {Key(1, EnterChar), extendedKey(scan::Up), extendedKey(scan::F1), Key(1, TabChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}, {"2", "VIVUD.EXE", "VIVUD"}},
        .notFound = {21, 20, notFound},
        .notReady = {21, 19, "Diskette einlegen / Klappe schliessen  "},
        .division = HandlerMessage{21, 32, "Eingaben fehlerhaft  ", false},
    };
  }();
  return facts;
}

TEST(Kapi2Menu, TitleCarriesThePartNumber) { expectTitle(menu()); }

TEST(Kapi2Menu, FirstDisplayAfterTheTitleCellByCell) { expectFirstDisplay(menu()); }

TEST(Kapi2Menu, BannerTakesTheNormalTextThatATopicLeaves) { expectBannerInTheColoursATopicLeaves(menu()); }

TEST(Kapi2Menu, KeysOutsideTheMenuAreIgnored) { expectKeysIgnored(menu()); }

TEST(Kapi2Menu, EscStartsFolvarAndTwoStartsVivud) { expectStarts(menu()); }

TEST(Kapi2Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(menu()); }

TEST(Kapi2Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) { expectFailedStartsRetry(menu()); }

TEST(Kapi2Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(menu()); }

TEST(Kapi2Menu, EveryArithmeticErrorOfAFormulaTakesTheDivisionPath) { expectDivisionPath(menu()); }

// The last string marks where the beep comes. OneInputMissing alone has "m", matching its place in
// beepAfterMessage. The colour pair passed at the end shows that the messages keep the colours in
// force.
TEST(Kapi2InputErrors, EachKindInTheColoursInForceWithItsBeepPlace) {
  const std::string prompt = "irgendeine Taste drücken...";
  expectInputErrors<Kapi2>(
      {
          {InputErrorKind::OnlyTwoInputs, 31, "nur zwei Eingaben", prompt, "p"},
          {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", prompt, "p"},
          {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)", prompt, "p"},
          {InputErrorKind::OnlyOneInput, 31, "nur eine Eingabe", prompt, "p"},
          {InputErrorKind::OnlyThreeInputs, 31, "nur drei Eingaben", prompt, "p"},
          {InputErrorKind::OneInputMissing, 30, "eine Eingabe fehlt", prompt, "m"},
      },
      '2', ColorPair{2, 0});
}

}  // namespace
}  // namespace kapi2
