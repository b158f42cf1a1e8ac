#pragma once
// Real arithmetic of the programs: expressions are evaluated in extended precision
// (Real) and rounded once into the variable that receives them (Quantity).
// Every operation raises the RuntimeError that fits its failure, so a formula
// reads like its textbook form:  tau = R * C;  fg = 159 / tau;
#include <cmath>
#include <compare>
#include <limits>
#include <type_traits>

#include "frame/runtime_error.h"

namespace frame {

// Extended precision is the x87 format: a 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64, "Real needs the 80-bit extended format");

class Real {
 public:
  constexpr Real() = default;
  constexpr Real(int v) : v_(v) {}
  // A fractional constant of the programs is a single-precision number: write 0.001f.
  constexpr Real(float v) : v_(v) {}
  constexpr Real(long double v) : v_(v) {}
  // A plain double literal would be a double-precision constant; the programs have none.
  Real(double) = delete;
  static constexpr Real exact(double v) { return Real(static_cast<long double>(v)); }

  constexpr long double value() const { return v_; }

 private:
  long double v_ = 0;
};

namespace detail {
inline Real checked(long double r) {
  if (std::isnan(r) || std::isinf(r)) raise(ErrorCode::Overflow);
  return Real(r);
}
}  // namespace detail

inline Real operator+(Real a, Real b) { return detail::checked(a.value() + b.value()); }
inline Real operator-(Real a, Real b) { return detail::checked(a.value() - b.value()); }
inline Real operator*(Real a, Real b) { return detail::checked(a.value() * b.value()); }
inline Real operator/(Real a, Real b) {
  if (b.value() == 0) raise(a.value() == 0 ? ErrorCode::Overflow : ErrorCode::DivisionByZero);
  return detail::checked(a.value() / b.value());
}
inline Real operator-(Real a) { return Real(-a.value()); }

inline bool operator==(Real a, Real b) { return a.value() == b.value(); }
inline std::partial_ordering operator<=>(Real a, Real b) { return a.value() <=> b.value(); }

// base ^ exponent
Real power(Real base, Real exponent);
// 10 ^ n, computed by power each time as the formulas do
inline Real pow10(int n) { return power(10, n); }
Real naturalLog(Real x);
Real squareRoot(Real x);
// Nearest whole number, ties to even, as a 16-bit signed integer.
int roundToInt(Real x);

// A stored quantity: single precision (float) or double precision (double).
template <class T>
class Quantity {
 public:
  Quantity() = default;
  Quantity(Real r) { *this = r; }
  template <class U>
    requires std::is_constructible_v<Real, U> && (!std::is_same_v<std::remove_cvref_t<U>, Real>)
  Quantity(U v) : Quantity(Real(v)) {}
  Quantity& operator=(Real r) {
    T stored = static_cast<T>(r.value());
    if (std::isinf(stored) || std::isnan(stored)) raise(ErrorCode::Overflow);
    v_ = stored;
    return *this;
  }
  Quantity& operator+=(Real r) { return *this = Real(*this) + r; }
  Quantity& operator-=(Real r) { return *this = Real(*this) - r; }
  Quantity& operator*=(Real r) { return *this = Real(*this) * r; }
  Quantity& operator/=(Real r) { return *this = Real(*this) / r; }

  operator Real() const { return Real(static_cast<long double>(v_)); }
  T value() const { return v_; }

 private:
  T v_ = 0;
};

using Single = Quantity<float>;
using Double = Quantity<double>;

template <class T>
Real operator-(const Quantity<T>& q) { return -Real(q); }

}  // namespace frame
