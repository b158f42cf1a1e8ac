/*
 * Pins down, character by character, the strings that formatNumber and plainNumber return,
 * including padding, sign, "%" mark, exponent and tail. Pattern cases are table rows that run
 * through one wrapper per precision, which turns the pattern into code page 437, formats the value
 * and turns the result back before the comparison. Single and double rows stay in separate tables
 * because the overload chosen decides the exponent letter and a decimal is held differently in
 * each precision. Rejected patterns and non-finite values are checked through the RuntimeError
 * raised. The plain form is compared directly, since its texts are ASCII.
 */
#include "frame/number_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/cp437.h"
#include "frame/runtime_error.h"

namespace frame {
namespace {

// Patterns and results are written here in UTF-8 and compared in UTF-8 so a
// failure shows the unit characters as they look on the screen.
std::string formatSingle(const char* pattern, float v) {
  // v has to stay a float up to this call, because its type selects the overload. Widened to
  // double, 123456789.0f would be written with D, not as the expected "% 123.46E+06".
  return cp437ToUtf8(formatNumber(toCp437(pattern), v));
}
std::string formatDouble(const char* pattern, double v) {
  // A detour through float would spoil the rounding rows: 2.675 would become about 2.67499995 and
  // give "2.67" where "2.68" is expected.
  return cp437ToUtf8(formatNumber(toCp437(pattern), v));
}

// One row of the single-precision table. expected is the whole returned text, so leading blanks
// and the tail count: "####.##" with 0.5f must give seven characters, three of them blanks.
struct SingleCase {
  const char* pattern;
  float value;
  const char* expected;
};

// Kept apart from SingleCase so that the value reaches formatDouble with all its digits.
struct DoubleCase {
  const char* pattern;
  double value;
  const char* expected;
};

// GoogleTest finds these overloads through the argument's namespace, so they must stay beside the
// structs; without them a failing row is shown as raw bytes. The value is printed with the
// stream's default six digits, so 1234567.5 appears as 1.23457e+06.
void PrintTo(const SingleCase& c, std::ostream* os) { *os << '"' << c.pattern << "\" " << c.value; }
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << '"' << c.pattern << "\" " << c.value; }

// TestWithParam takes one parameter type, hence a fixture per row type. They hold no state; their
// names tie the test bodies to the tables below.
class SinglePatternTest : public ::testing::TestWithParam<SingleCase> {};
class DoublePatternTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(SinglePatternTest, WritesTheFieldToTheCharacter) {
  const SingleCase& c = GetParam();
  // The left side is a std::string, so the contents are compared and not the pointers.
  EXPECT_EQ(formatSingle(c.pattern, c.value), c.expected);
}

TEST_P(DoublePatternTest, WritesTheFieldToTheCharacter) {
  const DoubleCase& c = GetParam();
  EXPECT_EQ(formatDouble(c.pattern, c.value), c.expected);
}

// Overflow counts the characters needed before the point, sign included, against the positions
// there. "####.##" has four: 12345678 needs eight, four too many, and stays in fixed form behind
// "%". -12345678 needs nine, five too many, and switches to the exponent form. There one position
// goes to the sign, which leaves three mantissa digits: -123.46E+05.
INSTANTIATE_TEST_SUITE_P(
    NumberPattern, SinglePatternTest,
    ::testing::Values(
        // zero, tiny values and the sign of values that round to zero
        SingleCase{"####.##", 0.0f, "   0.00"},
        SingleCase{"####.##", -0.0f, "   0.00"},
        SingleCase{"####.##", -0.004f, "  -0.00"},
        SingleCase{"####.##", 1e-30f, "   0.00"},
        SingleCase{"####.##", -1e-30f, "  -0.00"},
        SingleCase{"####.##", 0.5f, "   0.50"},
        // the nearest single below the decimal boundary rounds down
        SingleCase{"####.##", 0.005f, "   0.00"},
        SingleCase{"####.##", 2.675f, "   2.67"},
        SingleCase{"####.##", 1.005f, "   1.00"},
        SingleCase{"####.##", 999.995f, " 999.99"},
        SingleCase{"####.##", 9999.995f, "%10000.00"},
        // an exact tie rounds away from zero
        SingleCase{"#.##", 0.125f, "0.13"},
        SingleCase{"#.##", -0.125f, "-.13"},
        // the exact base-2 value shows beyond the seventh digit
        SingleCase{"######.###", 123456.7f, "123456.703"},
        SingleCase{"#.###############", 0.1f, "0.100000001490116"},
        SingleCase{"#####################.##", 1e20f, "100000002004087700000.00"},
        // overflow by one to four positions, then the exponent form with E
        SingleCase{"####.##", -1234.5f, "%-1234.50"},
        SingleCase{"####.##", 12345.6f, "%12345.60"},
        SingleCase{"####.##", 12345678.0f, "%12345678.00"},
        SingleCase{"####.##", 123456789.0f, "% 123.46E+06"},
        SingleCase{"####.##", -12345678.0f, "%-123.46E+05"},
        SingleCase{"####.##", std::numeric_limits<float>::max(), "% 340.28E+36"},
        SingleCase{"##########,.### nF", 1e20f, "% 1000000020.041E+11 nF"},
        SingleCase{"##.#", 9999999.0f, "% 1.0E+07"},
        // integer-only patterns
        SingleCase{"#######    Stk.", 3.5f, "      4    Stk."},
        SingleCase{"#######    Stk.", 0.4f, "      0    Stk."},
        SingleCase{"#######    Stk.", 2.5f, "      3    Stk."},
        SingleCase{"#######    Stk.", -0.4f, "     -0    Stk."},
        SingleCase{"###########  kcal", 12345678.0f, "   12345678  kcal"},
        // grouping
        SingleCase{"########,.## w", 1234567.5f, "1,234,567.50 w"},
        SingleCase{"####.## kΩ", 47.25f, "  47.25 kΩ"}));

// Width is judged after rounding: 9.996 in "#.##" becomes 10.00, needs two positions where one
// exists, and gets "%". Separators count as well. "########,.##" has nine positions, exactly what
// 1,234,567 takes, so the minus sign alone makes -1234567.5 overflow. In the exponent form the
// sign's position is reserved even for positive values, so "#.##" has no digit left before the
// point and 1234567 becomes .12D+07. 1e150 is 100.00 times 10^148, and the exponent 148 is written
// as "%48".
INSTANTIATE_TEST_SUITE_P(
    NumberPattern, DoublePatternTest,
    ::testing::Values(
        DoubleCase{"####.##", 0.0, "   0.00"},
        DoubleCase{"####.##", -0.0, "   0.00"},
        DoubleCase{"####.##", -0.004, "  -0.00"},
        DoubleCase{"####.##", 1e-300, "   0.00"},
        DoubleCase{"####.##", -1e-300, "  -0.00"},
        DoubleCase{"####.##", 0.0049999, "   0.00"},
        // rounding works on the 16-digit expansion, not on the binary value:
        // 0.005, 2.675, 1.005 and 0.285 are all held a little below those decimals
        DoubleCase{"####.##", 0.005, "   0.01"},
        DoubleCase{"####.##", 2.675, "   2.68"},
        DoubleCase{"####.##", 1.005, "   1.01"},
        DoubleCase{"####.##", 0.285, "   0.29"},
        DoubleCase{"####.#", 0.15, "   0.2"},
        DoubleCase{"####.##", 999.995, "1000.00"},
        DoubleCase{"####.##", 9999.995, "%10000.00"},
        DoubleCase{"##.##", 9.996, "10.00"},
        DoubleCase{"#.##", 9.996, "%10.00"},
        DoubleCase{"#.###############", 0.1, "0.100000000000000"},
        DoubleCase{"#####################.##", 1e20, "100000000000000000000.00"},
        // the "0" takes a free position only
        DoubleCase{"####.##", 0.5, "   0.50"},
        DoubleCase{".##", 0.5, ".50"},
        DoubleCase{".##", 0.994, ".99"},
        DoubleCase{".##", 0.995, "%1.00"},
        DoubleCase{".##", -0.5, "%-.50"},
        DoubleCase{"#.##", 0.5, "0.50"},
        DoubleCase{"#.##", -0.5, "-.50"},
        DoubleCase{"####.##", -123.456, "-123.46"},
        DoubleCase{"####.##", 1234.5, "1234.50"},
        // overflow by one to four positions: "%" and the full fixed form
        DoubleCase{"####.##", -1234.5, "%-1234.50"},
        DoubleCase{"####.##", 12345.6, "%12345.60"},
        DoubleCase{"####.##", 12345678.0, "%12345678.00"},
        // by five or more: the exponent form with D; the sign takes a position
        DoubleCase{"####.##", 123456789.0, "% 123.46D+06"},
        DoubleCase{"####.##", -123456789.0, "%-123.46D+06"},
        DoubleCase{"####.##", -12345678.0, "%-123.46D+05"},
        DoubleCase{"##########,.### nF", 1e20, "% 1000000000.000D+11 nF"},
        // a carry in the mantissa moves the exponent
        DoubleCase{"##.#", 9999999.0, "% 1.0D+07"},
        // exponents of 100 and more lose their first digit to "%"
        DoubleCase{"####.##", 1e150, "% 100.00D+%48"},
        DoubleCase{"##.##", std::numeric_limits<double>::max(), "% 1.80D+%08"},
        // fields too narrow for a mantissa digit before the point
        DoubleCase{"#.##", 1234567.0, "% .12D+07"},
        DoubleCase{".##", 1234567.0, "% .12D+07"},
        DoubleCase{"#", 1234567.0, "% 1.D+06"},
        DoubleCase{"#######    Stk.", 1e20, "% 100000.D+15    Stk."},
        // a wide grouped field whose mantissa is wider than the digits
        DoubleCase{"#####################,.#", -12345678901234567890.0, "%-123456789012345700000.0D-01"},
        // integer-only patterns round half up
        DoubleCase{"#######    Stk.", 3.5, "      4    Stk."},
        DoubleCase{"#######    Stk.", 0.4, "      0    Stk."},
        DoubleCase{"#######    Stk.", 2.5, "      3    Stk."},
        DoubleCase{"###########  kcal", 12345678.5, "   12345679  kcal"},
        DoubleCase{"###########  kcal", 99999999999.5, "%100000000000  kcal"},
        DoubleCase{"###########  kcal", -0.4, "         -0  kcal"},
        // grouping, with the "," counted as a position
        DoubleCase{"########,.## w", 1234567.5, "1,234,567.50 w"},
        DoubleCase{"########,.## w", -1234567.5, "%-1,234,567.50 w"},
        DoubleCase{"########,.## w", -123456.5, " -123,456.50 w"},
        DoubleCase{"########,.## w", 999.999, "    1,000.00 w"},
        DoubleCase{"########,.## w", 100.0, "      100.00 w"},
        DoubleCase{"########,.## w", -999.0, "     -999.00 w"},
        DoubleCase{"########,.## w", 0.25, "        0.25 w"},
        DoubleCase{"##########,.### nF", 1234.5678, "      1,234.568 nF"},
        DoubleCase{"##########,.### nF", -1234567.891, " -1,234,567.891 nF"},
        DoubleCase{"##########,.### nF", 1234567890.0, "%1,234,567,890.000 nF"},
        DoubleCase{"##########,.### nF", 0.0004, "          0.000 nF"},
        DoubleCase{"##########,.### nF", 0.0005, "          0.001 nF"},
        DoubleCase{"############,.###", 123456789012.5, "%123,456,789,012.500"},
        DoubleCase{"#,###.##", 1234.5, "1,234.50"},
        // head and tail are written unchanged; a "." not before "#" is text
        DoubleCase{"U = ###.# V", 12.34, "U =  12.3 V"},
        DoubleCase{"Nr. ## Stk.", 7.0, "Nr.  7 Stk."},
        DoubleCase{"x.##", 0.25, "x.25"},
        DoubleCase{"##.# / ##", 1.25, " 1.3 / ##"},
        DoubleCase{"####.### µH", 0.0125, "   0.013 µH"},
        DoubleCase{"####.## kΩ", -47.0, " -47.00 kΩ"}));

// Each pattern here sits right at the limit; its twin with one more "#" is rejected in the next
// test.
TEST(NumberPatternLimits, WidestPatternsAreAccepted) {
  // Eleven positions before the point, the point and twelve decimals make 24. The digit takes the
  // last of the eleven, so ten blanks lead.
  EXPECT_EQ(formatDouble("###########.############", 1.0), "          1.000000000000");
  // Without a point the limit is reached at 23 positions: 22 blanks and the digit.
  EXPECT_EQ(formatDouble("#######################", 5.0), std::string(22, ' ') + "5");
  // The "," takes a position even where the value needs no separator: 21 "#", the ",", the point
  // and one decimal make 24.
  EXPECT_EQ(formatDouble("#####################,.#", 1.0), std::string(21, ' ') + "1.0");
}

// Runs the pattern through both overloads. The double call checks type and code of the error, the
// float call its type. The trace adds the pattern to a failure message, which would otherwise
// point at this shared helper without telling which call was meant.
void expectIllegalFunctionCall(const char* pattern) {
  SCOPED_TRACE(pattern);
  try {
    formatNumber(toCp437(pattern), 1.0);
    // Reached when formatNumber returns normally. By default ADD_FAILURE records the failure and
    // carries on, so the float check below still runs.
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::IllegalFunctionCall);
  }
  EXPECT_THROW(formatNumber(toCp437(pattern), 1.0f), RuntimeError);
}

// The value 1.0 would fit easily into the long fields, so the error has to come from the pattern
// and not from an overflow.
TEST(NumberPatternLimits, TwentyFivePositionsOrNoFieldAreIllegal) {
  expectIllegalFunctionCall("############.############");
  expectIllegalFunctionCall("########################");
  expectIllegalFunctionCall("######################,.#");
  // From here on the patterns hold no "#", so there is no field to fill. Text alone is refused,
  // even when it contains "%", "," or ".".
  expectIllegalFunctionCall("");
  expectIllegalFunctionCall(" kΩ");
  expectIllegalFunctionCall("Stk. %,.");
}

// Finite values that are too wide still give a text behind "%", as 1e150 does in the table above;
// infinities and NaN must raise an error instead.
TEST(NumberPatternLimits, NonFiniteValuesOverflow) {
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    try {
      // The pattern is pure ASCII, so it can go in without toCp437.
      formatNumber("####.##", v);
      ADD_FAILURE() << "no error for " << v;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ErrorCode::Overflow);
    }
  }
}

// The member type matters: c.value goes straight into plainNumber and picks the seven-digit
// overload.
struct PlainSingle {
  float value;
  const char* expected;
};
// As a double, value picks the sixteen-digit overload, even for a number that started as a float.
struct PlainDouble {
  double value;
  const char* expected;
};

// The first character is a minus or a blank, and no zero stands before the point. Fixed form holds
// while seven digits suffice: 1234567 stays as it is, 10000000 turns into 1E+07. The same goes for
// small values: .1234567 needs seven decimals, but 0.01234567 would need eight and becomes
// 1.234567E-02.
TEST(PlainNumber, SinglePrecisionShowsSevenDigits) {
  const PlainSingle cases[] = {
      {1.0f, " 1 "},          {4.0f, " 4 "},
      {0.0f, " 0 "},          {-0.0f, " 0 "},
      {-1.5f, "-1.5 "},       {0.5f, " .5 "},
      {12.25f, " 12.25 "},    {0.001f, " .001 "},
      {0.1f, " .1 "},         {0.01f, " .01 "},  // 0.0099999997... rounds up
      {1234567.0f, " 1234567 "}, {1e6f, " 1000000 "},
      {10000000.0f, " 1E+07 "}, {12345678.0f, " 1.234568E+07 "},
      {-12345678.0f, "-1.234568E+07 "}, {1e-8f, " 1E-08 "},
      {0.1234567f, " .1234567 "}, {0.01234567f, " 1.234567E-02 "},
      {std::numeric_limits<float>::max(), " 3.402823E+38 "},
  };
  // EXPECT_EQ does not stop the loop, so one run reports every failing row, each with its value.
  for (const auto& c : cases) EXPECT_EQ(plainNumber(c.value), c.expected) << c.value;
}

// The switch to the exponent form comes after sixteen digits: 1e15 has sixteen and is written out,
// 1e16 has seventeen and is not. 0.1f widened to double shows the digits that the seven-digit form
// hides.
TEST(PlainNumber, DoublePrecisionShowsSixteenDigits) {
  const PlainDouble cases[] = {
      {1.0, " 1 "},
      {-2.5, "-2.5 "},
      {0.1, " .1 "},
      {static_cast<double>(0.1f), " .1000000014901161 "},
      {1.0 / 3.0, " .3333333333333333 "},
      {-2.0 / 3.0, "-.6666666666666666 "},
      {1e15, " 1000000000000000 "},
      {1e16, " 1E+16 "},
      {1e100, " 1E+100 "},
      {1.5e-100, " 1.5E-100 "},
      {123456789.125, " 123456789.125 "},
  };
  for (const auto& c : cases) EXPECT_EQ(plainNumber(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace frame
