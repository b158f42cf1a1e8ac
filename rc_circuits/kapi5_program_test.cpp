// KAPI_5's start, its MainMenu and the handler that it installs.
#include <gtest/gtest.h>

#include <string>

#include "frame/keys.h"
#include "rc_circuits/kapi5_test_support.h"

namespace {

using frame::Key;
using frame::ScriptedRun;
using kapi5::testing::cells;
using kapi5::testing::colours;
using kapi5::testing::Session;

const Key kEsc(1, frame::EscChar);
const Key kCtrlEnter(1, frame::CtrlEnterChar);

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The MainMenu as it must stand after any way into it.
void expectMainMenu(const frame::ScreenModel& s) {
  const std::string box[3] = {"╔════════════════════════════════╗", "║  KAPAZITÄT UND WIRKWIDERSTAND  ║",
                              "╚════════════════════════════════╝"};
  for (int r = 1; r <= 24; ++r) {
    std::string text = blanks(80), colour(80, 'N');
    if (r >= 2 && r <= 4) {
      text = blanks(23) + box[r - 2] + blanks(23);
      colour = std::string(23, 'N') + std::string(34, 'R') + std::string(23, 'N');
    }
    if (r >= 9 && r <= 14) {
      std::string bar = blanks(32);
      if (r == 10) bar = "  < 1 >   REIHENSCHALTUNG       ";
      if (r == 13) bar = "  < 2 >   PARALLELSCHALTUNG     ";
      text = blanks(24) + bar + blanks(24);
      colour = std::string(24, 'N') + std::string(32, 'R') + std::string(24, 'N');
    }
    if (r == 24) {
      text = "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü  ";
      colour = std::string(80, 'R');
    }
    EXPECT_EQ(s.rowText(r), text) << "row " << r;
    EXPECT_EQ(s.colorRow(r), colour) << "row " << r;
  }
  EXPECT_FALSE(s.cursorVisible());
  EXPECT_EQ(s.cursorFirstLine(), 5);
  EXPECT_EQ(s.cursorLastLine(), 10);
}

TEST(Kapi5Start, TitleCarriesThePartNumberAndAnyKeyLeadsToTheMenu) {
  Session s;
  s.term.key(frame::extendedKey(frame::scan::F1));
  s.run();
  const frame::ScreenModel& title = s.wait(1);
  EXPECT_EQ(cells(title, 21, 37, 6), "5.Teil");
  EXPECT_EQ(colours(title, 21, 37, 6), "BBBBBB");
  EXPECT_EQ(cells(title, 19, 34, 13), "Version  1.5 ");
  expectMainMenu(s.screen());
}

TEST(Kapi5MainMenu, IsDrawnCellByCell) {
  Session s;
  s.keys(" ").run();
  expectMainMenu(s.screen());
  EXPECT_EQ(s.result.outcome, ScriptedRun::Outcome::ScriptUsedUp);
}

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

TEST(Kapi5MainMenu, IgnoresEveryKeyButItsOwn) {
  Session s;
  s.keys(" ").keys("3456789").keys("0aAjn ").term.key(frame::extendedKey(frame::scan::Up))
      .key(frame::extendedKey(frame::scan::F10))
      .key(Key(1, frame::EnterChar))
      .key(Key(1, frame::TabChar));
  s.run();
  ASSERT_EQ(s.term.snapshots.size(), 19u);
  for (std::size_t i = 2; i < s.term.snapshots.size(); ++i)
    EXPECT_EQ(s.term.snapshots[i].dump(), s.term.snapshots[1].dump()) << "after key " << i;
  expectMainMenu(s.screen());
  EXPECT_TRUE(s.term.chainAttempts.empty());
  EXPECT_EQ(s.term.beeps, 0);
}

TEST(Kapi5MainMenu, CtrlEnterClearsTheScreenAndEnds) {
  Session s;
  s.keys(" ").term.key(kCtrlEnter);
  s.run();
  EXPECT_EQ(s.result.outcome, ScriptedRun::Outcome::Ended);
  EXPECT_EQ(s.result.exitCode, 0);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.row(r), blanks(80)) << "row " << r;
}

TEST(Kapi5MainMenu, EscStartsFolvar) {
  Session s;
  s.term.available = {"FOLVAR"};
  s.keys(" ").term.key(kEsc);
  s.run();
  EXPECT_EQ(s.result.outcome, ScriptedRun::Outcome::Chained);
  EXPECT_EQ(s.result.chainedTo, "FOLVAR.EXE");
}

TEST(Kapi5MainMenu, MissingFolvarIsReportedAndTriedAgainAfterAKey) {
  Session s;
  s.keys(" ").term.key(kEsc).key(frame::extendedKey(frame::scan::Down)).key(kCtrlEnter);
  s.run();
  // The message at each of the two waits of the handler, on the menu as it stood.
  for (std::size_t w : {1u, 0u}) {
    const frame::ScreenModel& at = s.wait(w);
    EXPECT_EQ(cells(at, 20, 18, 48), "Hauptmenü nicht gefunden / Diskette wechseln ◄─┘") << w;
    EXPECT_EQ(colours(at, 20, 18, 48), std::string(48, 'B')) << w;
    EXPECT_EQ(cells(at, 20, 66, 15), blanks(15));
    EXPECT_EQ(cells(at, 3, 24, 34), "║  KAPAZITÄT UND WIRKWIDERSTAND  ║");
    EXPECT_EQ(at.colors().fg, 7);
  }
  EXPECT_EQ(s.term.chainAttempts, (std::vector<std::string>{"FOLVAR.EXE", "FOLVAR.EXE"}));
  EXPECT_EQ(s.term.beeps, 2);
  EXPECT_EQ(s.result.outcome, ScriptedRun::Outcome::Ended);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.row(r), blanks(80)) << "row " << r;
}

TEST(Kapi5MainMenu, UnreadyDriveIsReportedWithItsOwnSpelling) {
  Session s;
  s.term.failureError = 71;
  s.keys(" ").term.key(kEsc);
  s.run();
  const frame::ScreenModel& at = s.screen();
  EXPECT_EQ(cells(at, 22, 16, 41), "Diskette einlehen / Klappe schliessen ◄─┘");
  EXPECT_EQ(colours(at, 22, 16, 41), std::string(41, 'B'));
  EXPECT_EQ(cells(at, 20, 18, 20), blanks(20));
  EXPECT_EQ(s.term.beeps, 1);
}

TEST(Kapi5MainMenu, BothEntriesOpenTheirLegendPages) {
  Session series;
  series.keys(" 1").run();
  EXPECT_EQ(cells(series.screen(), 3, 24, 32), "        REIHENSCHALTUNG         ");
  Session parallel;
  parallel.keys(" 2").run();
  EXPECT_EQ(cells(parallel.screen(), 3, 25, 34), "║       PARALLELSCHALTUNG        ║");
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
  EXPECT_EQ(cells(again.screen(), 3, 25, 34), "║       PARALLELSCHALTUNG        ║");
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, Kapi5NoAnswer,
    ::testing::Values(NoAnswer{"SeriesFormulaPage", "1 ", {}, "n"}, NoAnswer{"SeriesFormulaPageCapital", "1 ", {}, "N"},
                      NoAnswer{"SeriesResult", "1 j1", {"1000", "100", "1", "10"}, "n"},
                      NoAnswer{"ParallelFormulaPage", "2 ", {}, "n"},
                      NoAnswer{"ParallelResult", "2 j1", {"1000", "1", "1000", "10"}, "N"}),
    [](const auto& info) { return std::string(info.param.name); });

// A formula's arithmetic error: its own text where the missing-file message goes,
// a key, and the MainMenu.
TEST(Kapi5FormulaError, OverflowIsShownAndAKeyLeadsToTheMainMenu) {
  Session s;
  s.toCaseMenu('1').keys("1").fields({"1000", "1E-30", "1E-9", "10"}).keys("x");
  s.run();
  const frame::ScreenModel& at = s.wait(1);
  EXPECT_EQ(cells(at, 20, 18, 11), "Überlauf◄─┘");
  EXPECT_EQ(colours(at, 20, 18, 11), std::string(11, 'B'));
  EXPECT_EQ(cells(at, 10, 35, 21), "Wirkwiderstand    Ω :");
  EXPECT_EQ(s.term.beeps, 1);
  expectMainMenu(s.screen());
}

TEST(Kapi5FormulaError, DivisionByZeroTakesTheSamePathAndCtrlEnterEnds) {
  Session s;
  // UW so small that the current rounds to 0, and Z = U * 1000 / I divides by it.
  s.toCaseMenu('1').keys("5").fields({"1E9", "100", "1", "1E-40"}).term.key(kCtrlEnter);
  s.run();
  const frame::ScreenModel& at = s.wait(0);
  EXPECT_EQ(cells(at, 20, 18, 22), "Division durch Null◄─┘");
  EXPECT_EQ(s.term.beeps, 1);
  EXPECT_EQ(s.result.outcome, ScriptedRun::Outcome::Ended);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.row(r), blanks(80)) << "row " << r;
}

}  // namespace
