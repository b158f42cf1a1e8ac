#pragma once
// A whole screen written as it looks: 25 rows of text and 25 rows of colour letters
// (see ScreenModel::colorRow; a blank stands for N). Rows left out and the cells
// right of a row's end are blanks in NormalText. A leading line break is skipped,
// so raw string literals can start on the next line:
//
//   expectScreen(run.screen(), R"(
//   ...row 1...
//   ...row 2...)", R"(
//   RRRRRRRRRR)");
//
// or built up from a blank screen with put, rows and copyRows. A mismatch names the
// first row that differs and prints the actual screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/cp437.h"
#include "frame/screen_model.h"

namespace screentest {

class ExpectedScreen {
 public:
  // Blanks in NormalText.
  ExpectedScreen() {
    text_.fill(std::string(80, ' '));
    colors_.fill(std::string(80, 'N'));
  }
  ExpectedScreen(std::string_view textUtf8, std::string_view colorLetters = {}) : ExpectedScreen() {
    fill(text_, textUtf8, true);
    fill(colors_, colorLetters, false);
    for (std::string& row : colors_)
      for (char& c : row)
        if (c == ' ') c = 'N';
  }
  // A UTF-8 text in one colour letter.
  ExpectedScreen& put(int row, int col, std::string_view utf8, char color = 'N') {
    std::string cp = frame::toCp437(utf8);
    text_[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(col - 1), cp.size(), cp);
    colors_[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(col - 1), cp.size(),
                                                       std::string(cp.size(), color));
    return *this;
  }
  // Texts on the rows one below the other from row, each from col.
  ExpectedScreen& rows(int row, int col, const std::vector<std::string_view>& texts, char color = 'N') {
    for (std::string_view t : texts) put(row++, col, t, color);
    return *this;
  }
  // A ReverseText band of blank, title and blank rows as wide as the title, as the
  // frame's titleBand draws it.
  ExpectedScreen& titleBand(int row, int col, std::string_view paddedTitle) {
    const std::string blanks(frame::toCp437(paddedTitle).size(), ' ');
    return put(row, col, blanks, 'R').put(row + 1, col, paddedTitle, 'R').put(row + 2, col, blanks, 'R');
  }
  // Rows of another screen, as they stand there.
  ExpectedScreen& copyRows(const frame::ScreenModel& s, int first, int last) {
    for (int r = first; r <= last; ++r) {
      text_[static_cast<std::size_t>(r - 1)] = s.rowCp437(r);
      colors_[static_cast<std::size_t>(r - 1)] = s.colorRow(r);
    }
    return *this;
  }
  // The whole screen; where names the screen in a failure message.
  void expectOn(const frame::ScreenModel& s, std::string_view where = {}) const;
  // Only the text of rows first to last, for a screen whose colours are checked apart.
  void expectTextOn(const frame::ScreenModel& s, int first, int last, std::string_view where = {}) const;

  const std::string& textRow(int row) const { return text_[static_cast<std::size_t>(row - 1)]; }
  const std::string& colorRow(int row) const { return colors_[static_cast<std::size_t>(row - 1)]; }

 private:
  static void fill(std::array<std::string, 25>& rows, std::string_view all, bool cp437) {
    if (!all.empty() && all.front() == '\n') all.remove_prefix(1);
    std::size_t r = 0;
    while (!all.empty() && r < rows.size()) {
      const std::size_t end = all.find('\n');
      std::string line(all.substr(0, end));
      if (cp437) line = frame::toCp437(line);
      rows[r].replace(0, std::min(line.size(), std::size_t{80}), line.substr(0, 80));
      ++r;
      if (end == std::string_view::npos) break;
      all.remove_prefix(end + 1);
    }
  }
  std::array<std::string, 25> text_;
  std::array<std::string, 25> colors_;
};

// The actual screen, each row's text and then its colours, for a failure message.
inline std::string printed(const frame::ScreenModel& s) {
  std::ostringstream out;
  for (int r = 1; r <= 25; ++r) {
    out << (r < 10 ? " " : "") << r << " |" << frame::cp437ToUtf8(s.rowCp437(r)) << "|\n";
    out << "   |" << s.colorRow(r) << "|\n";
  }
  return out.str();
}

// The screen as the two raw string literals that expectScreen takes, trailing
// blanks and NormalText left out, for writing a new expectation from a screen
// that has been checked by eye.
inline std::string asPicture(const frame::ScreenModel& s) {
  auto trimmed = [](std::string row, char blank) {
    row.erase(row.find_last_not_of(blank) + 1);
    return row;
  };
  auto block = [](std::string rows) {
    while (!rows.empty() && rows.back() == '\n') rows.pop_back();
    return "R\"(\n" + rows + ")\"";
  };
  std::string text, colors;
  for (int r = 1; r <= 25; ++r) {
    text += trimmed(frame::cp437ToUtf8(s.rowCp437(r)), ' ') + "\n";
    std::string c = s.colorRow(r);
    for (char& ch : c)
      if (ch == 'N') ch = ' ';
    colors += trimmed(c, ' ') + "\n";
  }
  return block(text) + ",\n" + block(colors);
}

namespace detail {
// Rows first to last of the screen against the expected ones: the first that differs
// fails, with the whole screen printed.
inline void expectRows(const frame::ScreenModel& s, const ExpectedScreen& want, int first, int last, bool colors,
                       std::string_view where) {
  for (int r = first; r <= last; ++r) {
    const bool textDiffers = s.rowCp437(r) != want.textRow(r);
    const bool colorsDiffer = colors && s.colorRow(r) != want.colorRow(r);
    if (!textDiffers && !colorsDiffer) continue;
    ADD_FAILURE() << (where.empty() ? "" : std::string(where) + ": ") << "row " << r << " differs\n"
                  << "  want |" << frame::cp437ToUtf8(want.textRow(r)) << "|\n"
                  << (colors ? "       |" + want.colorRow(r) + "|\n" : "")
                  << "  have |" << frame::cp437ToUtf8(s.rowCp437(r)) << "|\n"
                  << (colors ? "       |" + s.colorRow(r) + "|\n" : "")
                  << "the screen as it stands:\n"
                  << printed(s);
    return;
  }
}
}  // namespace detail

inline void expectScreen(const frame::ScreenModel& s, const ExpectedScreen& want, std::string_view where = {}) {
  detail::expectRows(s, want, 1, 25, true, where);
}

inline void expectScreen(const frame::ScreenModel& s, std::string_view textUtf8, std::string_view colorLetters = {},
                         std::string_view where = {}) {
  expectScreen(s, ExpectedScreen(textUtf8, colorLetters), where);
}

inline void ExpectedScreen::expectOn(const frame::ScreenModel& s, std::string_view where) const {
  expectScreen(s, *this, where);
}
inline void ExpectedScreen::expectTextOn(const frame::ScreenModel& s, int first, int last,
                                         std::string_view where) const {
  detail::expectRows(s, *this, first, last, false, where);
}

}  // namespace screentest
