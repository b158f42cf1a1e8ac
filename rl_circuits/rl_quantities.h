#pragma once
// The quantities that both R-L circuits of KAPI_4 work with: the program's own
// variables, each in the unit of the screen that reads or computes it.
#include "frame/real.h"

namespace kapi4 {

struct RlQuantities {
  frame::Single R, L, f, XL, Z, U, I;
};

}  // namespace kapi4
