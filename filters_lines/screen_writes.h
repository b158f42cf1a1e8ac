#pragma once
// The small writes and checks that the KAPI_7 screens have in common.
#include <optional>
#include <string_view>

#include "frame/input_error_message.h"
#include "frame/real.h"
#include "frame/text_console.h"

namespace kapi7 {

// A value in its pattern at row, col, without a ladder; a line end follows.
void writeValue(frame::TextConsole& con, int row, int col, std::string_view pattern, const frame::Double& value);

// A CalcScreen's value counts as given when it lies above 0.
inline bool given(frame::Real v) { return v > 0; }

// The InputCountCheck of the screens that take two of three values: OnlyTwoInputs
// for all three given, InputsMissing for none, OneInputMissing for one; nothing for two.
std::optional<frame::InputErrorKind> twoOfThreeCheck(bool first, bool second, bool third);

}  // namespace kapi7
