#pragma once
// The SubMenu of a topic: its title, the entry bars in ReverseText, the choice
// label, and a key loop that answers only its own keys (Esc and Ctrl+Enter are
// ignored unless an entry names them). An entry's screen that returns draws the
// menu anew.
//
//   runSubMenu(con, {.title = [&] { titleBand(con, 2, 23, "  SIEBGLIEDER  "); },
//                    .bars = menuTexts(10, 9, 59, {{10, "  < 1 >  Zeitkonstante"}}),
//                    .choice = Prompt{23, 32, " A U S W A H L ", ReverseText},
//                    .entries = {{'1', [&] { timeConstantInfo(); }}}});
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/main_menu.h"
#include "frame/topic_screens.h"

namespace frame {

struct SubMenuEntry {
  char key;
  std::function<void()> target;
};

// A choice box of three ReverseText rows from its first row: blank, the text, blank,
// each as wide as the text.
struct ChoiceBand {
  int row;
  int col;
  std::string paddedText;
};

struct SubMenu {
  // Draws the title after ClearScreen (a band, a box, or the topic's own header,
  // which may clear the screen itself).
  std::function<void()> title;
  // Every bar, blank ones too, at its place, in drawing order, in ReverseText.
  std::vector<MenuText> bars;
  // The choice label: " A U S W A H L " in ReverseText, "AUSWAHL:" bright, or none.
  std::optional<Prompt> choice;
  // Or a choice box, drawn after the bars.
  std::optional<ChoiceBand> choiceBand;
  bool hideCursor = false;
  std::vector<SubMenuEntry> entries;
};

// The bars of rows first to last at one column, each padded to width: the given
// texts on their rows, blank bars on the others.
std::vector<MenuText> menuTexts(int col, int first, int last, int width,
                                const std::vector<std::pair<int, std::string>>& texts);
// The same bars added to those of other columns or blocks.
void addMenuTexts(std::vector<MenuText>& bars, int col, int first, int last, int width,
                  const std::vector<std::pair<int, std::string>>& texts);

// One entry for each key, each opening the screen of its own key (an option or case).
std::vector<SubMenuEntry> numberedEntries(std::string_view keys, const std::function<void(char)>& open);

// Draws the SubMenu and waits for one of its keys; an entry whose screen returns
// brings the SubMenu back, drawn anew.
[[noreturn]] void runSubMenu(TextConsole& con, const SubMenu& menu);

}  // namespace frame
