#pragma once
// The quantities that both circuits of KAPI_5 work with. They are the program's
// own variables, so the series and the parallel screens share them, each in the
// unit of its own fields.
#include <functional>

#include "frame/real.h"

namespace kapi5 {

struct SharedQuantities {
  frame::Single R, C, f, U, Z, I, cosPhi;
};

// Every field is required: it is asked again while it is not above 0 or lies
// above 10^powerOfTen.
inline std::function<bool(frame::Real)> upTo(int powerOfTen) {
  return [powerOfTen](frame::Real v) { return v <= 0 || v > frame::pow10(powerOfTen); };
}

}  // namespace kapi5
