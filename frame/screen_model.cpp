#include "frame/screen_model.h"

#include <algorithm>
#include <vector>

#include "frame/cp437.h"

namespace frame {

ScreenModel::ScreenModel() { cells_.fill(Cell{}); }

void ScreenModel::clearScreen() {
  const Cell blank{' ', 7, static_cast<std::uint8_t>(colors_.bg & 7), false};
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= Cols; ++c) at(r, c) = blank;
  std::fill(entries_.begin(), entries_.begin() + index(24, Cols) + 1, 0);
  row_ = 1;
  col_ = 1;
}

void ScreenModel::setCursorPosition(int row, int col) {
  row_ = std::clamp(row, 1, Rows);
  col_ = std::clamp(col, 1, Cols);
}

void ScreenModel::setColors(ColorPair c) { colors_ = c; }

void ScreenModel::scrollUp() {
  for (int r = 1; r < 24; ++r)
    for (int c = 1; c <= Cols; ++c) {
      at(r, c) = at(r + 1, c);
      entries_[index(r, c)] = entries_[index(r + 1, c)];
    }
  Cell blank{' ', 7, static_cast<std::uint8_t>(colors_.bg & 7), false};
  for (int c = 1; c <= Cols; ++c) {
    at(24, c) = blank;
    entries_[index(24, c)] = 0;
  }
}

void ScreenModel::lineEnd() {
  if (row_ >= 24) {
    scrollUp();
    row_ = 24;
  } else {
    ++row_;
  }
  col_ = 1;
}

void ScreenModel::writeChar(std::uint8_t ch) {
  if (col_ > Cols) lineEnd();
  Cell& cell = at(row_, col_);
  cell.ch = ch;
  cell.fg = static_cast<std::uint8_t>(colors_.fg & 15);
  cell.bg = static_cast<std::uint8_t>(colors_.bg & 7);
  cell.blink = colors_.fg >= 16;
  entries_[index(row_, col_)] = 0;
  ++col_;
}

void ScreenModel::markEntry(int row, int col, int length) {
  if (length <= 0) return;
  const int entry = ++lastEntry_;
  const int first = index(row, col);
  const int end = std::min(first + length, index(24, Cols) + 1);
  for (int i = first; i < end; ++i) entries_[i] = entry;
}

void ScreenModel::blankEntryStartingAt(int row, int col) {
  const int i = index(row, col);
  if (i == 0 || entries_[i - 1] != entries_[i]) blankEntry(entries_[i]);
}

void ScreenModel::blankEntry(int entry) {
  if (entry == 0) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i] != entry) continue;
    cells_[i].ch = ' ';
    entries_[i] = 0;
  }
}

void ScreenModel::writeOverEntries(std::string_view cp437) {
  // Past column 80 the write position is already the next row's first cell.
  const int first = index(row_, col_);
  const int end = std::min(first + static_cast<int>(cp437.size()), index(24, Cols) + 1);
  std::vector<int> covered;
  for (int i = first; i < end; ++i)
    if (entries_[i] != 0 && (covered.empty() || covered.back() != entries_[i])) covered.push_back(entries_[i]);
  writeCp437(cp437);
  for (int entry : covered) blankEntry(entry);
}

void ScreenModel::writeCp437(std::string_view text) {
  for (char c : text) writeChar(static_cast<std::uint8_t>(c));
}

void ScreenModel::tabTo(int col) {
  if (col_ > col) lineEnd();
  while (col_ < col) writeChar(' ');
}

std::string ScreenModel::rowCp437(int row) const {
  std::string s;
  s.reserve(Cols);
  for (int c = 1; c <= Cols; ++c) s += static_cast<char>(at(row, c).ch);
  return s;
}

std::string ScreenModel::rowText(int row) const { return cp437ToUtf8(rowCp437(row)); }

std::string ScreenModel::textAt(int row, int col, int count) const {
  std::string s;
  for (int c = col; c < col + count && c <= Cols; ++c) s += static_cast<char>(at(row, c).ch);
  return cp437ToUtf8(s);
}

std::string ScreenModel::colorRow(int row) const {
  std::string s;
  s.reserve(Cols);
  for (int c = 1; c <= Cols; ++c) {
    const Cell& cell = at(row, c);
    char code = '?';
    if (cell.blink) code = (cell.fg == 15 && cell.bg == 0) ? 'K' : '?';
    else if (cell.fg == 7 && cell.bg == 0) code = 'N';
    else if (cell.fg == 15 && cell.bg == 0) code = 'B';
    else if (cell.fg == 0 && cell.bg == 7) code = 'R';
    else if (cell.fg == 13 && cell.bg == 0) code = 'M';
    else if (cell.bg == 0) code = "0123456789abcdef"[cell.fg];
    s += code;
  }
  return s;
}

std::string ScreenModel::dump() const {
  std::string s;
  for (int r = 1; r <= Rows; ++r) s += rowText(r) + "\n";
  return s;
}

}  // namespace frame
