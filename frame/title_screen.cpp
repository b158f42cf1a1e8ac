/*
 * Prepares the console and draws the opening screen of a program. startUpSequence has to run
 * first: it clears the screen and sets the bright colour, while titleScreen neither clears nor
 * sets colours and writes in those in force. titleBanner turns a word into seven UTF-8 strings,
 * one for each glyph row, and writes them one below the other. titleScreen returns as soon as one
 * key has come.
 */
#include "frame/title_screen.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace frame {
namespace {

constexpr int GlyphRows = 7;
using Glyph = std::array<std::string_view, GlyphRows>;

// '#' is a full block. Every row of a glyph has the glyph's width.
constexpr Glyph glyphF = {"#######", "##     ", "##     ", "#####  ", "##     ", "##     ", "##     "};
constexpr Glyph glyphO = {" ##### ", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", " ##### "};
constexpr Glyph glyphL = {"##     ", "##     ", "##     ", "##     ", "##     ", "##     ", "#######"};
constexpr Glyph glyphV = {"##   ##", "##   ##", "##   ##", "##   ##", " ## ## ", "  ###  ", "   #   "};
constexpr Glyph glyphA = {"  ###  ", " ## ## ", "##   ##", "##   ##", "#######", "##   ##", "##   ##"};
constexpr Glyph glyphR = {"###### ", "##   ##", "##   ##", "###### ", "## ##  ", "##  ## ", "##   ##"};
// Four columns wide where the other glyphs have seven, so FOLVARIN takes 7 * 7 + 4 columns and 7
// blanks between letters, 60 in all.
constexpr Glyph glyphI = {"####", " ## ", " ## ", " ## ", " ## ", " ## ", "####"};
constexpr Glyph glyphN = {"##   ##", "###  ##", "#### ##", "## ####", "##  ###", "##   ##", "##   ##"};
constexpr Glyph glyphQ = {" ##### ", "##   ##", "##   ##", "##   ##", "## # ##", "##  ## ", " ### ##"};
constexpr Glyph glyphU = {"##   ##", "##   ##", "##   ##", "##   ##", "##   ##", "##   ##", " ##### "};
constexpr Glyph glyphB = {"###### ", "##   ##", "##   ##", "###### ", "##   ##", "##   ##", "###### "};
constexpr Glyph glyphE = {"#######", "##     ", "##     ", "#####  ", "##     ", "##     ", "#######"};

const Glyph& glyphFor(char letter) {
  switch (letter) {
    case 'F': return glyphF;
    case 'O': return glyphO;
    case 'L': return glyphL;
    case 'V': return glyphV;
    case 'A': return glyphA;
    case 'R': return glyphR;
    case 'I': return glyphI;
    case 'N': return glyphN;
    case 'Q': return glyphQ;
    case 'U': return glyphU;
    case 'B': return glyphB;
    case 'E': return glyphE;
  }
  // Lower-case letters and the blank have no glyph either and end here.
  throw std::logic_error(std::string("the title's block letters have no ") + letter);
}

// One banner row as UTF-8: the word's glyph rows with a blank column between letters.
std::string bannerRow(std::string_view word, int r) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (i > 0) out += ' ';
    for (char c : glyphFor(word[i])[r]) out += c == '#' ? "█" : " ";
  }
  return out;
}

}  // namespace

// A row's string is complete before writeAt is called, so a word with a missing glyph throws while
// row 0 is built and leaves the screen as it was.
void titleBanner(TextConsole& con, std::string_view word, int firstRow, int col) {
  for (int r = 0; r < GlyphRows; ++r) con.writeAt(firstRow + r, col, bannerRow(word, r));
}

void startUpSequence(TextConsole& con, const std::function<void()>& installGeneralHandler) {
  con.clearScreen();
  con.hideKeyLine();
  // Calling an empty std::function would throw, so it is tested first.
  if (installGeneralHandler) installGeneralHandler();
  con.setScreenMode(0);
  con.setScreenWidth(80);
  con.setColors(BrightText);
  con.showCursor(5, 10);
}

void titleScreen(TextConsole& con, std::string_view partNumber) {
  for (int col = 2; col <= 80; ++col) {
    con.writeAt(1, col, "═");
    con.writeAt(23, col, "═");
  }
  for (int row = 1; row <= 23; ++row) {
    con.writeAt(row, 1, "║");
    con.writeAt(row, 80, "║");
  }
  // The corners come last because the loops above leave a side piece in all four corner cells.
  con.writeAt(1, 1, "╔");
  con.writeAt(1, 80, "╗");
  con.writeAt(23, 1, "╚");
  con.writeAt(23, 80, "╝");

  // The start columns 5 and 10 let both words end in column 64: 5 + 60 - 1 and 10 + 55 - 1.
  titleBanner(con, "FOLVARIN", 3, 5);
  titleBanner(con, "QUORBEL", 11, 10);

  con.writeAt(19, 34, "Version  1.5 ");
  con.writeAt(21, 37, partNumber);
  con.writeAt(24, 48, "irgendeine Taste drücken ...");
  con.hideCursor();
  con.waitKey();
}

}  // namespace frame
