#include <gtest/gtest.h>

#include "filters_lines/kapi7_program.h"
#include "outside/menu_test_terminal.h"

namespace kapi7 {
namespace {

using namespace frame;
using namespace menutest;
using Outcome = ScriptedRun::Outcome;

const std::string kStatusLine =
    "  Auswahl:            Ctrl + ◄─┘ = Programm beenden            Esc = Hauptmenü  ";
const std::string kNotFound = "Diskette wechseln / Teil nicht gefunden   ";

ExpectedScreen menuScreen(ColorPair bannerColors) {
  ExpectedScreen e;
  e.copyRows(bannerIn(bannerColors), 2, 6);
  const std::string blank(60, ' ');
  for (int row : {8, 10, 13, 15, 17, 19, 21}) e.put(row, 11, blank, 'R');
  e.put(9, 11, "    < 1 >   R - C UND C - R - S I E B G L I E D E R         ", 'R')
      .put(11, 11, "    < 2 >   I N D U K T I V I T Ä T - K A P A Z I T Ä T     ", 'R')
      .put(12, 11, "            V O N  L E I T U N G E N                        ", 'R')
      .put(14, 11, "    < 3 >   W E L L E N W I D E R S T A N D                 ", 'R')
      .put(16, 11, "    < 4 >   D E Z I B E L  U N D  N E P E R W E R T E       ", 'R')
      .put(18, 11, "    < 5 >   L E I T U N G S D Ä M P F U N G                 ", 'R')
      .put(20, 11, "    < 6 >   D Ä M P F U N G S G L I E D E R                 ", 'R')
      .put(24, 1, kStatusLine, 'R');
  return e;
}

TEST(Kapi7Menu, TitleCellByCell) {
  ProgramRun<Kapi7> r;
  r.run();
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  const ScreenModel& title = r.term.snapshots[0];
  std::string line;
  for (int i = 0; i < 78; ++i) line += "═";
  ExpectedScreen e;
  // The block letters' shapes are the frame's: each banner row is taken as it stands,
  // once it is one bright text of full blocks and blanks from the banner's column.
  struct Banner {
    int firstRow;
    int col;
  };
  for (Banner b : {Banner{3, 5}, Banner{11, 10}}) {
    for (int row = b.firstRow; row < b.firstRow + 7; ++row) {
      SCOPED_TRACE(row);
      const std::string colors = title.colorRow(row);
      const std::size_t first = static_cast<std::size_t>(b.col - 1);
      const std::size_t end = colors.find('N', first);
      ASSERT_NE(end, std::string::npos);
      EXPECT_GT(end, first + 40);
      std::string expected(80, 'N');
      expected.front() = expected.back() = 'B';
      expected.replace(first, end - first, end - first, 'B');
      EXPECT_EQ(colors, expected);
      const std::string cp = title.rowCp437(row);
      for (std::size_t i = 1; i < 79; ++i) {
        const bool inText = i >= first && i < end;
        EXPECT_TRUE(cp[i] == ' ' || (inText && cp[i] == '\xDB')) << "column " << i + 1;
      }
      e.copyRows(title, row, row);
    }
  }
  e.put(1, 1, "╔" + line + "╗", 'B').put(23, 1, "╚" + line + "╝", 'B');
  for (int row = 2; row <= 22; ++row) e.put(row, 1, "║", 'B').put(row, 80, "║", 'B');
  e.put(19, 34, "Version  1.5 ", 'B').put(21, 37, "7.Teil", 'B').put(24, 48, "irgendeine Taste drücken ...", 'B');
  e.expectOn(title);
  EXPECT_FALSE(title.cursorVisible());
}

TEST(Kapi7Menu, FirstDisplayAfterTheTitleCellByCellWithTheBannerBright) {
  ProgramRun<Kapi7> r;
  r.term.keys(" ");
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  menuScreen(BrightText).expectOn(r.screen());
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().cursorColumn(), 80);
  EXPECT_EQ(r.con.colors().fg, NormalText.fg);
}

TEST(Kapi7Menu, TitleEndsOnAnExtendedKeyToo) {
  ProgramRun<Kapi7> r;
  r.term.press(extendedKey(scan::F1));
  r.run();
  menuScreen(BrightText).expectOn(r.screen());
}

TEST(Kapi7Menu, KeysOutsideTheMenuAreIgnored) {
  ProgramRun<Kapi7> r;
  r.term.keys(" 7089aZjn ").press(extendedKey(scan::Up)).press(extendedKey(scan::Down));
  r.term.press(extendedKey(scan::F1)).press(extendedKey(scan::F10)).press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  EXPECT_EQ(r.term.beeps, 0);
  menuScreen(BrightText).expectOn(r.screen());
}

TEST(Kapi7Menu, EscStartsFolvar) {
  ProgramRun<Kapi7> r;
  r.term.available = {"FOLVAR"};
  r.term.keys(" ").press(esc());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Chained);
  EXPECT_EQ(result.chainedTo, "FOLVAR.EXE");
  // The menu stays on the screen for the program that starts.
  menuScreen(BrightText).expectOn(r.screen());
}

TEST(Kapi7Menu, EscWithFolvarMissingShowsItsMessageAndAKeyRetries) {
  expectFailedStartRetries<Kapi7>(" ", {esc(), "FOLVAR.EXE", "FOLVAR", 22, 16, kNotFound, true});
  // The message stands over the menu, which stays.
  ProgramRun<Kapi7> r;
  r.term.keys(" ").press(esc());
  r.run();
  ExpectedScreen e = menuScreen(BrightText);
  e.put(22, 16, kNotFound + "◄─┘", 'B');
  e.expectOn(r.screen());
}

TEST(Kapi7Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi7>(" ", {});
  expectCtrlEnterEnds<Kapi7>(" ", {esc()});
  expectCtrlEnterEnds<Kapi7>(" ", {esc(), "x"});
}

TEST(Kapi7Menu, UnreadyDriveHasItsOwnMessage) {
  ProgramRun<Kapi7> r;
  r.term.failureError = 71;
  r.term.keys(" ").press(esc());
  r.run();
  expectMessage(r.screen(), 22, 16, "Diskette einlegen / Klappe schliessen   ");
  EXPECT_EQ(r.term.beeps, 1);
}

}  // namespace
}  // namespace kapi7
