#include <gtest/gtest.h>

#include "outside/menu_test_terminal.h"
#include "transformers/kapi6_program.h"

namespace kapi6 {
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
  for (int row : {10, 11, 13, 14, 16, 17}) e.put(row, 11, blank, 'R');
  e.put(12, 11, "        < 1 >   N E T Z - T R A N S F O R M A T O R         ", 'R')
      .put(15, 11, "        < 2 >   T R A N S F O R M A T O R                   ", 'R')
      .put(24, 1, kStatusLine, 'R');
  return e;
}

TEST(Kapi6Menu, TitleCarriesThePartNumber) {
  ProgramRun<Kapi6> r;
  r.run();
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  EXPECT_EQ(textAt(r.term.snapshots[0], 21, 37, "6.Teil"), "6.Teil");
}

TEST(Kapi6Menu, FirstDisplayAfterTheTitleCellByCell) {
  ProgramRun<Kapi6> r;
  r.term.keys(" ");
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  menuScreen(BrightText).expectOn(r.screen());
  // The StatusLine on the bottom row ends without a line end.
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().cursorColumn(), 80);
}

TEST(Kapi6Menu, OnlyEscOneTwoAndCtrlEnterAct) {
  ProgramRun<Kapi6> r;
  r.term.keys(" CHR$(7)3456789 0aZ").press(extendedKey(scan::Right)).press(extendedKey(scan::F1));
  r.term.press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  menuScreen(BrightText).expectOn(r.screen());
}

TEST(Kapi6Menu, EscStartsFolvar) {
  ProgramRun<Kapi6> r;
  r.term.available = {"FOLVAR"};
  r.term.keys(" ").press(esc());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Chained);
  EXPECT_EQ(result.chainedTo, "FOLVAR.EXE");
}

TEST(Kapi6Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi6>(" ", {});
  expectCtrlEnterEnds<Kapi6>(" ", {esc()});
}

TEST(Kapi6Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) {
  expectFailedStartRetries<Kapi6>(" ", {esc(), "FOLVAR.EXE", "FOLVAR", 20, 16, kNotFound, true});
  ProgramRun<Kapi6> r;
  r.term.failureError = 71;
  r.term.keys(" ").press(esc());
  r.run();
  expectMessage(r.screen(), 20, 20, "Diskette einlegen / Klappe schliessen  ");
  EXPECT_EQ(r.term.beeps, 1);
}

TEST(Kapi6Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  ProgramRun<Kapi6> r;
  int foreign = 0;
  r.term.keys(" ").event([&] {
    r.program.errorTrap().install("CalcErrorHandler", [&](const RuntimeError&, ErrorOrigin) {
      ++foreign;
      throw ProgramEnd{3};
    });
    r.program.returnToMainMenu();
  });
  r.term.press(esc());
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_EQ(foreign, 0);
  expectMessage(r.screen(), 20, 16, kNotFound);
}

// Until the mains-transformer screens exist, the division path resumes at the menu.
TEST(Kapi6Menu, EveryArithmeticErrorOfAFormulaTakesTheDivisionPath) {
  for (ErrorCode code : {ErrorCode::DivisionByZero, ErrorCode::Overflow, ErrorCode::IllegalFunctionCall}) {
    ProgramRun<Kapi6> r;
    r.term.keys(" ").fault(code).keys("k");
    EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
    ASSERT_EQ(r.term.snapshots.size(), 3u);
    expectMessage(r.term.snapshots[1], 22, 20, "Eingaben nicht zulässig  < nicht logisch >   ");
    EXPECT_EQ(r.term.beeps, 1);
    menuScreen(BrightText).expectOn(r.screen());
  }
}

}  // namespace
}  // namespace kapi6
