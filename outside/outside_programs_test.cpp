/*
 * Checks the screens, keys and program starts of Folvar and Vivud by scripted runs. The Folvar
 * tests share one set of expected facts, folvarMenu(), and hand it to common checks, so a change
 * to that menu is made in one place. For Vivud, sineCurvePoint is tested first as plain
 * arithmetic, and its result then serves to check what was drawn. The remaining tests follow the
 * key wait and the start of KAPI_2, including failed starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frame/test_support/screen_test_support.h"
#include "outside/folvar.h"
#include "outside/vivud.h"

namespace outside {
namespace {

using namespace frame;
using namespace screentest;
using Outcome = ScriptedRun::Outcome;

// Shared by Folvar's facts and Vivud's message test. The trailing blanks belong to the text, as in
// Vivud's handler table.
const std::string kNotFound = "Diskette wechseln / Teil nicht gefunden   ";

// Built once by the lambda on first use, which lets the loop fill starts before the object becomes
// const.
const MenuFacts<Folvar>& folvarMenu() {
  static const MenuFacts<Folvar> facts = [] {
    ExpectedScreen e;
    const std::string blank(60, ' ');
    e.put(8, 11, blank, 'R')
        .put(9, 11, "    < 1 >   Grundrechnungen der Elektrotechnik              ", 'R')
        .put(10, 11, "    < 2 >   Wechselstrom - Induktivität - Kapazität         ", 'R')
        .put(11, 11, "    < 3 >   Schwingkreise                                   ", 'R')
        .put(12, 11, "    < 4 >   R - L - Schaltungen und Resonanz                ", 'R')
        .put(13, 11, "    < 5 >   R - C - Schaltungen                             ", 'R')
        .put(14, 11, "    < 6 >   Transformatoren                                 ", 'R')
        .put(15, 11, "    < 7 >   Siebglieder - Leitungen - Pegel                 ", 'R')
        .put(16, 11, "    < 8 >   Spannungsquellen - Leitungen - Wärme            ", 'R')
        .put(17, 11, blank, 'R');
    MenuFacts<Folvar> f{
        .menu = e,
        .banner = true,
        .statusRow = 24,
        .statusLine = "  Auswahl: 1 - 8                  Ctrl + ◄─┘ = Programm beenden                 ",
        // FOLVAR has no caller to go back to: Esc is just another key.
        .ignoredText = "90aZ ",
        .ignoredKeys = {esc(), extendedKey(scan::Up), Key(1, EnterChar)},
        .notFound = {22, 16, kNotFound},
        .notReady = {22, 16, "Diskette einlegen / Klappe schliessen   "},
    };
    // Digit 3, for example, gives the start "KAPI_3.EXE" and the bare name "KAPI_3", the form in
    // which the Vivud tests make a program available.
    for (char digit = '1'; digit <= '8'; ++digit) {
      const std::string name = std::string("KAPI_") + digit;
      f.starts.push_back({Key(1, digit), name + ".EXE", name});
    }
    return f;
  }();
  return facts;
}

TEST(Folvar, MenuCellByCell) { expectFirstDisplay(folvarMenu()); }

TEST(Folvar, EachDigitStartsItsPartProgram) { expectStarts(folvarMenu()); }

TEST(Folvar, EscAndEveryOtherKeyAreIgnored) { expectKeysIgnored(folvarMenu()); }

TEST(Folvar, CtrlEnterEndsWithAClearedScreen) { expectCtrlEnterEnds(folvarMenu()); }

TEST(Folvar, AMissingPartProgramIsReportedAndAKeyRetries) { expectFailedStartsRetry(folvarMenu()); }

TEST(Folvar, AnUnreadyDriveIsReported) { expectUnreadyDrive(folvarMenu()); }

// The row of the curve's half block in a column, counted in half rows above the axis.
int halfRowsAboveAxis(int col) {
  CurvePoint p = sineCurvePoint(col);
  // Inverts the split in sineCurvePoint. The crest, row 3 upper half, gives 24 - 6 = 18; row 12
  // lower half gives 24 - 25 = -1.
  return 2 * 12 - (2 * p.row + (p.upperHalf ? 0 : 1));
}

TEST(Vivud, OnePeriodAcrossTheScreen) {
  EXPECT_EQ(halfRowsAboveAxis(1), 0);
  EXPECT_EQ(halfRowsAboveAxis(80), 0);
  std::vector<int> highest, lowest;
  for (int col = 1; col <= 80; ++col) {
    int h = halfRowsAboveAxis(col);
    // The second half mirrors the first below the axis.
    EXPECT_EQ(h, -halfRowsAboveAxis(81 - col)) << col;
    // 18 is twice the amplitude of 9 rows. Rounding makes the crest flat over several columns,
    // hence lists instead of one column.
    if (h == 18) highest.push_back(col);
    if (h == -18) lowest.push_back(col);
    EXPECT_LE(std::abs(h), 18) << col;
    // The steepest step is 18 * 2π / 79, about 1.43 half rows, so rounded neighbours differ by 2
    // at most.
    if (col > 1) {
      // No gap of more than one half row between neighbours.
      EXPECT_LE(std::abs(h - halfRowsAboveAxis(col - 1)), 2) << col;
    }
    if (col > 1 && col < 40) {
      EXPECT_GT(h, 0) << col;
    }
  }
  // The crest a quarter of the way across, the trough three quarters.
  ASSERT_FALSE(highest.empty());
  ASSERT_FALSE(lowest.empty());
  // A quarter of the 79 steps is 19.75, so the crest lies at column 20.75. Columns 18 to 23 reach
  // 18 and average 20.5.
  EXPECT_NEAR((highest.front() + highest.back()) / 2.0, 20.75, 0.5);
  EXPECT_NEAR((lowest.front() + lowest.back()) / 2.0, 60.25, 0.5);
}

TEST(Vivud, DrawsTheCurveWithBlocksAndAKeyPrompt) {
  ProgramRun<Vivud> r;
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  const ScreenModel& s = r.screen();
  for (int col = 1; col <= 80; ++col) {
    int blocks = 0;
    // Leaves out the title on row 1 and the prompt on row 24; the curve itself keeps to rows 3 to
    // 21.
    for (int row = 2; row <= 23; ++row) {
      const std::string ch = textAt(s, row, col, "x");
      if (ch == "▀" || ch == "▄") {
        ++blocks;
        CurvePoint p = sineCurvePoint(col);
        EXPECT_EQ(row, p.row);
        EXPECT_EQ(ch, p.upperHalf ? "▀" : "▄");
      }
    }
    EXPECT_EQ(blocks, 1) << col;
    CurvePoint p = sineCurvePoint(col);
    // The curve is drawn after the axis and replaces it where both fall on row 12.
    if (p.row != 12) {
      EXPECT_EQ(textAt(s, 12, col, "─"), "─") << col;
    }
  }
  EXPECT_EQ(textAt(s, 24, 48, "irgendeine Taste drücken ..."), "irgendeine Taste drücken ...");
  EXPECT_EQ(colorsAt(s, 24, 48, 28), std::string(28, 'B'));
}

TEST(Vivud, AnyKeyStartsKapi2) {
  // Esc and Ctrl+Enter are included because this wait ignores which key came: here even Ctrl+Enter
  // starts KAPI_2.
  for (const Key& key : {Key("x"), esc(), ctrlEnter(), extendedKey(scan::F1)}) {
    ProgramRun<Vivud> r;
    r.term.available = {"KAPI_2"};
    r.term.press(key);
    ScriptedRun result = r.run();
    EXPECT_EQ(result.outcome, Outcome::Chained);
    EXPECT_EQ(result.chainedTo, "KAPI_2.EXE");
  }
}

TEST(Vivud, AMissingKapi2IsReportedAKeyRetriesAndCtrlEnterEnds) {
  ProgramRun<Vivud> r;
  // x leaves the curve and the first start fails; y retries and fails too; the event then supplies
  // KAPI_2, so z brings the third attempt through.
  r.term.keys("xy").event([&] { r.term.available = {"KAPI_2"}; }).keys("z");
  EXPECT_EQ(r.run().outcome, Outcome::Chained);
  EXPECT_EQ(r.term.chainAttempts.size(), 3u);
  ASSERT_EQ(r.term.snapshots.size(), 3u);
  expectMessage(r.term.snapshots[1], 22, 16, kNotFound);
  expectMessage(r.term.snapshots[2], 22, 16, kNotFound);
  // x is needed first, since Ctrl+Enter ends the program only at the error message, not at the
  // curve.
  expectCtrlEnterEnds<Vivud>("x", {});
}

}  // namespace
}  // namespace outside
