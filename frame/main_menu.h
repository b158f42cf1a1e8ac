#pragma once
// The MainMenu design: a header, the entry bars, the StatusLine and the key loop.
// Each program hands over its own design; the frame draws it and runs the keys.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/error_trap.h"
#include "frame/screen_flow.h"
#include "frame/text_console.h"
#include "frame/topic_screens.h"

namespace frame {

enum class MenuHeader { Banner, TitleBox, ChoiceBand, None };

// When the menu installs the GeneralErrorHandler at each display.
enum class MenuInstall {
  NotAtDisplay,      // the program installs it elsewhere, or never
  BeforeHeader,      // right after ClearScreen (and the key line and colours set with it)
  BeforeStatusLine,  // after the bars
  BeforeKeyLoop,     // after NormalText is set
};

struct MenuText {
  int row;
  int col;
  std::string text;  // UTF-8
};

struct MenuEntry {
  char key;
  std::function<void()> target;  // a screen of the program
  std::string chainTarget;       // or the program it starts, as Esc does
};

// An entry that starts another program: a statement of the trap, so a failed
// start is retried after its message.
inline MenuEntry startsProgram(char key, std::string target) { return {key, {}, std::move(target)}; }

struct MainMenuDesign {
  MenuHeader header = MenuHeader::Banner;
  // MenuTitleBox: its first row, column and title (the middle row's text between ║ and ║).
  int boxRow = 1;
  int boxCol = 1;
  std::string boxTitle;
  // Every bar, blank ones too, each at its row from barColumn, in drawing order.
  int barColumn = 1;
  std::vector<std::pair<int, std::string>> bars;
  // Texts written in NormalText after the bars (KAPI_2's label).
  std::vector<MenuText> afterBars;
  int statusRow = 24;
  std::string statusLeft;
  std::string statusRight;
  bool statusLineEnd = false;  // WriteLine instead of WriteText
  std::string escTarget;  // none: Esc is ignored like any other key
  std::vector<MenuEntry> entries;

  // Where the programs' menus differ from the common design.
  bool hideKeyLine = false;       // with ClearScreen
  bool reverseFromClear = false;  // ReverseText set right after ClearScreen
  MenuInstall install = MenuInstall::NotAtDisplay;
  bool hideCursor = false;  // once NormalText is set, before the key loop
  std::optional<std::pair<int, int>> hiddenCursorLines;
};

// The bars of the rows first to last, in drawing order, each padded with blanks to
// width characters: the given texts on their rows, blank bars on the others.
inline std::vector<std::pair<int, std::string>> menuBars(int first, int last, int width,
                                                         const std::vector<std::pair<int, std::string>>& texts) {
  std::vector<std::pair<int, std::string>> bars;
  for (int row = first; row <= last; ++row) {
    std::string text;
    for (const auto& [textRow, t] : texts)
      if (textRow == row) text = t;
    text.append(static_cast<std::size_t>(std::max(0, width - screenWidth(text))), ' ');
    bars.emplace_back(row, std::move(text));
  }
  return bars;
}

// Draws the menu and runs its key loop; leaves only by an entry, a chain or the end.
// installHandler is called where the design says; the chain of Esc is one statement
// of the trap, so its handler can retry it.
[[noreturn]] void runMainMenu(TextConsole& con, ErrorTrap& trap, const MainMenuDesign& design,
                              const std::function<void()>& installHandler);

// The five banner rows of "MENÜ", 54 characters each, written from column 15.
void drawMenuBanner(TextConsole& con);

}  // namespace frame
