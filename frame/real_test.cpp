#include "frame/real.h"

#include <gtest/gtest.h>

#include <functional>

namespace frame {
namespace {

int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(Real, ArithmeticErrorsAreTheNumberedOnes) {
  Single s;
  Double d;
  Real zero = 0;
  struct Case {
    const char* what;
    std::function<void()> f;
    int error;
  } cases[] = {
      {"1/0", [&] { s = Real(1) / zero; }, 11},
      {"0/0", [&] { s = zero / zero; }, 6},
      {"-5/0", [&] { d = Real(-5) / zero; }, 11},
      {"sqrt(-1)", [&] { s = squareRoot(-1); }, 6},
      {"ln(0)", [&] { s = naturalLog(0); }, 5},
      {"ln(-2)", [&] { s = naturalLog(-2); }, 5},
      {"(-8)^(1/3)", [&] { s = power(-8, Real(1) / 3); }, 5},
      {"0^-1", [&] { s = power(0, -1); }, 5},
      {"1E39 into single", [&] { s = pow10(39); }, 6},
      {"1E39 into double", [&] { d = pow10(39); }, 0},
      {"1E309 into double", [&] { d = pow10(309); }, 6},
      {"(-2)^2", [&] { s = power(-2, 2); }, 0},
      {"RoundToInt(32767.5)", [&] { (void)roundToInt(Real(32767.5f)); }, 6},
      {"RoundToInt(-32768.4)", [&] { (void)roundToInt(Real(-32768.4f)); }, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.f), c.error) << c.what;
}

TEST(Real, RoundToIntTiesToEven) {
  EXPECT_EQ(roundToInt(Real(2.5f)), 2);
  EXPECT_EQ(roundToInt(Real(3.5f)), 4);
  EXPECT_EQ(roundToInt(Real(-0.5f)), 0);
  EXPECT_EQ(roundToInt(Real(32767.4f)), 32767);
}

TEST(Real, StoresRoundOnceIntoTheirPrecision) {
  Single s = Real::exact(0.1);
  EXPECT_EQ(static_cast<double>(s.value()), 0.100000001490116119384765625);
  Single milli = pow10(-3);
  EXPECT_EQ(milli.value(), 0.001f);
  Double k = 0.001f;  // a fractional constant of the programs is single precision
  EXPECT_EQ(k.value(), 0.0010000000474974513);
  EXPECT_TRUE(Real::exact(0.001) < Real(0.001f));
  EXPECT_EQ(Double(power(-2, 2)).value(), 4.0);
}

TEST(Real, ExpressionsKeepExtendedPrecisionUntilTheStore) {
  // (1e308 * 10) / 100 overflows double in between but not in extended precision.
  Double d = Real::exact(1e308) * 10 / 100;
  EXPECT_DOUBLE_EQ(d.value(), 1e307);
  // 16777217 is not a float, but the sum is formed before rounding.
  Single a = 16777216;
  Single b = Real(a) + 1 + 1;
  EXPECT_EQ(b.value(), 16777218.0f);
}

}  // namespace
}  // namespace frame
