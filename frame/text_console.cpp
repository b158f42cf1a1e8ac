#include "frame/text_console.h"

#include <vector>

#include "frame/cp437.h"

namespace frame {

void TextConsole::writeText(std::string_view utf8) { screen_.writeCp437(toCp437(utf8)); }

void TextConsole::writeLine(std::string_view utf8) {
  writeText(utf8);
  screen_.lineEnd();
}

void TextConsole::writeValue(std::string_view cp437) {
  constexpr int ProgramCells = 24 * ScreenModel::Cols;
  // Past column 80 the write position is already the next row's first cell.
  const int first = (screen_.row() - 1) * ScreenModel::Cols + (screen_.writeColumn() - 1);
  std::vector<int> covered;
  for (int i = first; i < first + static_cast<int>(cp437.size()) && i < ProgramCells; ++i) {
    const int entry = screen_.entryAt(i / ScreenModel::Cols + 1, i % ScreenModel::Cols + 1);
    if (entry != 0 && (covered.empty() || covered.back() != entry)) covered.push_back(entry);
  }
  screen_.writeCp437(cp437);
  for (int entry : covered) screen_.blankEntry(entry);
}

}  // namespace frame
