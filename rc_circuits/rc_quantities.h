#pragma once
// The quantities that both circuits of KAPI_5 work with. They are the program's
// own variables, so the series and the parallel screens share them, each in the
// unit of its own fields.
#include "frame/real.h"

namespace kapi5 {

struct SharedQuantities {
  frame::Single R, C, f, U, Z, I, cosPhi;
};

}  // namespace kapi5
