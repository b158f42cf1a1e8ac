#pragma once
// An InputCountCheck whose rules test each value against a bound of the rule's own:
// some screens ask "> 1" of one value and "<= 0" of another within one rule, and
// ">= 0" or ">= 1" in others. The first rule whose every test holds names its outcome.
//
//   const RangeRules<InputErrorKind> rules{{{above(1), above(1), above(1)}, OnlyTwoInputs},
//                                          {{atMost(0), atMost(0), either}, OneInputMissing}};
//   if (auto kind = firstRuleThatHolds({L, f, XL}, rules)) ...
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "frame/real.h"
#include "frame/unit_prefix_ladder.h"

namespace kapi2 {

// A value a rule does not look at.
inline const frame::Range either = frame::Range::any();

template <class Outcome>
struct RangeRule {
  std::vector<frame::Range> tests;  // one per value, in the values' order
  Outcome outcome;
};

template <class Outcome>
using RangeRules = std::vector<RangeRule<Outcome>>;

template <class Outcome>
std::optional<Outcome> firstRuleThatHolds(std::initializer_list<frame::Real> values, const RangeRules<Outcome>& rules) {
  for (const RangeRule<Outcome>& rule : rules) {
    bool holds = rule.tests.size() == values.size();
    std::size_t i = 0;
    for (frame::Real v : values) holds = holds && rule.tests[i++].holds(v);
    if (holds) return rule.outcome;
  }
  return std::nullopt;
}

}  // namespace kapi2
