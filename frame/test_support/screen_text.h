#pragma once
// Reading a screen's text and colours in the tests, and building the rows to compare
// them with. Texts are UTF-8; a cell is one character of code page 437.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/cp437.h"
#include "frame/screen_model.h"

namespace screentest {

// The width of a UTF-8 text on the screen.
inline int cellsOf(std::string_view utf8) { return static_cast<int>(frame::toCp437(utf8).size()); }

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The text of a screen from a column on, as long as text.
inline std::string textAt(const frame::ScreenModel& s, int row, int col, std::string_view utf8) {
  return s.textAt(row, col, cellsOf(utf8));
}
// The colour letters of width cells from a column on (N normal, B bright, R reverse).
inline std::string colorsAt(const frame::ScreenModel& s, int row, int col, int width) {
  return s.colorRow(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width));
}
inline std::string letters(int width, char color) { return std::string(static_cast<std::size_t>(width), color); }
// Colour letters in runs: {{23, 'N'}, {32, 'R'}} is 23 N and then 32 R.
inline std::string letterRuns(std::initializer_list<std::pair<int, char>> runs) {
  std::string all;
  for (const auto& [count, letter] : runs) all += letters(count, letter);
  return all;
}

// A row of 80 cells as rowText shows it: the texts at their columns, blanks elsewhere.
inline std::string rowOf(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string cp437(80, ' ');
  for (const auto& [col, utf8] : texts) {
    const std::string t = frame::toCp437(utf8);
    cp437.replace(static_cast<std::size_t>(col - 1), t.size(), t);
  }
  return frame::cp437ToUtf8(cp437.substr(0, 80));
}

// A row's text from a column to its last character that is no blank.
inline std::string textFrom(const frame::ScreenModel& s, int row, int col) {
  std::string t = s.textAt(row, col, 81 - col);
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// The rows first to last, each without its trailing blanks.
inline std::vector<std::string> trimmedRows(const frame::ScreenModel& s, int first, int last) {
  std::vector<std::string> out;
  for (int r = first; r <= last; ++r) out.push_back(textFrom(s, r, 1));
  return out;
}

}  // namespace screentest
