#include <gtest/gtest.h>

#include <string>

#include "dc_basics/kapi1_test_support.h"

namespace kapi1::test {
namespace {

using namespace frame;
using screentest::expectScreen;
using Outcome = ScriptedRun::Outcome;

// The conductance of 10 V over 200 Ω, then the no answer.
Kapi1Run& visitConductanceScreen(Kapi1Run& r) {
  return r.keys("2j4").fields({"10", "", "200"}).keys("n");
}

TEST(CalcErrorHandler, ArmedOnlyWhileItsScreenRuns) {
  Kapi1Run r;
  std::vector<std::string> installed;
  auto look = [&] { installed.push_back(r.program.errorTrap().installedName()); };
  r.keys(" ");
  r.term.event(look);  // main menu
  r.keys("2j4");
  r.term.event(look);  // the first field
  r.fields({"1", "2", "3"});
  r.term.event(look);  // the message of the check
  r.keys("x").fields({"10", "", ""});
  r.term.event(look);  // the handler's key wait
  r.keys("x").fields({"10", "", "200"}).keys("n");
  r.term.event(look);  // main menu again
  r.keys("3j1").fields({"1", "1"});
  r.term.event(look);  // a screen without a handler of its own
  r.last();
  EXPECT_EQ(installed, (std::vector<std::string>{"GeneralErrorHandler", "CalcErrorHandler", "CalcErrorHandler",
                                                 "CalcErrorHandler", "GeneralErrorHandler", "GeneralErrorHandler"}));
}

// Each start of the screen arms it again: after the check's restart and after its own resume.
TEST(CalcErrorHandler, TakesTheScreensErrorsAfterEveryRestart) {
  Kapi1Run r;
  r.keys(" 2j4").fields({"1", "2", "3"}).keys("x").fields({"10", "", ""}).keys("x").fields({"", "3", ""});
  r.last();
  EXPECT_EQ(r.textLike(22, 29, "eine Eingabe fehlt"), "eine Eingabe fehlt");
  EXPECT_EQ(r.textLike(13, 64, "3"), "3");
  // The check's message and its Beep, then two handler Beeps.
  EXPECT_EQ(r.term.beeps, 3);
}

// Mend: an error raised after a handler's screen was left takes the frame's path,
// not that handler's message and screen.
TEST(CalcErrorHandler, AnErrorOnAnotherScreenAfterwardsShowsItsOwnText) {
  Kapi1Run r;
  r.keys(" ");
  visitConductanceScreen(r).keys("4j4j").fields({"1E38", "10", ""});
  const ScreenModel& message = r.last();
  expectScreen(message, R"(

                              DREHMOMENT
                            ==============

                           nur zwei Eingaben


                        KRAFT      (N):     1E38

                        HEBELARM   (m):     10

                        DREHMOMENT(Nm):










               Überlauf◄─┘

)", R"(

                              BBBBBBBBBB
                            BBBBBBBBBBBBBB



















               BBBBBBBBBBB
)");
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  EXPECT_EQ(r.term.beepScreens[0].rowText(23), std::string(80, ' '));
}

TEST(CalcErrorHandler, AKeyAfterTheTextLeadsToTheMainMenuAndCtrlEnterEnds) {
  Kapi1Run r;
  r.keys(" ");
  visitConductanceScreen(r).keys("4j4j").fields({"1E38", "10", ""}).keys("x");
  r.last();
  EXPECT_EQ(r.textLike(2, 20, "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║"), "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║");
  EXPECT_EQ(r.screen().rowText(22), std::string(80, ' '));

  Kapi1Run e;
  e.keys(" 4j4j").fields({"1E38", "10", ""}).press(screentest::ctrlEnter());
  const ScreenModel& end = e.last();
  EXPECT_EQ(e.outcome.outcome, Outcome::Ended);
  EXPECT_EQ(e.outcome.exitCode, 0);
  screentest::ExpectedScreen().expectOn(end);
}

}  // namespace
}  // namespace kapi1::test
