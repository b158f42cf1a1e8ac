/*
 * Builds the shared rule table on the first call and hands each caller a reference to that same
 * static object.
 */
#include "filters_lines/count_checks.h"

namespace kapi7 {

using namespace frame;

const CountRules<InputErrorKind>& twoOfThree() {
  static const CountRules<InputErrorKind> rules{{"ggg", InputErrorKind::OnlyTwoInputs},
                                                {"---", InputErrorKind::InputsMissing},
                                                {exactly(1), InputErrorKind::OneInputMissing}};
  return rules;
}

}  // namespace kapi7
