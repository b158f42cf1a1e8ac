/*
 * Helpers for screens: one writes a formatted value at a position, the other turns three
 * given-or-not flags into an error kind.
 */
#include "filters_lines/screen_writes.h"

#include "frame/write_formatted.h"

namespace kapi7 {

using namespace frame;

void writeValue(TextConsole& con, int row, int col, std::string_view pattern, const Double& value) {
  con.setCursorPosition(row, col);
  writeFormatted(con, pattern, value);
}

std::optional<InputErrorKind> twoOfThreeCheck(bool first, bool second, bool third) {
  // Each flag adds 0 or 1, so the sum counts the given values; 2 reaches the default and means no
  // error.
  switch (first + second + third) {
    case 3: return InputErrorKind::OnlyTwoInputs;
    case 0: return InputErrorKind::InputsMissing;
    case 1: return InputErrorKind::OneInputMissing;
    default: return std::nullopt;
  }
}

}  // namespace kapi7
