#include <gtest/gtest.h>

#include "outside/menu_test_terminal.h"
#include "sources_heating/kapi8_program.h"

namespace kapi8 {
namespace {

using namespace frame;
using namespace menutest;
using Outcome = ScriptedRun::Outcome;

const std::string kStatusLine =
    "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          Esc = Hauptmenü  ";
const std::string kNotFound = "Hauptmenü nicht gefunden / Diskette wechseln  ";

ExpectedScreen menuScreen(ColorPair bannerColors) {
  ExpectedScreen e;
  e.copyRows(bannerIn(bannerColors), 2, 6);
  const std::string blank(60, ' ');
  for (int row : {9, 11, 13, 15, 17, 19}) e.put(row, 11, blank, 'R');
  e.put(10, 11, "    < 1 >   E M K - Klemmenspannung und Kurzschlußstrom     ", 'R')
      .put(12, 11, "    < 2 >   Spannungsabfall einer Leitung                   ", 'R')
      .put(14, 11, "    < 3 >   Schaltung von Spannungsquellen                  ", 'R')
      .put(16, 11, "    < 4 >   Elektrische Wärme (Warmwasserzubereitung) etc.  ", 'R')
      .put(18, 11, "    < 5 >   Antennenverteiler                               ", 'R')
      .put(23, 1, kStatusLine, 'R');
  return e;
}

TEST(Kapi8Menu, TitleCarriesThePartNumber) {
  ProgramRun<Kapi8> r;
  r.run();
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  EXPECT_EQ(textAt(r.term.snapshots[0], 21, 37, "8.Teil"), "8.Teil");
}

TEST(Kapi8Menu, FirstDisplayAfterTheTitleCellByCell) {
  ProgramRun<Kapi8> r;
  r.term.keys(" ");
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  menuScreen(BrightText).expectOn(r.screen());
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().writeColumn(), 1);
}

TEST(Kapi8Menu, KeysOutsideTheMenuAreIgnored) {
  ProgramRun<Kapi8> r;
  r.term.keys(" 6789 0aZ").press(extendedKey(scan::Home)).press(extendedKey(scan::F10)).press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  menuScreen(BrightText).expectOn(r.screen());
}

TEST(Kapi8Menu, EscStartsFolvar) {
  ProgramRun<Kapi8> r;
  r.term.available = {"FOLVAR"};
  r.term.keys(" ").press(esc());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Chained);
  EXPECT_EQ(result.chainedTo, "FOLVAR.EXE");
}

TEST(Kapi8Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi8>(" ", {});
  expectCtrlEnterEnds<Kapi8>(" ", {esc()});
}

TEST(Kapi8Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) {
  expectFailedStartRetries<Kapi8>(" ", {esc(), "FOLVAR.EXE", "FOLVAR", 20, 16, kNotFound, true});
  ProgramRun<Kapi8> r;
  r.term.failureError = 71;
  r.term.keys(" ").press(esc());
  r.run();
  expectMessage(r.screen(), 20, 20, "Diskette einlegen / Klappe schliessen  ");
  EXPECT_EQ(r.term.beeps, 1);
}

// Until the EMF result screen exists, the division path resumes at the menu.
TEST(Kapi8Menu, EveryArithmeticErrorOfAFormulaTakesTheDivisionPath) {
  for (ErrorCode code : {ErrorCode::DivisionByZero, ErrorCode::Overflow, ErrorCode::IllegalFunctionCall}) {
    ProgramRun<Kapi8> r;
    r.term.keys(" ").fault(code).keys("k");
    EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
    ASSERT_EQ(r.term.snapshots.size(), 3u);
    expectMessage(r.term.snapshots[1], 22, 20, "Eingaben nicht zulässig  < nicht logisch >   ");
    EXPECT_EQ(r.term.beeps, 1);
    menuScreen(BrightText).expectOn(r.screen());
  }
}

}  // namespace
}  // namespace kapi8
