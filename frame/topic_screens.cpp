/*
 * Builds prompts, bands and boxes out of a few console calls. Prompts go through showPrompt and
 * then read keys; bands and headers go through reverseBand. Each coloured piece ends by setting
 * NormalText, not the colours that were in force before, so a caller wanting others must set them
 * again.
 */
#include "frame/topic_screens.h"

#include <algorithm>
#include <string>

#include "frame/cp437.h"

namespace frame {

namespace {
void showPrompt(TextConsole& con, const Prompt& p) {
  writeHighlighted(con, p.row, p.col, p.text, p.colors);
  if (p.cursor == Cursor::Hide) con.hideCursor();
}
}  // namespace

bool yesNoPrompt(TextConsole& con, const Prompt& prompt, std::string_view keySet) {
  showPrompt(con, prompt);
  for (;;) {
    Key k = con.waitKey();
    // Keys outside the set are dropped without a redraw; a key inside it other than J or j means
    // no.
    if (!inKeySet(k, keySet)) continue;
    return k == "J" || k == "j";
  }
}

bool yesOrElsePrompt(TextConsole& con, const Prompt& prompt) {
  showPrompt(con, prompt);
  Key k = con.waitKey();
  return k == "J" || k == "j";
}

void anyKeyWait(TextConsole& con, const Prompt& prompt) {
  showPrompt(con, prompt);
  con.waitKey();
}

void writeRows(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows) {
  for (std::string_view r : rows) con.writeAt(row++, col, r);
}

void writeHighlighted(TextConsole& con, int row, int col, std::string_view text, ColorPair colors) {
  con.setColors(colors);
  con.writeAt(row, col, text);
  con.setColors(NormalText);
}

void reverseBand(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows) {
  con.setColors(ReverseText);
  writeRows(con, row, col, rows);
  con.setColors(NormalText);
}

// Counts CP437 bytes, one per screen cell, where the UTF-8 size would be too large for umlauts.
int screenWidth(std::string_view utf8) { return static_cast<int>(toCp437(utf8).size()); }

void titleBand(TextConsole& con, int row, int col, std::string_view paddedTitle) {
  std::string blanks(static_cast<std::size_t>(screenWidth(paddedTitle)), ' ');
  reverseBand(con, row, col, {blanks, paddedTitle, blanks});
}

void screenHeader(TextConsole& con, int row, int col, std::string_view paddedTitle, KeyLine keyLine) {
  // Clearing comes first, as it would otherwise wipe the band.
  con.clearScreen();
  if (keyLine == KeyLine::Hide) con.hideKeyLine();
  titleBand(con, row, col, paddedTitle);
}

void screenHeader(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows, KeyLine keyLine) {
  con.clearScreen();
  if (keyLine == KeyLine::Hide) con.hideKeyLine();
  reverseBand(con, row, col, rows);
}

void titleBox(TextConsole& con, int row, int col, std::initializer_list<std::string_view> titleRows) {
  int width = 0;
  for (std::string_view t : titleRows) width = std::max(width, screenWidth(t));
  std::string line;
  // Appended piece by piece because ═ is several bytes in UTF-8 and cannot be a fill character.
  for (int i = 0; i < width; ++i) line += "═";
  con.setColors(ReverseText);
  con.writeAt(row++, col, "╔" + line + "╗");
  for (std::string_view t : titleRows) {
    con.writeAt(row++, col, "║");
    con.writeText(t);
    // Pads shorter titles so the right border lines up: with widths 5 and 8, the first gets 3
    // blanks.
    con.writeText(std::string(static_cast<std::size_t>(width - screenWidth(t)), ' ') + "║");
  }
  con.writeAt(row, col, "╚" + line + "╝");
  con.setColors(NormalText);
}


char subMenuChoice(TextConsole& con, std::string_view digits) {
  for (;;) {
    Key k = con.waitKey();
    if (inKeySet(k, digits)) return k[0];
  }
}

}  // namespace frame
