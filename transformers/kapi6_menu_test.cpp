/*
 * Checks the main menu of Kapi6 against one table of expected facts: the screen, the status line,
 * the keys that are ignored or start something, and the messages for failed starts. menu() builds
 * that table on first use, and the tests hand the same object to shared expect functions, which
 * run the program and compare. Only the last test drives ProgramRun itself, to see where keys 1
 * and 2 lead.
 */
#include <gtest/gtest.h>

#include "frame/test_support/screen_test_support.h"
#include "transformers/kapi6_program.h"
#include "transformers/kapi6_test_support.h"

namespace kapi6 {
namespace {

using namespace frame;
using namespace screentest;

const MenuFacts<Kapi6>& menu() {
  static const MenuFacts<Kapi6> facts = [] {
    ExpectedScreen e;
    const std::string blank(60, ' ');
    // Rows 12 and 15 hold the two entry bars; with these blank rows they form one block over rows
    // 10 to 17, columns 11 to 70.
    for (int row : {10, 11, 13, 14, 16, 17}) e.put(row, 11, blank, 'R');
    e.put(12, 11, screens::kMainsBar, 'R')
        .put(15, 11, screens::kTransformerBar, 'R');
    return MenuFacts<Kapi6>{
        .lead = " ",
        .part = "6.Teil",
        .menu = e,
        .banner = true,
        // On the bottom row, without a line end.
        .statusRow = 24,
        .statusLine = "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          Esc = Hauptmenü  ",
        .ignoredText = "CHR$(7)3456789 0aZ",
        .ignoredKeys = {extendedKey(scan::Right), extendedKey(scan::F1), Key(1, EnterChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}},
        .notFound = {20, 16, "Hauptmenü nicht gefunden / Diskette wechseln  "},
        .notReady = {20, 20, "Diskette einlegen / Klappe schliessen  "},
        .division = HandlerMessage{22, 20, "Eingaben nicht zulässig  < nicht logisch >   "},
    };
  }();
  return facts;
}

TEST(Kapi6Menu, TitleCarriesThePartNumber) { expectTitle(menu()); }

TEST(Kapi6Menu, FirstDisplayAfterTheTitleCellByCell) { expectFirstDisplay(menu()); }

TEST(Kapi6Menu, BannerTakesTheNormalTextThatATopicLeaves) { expectBannerInTheColoursATopicLeaves(menu()); }

TEST(Kapi6Menu, OnlyEscOneTwoAndCtrlEnterAct) { expectKeysIgnored(menu()); }

TEST(Kapi6Menu, EscStartsFolvar) { expectStarts(menu()); }

TEST(Kapi6Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(menu()); }

TEST(Kapi6Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) { expectFailedStartsRetry(menu()); }

TEST(Kapi6Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(menu()); }

TEST(Kapi6Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  expectMenuReinstallsTheGeneralErrorHandler(menu());
}

// Whatever screen a formula's error comes from (the menu here), its message stands
// over it and a key leads to TwoPrimaryMainsScreen.
TEST(Kapi6Menu, EveryArithmeticErrorOfAFormulaResumesAtTwoPrimaryMainsScreen) {
  expectDivisionPath(menu(), [](const frame::ScreenModel& s) {
    screens::twoPrimaryMainsScreen().expectOn(s);
    // Row 10, column 50 is where Up1, the first field of that screen, is typed.
    screens::expectWaitingAt(s, 10, 50);
  });
}

TEST(Kapi6Menu, OneOpensTheMainsTransformerAndTwoTheTransformerMenu) {
  {
    ProgramRun<Kapi6> r;
    // The space answers the title; 1 then opens the legend page, whose first line stands at row 9,
    // column 45.
    r.term.keys(" 1");
    r.run();
    EXPECT_EQ(r.screen().textAt(9, 45, 13), "P  = Leistung");
  }
  {
    ProgramRun<Kapi6> r;
    r.term.keys(" 2");
    r.run();
    EXPECT_EQ(r.screen().textAt(10, 20, 39), "   < 1 >  TRANSFORMATOR OHNE VERLUSTE  ");
  }
}

}  // namespace
}  // namespace kapi6
