/*
 * Lays out a SubMenu's bars, builds its entries and runs its key loop. The loop has no exit of its
 * own: it ends only when something it calls throws, such as ProgramEnd, or the process is
 * replaced.
 */
#include "frame/sub_menu.h"

namespace frame {

std::vector<MenuText> menuTexts(int col, int first, int last, int width,
                                const std::vector<std::pair<int, std::string>>& texts) {
  std::vector<MenuText> bars;
  for (const auto& [row, text] : menuBars(first, last, width, texts)) bars.push_back({row, col, text});
  return bars;
}

void addMenuTexts(std::vector<MenuText>& bars, int col, int first, int last, int width,
                  const std::vector<std::pair<int, std::string>>& texts) {
  for (MenuText& bar : menuTexts(col, first, last, width, texts)) bars.push_back(std::move(bar));
}

std::vector<SubMenuEntry> numberedEntries(std::string_view keys, const std::function<void(char)>& open) {
  std::vector<SubMenuEntry> entries;
  // Captures copies of open and key, so the entries stay usable after the arguments are gone.
  for (char key : keys) entries.push_back({key, [open, key] { open(key); }});
  return entries;
}

void runSubMenu(TextConsole& con, const SubMenu& menu) {
  std::string keys;
  for (const SubMenuEntry& e : menu.entries) keys += e.key;
  for (;;) {
    con.clearScreen();
    if (menu.title) menu.title();
    // Set after the title, which may leave other colours in force.
    con.setColors(ReverseText);
    for (const MenuText& bar : menu.bars) con.writeAt(bar.row, bar.col, bar.text);
    if (menu.choiceBand) titleBand(con, menu.choiceBand->row, menu.choiceBand->col, menu.choiceBand->paddedText);
    if (menu.choice) {
      con.setColors(menu.choice->colors);
      con.writeAt(menu.choice->row, menu.choice->col, menu.choice->text);
    }
    con.setColors(NormalText);
    if (menu.hideCursor) con.hideCursor();
    const char key = subMenuChoice(con, keys);
    // The search goes on after a match: two entries with the same key would both run, in order.
    for (const SubMenuEntry& e : menu.entries)
      if (e.key == key) e.target();
  }
}

}  // namespace frame
