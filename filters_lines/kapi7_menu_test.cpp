/*
 * Checks the title and the main menu of the program by running it on a test terminal. The title is
 * compared here, cell by cell, from the single snapshot of a run without keys. The other tests
 * pass one shared record of expected texts, keys, messages and program starts to common helpers,
 * so a changed menu text or message is altered in that record alone.
 */
#include <gtest/gtest.h>

#include "filters_lines/kapi7_program.h"
#include "frame/test_support/screen_test_support.h"

namespace kapi7 {
namespace {

using namespace frame;
using namespace screentest;

// Built on the first call and shared by the tests after it; being const, it can't carry changes
// from one test to another.
const MenuFacts<Kapi7>& menu() {
  static const MenuFacts<Kapi7> facts = [] {
    ExpectedScreen e;
    const std::string blank(60, ' ');
    // These rows and the entries below close up to one 60-column block over rows 8 to 21. The
    // second topic takes two rows, 11 and 12, which is why the spacing changes from even to odd
    // rows after it.
    for (int row : {8, 10, 13, 15, 17, 19, 21}) e.put(row, 11, blank, 'R');
    e.put(9, 11, "    < 1 >   R - C UND C - R - S I E B G L I E D E R         ", 'R')
        .put(11, 11, "    < 2 >   I N D U K T I V I T Ä T - K A P A Z I T Ä T     ", 'R')
        .put(12, 11, "            V O N  L E I T U N G E N                        ", 'R')
        .put(14, 11, "    < 3 >   W E L L E N W I D E R S T A N D                 ", 'R')
        .put(16, 11, "    < 4 >   D E Z I B E L  U N D  N E P E R W E R T E       ", 'R')
        .put(18, 11, "    < 5 >   L E I T U N G S D Ä M P F U N G                 ", 'R')
        .put(20, 11, "    < 6 >   D Ä M P F U N G S G L I E D E R                 ", 'R');
    return MenuFacts<Kapi7>{
        .lead = " ",
        .part = "7.Teil",
        .menu = e,
        .banner = true,
        .statusRow = 24,
        .statusLine = "  Auswahl:            Ctrl + ◄─┘ = Programm beenden            Esc = Hauptmenü  ",
        .ignoredText = "7089aZjn ",
        .ignoredKeys = {extendedKey(scan::Up), extendedKey(scan::Down), extendedKey(scan::F1),
                        extendedKey(scan::F10), Key(1, EnterChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}},
        .notFound = {22, 16, "Diskette wechseln / Teil nicht gefunden   "},
        .notReady = {22, 16, "Diskette einlegen / Klappe schliessen   "},
        .division = HandlerMessage{22, 26, "Eingaben fehlerhaft  "},
    };
  }();
  return facts;
}

TEST(Kapi7Menu, TitleCellByCell) {
  ProgramRun<Kapi7> r;
  r.run();
  // An ASSERT, since the next line takes a reference to element 0.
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
      // Must stop the test: with npos as the end, the replace below would ask for an impossibly
      // long string.
      ASSERT_NE(end, std::string::npos);
      // Keeps a nearly empty banner from passing the checks that follow.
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
      // A copied row matches itself in expectOn, so the checks above are the real test of the
      // banner rows.
      e.copyRows(title, row, row);
    }
  }
  e.put(1, 1, "╔" + line + "╗", 'B').put(23, 1, "╚" + line + "╝", 'B');
  for (int row = 2; row <= 22; ++row) e.put(row, 1, "║", 'B').put(row, 80, "║", 'B');
  e.put(19, 34, "Version  1.5 ", 'B').put(21, 37, "7.Teil", 'B').put(24, 48, "irgendeine Taste drücken ...", 'B');
  e.expectOn(title);
  EXPECT_FALSE(title.cursorVisible());
}

TEST(Kapi7Menu, TitleCarriesThePartNumberAndEndsOnAnExtendedKeyToo) { expectTitle(menu()); }

TEST(Kapi7Menu, FirstDisplayAfterTheTitleCellByCellWithTheBannerBright) { expectFirstDisplay(menu()); }

TEST(Kapi7Menu, BannerTakesTheNormalTextThatATopicLeaves) { expectBannerInTheColoursATopicLeaves(menu()); }

TEST(Kapi7Menu, KeysOutsideTheMenuAreIgnored) { expectKeysIgnored(menu()); }

TEST(Kapi7Menu, EscStartsFolvar) { expectStarts(menu()); }

TEST(Kapi7Menu, EscWithFolvarMissingShowsItsMessageAndAKeyRetries) { expectFailedStartsRetry(menu()); }

TEST(Kapi7Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(menu()); }

TEST(Kapi7Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(menu()); }

TEST(Kapi7Menu, EveryArithmeticErrorOfAFormulaTakesTheDivisionPath) { expectDivisionPath(menu()); }

}  // namespace
}  // namespace kapi7
