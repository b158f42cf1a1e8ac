/*
 * Checks the start-up and the title by reading the in-memory screen back. The fixture joins a
 * console to a scripted terminal, and most title tests go through showTitle and then look at
 * texts, cell codes, colours or the cursor. The banner tests do not compare with the glyph table:
 * letterRuns finds the letters again as runs of columns that hold a block, and the tests measure
 * and compare those runs.
 */
#include "frame/title_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/cp437.h"
#include "frame/test_support/screen_text.h"
#include "frame/test_support/scripted_terminal.h"

namespace frame {
namespace {

// The code page 437 cell that a '#' of a glyph becomes on the screen.
constexpr std::uint8_t FullBlock = 0xDB;

using screentest::rowOf;

class TitleScreenTest : public ::testing::Test {
 protected:
  // The screen as a program leaves it before its start-up: text and odd colours.
  void dirtyScreen() {
    con.setColors(ColorPair{14, 0});
    for (int r = 1; r <= 24; ++r) con.writeAt(r, 1, std::string(r == 24 ? 79 : 80, 'x'));
    con.hideCursor(1, 2);
  }
  void showTitle(std::string_view part = "7.Teil") {
    // titleScreen takes one key; without it readKey would throw ScriptExhausted.
    term.type("x");
    startUpSequence(con, {});
    titleScreen(con, part);
  }
  const Cell& cell(int r, int c) const { return con.screen().at(r, c); }
  std::string row(int r) const { return con.screen().rowText(r); }

  // Declared before con, which keeps a reference to it, so it is built first and destroyed last.
  ScriptedTerminal term;
  TextConsole con{term};
};

TEST_F(TitleScreenTest, StartUpClearsTheScreenSetsBrightTextAndShowsTheCursor) {
  dirtyScreen();
  startUpSequence(con, {});
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(row(r), rowOf({})) << "row " << r;
  EXPECT_EQ(con.colors().fg, 15);
  EXPECT_EQ(con.colors().bg, 0);
  EXPECT_TRUE(con.screen().cursorVisible());
  EXPECT_EQ(con.screen().cursorFirstLine(), 5);
  EXPECT_EQ(con.screen().cursorLastLine(), 10);
  EXPECT_EQ(con.screen().row(), 1);
  EXPECT_EQ(con.screen().writeColumn(), 1);
}

TEST_F(TitleScreenTest, StartUpInstallsTheHandlerOnceAfterTheClearAndBeforeTheColours) {
  con.setColors(NormalText);
  con.writeAt(3, 3, "x");
  // Counted because the checks inside the handler would be skipped silently if it were not called.
  int calls = 0;
  startUpSequence(con, [&] {
    ++calls;
    EXPECT_EQ(row(3), rowOf({}));      // cleared already
    EXPECT_EQ(con.colors().fg, 7);     // not yet bright
  });
  EXPECT_EQ(calls, 1);
}

TEST_F(TitleScreenTest, DoubleLineFrameAroundRows1To23) {
  showTitle();
  std::string top = "╔";
  for (int i = 0; i < 78; ++i) top += "═";
  EXPECT_EQ(row(1), top + "╗");
  // The row comes back as UTF-8, where a box character takes three bytes, so a corner is the first
  // or last three bytes.
  std::string bottom = row(23);
  EXPECT_EQ(bottom.substr(0, 3), "╚");
  EXPECT_EQ(bottom.substr(bottom.size() - 3), "╝");
  for (int c = 2; c <= 79; ++c) {
    EXPECT_EQ(cell(1, c).ch, 0xCD) << c;
    EXPECT_EQ(cell(23, c).ch, 0xCD) << c;
  }
  for (int r = 2; r <= 22; ++r) {
    EXPECT_EQ(cell(r, 1).ch, 0xBA) << r;
    EXPECT_EQ(cell(r, 80).ch, 0xBA) << r;
  }
  EXPECT_EQ(cell(1, 1).ch, 0xC9);
  EXPECT_EQ(cell(1, 80).ch, 0xBB);
  EXPECT_EQ(cell(23, 1).ch, 0xC8);
  EXPECT_EQ(cell(23, 80).ch, 0xBC);
}

TEST_F(TitleScreenTest, TextsAtTheirPlaces) {
  showTitle();
  EXPECT_EQ(row(19), rowOf({{1, "║"}, {34, "Version  1.5 "}, {80, "║"}}));
  EXPECT_EQ(row(21), rowOf({{1, "║"}, {37, "7.Teil"}, {80, "║"}}));
  EXPECT_EQ(row(24), rowOf({{48, "irgendeine Taste drücken ..."}}));
  for (int r : {2, 10, 18, 20, 22}) EXPECT_EQ(row(r), rowOf({{1, "║"}, {80, "║"}})) << "row " << r;
  // The trailing blank of the version is written too, in bright.
  EXPECT_EQ(cell(19, 46).fg, 15);
  // The key prompt ends in column 75: the write position stands behind it, no scroll.
  EXPECT_EQ(con.screen().row(), 24);
  EXPECT_EQ(con.screen().writeColumn(), 76);
  EXPECT_EQ(cell(24, 75).ch, '.');
  // The cell behind the prompt was not written and keeps the colour from before bright was set.
  EXPECT_EQ(cell(24, 76).fg, 7);
}

TEST_F(TitleScreenTest, EveryPartNumberStandsAtRow21Column37) {
  for (std::string part : {"1.Teil", "2.Teil", "3.Teil", "4.Teil", "5.Teil", "6.Teil", "7.Teil", "8.Teil"}) {
    // Each title uses up its key, so every part gets a new script, and a new console leaves no row
    // 21 from the part before.
    ScriptedTerminal t("x");
    TextConsole c{t};
    startUpSequence(c, {});
    titleScreen(c, part);
    EXPECT_EQ(c.screen().rowText(21), rowOf({{1, "║"}, {37, part}, {80, "║"}}));
  }
}

TEST_F(TitleScreenTest, EverythingIsWrittenInBrightTextWhichStaysInForce) {
  showTitle();
  int written = 0;
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c)
      if (cell(r, c).ch != ' ') {
        ++written;
        EXPECT_EQ(cell(r, c).fg, 15) << r << "," << c;
        EXPECT_EQ(cell(r, c).bg, 0) << r << "," << c;
        EXPECT_FALSE(cell(r, c).blink) << r << "," << c;
      }
  // The loop passes over blanks, so a nearly empty screen would satisfy it. The frame has 202
  // cells and the texts 41 characters, so more than 400 can only be reached with banner blocks.
  EXPECT_GT(written, 400);
  EXPECT_EQ(con.colors().fg, 15);
  EXPECT_EQ(con.colors().bg, 0);
}

// The columns of one banner (rows first..first+6) that hold a block, as runs.
struct ColumnRun {
  int from, to;
};
// A column belongs to a letter if any of the seven rows has a block there. Neighbouring columns
// join into one run and the blank column between letters ends it: F in column 5 to 11 and O in 13
// to 19 give two runs. This works as long as no glyph has an empty column of its own.
std::vector<ColumnRun> letterRuns(const ScreenModel& s, int first) {
  std::vector<ColumnRun> runs;
  for (int c = 1; c <= 80; ++c) {
    bool any = false;
    for (int r = first; r < first + 7; ++r) any = any || s.at(r, c).ch == FullBlock;
    if (!any) continue;
    if (!runs.empty() && runs.back().to == c - 1) runs.back().to = c;
    else runs.push_back({c, c});
  }
  return runs;
}

TEST_F(TitleScreenTest, BannersAreBlockLettersInsideTheFrameAtTheirRowsAndColumns) {
  showTitle();
  for (int r = 2; r <= 22; ++r)
    for (int c = 2; c <= 79; ++c) {
      std::uint8_t ch = cell(r, c).ch;
      bool bannerRow = (r >= 3 && r <= 9) || (r >= 11 && r <= 17);
      if (bannerRow) {
        EXPECT_TRUE(ch == FullBlock || ch == ' ') << r << "," << c;
      } else {
        EXPECT_NE(ch, FullBlock) << r << "," << c;
      }
    }
  struct Banner {
    int firstRow, col;
    std::size_t letters;
  };
  // First row, first column and number of letters of FOLVARIN and QUORBEL, as titleScreen places
  // them.
  for (Banner b : {Banner{3, 5, 8}, Banner{11, 10, 7}}) {
    std::vector<ColumnRun> runs = letterRuns(con.screen(), b.firstRow);
    // An assertion that stops the test, since front and back below need at least one run.
    ASSERT_EQ(runs.size(), b.letters) << "banner at row " << b.firstRow;
    EXPECT_EQ(runs.front().from, b.col);
    EXPECT_LE(runs.back().to, 79);
    int sevenWide = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      int width = runs[i].to - runs[i].from + 1;
      EXPECT_GE(width, 3);
      EXPECT_LE(width, 7);
      sevenWide += width == 7;
      if (i > 0) {
        // With one blank column between, a letter that ends in column 11 is followed by one that
        // starts in 13.
        EXPECT_EQ(runs[i].from, runs[i - 1].to + 2) << "one blank column between letters";
      }
    }
    EXPECT_GE(sevenWide, static_cast<int>(b.letters) - 2);
    // Every letter reaches the top and the bottom row of its banner.
    for (const ColumnRun& run : runs) {
      // One block anywhere in the run is enough, as the V touches its bottom row with a single
      // cell.
      bool top = false, bottom = false;
      for (int c = run.from; c <= run.to; ++c) {
        top = top || cell(b.firstRow, c).ch == FullBlock;
        bottom = bottom || cell(b.firstRow + 6, c).ch == FullBlock;
      }
      EXPECT_TRUE(top && bottom) << "letter at column " << run.from;
    }
  }
}

TEST_F(TitleScreenTest, SameLetterLooksTheSameInBothBanners) {
  showTitle();
  // O, R and L occur in FOLVARIN (letters 2, 6, 3) and QUORBEL (letters 3, 4, 7).
  std::vector<ColumnRun> first = letterRuns(con.screen(), 3), second = letterRuns(con.screen(), 11);
  // The indexes below reach first[5] and second[6], so the counts must hold before they are used.
  ASSERT_EQ(first.size(), 8u);
  ASSERT_EQ(second.size(), 7u);
  // Copies a letter's cells row by row into one string, so two letters are equal only if width and
  // shape agree.
  auto glyph = [&](int firstRow, const ColumnRun& run) {
    std::string g;
    for (int r = firstRow; r < firstRow + 7; ++r)
      for (int c = run.from; c <= run.to; ++c) g += cell(r, c).ch == FullBlock ? '#' : ' ';
    return g;
  };
  // Indexes count from 0: letter 2 of FOLVARIN is first[1], letter 3 of QUORBEL is second[2].
  EXPECT_EQ(glyph(3, first[1]), glyph(11, second[2]));  // O
  EXPECT_EQ(glyph(3, first[5]), glyph(11, second[3]));  // R
  EXPECT_EQ(glyph(3, first[2]), glyph(11, second[6]));  // L
  EXPECT_NE(glyph(3, first[1]), glyph(11, second[0]));  // O is no Q
}

TEST_F(TitleScreenTest, ALetterWithoutAGlyphIsRefusedNotDrawnAsAnother) {
  // A lone unknown letter, one after eight good ones, lower case, and a blank inside the word.
  for (std::string_view word : {"X", "FOLVARINX", "quorbel", "QUOR BEL"})
    EXPECT_THROW(titleBanner(con, word, 3, 5), std::logic_error) << word;
}

TEST_F(TitleScreenTest, CursorIsHiddenAndKeepsItsShape) {
  showTitle();
  EXPECT_FALSE(con.screen().cursorVisible());
  // titleScreen hides the cursor without giving lines, so 5 and 10 from the start-up remain.
  EXPECT_EQ(con.screen().cursorFirstLine(), 5);
  EXPECT_EQ(con.screen().cursorLastLine(), 10);
}

TEST_F(TitleScreenTest, AnyOneKeyEndsTheTitleAnExtendedKeyToo) {
  term.key(extendedKey(scan::F1)).type("12");
  startUpSequence(con, {});
  titleScreen(con, "3.Teil");
  // Of the three keys F1, 1 and 2 the title has taken just the first.
  EXPECT_EQ(term.keysLeft(), 2u);
  ScriptedTerminal none;
  TextConsole c{none};
  EXPECT_THROW(titleScreen(c, "3.Teil"), ScriptExhausted);  // it does wait
}

TEST_F(TitleScreenTest, TitleDoesNotClearTheScreen) {
  term.type("x");
  startUpSequence(con, {});
  // Written between start-up and title, in a row where titleScreen touches only columns 1 and 80.
  con.writeAt(20, 5, "Rest");
  titleScreen(con, "1.Teil");
  EXPECT_EQ(row(20), rowOf({{1, "║"}, {5, "Rest"}, {80, "║"}}));
}

}  // namespace
}  // namespace frame
