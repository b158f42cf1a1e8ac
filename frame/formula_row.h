#pragma once
// A formula line of the formula pages: plain text on its main row, fractions
// over three rows (numerator above, a bar of ─ on the main row, denominator below).
#include <string>
#include <string_view>

#include "frame/text_console.h"

namespace frame {

class FormulaRow {
 public:
  FormulaRow& text(std::string_view utf8);
  // The shorter of numerator and denominator is centred over the bar.
  FormulaRow& fraction(std::string_view numerator, std::string_view denominator);

  // Writes the rows mainRow - 1, mainRow and mainRow + 1 from col on.
  void draw(TextConsole& con, int mainRow, int col) const;

 private:
  std::string upper_, main_, lower_;
};

}  // namespace frame
