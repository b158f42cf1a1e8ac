#pragma once
// The InputCountCheck as an ordered table over which fields are given. Each value
// has its own test of being given (above 0 on most screens, above 1 or at least 0 on
// some); the first rule that holds names its outcome: a message, or a case.
//
//   const CountRules<InputErrorKind> kRules{{"ggg", OnlyTwoInputs}, {"-gg", WrongInputs},
//                                           {"---", InputsMissing}, {exactly(1), OneInputMissing}};
//   if (auto kind = inputCountCheck({{I}, {R}, {G}}, kRules)) { inputError(*kind); continue; }
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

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

}  // namespace frame
