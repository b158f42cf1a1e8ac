/*
 * Tests which input values count as given against a rule, written either as one letter per value
 * or as a number of given values.
 */
#include "frame/input_count_check.h"

#include <algorithm>
#include <stdexcept>

namespace frame {

bool GivenPattern::holds(const std::vector<bool>& given) const {
  // A count of 0 or more selects the counting form; -1 means letters.
  if (count_ >= 0) return std::count(given.begin(), given.end(), true) == count_;
  if (letters_.size() != given.size()) throw std::logic_error("an InputCountCheck rule with the wrong number of letters");
  for (std::size_t i = 0; i < given.size(); ++i) {
    const char c = letters_[i];
    if (c == 'g' && !given[i]) return false;
    if (c == '-' && given[i]) return false;
  }
  return true;
}

std::vector<bool> givenFlags(std::initializer_list<GivenValue> values) {
  std::vector<bool> given;
  for (const GivenValue& v : values) given.push_back(v.givenWhen.holds(v.value));
  return given;
}

// With exactly two values given, as in {true, false, true}, no rule holds and inputCountCheck
// returns nullopt.
const CountRules<InputErrorKind>& twoOfThree() {
  static const CountRules<InputErrorKind> rules{{"ggg", InputErrorKind::OnlyTwoInputs},
                                                {"---", InputErrorKind::InputsMissing},
                                                {exactly(1), InputErrorKind::OneInputMissing}};
  return rules;
}

}  // namespace frame
