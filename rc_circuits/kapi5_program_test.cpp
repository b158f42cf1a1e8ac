// KAPI_5's start, its MainMenu and the handler that it installs.
#include <gtest/gtest.h>

#include <string>

#include "frame/keys.h"
#include "frame/test_support/screen_test_support.h"
#include "rc_circuits/kapi5_test_support.h"

namespace {

using frame::Key;
using frame::ScriptedRun;
using kapi5::Kapi5;
using kapi5::screen_tests::Session;
using namespace screentest;

const Key kCtrlEnter(1, frame::CtrlEnterChar);

const MenuFacts<Kapi5>& menu() {
  static const MenuFacts<Kapi5> facts = [] {
    ExpectedScreen e;
    e.put(2, 24, "╔════════════════════════════════╗", 'R')
        .put(3, 24, "║  KAPAZITÄT UND WIRKWIDERSTAND  ║", 'R')
        .put(4, 24, "╚════════════════════════════════╝", 'R');
    for (int row : {9, 11, 12, 14}) e.put(row, 25, blanks(32), 'R');
    e.put(10, 25, "  < 1 >   REIHENSCHALTUNG       ", 'R').put(13, 25, "  < 2 >   PARALLELSCHALTUNG     ", 'R');
    return MenuFacts<Kapi5>{
        .lead = " ",
        .part = "5.Teil",
        .menu = e,
        .statusRow = 24,
        .statusLine = "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü  ",
        .cursorLines = std::pair{5, 10},
        .ignoredText = "34567890aAjn ",
        .ignoredKeys = {frame::extendedKey(frame::scan::Up), frame::extendedKey(frame::scan::F10),
                        Key(1, frame::EnterChar), Key(1, frame::TabChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}},
        .notFound = {20, 18, "Hauptmenü nicht gefunden / Diskette wechseln "},
        // Spelt as the program spells it.
        .notReady = {22, 16, "Diskette einlehen / Klappe schliessen "},
    };
  }();
  return facts;
}

// The MainMenu as it must stand after any way into it.
void expectMainMenu(const frame::ScreenModel& s) {
  menuScreen(menu()).expectOn(s);
  expectMenuCursor(menu(), s);
}

TEST(Kapi5Start, TitleCarriesThePartNumberAndAnyKeyLeadsToTheMenu) { expectTitle(menu()); }

TEST(Kapi5MainMenu, IsDrawnCellByCell) { expectFirstDisplay(menu()); }

// The program that watches when its handler is installed: the title waits with
// none, the menu with the GeneralErrorHandler.
class WatchingTerminal : public frame::ScriptedTerminal {
 public:
  frame::Program* program = nullptr;
  std::vector<bool> installedAtWait;
  frame::Key readKey(const frame::ScreenModel& screen) override {
    installedAtWait.push_back(program->errorTrap().installed());
    return ScriptedTerminal::readKey(screen);
  }
};

TEST(Kapi5Start, InstallsTheHandlerRightAfterTheTitlesKey) {
  WatchingTerminal term;
  term.type(" 1");
  frame::TextConsole con(term);
  kapi5::Kapi5 program(con);
  term.program = &program;
  try {
    program.run();
  } catch (const frame::ScriptExhausted&) {
  }
  ASSERT_EQ(term.installedAtWait.size(), 3u);
  EXPECT_FALSE(term.installedAtWait[0]);  // the title
  EXPECT_TRUE(term.installedAtWait[1]);   // the menu
  EXPECT_TRUE(term.installedAtWait[2]);   // the legend page
  EXPECT_EQ(program.errorTrap().installedName(), "GeneralErrorHandler");
}

TEST(Kapi5MainMenu, IgnoresEveryKeyButItsOwn) { expectKeysIgnored(menu()); }

TEST(Kapi5MainMenu, CtrlEnterClearsTheScreenAndEnds) { expectCtrlEnterEnds(menu()); }

TEST(Kapi5MainMenu, EscStartsFolvar) { expectStarts(menu()); }

TEST(Kapi5MainMenu, MissingFolvarIsReportedAndTriedAgainAfterAKey) { expectFailedStartsRetry(menu()); }

TEST(Kapi5MainMenu, UnreadyDriveIsReportedWithItsOwnSpelling) { expectUnreadyDrive(menu()); }

TEST(Kapi5MainMenu, BothEntriesOpenTheirLegendPages) {
  Session series;
  series.keys(" 1").run();
  EXPECT_EQ(series.screen().textAt(3, 24, 32), "        REIHENSCHALTUNG         ");
  Session parallel;
  parallel.keys(" 2").run();
  EXPECT_EQ(parallel.screen().textAt(3, 25, 34), "║       PARALLELSCHALTUNG        ║");
}

// Every no answer of both topics leads back to the MainMenu drawn anew.
struct NoAnswer {
  const char* name;
  const char* keys;  // after the title's key
  std::vector<std::string> fields;
  const char* answer;
};

class Kapi5NoAnswer : public ::testing::TestWithParam<NoAnswer> {};

TEST_P(Kapi5NoAnswer, LeadsBackToTheMainMenu) {
  const NoAnswer& p = GetParam();
  Session s;
  s.keys(" ").keys(p.keys).fields(p.fields).keys(p.answer).run();
  expectMainMenu(s.screen());
  // The menu works again afterwards.
  Session again;
  again.keys(" ").keys(p.keys).fields(p.fields).keys(p.answer).keys("2").run();
  EXPECT_EQ(again.screen().textAt(3, 25, 34), "║       PARALLELSCHALTUNG        ║");
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, Kapi5NoAnswer,
    ::testing::Values(NoAnswer{"SeriesFormulaPage", "1 ", {}, "n"}, NoAnswer{"SeriesFormulaPageCapital", "1 ", {}, "N"},
                      NoAnswer{"SeriesResult", "1 j1", {"1000", "100", "1", "10"}, "n"},
                      NoAnswer{"ParallelFormulaPage", "2 ", {}, "n"},
                      NoAnswer{"ParallelResult", "2 j1", {"1000", "1", "1000", "10"}, "N"}),
    [](const auto& test) { return std::string(test.param.name); });

// A formula's arithmetic error: its own text where the missing-file message goes,
// a key, and the MainMenu.
TEST(Kapi5FormulaError, OverflowIsShownAndAKeyLeadsToTheMainMenu) {
  Session s;
  s.toCaseMenu('1').keys("1").fields({"1000", "1E-30", "1E-9", "10"}).keys("x");
  s.run();
  const frame::ScreenModel& at = s.wait(1);
  EXPECT_EQ(at.textAt(20, 18, 11), "Überlauf◄─┘");
  EXPECT_EQ(colorsAt(at, 20, 18, 11), std::string(11, 'B'));
  EXPECT_EQ(at.textAt(10, 35, 21), "Wirkwiderstand    Ω :");
  EXPECT_EQ(s.term.beeps, 1);
  expectMainMenu(s.screen());
}

TEST(Kapi5FormulaError, DivisionByZeroTakesTheSamePathAndCtrlEnterEnds) {
  Session s;
  // UW so small that the current rounds to 0, and Z = U * 1000 / I divides by it.
  s.toCaseMenu('1').keys("5").fields({"1E9", "100", "1", "1E-40"}).term.key(kCtrlEnter);
  s.run();
  const frame::ScreenModel& at = s.wait(0);
  EXPECT_EQ(at.textAt(20, 18, 22), "Division durch Null◄─┘");
  EXPECT_EQ(s.term.beeps, 1);
  EXPECT_EQ(s.outcome.outcome, ScriptedRun::Outcome::Ended);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.row(r), blanks(80)) << "row " << r;
}

}  // namespace
