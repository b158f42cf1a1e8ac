// The case menu on the in-memory terminal: where its bars stand and which key opens
// which case.
#include <gtest/gtest.h>

#include "frame/case_menu.h"

#include <vector>

#include "frame/test_support/scripted_terminal.h"
#include "frame/test_support/whole_screen.h"

namespace frame {
namespace {

// Columns of unequal length: a blank bar on row 4 in both, rows 5 and 6 of the
// second column left as cleared.
const CaseMenuTexts kMenu{
    .heading = {1, 10, " Fälle "},
    .width = 6,
    .blankRows = {4},
    .columns = {{2,
                 {{2, {"< 1 > ",
                       "  a   "}},
                  {5, {"< 2 > ",
                       "  b   "}}}},
                {20,
                 {{2, {"< 3 > ",
                       "  ä   "}}}}}};

// The blank bar on row 4 holds spaces alone, so this picture shows an empty line there; the bar
// itself can be seen in kMenuColors.
const char* const kMenuText = R"(
          Fälle
 < 1 >             < 3 >
   a                 ä

 < 2 >
   b)";
const char* const kMenuColors = R"(
         RRRRRRR
 RRRRRR            RRRRRR
 RRRRRR            RRRRRR
 RRRRRR            RRRRRR
 RRRRRR
 RRRRRR)";

// con is built on term, so term has to stay declared before it.
struct MenuRun {
  ScriptedTerminal term;
  TextConsole con{term};
  std::vector<int> opened;
  int titles = 0;

  explicit MenuRun(std::string_view keys) {
    term.type(keys);
    term.keepSnapshots = true;
  }
  // runCaseMenu never returns, so the way out is the ScriptExhausted thrown once the typed keys
  // are used up.
  void menu(Cursor cursor = Cursor::Hide) {
    try {
      runCaseMenu(con, kMenu, [this] { ++titles; }, [this](int k) {
        opened.push_back(k);
        // The case leaves text and a visible cursor behind, so that a test can tell whether the
        // menu cleared the one and hid the other.
        con.writeAt(10, 1, "case screen");
        con.showCursor(6, 7);
      }, cursor);
    } catch (const ScriptExhausted&) {
    }
  }
};

TEST(CaseMenu, HeadingEntriesAndBlankBarsWhereTheyAreGivenOnly) {
  MenuRun r("");
  r.menu();
  screentest::expectScreen(r.con.screen(), kMenuText, kMenuColors);
  EXPECT_FALSE(r.con.screen().cursorVisible());
  EXPECT_EQ(r.con.colors().fg, NormalText.fg);
}

// With three cases, the keys 0, 4, x and Esc open nothing and draw nothing anew. The title is
// counted three times: at the start and after each of the two cases.
TEST(CaseMenu, EntriesCountColumnByColumnAndAReturningCaseDrawsTheMenuAnew) {
  MenuRun r("04x3");
  r.term.key(Key(1, EscChar)).type("1");
  r.menu();
  EXPECT_EQ(r.opened, (std::vector<int>{3, 1}));
  EXPECT_EQ(r.titles, 3);
  screentest::expectScreen(r.con.screen(), kMenuText, kMenuColors);
  EXPECT_FALSE(r.con.screen().cursorVisible());
}

// The key 2 opens the case, which shows the cursor; the menu drawn after it must not hide it.
TEST(CaseMenu, CursorLeftAsItStandsWhenTold) {
  MenuRun r("2");
  r.menu(Cursor::Keep);
  ASSERT_EQ(r.opened, std::vector<int>{2});
  EXPECT_TRUE(r.con.screen().cursorVisible()) << "as the case screen left it";
}

}  // namespace
}  // namespace frame
