/*
 * Turns a table of columns and entries into a numbered submenu: the texts become bars, the entries
 * get keys counted through all columns, and a key press reaches open as a number.
 */
#include "frame/case_menu.h"

#include <algorithm>
#include <string>

#include "frame/sub_menu.h"

namespace frame {

namespace {

// The bars in drawing order: the heading, then each column top to bottom.
std::vector<MenuText> caseMenuBars(const CaseMenuTexts& texts) {
  std::vector<MenuText> bars{{texts.heading.row, texts.heading.col, std::string(texts.heading.text)}};
  for (const CaseColumn& column : texts.columns) {
    std::vector<MenuText> rows;
    const std::string blank(static_cast<std::size_t>(texts.width), ' ');
    for (int row : texts.blankRows) rows.push_back({row, column.col, blank});
    for (const CaseEntry& entry : column.entries) {
      int row = entry.firstRow;
      for (std::string_view text : entry.rows) rows.push_back({row++, column.col, std::string(text)});
    }
    // The sort must be stable: on a shared row the blank pushed first stays ahead of the entry's
    // text, which is then drawn over it.
    std::stable_sort(rows.begin(), rows.end(), [](const MenuText& a, const MenuText& b) { return a.row < b.row; });
    bars.insert(bars.end(), rows.begin(), rows.end());
  }
  return bars;
}

}  // namespace

void runCaseMenu(TextConsole& con, const CaseMenuTexts& texts, std::function<void()> title,
                 const std::function<void(int)>& open, Cursor cursor) {
  std::string keys;
  // Numbering runs on across columns: columns of 3 and 2 entries give "12345", so the second
  // column opens with 4.
  for (const CaseColumn& column : texts.columns)
    for (std::size_t i = 0; i < column.entries.size(); ++i) keys += static_cast<char>('1' + keys.size());
  runSubMenu(con, {.title = std::move(title),
                   .bars = caseMenuBars(texts),
                   .hideCursor = cursor == Cursor::Hide,
                   .entries = numberedEntries(keys, [&open](char key) { open(key - '0'); })});
}

}  // namespace frame
