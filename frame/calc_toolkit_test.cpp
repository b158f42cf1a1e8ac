// The calculation-screen toolkit on a small program of the tests' own: field and
// relation tables, the InputCountCheck table, result lines and the SubMenu.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"
#include "frame/topic.h"

namespace frame {
namespace {

using screentest::expectScreen;

// The number beside each text is its column: a test below finds "falsche Eingaben" in row 22 from
// column 17.
const InputErrorVariant kMessages{
    .messages = {{InputErrorKind::OnlyTwoInputs, {"nur zwei Eingaben", 30}},
                 {InputErrorKind::InputsMissing, {"Eingaben fehlen", 31}},
                 {InputErrorKind::WrongInputs, {"falsche Eingaben", 17}},
                 {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 30}}},
    .keyPrompt = "Taste",
};

// A value above 1000 is divided, one below 1 multiplied, and the rest take the last picture
// unscaled: 2500 gives 2.5 kV, 4 gives 4.0  V.
const Ladder kVolt{{{above(1000), dividedBy(1000), "###.# kV"}, {below(1), times(1000), "###.# mV"}}, "###.#  V"};

// One CalcScreen of the shape the programs have: any two of I, R, G; G and R must
// not both be given without I. A relation: U2 below U1, or U2 is read again.
class Sample : public Program {
 public:
  using Program::Program;
  Single I, R, G, U, U1, U2;
  // Counts passes of the screen, so a test can tell a restart from a field read again in place.
  int screens = 0;

 protected:
  void start() override { calcScreen(); }
  void mainMenu() override { throw ProgramEnd{7}; }
  const InputErrorVariant& inputErrors() const override { return kMessages; }

 private:
  struct Screen : Topic {
    Sample& p;
    explicit Screen(Sample& s) : Topic(s), p(s) {}
    // Has no way out of its loop but an exception, which is what lets it be [[noreturn]].
    [[noreturn]] void run() {
      const Fields<float> fields{{p.I, 3, 5, "STROM      (I) A:", 23, atMost(1000)},
                                 {p.R, 4, 5, "WIDERSTAND (R) Ω:", 23, atMost(pow10(9))},
                                 {p.G, 5, 5, "LEITWERT   (G) S:", 23, above(0).atMost(1)}};
      static const CountRules<InputErrorKind> rules{{"ggg", InputErrorKind::OnlyTwoInputs},
                                                    {"-gg", InputErrorKind::WrongInputs},
                                                    {"---", InputErrorKind::InputsMissing},
                                                    {exactly(1), InputErrorKind::OneInputMissing}};
      for (;;) {
        ++p.screens;
        con.clearScreen();
        writeLabels(fields);
        if (readFields(fields) == FieldsRead::RestartScreen) continue;
        if (auto kind = inputCountCheck({{p.I}, {p.R}, {p.G}}, rules)) {
          inputError(*kind);
          continue;
        }
        if (p.G == 0) p.U = p.I * p.R;
        if (p.R == 0) p.U = p.I / p.G;
        // U goes straight after its label; R has a ladder with no bands, so its number goes
        // unscaled into the four places from column 20 and the 0 stands in column 23.
        writeResults<float>({{p.U, kVolt, 8, kRightAfterLabel, "U:", 5, Order::LabelFirst},
                             {p.R, Ladder{{}, "####"}, 9, 20, "R:", 5}});
        if (!yesNoPrompt(con, {23, 32, "WEITER (J/N)", NormalText})) returnToMainMenu();
      }
    }
  };
  [[noreturn]] void calcScreen() { Screen(*this).run(); }
};

TEST(CalcScreenToolkit, FieldsCheckFormulasAndResultsInPlace) {
  screentest::ProgramRun<Sample> r;
  // A current above its bound is asked again in place, the earlier entry blanked;
  // G = 0.5 passes above(0).atMost(1).
  r.term.line("2000").line("2").line("").line("0.5").keys("j");
  r.run();
  // The screen as it waits for the prompt's answer.
  ASSERT_GE(r.term.snapshots.size(), 2u);
  expectScreen(r.term.waitFromEnd(2), R"(


    STROM      (I) A: 2
    WIDERSTAND (R) Ω:
    LEITWERT   (G) S: 0.5


    U:  4.0  V
    R:                0













                               WEITER (J/N))");
  EXPECT_EQ(r.program.screens, 2);
}

TEST(CalcScreenToolkit, FirstRuleThatHoldsShowsItsMessageAndRestarts) {
  screentest::ProgramRun<Sample> r;
  r.term.line("").line("10").line("0.1").keys("x");
  r.run();
  // The last wait belongs to the new pass, so the message has to be taken from the wait before it.
  const ScreenModel& message = r.term.waitFromEnd(2);
  EXPECT_EQ(message.textAt(22, 17, 16), "falsche Eingaben");
  EXPECT_EQ(message.textAt(5, 23, 3), "0.1");
  EXPECT_EQ(r.program.screens, 2);
}

TEST(CalcScreenToolkit, GivenTestsAndPatterns) {
  // A * takes either state. g-* and exactly(2) both hold for given, not given, given, so their
  // order decides such a case.
  const CountRules<int> rules{{"g-*", 1}, {exactly(2), 2}, {"---", 3}};
  // 1 is not above 1, so this reads g--, which g-* takes.
  EXPECT_EQ(inputCountCheck<int>({{Real(5)}, {Real(0)}, {Real(1), above(1)}}, rules), 1);
  // Here the third value 2 is above 1: -gg fails the first rule and has exactly two given.
  EXPECT_EQ(inputCountCheck<int>({{Real(0)}, {Real(2)}, {Real(2), above(1)}}, rules), 2);
  // atLeast(0) makes a 0 count as given: --g has one given and no rule takes it.
  EXPECT_EQ(inputCountCheck<int>({{Real(-1)}, {Real(0)}, {Real(0), atLeast(0)}}, rules), std::nullopt);
  EXPECT_EQ(inputCountCheck<int>({{Real(-1)}, {Real(0)}, {Real(1), above(1)}}, rules), 3);
}

// Every combination of three values, each given above 0; two given passes.
TEST(CalcScreenToolkit, TwoOfThree) {
  using K = InputErrorKind;
  struct Case {
    Real a, b, c;
    std::optional<K> outcome;
  };
  for (const Case& c : {Case{1, 1, 1, K::OnlyTwoInputs}, Case{0, 0, 0, K::InputsMissing},
                        Case{-1, 0, -2, K::InputsMissing}, Case{1, 0, 0, K::OneInputMissing},
                        Case{0, 1, 0, K::OneInputMissing}, Case{0, -1, 0.5f, K::OneInputMissing},
                        Case{1, 1, 0, std::nullopt}, Case{1, -1, 1, std::nullopt}, Case{0, 1, 1, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(c.a.value()) + " " + std::to_string(c.b.value()) + " " + std::to_string(c.c.value()));
    EXPECT_EQ(inputCountCheck({{c.a}, {c.b}, {c.c}}, twoOfThree()), c.outcome);
  }
}

// A relation read again in place, one read again with all fields, one restart.
class Related : public Program {
 public:
  using Program::Program;
  Single U1, U2;
  OnBreak then = OnBreak::ReadFieldAgain;
  int screens = 0;

 protected:
  void start() override {
    Topic t(*this);
    const Fields<float> fields{{U1, 3, 1, "U1:", 10}, {U2, 4, 1, "U2:", 10}};
    for (;;) {
      // Counted outside readFields, so fields read again within it leave the number unchanged.
      ++screens;
      con.clearScreen();
      writeLabels(con, fields);
      // The 1 is the index of U2: the test waits until both are read. It breaks on equal values
      // too.
      if (readFields(con, *this, fields, {{1, [this] { return U2 >= U1; }, then, InputErrorKind::WrongInputs, true}}) ==
          FieldsRead::RestartScreen)
        continue;
      con.writeAt(10, 1, "fertig");
      con.waitKey();
    }
  }
  void mainMenu() override { throw ProgramEnd{7}; }
  const InputErrorVariant& inputErrors() const override { return kMessages; }
};

TEST(CalcScreenToolkit, RelationOutcomes) {
  {
    screentest::ProgramRun<Related> r;
    // 6 >= 5 breaks the relation, x answers the message, and 4 replaces only U2: 4 < 5 passes.
    r.term.line("5").line("6").keys("x").line("4");
    r.run();
    EXPECT_EQ(r.screen().textAt(10, 1, 6), "fertig");
    EXPECT_EQ(r.screen().textAt(4, 10, 1), "4");
    EXPECT_EQ(r.program.screens, 1);
    EXPECT_EQ(r.term.beeps, 2);  // the check's own, then the message's
  }
  {
    screentest::ProgramRun<Related> r;
    r.program.then = OnBreak::ReadFieldsAgain;
    // After the x both fields are read again, 9 into U1 and 4 into U2.
    r.term.line("5").line("6").keys("x").line("9").line("4");
    r.run();
    EXPECT_EQ(r.screen().textAt(10, 1, 6), "fertig");
    EXPECT_EQ(r.screen().textAt(22, 17, 16), "falsche Eingaben") << "written over, not cleared";
    EXPECT_EQ(r.program.screens, 1);
  }
  {
    screentest::ProgramRun<Related> r;
    r.program.then = OnBreak::RestartScreen;
    r.term.line("5").line("6").keys("x");
    r.run();
    EXPECT_EQ(r.program.screens, 2);
  }
}

TEST(ResultLines, ShownOnlyScalingKeepsTheQuantity) {
  ScriptedTerminal term;
  TextConsole con(term);
  Single U = Real(2500);
  writeResult(con, ResultLine<float>{U, kVolt, 1, 10, "U:", 1, Order::ValueFirst, LineEnd::No, Scaling::ShownOnly});
  EXPECT_EQ(con.screen().textAt(1, 1, 17), "U:         2.5 kV");
  EXPECT_EQ(U.value(), 2500.0f);
  // The default scaling writes the scaled number back, so this has to follow the check that U is
  // still 2500.
  writeResult(con, ResultLine<float>{U, kVolt, 2, 10, "U:", 1});
  EXPECT_EQ(U.value(), 2.5f);
  // A ladder without fallback writes only the label for a value no band takes.
  Single small = Real(5);
  writeResult(con, ResultLine<float>{small, Ladder{{{above(10), unscaled, "##"}}, ""}, 3, 10, "x:", 1});
  EXPECT_EQ(con.screen().rowText(3), "x:" + std::string(78, ' '));
}

class Menu : public Program {
 public:
  using Program::Program;
  std::string chosen;

 protected:
  void start() override {
    runSubMenu(con, {.title = [this] { titleBand(con, 2, 10, "  T  "); },
                     .bars = menuTexts(5, 6, 8, 12, {{7, " < 1 > eins"}}),
                     .choice = Prompt{23, 32, " A U S W A H L ", ReverseText},
                     .entries = {{'1', [this] { chosen += '1'; }}, {'2', [this] { throw ProgramEnd{2}; }}}});
  }
  void mainMenu() override {}
  const InputErrorVariant& inputErrors() const override { return kMessages; }
};

TEST(SubMenu, DrawsBarsAndAnswersOnlyItsKeys) {
  screentest::ProgramRun<Menu> r;
  // Esc, Ctrl+Enter and 3 have no entry and leave no trace; only the 1 is recorded.
  r.term.press(screentest::esc()).press(screentest::ctrlEnter()).keys("31");
  r.run();
  EXPECT_EQ(r.program.chosen, "1");
  // The first picture holds the characters, the second marks reversed cells with R: the title band
  // on rows 2 to 4, the bar on rows 6 to 8 and the prompt.
  expectScreen(r.screen(), R"(


           T



     < 1 > eins















                                A U S W A H L)",
               R"(

         RRRRR
         RRRRR
         RRRRR

    RRRRRRRRRRRR
    RRRRRRRRRRRR
    RRRRRRRRRRRR














                               RRRRRRRRRRRRRRR)");
}

}  // namespace
}  // namespace frame
