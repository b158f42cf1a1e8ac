#pragma once
// The bound of a required field: asked again while it is 0 or less or above its bound.
#include "frame/real.h"
#include "frame/unit_prefix_ladder.h"

namespace kapi4 {

inline frame::Range positiveUpTo(frame::Real bound) { return frame::above(0).atMost(bound); }

}  // namespace kapi4
