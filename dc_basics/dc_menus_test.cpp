#include <gtest/gtest.h>

#include "dc_basics/kapi11_program.h"
#include "dc_basics/kapi1_program.h"
#include "outside/menu_test_terminal.h"

namespace kapi1 {
namespace {

using namespace frame;
using namespace menutest;
using Outcome = ScriptedRun::Outcome;

const std::string kStatusLine1 =
    "  AUSWAHL:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü  ";
const std::string kStatusLine11 =
    "  Auswahl:              Ctrl + ◄─┘ = Programm beenden           Esc = zum Menü  ";
const std::string kNotFound = "Diskette wechseln / Teil nicht gefunden   ";
const std::string kNotReady = "Diskette einlegen / Klappe schliessen   ";

ExpectedScreen kapi1Menu() {
  ExpectedScreen e;
  const std::string blank(40, ' ');
  e.put(1, 20, "╔══════════════════════════════════════╗", 'R')
      .put(2, 20, "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║", 'R')
      .put(3, 20, "╚══════════════════════════════════════╝", 'R');
  for (int row : {4, 6, 8, 10, 16, 21}) e.put(row, 20, blank, 'R');
  e.put(5, 20, "    < 1 >  Farbcode von Widerständen    ", 'R')
      .put(7, 20, "    < 2 >  Ohmsche Gesetz               ", 'R')
      .put(9, 20, "    < 3 >  Elektrische Leistung         ", 'R')
      .put(11, 20, "    < 4 >  Arbeit - Energie             ", 'R')
      .put(12, 20, "           Drehmoment - Arbeit          ", 'R')
      .put(13, 20, "           Elektrische Leistung         ", 'R')
      .put(14, 20, "           Mechanische Arbeit           ", 'R')
      .put(15, 20, "           Mechanische Leistung         ", 'R')
      .put(17, 20, "    < 5 >  Reihenschaltung              ", 'R')
      .put(18, 20, "           Parallelschaltung            ", 'R')
      .put(19, 20, "           Teilspannung                 ", 'R')
      .put(20, 20, "           Leitungswiderstand           ", 'R')
      .put(23, 1, kStatusLine1, 'R');
  return e;
}

ExpectedScreen kapi11Menu() {
  ExpectedScreen e;
  const std::string blank(50, ' ');
  for (int row : {5, 7, 8, 10, 11, 13, 14, 16}) e.put(row, 15, blank, 'R');
  e.put(6, 15, "    < 1 >  R E I H E N S C H A L T U N G          ", 'R')
      .put(9, 15, "    < 2 >  P A R A L L E L S C H A L T U N G      ", 'R')
      .put(12, 15, "    < 3 >  T E I L S P A N N U N G                ", 'R')
      .put(15, 15, "    < 4 >  L E I T U N G S W I D E R S T A N D    ", 'R')
      .put(23, 1, kStatusLine11, 'R');
  return e;
}

// A calculation screen that arms its own handler and then answers no.
template <class P>
void visitCalcScreen(ProgramRun<P>& r, int& calls) {
  r.term.event([&] {
    r.program.errorTrap().install("CalcErrorHandler", [&](const RuntimeError&, ErrorOrigin) {
      ++calls;
      jumpTo([&] { r.program.returnToMainMenu(); });
    });
    r.con.setColors(NormalText);
    r.program.returnToMainMenu();
  });
}

TEST(Kapi1Menu, TitleCarriesThePartNumber) {
  ProgramRun<Kapi1> r;
  r.run();
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  EXPECT_EQ(textAt(r.term.snapshots[0], 21, 37, "1.Teil"), "1.Teil");
}

TEST(Kapi1Menu, FirstDisplayAfterTheTitleCellByCell) {
  ProgramRun<Kapi1> r;
  r.term.keys(" ");
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  kapi1Menu().expectOn(r.screen());
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().writeColumn(), 1);
}

TEST(Kapi1Menu, KeysOutsideTheMenuAreIgnored) {
  ProgramRun<Kapi1> r;
  r.term.keys(" 6789 0aZ").press(extendedKey(scan::Up)).press(extendedKey(scan::F1)).press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  kapi1Menu().expectOn(r.screen());
}

TEST(Kapi1Menu, EscStartsFolvarAndFiveStartsKapi11) {
  struct Case {
    Key key;
    std::string target;
  };
  for (const Case& c : {Case{esc(), "FOLVAR.EXE"}, Case{"5", "kapi_11.exe"}}) {
    ProgramRun<Kapi1> r;
    r.term.available = {"FOLVAR", "KAPI_11"};
    r.term.keys(" ").press(c.key);
    ScriptedRun result = r.run();
    EXPECT_EQ(result.outcome, Outcome::Chained);
    EXPECT_EQ(result.chainedTo, c.target);
  }
}

TEST(Kapi1Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi1>(" ", {});
  expectCtrlEnterEnds<Kapi1>(" ", {esc()});
  expectCtrlEnterEnds<Kapi1>(" ", {"5"});
}

TEST(Kapi1Menu, FailedStartGetsKapi11sMessagesAndAKeyRetries) {
  expectFailedStartRetries<Kapi1>(" ", {esc(), "FOLVAR.EXE", "FOLVAR", 23, 16, kNotFound, true});
  expectFailedStartRetries<Kapi1>(" ", {"5", "kapi_11.exe", "KAPI_11", 23, 16, kNotFound, true});
  ProgramRun<Kapi1> r;
  r.term.failureError = 71;
  r.term.keys(" 5");
  r.run();
  expectMessage(r.screen(), 23, 16, kNotReady);
  EXPECT_EQ(r.term.beeps, 1);
}

TEST(Kapi1Menu, FailedStartIgnoresTheCalculationHandlerLeftArmed) {
  for (const Key& key : {esc(), Key("5")}) {
    ProgramRun<Kapi1> r;
    int calls = 0;
    r.term.keys(" ");
    visitCalcScreen(r, calls);
    r.term.press(key).keys("x").event([&] { r.term.available = {"FOLVAR", "KAPI_11"}; }).keys("y");
    EXPECT_EQ(r.run().outcome, Outcome::Chained);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(r.term.chainAttempts.size(), 3u);
    EXPECT_EQ(r.term.beeps, 2);
    ASSERT_EQ(r.term.snapshots.size(), 4u);
    expectMessage(r.term.snapshots[2], 23, 16, kNotFound);
  }
  ProgramRun<Kapi1> r;
  int calls = 0;
  r.term.keys(" ");
  visitCalcScreen(r, calls);
  r.term.press(esc()).press(ctrlEnter());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(calls, 0);
  ExpectedScreen().expectOn(r.screen());
}

TEST(Kapi1Menu, AnErrorWithoutAHandlerEndsTheProgramThroughTheReport) {
  ProgramRun<Kapi1> r;
  r.term.keys(" ").fault(ErrorCode::Overflow).keys("k");
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(r.term.discarded);
  EXPECT_EQ(r.term.keysLeft(), 0u);
  // Written like a teletype from the cursor below the StatusLine: the screen scrolled
  // up by three rows before the key wait and by one after it.
  ASSERT_EQ(r.term.snapshots.size(), 2u);
  const ScreenModel& wait = r.term.snapshots[1];
  const std::string report = "Überlauf in Zeile MainMenu von Modul KAPI_1   an Adresse Formel";
  EXPECT_EQ(textAt(wait, 22, 1, report), report);
  EXPECT_EQ(wait.rowText(23), std::string(80, ' '));
  const std::string press = "Beliebige Taste zum Fortsetzen drücken";
  EXPECT_EQ(textAt(wait, 24, 1, press), press);
  EXPECT_EQ(textAt(wait, 20, 1, kStatusLine1), kStatusLine1);
  EXPECT_EQ(textAt(r.screen(), 19, 1, kStatusLine1), kStatusLine1);
  EXPECT_EQ(textAt(r.screen(), 23, 1, press), press);
}

TEST(Kapi1Menu, AFormulaErrorStillReachesTheCalculationHandlerLeftArmed) {
  ProgramRun<Kapi1> r;
  int calls = 0;
  r.term.keys(" ");
  visitCalcScreen(r, calls);
  r.term.fault(ErrorCode::DivisionByZero);
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_EQ(calls, 1);
}

TEST(Kapi1InputErrors, MagentaMessagesBeepingAfterTheMessage) {
  struct Case {
    InputErrorKind kind;
    int col;
    std::string text;
    std::string prompt;
    int beeps;
  };
  const Case cases[] = {
      {InputErrorKind::OnlyTwoInputs, 29, "nur zwei Eingaben ", "beliebige Taste drücken ...", 1},
      {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", "beliebige Taste drücken ...", 1},
      {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)", "beliebige Taste drücken ...",
       2},
      {InputErrorKind::OneInputMissing, 29, "eine Eingabe fehlt", "irgendeine Taste drücken ...", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProgramRun<Kapi1> r;
    r.term.keys("x");
    r.con.setColors(ColorPair{2, 0});
    r.program.inputErrorMessage(c.kind);
    EXPECT_EQ(r.term.keysLeft(), 0u);
    EXPECT_EQ(textAt(r.screen(), 22, c.col, c.text), c.text);
    EXPECT_EQ(colorsAt(r.screen(), 22, c.col, static_cast<int>(c.text.size())), std::string(c.text.size(), 'M'));
    const int width = static_cast<int>(toCp437(c.prompt).size());
    EXPECT_EQ(textAt(r.screen(), 23, 26, c.prompt), c.prompt);
    EXPECT_EQ(colorsAt(r.screen(), 23, 26, width), std::string(static_cast<std::size_t>(width), 'M'));
    EXPECT_EQ(r.con.colors().fg, NormalText.fg);
    ASSERT_EQ(r.term.beepScreens.size(), static_cast<std::size_t>(c.beeps));
    EXPECT_EQ(r.term.beepScreens[0].rowText(23), std::string(80, ' '));
    if (c.beeps == 2) {
      EXPECT_EQ(textAt(r.term.beepScreens[1], 23, 26, c.prompt), c.prompt);
    }
  }
}

TEST(Kapi11Menu, OpensOnItsMenuCellByCell) {
  ProgramRun<Kapi11> r;
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  kapi11Menu().expectOn(r.screen());
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().writeColumn(), 1);
  EXPECT_FALSE(r.screen().cursorVisible());
}

TEST(Kapi11Menu, KeysOutsideTheMenuAreIgnored) {
  ProgramRun<Kapi11> r;
  r.term.keys("56789 0aZ").press(extendedKey(scan::Down)).press(extendedKey(scan::F1)).press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  kapi11Menu().expectOn(r.screen());
}

TEST(Kapi11Menu, EscStartsKapi1) {
  ProgramRun<Kapi11> r;
  r.term.available = {"FOLVAR", "KAPI_1"};
  r.term.press(esc());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Chained);
  EXPECT_EQ(result.chainedTo, "KAPI_1.EXE");
}

TEST(Kapi11Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi11>("", {});
  expectCtrlEnterEnds<Kapi11>("", {esc()});
}

TEST(Kapi11Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) {
  expectFailedStartRetries<Kapi11>("", {esc(), "KAPI_1.EXE", "KAPI_1", 23, 16, kNotFound, true});
  ProgramRun<Kapi11> r;
  r.term.failureError = 71;
  r.term.press(esc());
  r.run();
  expectMessage(r.screen(), 23, 16, kNotReady);
  EXPECT_EQ(r.term.beeps, 1);
}

TEST(Kapi11Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  ProgramRun<Kapi11> r;
  int calls = 0;
  visitCalcScreen(r, calls);
  r.term.press(esc());
  r.run();
  EXPECT_EQ(calls, 0);
  expectMessage(r.screen(), 23, 16, kNotFound);
}

TEST(Kapi11Menu, AnArithmeticErrorOfAFormulaShowsItsTextAndLeadsToTheMenu) {
  struct Case {
    ErrorCode code;
    std::string text;
  };
  for (const Case& c : {Case{ErrorCode::DivisionByZero, "Division durch Null"}, Case{ErrorCode::Overflow, "Überlauf"},
                        Case{ErrorCode::IllegalFunctionCall, "Unzulässiger Funktionsaufruf"}}) {
    SCOPED_TRACE(c.text);
    ProgramRun<Kapi11> r;
    r.term.fault(c.code).keys("k");
    EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
    ASSERT_EQ(r.term.snapshots.size(), 2u);
    expectMessage(r.term.snapshots[0], 23, 16, c.text);
    EXPECT_EQ(r.term.beeps, 1);
    kapi11Menu().expectOn(r.screen());
  }
  ProgramRun<Kapi11> r;
  r.term.fault(ErrorCode::Overflow).press(ctrlEnter());
  EXPECT_EQ(r.run().outcome, Outcome::Ended);
  ExpectedScreen().expectOn(r.screen());
}

TEST(Kapi11InputErrors, EachKindInTheColoursInForceBeepingAfterTheMessage) {
  struct Case {
    InputErrorKind kind;
    int col;
    std::string text;
  };
  const Case cases[] = {
      {InputErrorKind::OnlyTwoInputs, 29, " nur zwei Eingaben"},
      {InputErrorKind::InputsMissing, 31, "Eingaben fehlen"},
      {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)"},
      {InputErrorKind::OneInputMissing, 29, "eine Eingabe fehlt"},
  };
  const std::string prompt = "beliebige Taste drücken...";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProgramRun<Kapi11> r;
    r.term.keys("x");
    r.con.setColors(ColorPair{2, 0});
    r.program.inputErrorMessage(c.kind);
    EXPECT_EQ(textAt(r.screen(), 22, c.col, c.text), c.text);
    EXPECT_EQ(colorsAt(r.screen(), 22, c.col, static_cast<int>(c.text.size())), std::string(c.text.size(), '2'));
    EXPECT_EQ(textAt(r.screen(), 23, 26, prompt), prompt);
    EXPECT_EQ(colorsAt(r.screen(), 23, 26, 26), std::string(26, '2'));
    ASSERT_EQ(r.term.beepScreens.size(), 1u);
    EXPECT_EQ(r.term.beepScreens[0].rowText(23), std::string(80, ' '));
  }
}

}  // namespace
}  // namespace kapi1
