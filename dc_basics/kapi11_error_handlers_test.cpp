// Which handler takes an error where: each of the two CalcErrorHandlers only while
// its screen is in use, the GeneralErrorHandler of the main menu everywhere else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dc_basics/kapi11_test_support.h"

namespace kapi11::tests {
namespace {

using frame::ErrorCode;

struct ArmedScreen {
  const char* keys;                 // from the main menu to the screen
  std::vector<std::string> values;  // one calculation
  int row, col;
  std::string message;
};

const std::vector<ArmedScreen>& armedScreens() {
  static const std::vector<ArmedScreen> screens{
      {"3xj1", {"1000", "3000", "", "", "12", ""}, 22, 19, "Eingabefehler (kann nicht berechnet werden)"},
      {"4j", {"", "100", "1.5", "0.01786", "", ""}, 22, 32, "Eingabefehler:"},
  };
  return screens;
}

void calculate(Kapi11Run& r, const ArmedScreen& a) {
  r.fields(a.values);
}

TEST(CalcErrorHandlers, ArmedThroughJAnswersAndTheirOwnResumes) {
  for (const ArmedScreen& a : armedScreens()) {
    SCOPED_TRACE(a.message);
    Kapi11Run r;
    r.keys(a.keys);
    calculate(r, a);
    // An error while the next calculation is typed, then one after the resume.
    r.keys("j").fault(ErrorCode::Overflow).keys("x").fault(ErrorCode::IllegalFunctionCall);
    const frame::ScreenModel& s = r.waiting();
    EXPECT_EQ(textAt(s, a.row, a.col, a.message), a.message);
    EXPECT_EQ(r.term.beeps, 2);
    ASSERT_GE(r.term.snapshots.size(), 2u);
    EXPECT_EQ(textAt(r.term.waitFromEnd(2), a.row, a.col, a.message), a.message);
  }
}

TEST(CalcErrorHandlers, AnNAnswerLeavesTheGeneralErrorHandlerInstalled) {
  for (const ArmedScreen& a : armedScreens()) {
    SCOPED_TRACE(a.message);
    // A failed start of KAPI_1: the menu's message, and a key tries the start again.
    Kapi11Run r;
    r.keys(a.keys);
    calculate(r, a);
    r.keys("n");
    r.term.press(screentest::esc()).keys("x");
    r.term.event([&] { r.term.available = {"KAPI_1"}; }).keys("y");
    frame::ScriptedRun result = r.run();
    EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::Chained);
    EXPECT_EQ(r.term.chainAttempts, (std::vector<std::string>{"KAPI_1.EXE", "KAPI_1.EXE", "KAPI_1.EXE"}));
    const frame::ScreenModel& failed = r.term.waitFromEnd(2);
    screentest::expectMessage(failed, 23, 16, "Diskette wechseln / Teil nicht gefunden   ");
    EXPECT_NE(textAt(failed, a.row, a.col, a.message), a.message);

    // An arithmetic error in the menu: the GeneralErrorHandler's text, then the menu.
    Kapi11Run m;
    m.keys(a.keys);
    calculate(m, a);
    m.keys("n").fault(ErrorCode::DivisionByZero).keys("k");
    const frame::ScreenModel& menu = m.waiting();
    screentest::expectMessage(m.term.waitFromEnd(2), 23, 16, "Division durch Null");
    EXPECT_EQ(textAt(menu, 6, 15, "    < 1 >  R E I H E N S C H A L T U N G"),
              "    < 1 >  R E I H E N S C H A L T U N G");
    EXPECT_EQ(menu.rowText(22), std::string(80, ' '));
  }
}

TEST(CalcErrorHandlers, ScreensWithoutOneRunUnderTheGeneralErrorHandler) {
  // The three-resistor divider: a total voltage so small that a resistor overflows.
  Kapi11Run r;
  r.keys("3xj2").fields({"2", "3", "5", "1e9", "1e-30"}).keys("k");
  const frame::ScreenModel& menu = r.waiting();
  screentest::expectMessage(r.term.waitFromEnd(2), 23, 16, "Überlauf");
  EXPECT_EQ(textAt(menu, 15, 15, "    < 4 >  L E I T U N G S W I D E R S T A N D"),
            "    < 4 >  L E I T U N G S W I D E R S T A N D");

  // The series screen after a visit to the divider, while a field is typed.
  Kapi11Run s;
  s.keys("3xj1").fields({"1000", "3000", "", "", "12", ""}).keys("n1j").fault(ErrorCode::DivisionByZero);
  const frame::ScreenModel& series = s.waiting();
  screentest::expectMessage(series, 23, 16, "Division durch Null");
  EXPECT_NE(textAt(series, 22, 19, "Eingabefehler"), "Eingabefehler");
}

}  // namespace
}  // namespace kapi11::tests
