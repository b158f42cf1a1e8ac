#include "filters_lines/screen_writes.h"

#include "frame/write_formatted.h"

namespace kapi7 {

using namespace frame;

void writeRows(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows) {
  for (std::string_view r : rows) con.writeAt(row++, col, r);
}

void writeValue(TextConsole& con, int row, int col, std::string_view pattern, const Double& value) {
  con.setCursorPosition(row, col);
  writeFormatted(con, pattern, value);
}

void writeBright(TextConsole& con, int row, int col, std::string_view text) {
  con.setColors(BrightText);
  con.writeAt(row, col, text);
  con.setColors(NormalText);
}

std::optional<InputErrorKind> twoOfThreeCheck(bool first, bool second, bool third) {
  switch (first + second + third) {
    case 3: return InputErrorKind::OnlyTwoInputs;
    case 0: return InputErrorKind::InputsMissing;
    case 1: return InputErrorKind::OneInputMissing;
    default: return std::nullopt;
  }
}

}  // namespace kapi7
