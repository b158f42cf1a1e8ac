/*
 * Checks the menus of the two programs Kapi4 and Kapi44 and the input error messages of both. What
 * is particular to a menu, such as its cells, status line, ignored keys and started programs, is
 * kept in one table of facts per program. The tests hand that table to shared expect functions, so
 * a change to a menu is made in its table and reaches every test that uses it.
 */
#include <gtest/gtest.h>

#include "frame/test_support/screen_test_support.h"
#include "rl_circuits/kapi44_program.h"
#include "rl_circuits/kapi4_program.h"

namespace kapi4 {
namespace {

using namespace frame;
using namespace screentest;

// Built once by the lambda on the first call and then shared by the tests, which only read it.
const MenuFacts<Kapi4>& kapi4Menu() {
  static const MenuFacts<Kapi4> facts = [] {
    ExpectedScreen e;
    const std::string blank(60, ' ');
    // These blank rows and the four text rows below fill the band from row 10 to row 19 without a
    // gap. Each text is padded to the same 60 characters as the blank rows.
    for (int row : {10, 11, 13, 15, 17, 19}) e.put(row, 11, blank, 'R');
    e.put(12, 11, "        < 1 >  I N D U K T I V I T Ä T  U N D               ", 'R')
        .put(14, 11, "               W I R K W I D E R S T A N D                  ", 'R')
        .put(16, 11, "        < 2 >  R E S O N A N Z F R E Q U E N Z              ", 'R')
        .put(18, 11, "               R E S .  W I D E R S T A N D                 ", 'R');
    // Two starts are expected: Esc leads to FOLVAR and 2 to KAPI_44. Key 1 is in neither the
    // starts nor the ignored keys, because it opens a topic inside the program.
    return MenuFacts<Kapi4>{
        .lead = " ",
        .part = "4.Teil",
        .menu = e,
        .banner = true,
        .statusRow = 23,
        .statusLine = "  Auswahl:                Ctrl + ◄─┘ = Programm beenden        ESC = Hauptmenü  ",
        .statusLineEnd = true,
        .ignoredText = "CHR$(7)3 0a",
        .ignoredKeys = {extendedKey(scan::Left), extendedKey(scan::F1), Key(1, EnterChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}, {"2", "KAPI_44.EXE", "KAPI_44"}},
        .notFound = {22, 15, " Teil nicht gefunden / Diskette wechseln  "},
        .notReady = {22, 20, "Diskette einlegen / Klappe schliessen  "},
    };
  }();
  return facts;
}

// Started by KAPI_4 only: no title, and no Beep with its messages.
const MenuFacts<Kapi44>& kapi44Menu() {
  static const MenuFacts<Kapi44> facts = [] {
    ExpectedScreen e;
    const std::string blank(35, ' ');
    // With the texts on rows 7 and 10 these make one band from row 5 to row 12.
    for (int row : {5, 6, 8, 9, 11, 12}) e.put(row, 24, blank, 'R');
    e.put(7, 24, "    < 1 >    RESONANZFREQUENZ      ", 'R')
        .put(10, 24, "    < 2 >    RESONANZWIDERSTAND    ", 'R')
        .put(17, 32, std::string(19, ' '), 'R')
        .put(18, 32, "   A U S W A H L   ", 'R')
        .put(19, 32, std::string(19, ' '), 'R');
    // No title part or banner is set here, unlike in the table for Kapi4. The false that ends the
    // two message entries stands for a message without a beep.
    return MenuFacts<Kapi44>{
        .menu = e,
        .statusRow = 23,
        .statusLine = "   Ctrl + ◄─┘ = Programm beenden                                ESC = zum Menü  ",
        .statusLineEnd = true,
        .cursorLines = std::pair{5, 10},
        .ignoredText = "3456 aZ$",
        .ignoredKeys = {extendedKey(scan::Up), extendedKey(scan::PgDn), Key(1, EnterChar)},
        // Its Esc goes back to KAPI_4, never to FOLVAR.
        .starts = {{esc(), "KAPI_4.EXE", "KAPI_4"}},
        .notFound = {22, 15, "Menü nicht gefunden / Diskette wechseln  ", false},
        .notReady = {22, 20, "Diskette einlegen / Klappe schliessen  ", false},
    };
  }();
  return facts;
}

TEST(Kapi4Menu, TitleCarriesThePartNumber) { expectTitle(kapi4Menu()); }

TEST(Kapi4Menu, FirstDisplayAfterTheTitleCellByCell) { expectFirstDisplay(kapi4Menu()); }

// Only the Kapi4 table sets a banner, so there is no such test for Kapi44.
TEST(Kapi4Menu, BannerTakesTheNormalTextThatATopicLeaves) { expectBannerInTheColoursATopicLeaves(kapi4Menu()); }

TEST(Kapi4Menu, OnlyEscOneTwoAndCtrlEnterAct) { expectKeysIgnored(kapi4Menu()); }

TEST(Kapi4Menu, EscStartsFolvarAndTwoStartsKapi44) { expectStarts(kapi4Menu()); }

TEST(Kapi4Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(kapi4Menu()); }

// The messages expected here are the notFound entry of the table; the notReady entry has its own
// test below.
TEST(Kapi4Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) { expectFailedStartsRetry(kapi4Menu()); }

TEST(Kapi4Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(kapi4Menu()); }

TEST(Kapi4Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  expectMenuReinstallsTheGeneralErrorHandler(kapi4Menu());
}

TEST(Kapi4Menu, AnArithmeticErrorOfAFormulaShowsItsTextAndLeadsToTheMenu) {
  expectFormulaErrorsShowTheirText(kapi4Menu());
}

TEST(Kapi44Menu, OpensOnItsMenuCellByCell) { expectFirstDisplay(kapi44Menu()); }

TEST(Kapi44Menu, KeysOutsideTheMenuAreIgnored) { expectKeysIgnored(kapi44Menu()); }

// Esc is the only start in this table, and it names KAPI_4.
TEST(Kapi44Menu, EscStartsKapi4NeverFolvar) { expectStarts(kapi44Menu()); }

TEST(Kapi44Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(kapi44Menu()); }

TEST(Kapi44Menu, FailedStartShowsItsMessageWithoutABeep) { expectFailedStartsRetry(kapi44Menu()); }

TEST(Kapi44Menu, UnreadyDriveHasItsOwnMessageWithoutABeep) { expectUnreadyDrive(kapi44Menu()); }

TEST(Kapi44Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  expectMenuReinstallsTheGeneralErrorHandler(kapi44Menu());
}

TEST(Kapi44Menu, AnArithmeticErrorOfAFormulaShowsItsTextAndLeadsToTheMenu) {
  expectFormulaErrorsShowTheirText(kapi44Menu());
}

// Each program is tested with the kinds its own screens raise: a failed calculation for Kapi4, and
// the three results of the input count for Kapi44.
TEST(RlInputErrors, EachKindInTheColoursInForceBeepingAfterTheKeyPrompt) {
  const std::string prompt = "irgendeine Taste drücken...";
  expectInputErrors<Kapi4>({{InputErrorKind::WrongInputs, 17, "falsche Eingaben  (kann nicht berechnet werden)",
                             prompt, "p"}},
                           '2', ColorPair{2, 0});
  // The position moves with the length of the text: 30 for the two longer messages, 31 for the
  // shortest.
  expectInputErrors<Kapi44>({{InputErrorKind::OnlyTwoInputs, 30, "nur zwei Eingaben", prompt, "p"},
                             {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", prompt, "p"},
                             {InputErrorKind::OneInputMissing, 30, "eine Eingabe fehlt", prompt, "p"}},
                            '2', ColorPair{2, 0});
}

}  // namespace
}  // namespace kapi4
