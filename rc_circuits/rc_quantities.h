#pragma once
// The quantities that both circuits of KAPI_5 work with. They are the program's
// own variables, so the series and the parallel screens share them, each in the
// unit of its own fields.
#include "frame/real.h"
#include "frame/unit_prefix_ladder.h"

namespace kapi5 {

struct SharedQuantities {
  frame::Single R, C, f, U, Z, I, cosPhi;
};

// Every field is required: it keeps values above 0 and up to 10^powerOfTen.
inline frame::Range upTo(int powerOfTen) { return frame::above(0).atMost(frame::pow10(powerOfTen)); }

}  // namespace kapi5
