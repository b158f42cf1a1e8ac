#pragma once
// The SubMenu of a calculation's numbered cases: a heading bar, then columns of
// ReverseText bars, each case an entry of rows one below the other, and blank bars
// on the rows where the screen has them. The entries are counted column by column:
// key k opens case k, and a case that returns brings the menu back, drawn anew.
//
//   const CaseMenuTexts kCaseMenu{.heading = {6, 32, " Berechnen mit... "},
//                                 .width = 31,
//                                 .blankRows = {8, 13, 18, 23},
//                                 .columns = {{6, {{9, {"  < 1 >  Spannung     prim.U1  ", ...}}, ...}}, ...}};
//   runCaseMenu(con, kCaseMenu, [&] { header(); }, [&](int k) { runCase(k); });
#include <functional>
#include <string_view>
#include <vector>

#include "frame/main_menu.h"
#include "frame/text_console.h"
#include "frame/topic_screens.h"

namespace frame {

struct CaseEntry {
  int firstRow;
  std::vector<std::string_view> rows;  // UTF-8, each as wide as the bars
};

struct CaseColumn {
  int col;
  std::vector<CaseEntry> entries;
};

struct CaseHeading {
  int row;
  int col;
  std::string_view text;
};

struct CaseMenuTexts {
  CaseHeading heading;
  int width;                   // of each blank bar
  std::vector<int> blankRows;  // the same in every column; rows neither here nor in an entry stay as cleared
  std::vector<CaseColumn> columns;
};

// Draws the menu after title (which clears the screen) and waits for a case's key;
// the cursor is hidden after the bars unless told to stay as it is.
[[noreturn]] void runCaseMenu(TextConsole& con, const CaseMenuTexts& texts, std::function<void()> title,
                              const std::function<void(int)>& open, Cursor cursor = Cursor::Hide);

}  // namespace frame
