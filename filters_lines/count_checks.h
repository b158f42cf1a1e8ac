#pragma once
// The check that several KAPI_7 screens have in common.
#include "frame/input_error_message.h"
#include "frame/input_count_check.h"

namespace kapi7 {

// The InputCountCheck of the screens that take two of three values: OnlyTwoInputs
// for all three given, InputsMissing for none, OneInputMissing for one; nothing for two.
const frame::CountRules<frame::InputErrorKind>& twoOfThree();

}  // namespace kapi7
