#pragma once
// A number of turns that the program computes is a whole number: the nearest one,
// a tie to the even one. It is not held to 16 bits, since the screens accept
// windings of more than 32767 turns (10000 V on 10 cm² asks for 37500).
#include "frame/real.h"

namespace kapi6 {

frame::Real wholeTurns(frame::Real turns);

}  // namespace kapi6
