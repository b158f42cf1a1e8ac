#include "frame/quantity_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/cp437.h"
#include "frame/runtime_error.h"
#include "frame/test_support/screen_text.h"
#include "frame/test_support/scripted_terminal.h"

namespace frame {
namespace {

using screentest::rowOf;

class QuantityFieldTest : public ::testing::Test {
 protected:
  std::string row(int r) const { return con.screen().rowText(r); }

  ScriptedTerminal term;
  TextConsole con{term};
};

TEST_F(QuantityFieldTest, TypedNumberIsStoredInTheQuantitysPrecision) {
  term.line("0.1").line("0.1");
  Single s;
  Double d;
  readField(con, s, 10, 58);
  readField(con, d, 13, 58);
  EXPECT_EQ(s.value(), 0.1f);
  EXPECT_EQ(d.value(), 0.1);
  EXPECT_EQ(row(10), rowOf({{58, "0.1"}}));
  EXPECT_EQ(row(13), rowOf({{58, "0.1"}}));
}

TEST_F(QuantityFieldTest, EmptyOrNonNumericEntryStoresZero) {
  term.line("").line("abc");
  Single a = Real(5), b = Real(5);
  readField(con, a, 10, 58);
  readField(con, b, 11, 58);
  EXPECT_EQ(a.value(), 0.0f);
  EXPECT_EQ(b.value(), 0.0f);
}

TEST_F(QuantityFieldTest, EntryWithUnitAndBlanks) {
  term.line("1.5 kOhm").line("  2.5E3  ").line("&H10");
  Single a, b, c;
  readField(con, a, 10, 58);
  readField(con, b, 11, 58);
  readField(con, c, 12, 58);
  EXPECT_EQ(a.value(), 1.5f);
  EXPECT_EQ(b.value(), 2500.0f);
  EXPECT_EQ(c.value(), 16.0f);
}

TEST_F(QuantityFieldTest, FieldBreakingItsBoundIsAskedAgainInPlaceWithoutAMessage) {
  con.writeAt(10, 38, "Widerstand      kΩ:");
  term.line("50000").line("12");
  std::vector<float> seen;
  Single r;
  readField(con, r, 10, 58, [&](Real v) {
    seen.push_back(static_cast<float>(v.value()));
    return v > Real(1000);
  });
  EXPECT_EQ(r.value(), 12.0f);
  EXPECT_EQ(seen, (std::vector<float>{50000.0f, 12.0f}));
  // The refused entry is blanked before the new one is typed; nothing else was written.
  EXPECT_EQ(row(10), rowOf({{38, "Widerstand      kΩ:"}, {58, "12"}}));
  for (int r2 = 11; r2 <= 24; ++r2) EXPECT_EQ(row(r2), rowOf({})) << "row " << r2;
  EXPECT_EQ(term.beeps, 0);
  EXPECT_EQ(con.screen().row(), 11);
}

TEST_F(QuantityFieldTest, BoundTestSeesTheStoredSinglePrecisionValue) {
  term.line("0.1");
  Single s;
  Real seen = 0;
  readField(con, s, 5, 5, [&](Real v) {
    seen = v;
    return false;
  });
  EXPECT_EQ(seen, Real(0.1f));
  EXPECT_NE(seen, Real::exact(0.1));
}

struct Unstorable {
  const char* typed;
};

class UnstorableNumber : public QuantityFieldTest, public ::testing::WithParamInterface<Unstorable> {};

TEST_P(UnstorableNumber, BreaksTheBoundAndTheFieldIsAskedAgain) {
  term.line(GetParam().typed).line("7");
  Single s = Real(3);
  int asked = 0;
  readField(con, s, 10, 58, [&](Real) {
    ++asked;
    return false;
  });
  EXPECT_EQ(s.value(), 7.0f);
  EXPECT_EQ(asked, 1);  // the number that could not be stored never reached the bound test
  EXPECT_EQ(row(10), rowOf({{58, "7"}}));
  EXPECT_EQ(row(11), rowOf({}));
  EXPECT_EQ(term.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnstorableNumber,
                         ::testing::Values(Unstorable{"1E999"}, Unstorable{"1E39"}, Unstorable{"-1E39"},
                                           Unstorable{"5.5%"}, Unstorable{"99999%"}, Unstorable{"1e10&"}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_F(QuantityFieldTest, DoubleTakesWhatASingleCannotHold) {
  term.line("1E39").line("1E999").line("2");
  Double d;
  readField(con, d, 10, 58);
  EXPECT_EQ(d.value(), 1e39);
  readField(con, d, 12, 58);
  EXPECT_EQ(d.value(), 2.0);
}

TEST_F(QuantityFieldTest, WholeNumberSuffixesThatFitAreStored) {
  term.line("12%").line("70000&");
  Single a, b;
  readField(con, a, 10, 58);
  readField(con, b, 11, 58);
  EXPECT_EQ(a.value(), 12.0f);
  EXPECT_EQ(b.value(), 70000.0f);
}

TEST_F(QuantityFieldTest, AfterARefusedLineTheBoundIsAskedAgainAtTheFieldsPlace) {
  term.line("1,5").line("5000").line("3");
  Single s;
  readField(con, s, 10, 58, [](Real v) { return v > Real(1000); });
  EXPECT_EQ(s.value(), 3.0f);
  // The refused line at the field's place goes; the retry below it stays as typed.
  EXPECT_EQ(row(10), rowOf({{58, "3"}}));
  EXPECT_EQ(row(12), rowOf({{1, "Korrigieren Sie die Eingabe"}}));
  EXPECT_EQ(row(13), rowOf({{1, "5000"}}));
}

TEST_F(QuantityFieldTest, LabelAsPromptIsWrittenAtTheFieldEachTime) {
  term.line("20000").line("5");
  Single s;
  readField(con, s, 6, 3, [](Real v) { return v > Real(10000); }, "C1 = ");
  EXPECT_EQ(s.value(), 5.0f);
  EXPECT_EQ(row(6), rowOf({{3, "C1 = 5"}}));
}

TEST_F(QuantityFieldTest, OtherErrorsOfTheBoundTestReachTheCaller) {
  term.line("0");
  Single s;
  try {
    readField(con, s, 10, 58, [](Real v) { return Real(1) / v > Real(1); });
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::DivisionByZero);
  }
}

}  // namespace
}  // namespace frame
