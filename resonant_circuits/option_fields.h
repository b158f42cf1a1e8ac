#pragma once
// The input screens of KAPI_3 whose fields an option of known quantities sets: the
// usual bound of a field, and an option's fields with the relations that restart it.
#include <vector>

#include "frame/calc_fields.h"
#include "frame/unit_prefix_ladder.h"

namespace kapi3 {

// A value is kept when it is above 0 and not above the bound; any other is read again in place.
inline frame::Range upTo(frame::Real bound) { return frame::above(0).atMost(bound); }

struct OptionFields {
  frame::Fields<float> fields;
  // Relations to an earlier field: a broken one shows WrongInputs and restarts the option.
  std::vector<frame::Relation> relations = {};
};

}  // namespace kapi3
