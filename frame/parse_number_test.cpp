/*
 * Checks parseNumber from text to double: where a number ends, which characters are skipped, how
 * digits are rounded and which inputs raise an error. A parameterized table covers the accepted
 * texts and compares results exactly, without a tolerance. Separate tests cover the eighteen-digit
 * cut, halfway rounding and the two error codes, the latter through a helper that expects a
 * RuntimeError.
 */
#include "frame/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "frame/cp437.h"
#include "frame/runtime_error.h"

namespace frame {
namespace {

// text is a std::string so that a row can hold the code page 437 bytes made by toCp437 as well as
// a literal.
struct ParseCase {
  std::string text;
  double expected;
};

// Names the failing row by its text. The bytes go out unconverted, so a row with a unit sign shows
// its code page 437 byte.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, GivesTheNumber) {
  const ParseCase& c = GetParam();
  double v = parseNumber(c.text);
  EXPECT_EQ(v, c.expected);
  // EXPECT_EQ cannot see this, because -0.0 equals 0.0; the sign bit has to be tested on its own.
  // "-0" and "-1E-999" are the rows that depend on it.
  EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero";
}

// Some rows rest on the scan order. "-&H10" starts with a sign, so it is read as decimal, finds no
// digit and gives 0. "0E999" returns 0 before its size is looked at, so it does not overflow. In
// the long "0.000...1E51" each leading zero still lowers the scale, which the exponent then
// cancels to 1. "&O400000000000000003" is 2^53 + 3, halfway between two doubles, and goes to the
// even one, 2^53 + 4.
INSTANTIATE_TEST_SUITE_P(
    ParseNumber, ParseNumberTest,
    ::testing::Values(
        // no number: 0
        ParseCase{"", 0}, ParseCase{"   ", 0}, ParseCase{"abc", 0}, ParseCase{"kOhm 5", 0},
        ParseCase{"-", 0}, ParseCase{"+", 0}, ParseCase{".", 0}, ParseCase{"--5", 0},
        ParseCase{"E5", 0}, ParseCase{".E5", 0}, ParseCase{"-0", 0}, ParseCase{"0E999", 0},
        // plain numbers; the number ends at the first character that does not fit
        ParseCase{"1.5", 1.5}, ParseCase{"1.5kOhm", 1.5}, ParseCase{"1.5 kOhm", 1.5},
        ParseCase{"1,5", 1}, ParseCase{"-5", -5}, ParseCase{"+7", 7}, ParseCase{".5", 0.5},
        ParseCase{"5.", 5}, ParseCase{"1.5.5", 1.5}, ParseCase{"1e2e3", 100}, ParseCase{"12-3", 12},
        ParseCase{"0.1", 0.1}, ParseCase{"2.675", 2.675},
        ParseCase{"000000000000000000000001.5", 1.5},
        ParseCase{toCp437("1.5Ω"), 1.5}, ParseCase{toCp437("47 kΩ"), 47},
        // blanks, tabs and line ends are skipped everywhere
        ParseCase{"  2.5E3  ", 2500}, ParseCase{"1 000", 1000}, ParseCase{"- 1 . 5 E 2", -150},
        ParseCase{"1\t0\r\n0", 100}, ParseCase{" - 5", -5},
        // exponents: E or D, either case, optional sign, digits optional
        ParseCase{"2.5e3", 2500}, ParseCase{"2.5D3", 2500}, ParseCase{"2.5d-3", 0.0025},
        ParseCase{"1E+2", 100}, ParseCase{"1E", 1}, ParseCase{"1E+", 1}, ParseCase{"1.E5", 1e5},
        ParseCase{"1E308", 1e308}, ParseCase{"1E39", 1e39}, ParseCase{"1E-999", 0},
        ParseCase{"-1E-999", 0}, ParseCase{"1E-99999999999999999999", 0},
        ParseCase{"1.7976931348623157E308", std::numeric_limits<double>::max()},
        ParseCase{"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
        ParseCase{"0.000000000000000000000000000000000000000000000000001E51", 1},
        // suffixes
        ParseCase{"1.5!", 1.5}, ParseCase{"1.5#", 1.5}, ParseCase{"12%", 12}, ParseCase{"1.5!x", 1.5},
        ParseCase{"32767%", 32767}, ParseCase{"-32768%", -32768}, ParseCase{"1.5E3%", 1500},
        ParseCase{"2147483647&", 2147483647.0}, ParseCase{"-2147483648&", -2147483648.0},
        ParseCase{"1 %", 1}, ParseCase{"%", 0}, ParseCase{"abc%", 0},
        // &H, &O and & with octal digits
        ParseCase{"&H10", 16}, ParseCase{"&h1f", 31}, ParseCase{"& H 1 0", 16}, ParseCase{"&HFFFF", 65535},
        ParseCase{"&HFFFFFFFF", 4294967295.0}, ParseCase{"&H1G", 1}, ParseCase{"&H7FFF%", 32767},
        ParseCase{"&O17", 15}, ParseCase{"&o777", 511}, ParseCase{"&17", 15}, ParseCase{"&18", 1},
        ParseCase{"&", 0}, ParseCase{"&H", 0}, ParseCase{"&O", 0}, ParseCase{"&Hx", 0}, ParseCase{"&8", 0},
        ParseCase{"&H.5", 0}, ParseCase{"&H10.5", 16}, ParseCase{"-&H10", 0},
        ParseCase{"&H20000000000001", 9007199254740992.0},  // 2^53 + 1, rounded to even
        ParseCase{"&O400000000000000001", 9007199254740992.0},
        ParseCase{"&O400000000000000003", 9007199254740996.0}));

// Digits past the eighteenth are cut off, not rounded.
TEST(ParseNumberDigits, OnlyTheFirstEighteenSignificantDigitsCount) {
  // 1 + 2^-53 lies between 1.00000000000000011 and 1.000000000000000111: with all
  // digits the nearest double would be 1 + 2^-52; with eighteen it is 1.
  EXPECT_EQ(parseNumber("1.00000000000000011"), 1.0);
  EXPECT_EQ(parseNumber("1.000000000000000111"), 1.0);
  // Nineteen digits: the final 2 is dropped, which leaves 1.00000000000000011, just below the
  // halfway point. Read in full, the text would round up.
  EXPECT_EQ(parseNumber("1.000000000000000112"), 1.0);
  // Eighteen digits, so nothing is dropped, and the value lies above the halfway point.
  EXPECT_EQ(parseNumber("1.00000000000000012"), 1.0000000000000002);
  // The cut also applies before the point. The nineteenth digit is dropped but raises the scale by
  // one, so the number is 100000000000000011E-17.
  EXPECT_EQ(parseNumber("1000000000000000111E-18"), 1.0);
  // leading zeros, also after the point, are not significant
  EXPECT_EQ(parseNumber("0.0000001000000000000000111E7"), 1.0);
  // If the leading zeros used up the eighteen places, the final 2 would be lost and the result
  // would be 1.
  EXPECT_EQ(parseNumber("0.00000010000000000000002E7"), 1.0000000000000002);
  // further integer digits still count for the size
  EXPECT_EQ(parseNumber("1234567890123456789012"), 1234567890123456780000.0);
  // Eighteen of the 22 integer digits are kept and four raise the scale. The decimals after them
  // change neither digits nor scale.
  EXPECT_EQ(parseNumber("1234567890123456789012.999"), 1234567890123456780000.0);
}

TEST(ParseNumberDigits, ResultIsTheCorrectlyRoundedDouble) {
  // Each is a halfway or near-halfway decimal that naive digit-by-digit
  // accumulation gets wrong.
  EXPECT_EQ(parseNumber("9007199254740993"), 9007199254740992.0);
  // 2^53 + 3 lies midway between ...994 and ...996; the tie goes to the even significand.
  EXPECT_EQ(parseNumber("9007199254740995"), 9007199254740996.0);
  // Just below the smallest normal double, so the result is subnormal and must not be taken for an
  // underflow to 0.
  EXPECT_EQ(parseNumber("2.2250738585072011E-308"), 2.2250738585072011e-308);
  EXPECT_EQ(parseNumber("0.3"), 0.3);
  EXPECT_EQ(parseNumber("123456.7"), 123456.7);
}

// Passes when parseNumber raises a RuntimeError with this code; a normal return is reported
// together with the value it gave.
void expectError(const std::string& text, ErrorCode code) {
  SCOPED_TRACE(text);
  try {
    double v = parseNumber(text);
    ADD_FAILURE() << "no error, gave " << v;
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), code);
  }
}

// Overflow is reached in two ways. "1E999" has a decimal magnitude of 1000, above the limit of
// 400, and is refused before conversion. "1.8E308" has 309, passes that check and fails in
// from_chars.
TEST(ParseNumberErrors, BeyondDoublePrecisionOverflows) {
  expectError("1E999", ErrorCode::Overflow);
  expectError("-1E999", ErrorCode::Overflow);
  expectError("1.8E308", ErrorCode::Overflow);
  // The exponent is capped at 100000 while it is read, so this long one cannot overflow the
  // integer that holds it.
  expectError("1E99999999999999999999", ErrorCode::Overflow);
  expectError("1" + std::string(400, '0'), ErrorCode::Overflow);
  // 300 hexadecimal digits are 1200 bits, as are the 400 octal digits below; a double ends short
  // of 2^1024.
  expectError("&H" + std::string(300, 'F'), ErrorCode::Overflow);
  expectError("&O" + std::string(400, '7'), ErrorCode::Overflow);
  // the overflow wins over the suffix
  expectError("1E999%", ErrorCode::Overflow);
}

// The suffix tests the value, not its spelling: "1E5%" is whole but above 32767. Based numbers are
// unsigned, so &HFFFF is 65535 and not -1, and &H80000000 is one above the 32-bit limit.
TEST(ParseNumberErrors, IntegerSuffixNeedsAWholeNumberThatFits) {
  expectError("32768%", ErrorCode::TypeMismatch);
  expectError("-32769%", ErrorCode::TypeMismatch);
  expectError("1.5%", ErrorCode::TypeMismatch);
  expectError("0.1 %", ErrorCode::TypeMismatch);
  expectError("1E5%", ErrorCode::TypeMismatch);
  expectError("&HFFFF%", ErrorCode::TypeMismatch);
  expectError("2147483648&", ErrorCode::TypeMismatch);
  expectError("-2147483649&", ErrorCode::TypeMismatch);
  expectError("1.5&", ErrorCode::TypeMismatch);
  expectError("&H80000000&", ErrorCode::TypeMismatch);
}

// A raised error must leave nothing behind that lets the second call succeed.
TEST(ParseNumberErrors, RetryingTheSameTextFailsAgain) {
  expectError("1E999", ErrorCode::Overflow);
  expectError("1E999", ErrorCode::Overflow);
}

}  // namespace
}  // namespace frame
