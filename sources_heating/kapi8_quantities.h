#pragma once
// The quantities that several KAPI_8 topics share: one program-wide variable each,
// which every topic reads in its own unit and for its own meaning (the terminal
// voltage of a source is also the voltage drop of a supply line, and so on).
#include "frame/real.h"

namespace kapi8 {

struct Kapi8Quantities {
  frame::Single E, Ri, Ra, U, I, n, m, P, l;
};

}  // namespace kapi8
