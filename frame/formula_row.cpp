/*
 * Builds a formula as three strings, one per screen row, that grow by the same number of columns
 * with each piece, so that later pieces stay lined up.
 */
#include "frame/formula_row.h"

#include <algorithm>

#include "frame/topic_screens.h"

namespace frame {

namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string centred(std::string_view utf8, int width) {
  // An odd blank goes to the right: width 5 and a text of 2 leave 3, split 1 and 2.
  int free = width - frame::screenWidth(utf8);
  return blanks(free / 2) + std::string(utf8) + blanks(free - free / 2);
}

std::string withoutTrailingBlanks(std::string s) {
  // With nothing but blanks, npos + 1 wraps to 0 and the whole string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

FormulaRow& FormulaRow::text(std::string_view utf8) {
  int width = frame::screenWidth(utf8);
  upper_ += blanks(width);
  main_ += utf8;
  lower_ += blanks(width);
  return *this;
}

FormulaRow& FormulaRow::fraction(std::string_view numerator, std::string_view denominator) {
  int width = std::max(frame::screenWidth(numerator), frame::screenWidth(denominator));
  upper_ += centred(numerator, width);
  for (int i = 0; i < width; ++i) main_ += "─";
  lower_ += centred(denominator, width);
  return *this;
}

void FormulaRow::draw(TextConsole& con, int mainRow, int col) const {
  con.writeAt(mainRow - 1, col, withoutTrailingBlanks(upper_));
  con.writeAt(mainRow, col, main_);
  con.writeAt(mainRow + 1, col, withoutTrailingBlanks(lower_));
}

}  // namespace frame
