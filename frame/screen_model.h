#pragma once
// The 80 x 25 text screen as a grid of cells, with the write position, the
// current colours and the cursor. Nothing here knows how it is shown.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;   // 0..15
  std::uint8_t bg = 0;   // 0..7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

struct ColorPair {
  int fg;  // 0..31, 16..31 blinking
  int bg;  // 0..7
};
inline constexpr ColorPair NormalText{7, 0};
inline constexpr ColorPair BrightText{15, 0};
inline constexpr ColorPair ReverseText{0, 7};
inline constexpr ColorPair MagentaText{13, 0};
inline constexpr ColorPair BlinkingText{31, 0};

class ScreenModel {
 public:
  static constexpr int Rows = 25;
  static constexpr int Cols = 80;

  ScreenModel();

  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  Cell& at(int row, int col) { return cells_[index(row, col)]; }

  // Rows 1 to 24 become blanks in the current background; write position 1,1.
  void clearScreen();
  void setCursorPosition(int row, int col);
  void setColors(ColorPair c);
  ColorPair colors() const { return colors_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  void setCursorShape(int first, int last) {
    cursorFirst_ = first;
    cursorLast_ = last;
  }

  // Writes code page 437 bytes at the write position with the deferred wrap.
  void writeCp437(std::string_view text);
  void writeChar(std::uint8_t ch);
  // Moves to column 1 of the next row; on row 24 (or lower) rows 1..24 scroll up.
  void lineEnd();
  void tabTo(int col);

  int row() const { return row_; }
  // The write position's column; 81 while it lies past the end of the row.
  int writeColumn() const { return col_; }
  // The column where the visible cursor stands (never past 80).
  int cursorColumn() const { return col_ > Cols ? Cols : col_; }
  bool cursorVisible() const { return cursorVisible_; }
  int cursorFirstLine() const { return cursorFirst_; }
  int cursorLastLine() const { return cursorLast_; }

  // The characters of one row as code page 437 bytes, or as UTF-8.
  std::string rowCp437(int row) const;
  std::string rowText(int row) const;
  // One letter per cell for its colours, for tests and dumps: N normal 7/0,
  // B bright 15/0, R reverse 0/7, M magenta 13/0, K blinking bright 15/0,
  // other foregrounds on black as hex digits 0-f, '?' for anything else.
  std::string colorRow(int row) const;
  // count cells of a row from col, as UTF-8 text (cells past column 80 are left out).
  std::string textAt(int row, int col, int count) const;
  // The whole screen as 25 lines of UTF-8 text.
  std::string dump() const;

  // Typed entries: the line editor marks the cells of a line it took, and any later
  // write into a cell takes that cell's mark away, so a mark always means the
  // character typed there still stands. A blanked entry's cells keep their colours.
  void markEntry(int row, int col, int length);
  // The entry that begins at the cell (not one that runs through it) is blanked.
  void blankEntryStartingAt(int row, int col);
  // writeCp437 for a value: an entry it covers in part is blanked in the cells it
  // leaves, so the row never reads as another number.
  void writeOverEntries(std::string_view cp437);

 private:
  static int index(int row, int col) { return (row - 1) * Cols + (col - 1); }
  void scrollUp();
  void blankEntry(int entry);
  std::array<Cell, Rows * Cols> cells_{};
  std::array<int, Rows * Cols> entries_{};  // 0: no entry
  int lastEntry_ = 0;
  ColorPair colors_ = NormalText;
  int row_ = 1;
  int col_ = 1;
  bool cursorVisible_ = true;
  int cursorFirst_ = 6;
  int cursorLast_ = 7;
};

}  // namespace frame
