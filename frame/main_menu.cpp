/*
 * Draws a program's menu from its MainMenuDesign and then waits for keys in a loop that has no
 * exit of its own. The order of drawing matters, because each part is written in the colours set
 * just before it and the handler is installed at the one point the design names.
 */
#include "frame/main_menu.h"

#include "frame/keys.h"
#include "frame/topic_screens.h"

namespace frame {

void drawMenuBanner(TextConsole& con) {
  static const char* const rows[5] = {
      "   ███▄   ▄███   ████████   ███▄    ██    ▀▀   ▀▀     ",
      "   ████▄ ▄████   ██         ████▄   ██   ██     ██    ",
      "   ██ ▀███▀ ██   ██████     ██ ▀██▄ ██   ██     ██    ",
      "   ██   ▀   ██   ██         ██   ▀████   ██     ██    ",
      "   ██       ██   ████████   ██     ▀██    ▀█████▀     ",
  };
  for (int i = 0; i < 5; ++i) con.writeAt(2 + i, 15, rows[i]);
}

void runMainMenu(TextConsole& con, ErrorTrap& trap, const MainMenuDesign& d,
                 const std::function<void()>& installHandler) {
  con.clearScreen();
  if (d.hideKeyLine) con.hideKeyLine();
  // Affects only the header, since the bars set ReverseText themselves.
  if (d.reverseFromClear) con.setColors(ReverseText);
  if (d.install == MenuInstall::BeforeHeader) installHandler();
  // The header, in the colours in force.
  if (d.header == MenuHeader::Banner) drawMenuBanner(con);
  if (d.header == MenuHeader::TitleBox) titleBox(con, d.boxRow, d.boxCol, {d.boxTitle});
  con.setColors(ReverseText);
  for (const auto& [row, text] : d.bars) con.writeAt(row, d.barColumn, text);
  if (d.header == MenuHeader::ChoiceBand) {
    std::string blanks(19, ' ');
    reverseBand(con, 17, 32, {blanks, "   A U S W A H L   ", blanks});
  }
  for (const MenuText& t : d.afterBars) {
    con.setColors(NormalText);
    con.writeAt(t.row, t.col, t.text);
  }
  if (d.install == MenuInstall::BeforeStatusLine) installHandler();
  // The StatusLine.
  con.setColors(ReverseText);
  con.setCursorPosition(d.statusRow, 1);
  con.writeText(d.statusLeft);
  con.writeCodes(enterSymbol());
  con.writeText(d.statusRight);
  if (d.statusLineEnd) con.lineEnd();
  con.setColors(NormalText);
  if (d.hideCursor) {
    if (d.hiddenCursorLines) con.hideCursor(d.hiddenCursorLines->first, d.hiddenCursorLines->second);
    else con.hideCursor();
  }
  if (d.install == MenuInstall::BeforeKeyLoop) installHandler();
  // The key loop.
  for (;;) {
    Key k = con.waitKey();
    // Esc is settled before the entries are searched, so an entry with that key would never be
    // reached.
    if (k == Key(1, EscChar)) {
      // The chain runs as a statement of the trap, so that a failed start can be retried.
      if (!d.escTarget.empty()) trap.statement([&] { con.chainProgram(d.escTarget); });
      continue;
    }
    if (k == Key(1, CtrlEnterChar)) {
      con.clearScreen();
      con.endProgram();
    }
    // Extended keys are longer than one character and match no entry.
    if (k.size() == 1) {
      for (const MenuEntry& e : d.entries) {
        if (e.key != k[0]) continue;
        if (!e.chainTarget.empty()) {
          trap.statement([&] { con.chainProgram(e.chainTarget); });
          // If the chain returns, the loop waits for the next key.
          break;
        }
        jumpTo(e.target);
      }
    }
  }
}

}  // namespace frame
