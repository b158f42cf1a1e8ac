#pragma once
// The input screens of KAPI_3 whose fields an option of known quantities sets: an
// option's fields with the relations that restart it.
#include <vector>

#include "frame/calc_fields.h"
#include "frame/unit_prefix_ladder.h"

namespace kapi3 {

struct OptionFields {
  frame::Fields<float> fields;
  // Relations to an earlier field: a broken one shows WrongInputs and restarts the option.
  std::vector<frame::Relation> relations = {};
};

}  // namespace kapi3
