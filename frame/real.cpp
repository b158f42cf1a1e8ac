#include "frame/real.h"

#include <cfenv>

namespace frame {

Real power(Real base, Real exponent) {
  long double b = base.value(), e = exponent.value();
  bool whole = std::floor(e) == e;
  if (b < 0 && !whole) raise(ErrorCode::IllegalFunctionCall);
  if (b == 0 && e < 0) raise(ErrorCode::IllegalFunctionCall);
  long double r = std::pow(b, e);
  if (std::isnan(r) || std::isinf(r)) raise(ErrorCode::Overflow);
  return Real(r);
}

Real naturalLog(Real x) {
  if (x.value() <= 0) raise(ErrorCode::IllegalFunctionCall);
  return Real(std::log(x.value()));
}

Real squareRoot(Real x) {
  if (x.value() < 0) raise(ErrorCode::Overflow);
  return Real(std::sqrt(x.value()));
}

int roundToInt(Real x) {
  long double r = std::nearbyint(x.value());  // round-to-nearest mode: ties to even
  if (r < -32768 || r > 32767) raise(ErrorCode::Overflow);
  return static_cast<int>(r);
}

}  // namespace frame
