#pragma once
// The InputCountCheck as an ordered table over which fields are given. Each value
// has its own test of being given (above 0 on most screens, above 1 or at least 0 on
// some); the first rule that holds names its outcome: a message, or a case.
//
//   const CountRules<InputErrorKind> kRules{{"ggg", OnlyTwoInputs}, {"-gg", WrongInputs},
//                                           {"---", InputsMissing}, {exactly(1), OneInputMissing}};
//   if (auto kind = inputCountCheck({{I}, {R}, {G}}, kRules)) { inputError(*kind); continue; }
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/input_error_message.h"
#include "frame/real.h"
#include "frame/unit_prefix_ladder.h"

namespace frame {

struct GivenValue {
  Real value;
  Range givenWhen = Range::above(0);
};

// A rule's condition: one letter per value in order ('g' given, '-' not given,
// '*' either way), or a number of given values.
class GivenPattern {
 public:
  GivenPattern(const char* letters) : letters_(letters) {}
  GivenPattern(std::string_view letters) : letters_(letters) {}
  static GivenPattern count(int n) {
    GivenPattern p("");
    p.count_ = n;
    return p;
  }
  bool holds(const std::vector<bool>& given) const;

 private:
  std::string_view letters_;
  int count_ = -1;
};
inline GivenPattern exactly(int n) { return GivenPattern::count(n); }

template <class Outcome>
struct CountRule {
  GivenPattern when;
  Outcome outcome;
};
template <class Outcome>
using CountRules = std::vector<CountRule<Outcome>>;

std::vector<bool> givenFlags(std::initializer_list<GivenValue> values);

template <class Outcome>
std::optional<Outcome> inputCountCheck(std::initializer_list<GivenValue> values, const CountRules<Outcome>& rules) {
  const std::vector<bool> given = givenFlags(values);
  for (const CountRule<Outcome>& r : rules)
    if (r.when.holds(given)) return r.outcome;
  return std::nullopt;
}

// The rule of the screens that take exactly two of three values, each given above 0:
// all three OnlyTwoInputs, none InputsMissing, one alone OneInputMissing. The cases
// exclude each other, so the order in which a screen lists them changes nothing; a
// screen with other limits, cases or messages keeps a table of its own.
const CountRules<InputErrorKind>& twoOfThree();

// Where "given" and "not given" are not each other's opposite, or one value is tested
// against several limits, each rule carries a range per value of its own, in the
// values' order; `either` where the rule does not look at a value.
//
//   const RangeRules<InputErrorKind> rules{{{above(1), above(1), above(1)}, OnlyTwoInputs},
//                                          {{atMost(0), atMost(0), either}, OneInputMissing}};
//   if (auto kind = firstRuleThatHolds({L, f, XL}, rules)) ...
inline const Range either = Range::any();

template <class Outcome>
struct RangeRule {
  std::vector<Range> tests;
  Outcome outcome;
};
template <class Outcome>
using RangeRules = std::vector<RangeRule<Outcome>>;

template <class Outcome>
std::optional<Outcome> firstRuleThatHolds(std::initializer_list<Real> values, const RangeRules<Outcome>& rules) {
  for (const RangeRule<Outcome>& rule : rules) {
    bool holds = rule.tests.size() == values.size();
    std::size_t i = 0;
    for (Real v : values) holds = holds && rule.tests[i++].holds(v);
    if (holds) return rule.outcome;
  }
  return std::nullopt;
}

}  // namespace frame
