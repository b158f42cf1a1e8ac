#pragma once
// The quantities of KAPI_44: the program's own variables, each in the unit of the
// screen that reads or computes it, and the steps that are stored on their way.
#include "frame/real.h"

namespace kapi4 {

struct ResonanceQuantities {
  frame::Single C, L, fres, Q, Rres, b;
  // Stored steps: the product L·C or fres²·C, its root, the angular frequency, XC.
  frame::Single p, s, q, w, XC;
};

}  // namespace kapi4
