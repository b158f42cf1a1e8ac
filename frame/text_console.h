#pragma once
// The console operations the programs are written in: positioned writes in the
// current colours, the cursor, key waits, the bell, starting another program and
// ending. Texts are UTF-8 in the source and land on the screen as code page 437.
#include <string>
#include <string_view>

#include "frame/keys.h"
#include "frame/screen_model.h"
#include "frame/terminal.h"

namespace frame {

class TextConsole {
 public:
  explicit TextConsole(Terminal& terminal) : terminal_(terminal) {}

  const ScreenModel& screen() const { return screen_; }

  void clearScreen() { screen_.clearScreen(); }
  void setCursorPosition(int row, int col) { screen_.setCursorPosition(row, col); }
  void showCursor(int first, int last) {
    screen_.setCursorVisible(true);
    screen_.setCursorShape(first, last);
  }
  void hideCursor() { screen_.setCursorVisible(false); }
  void hideCursor(int first, int last) {
    screen_.setCursorVisible(false);
    screen_.setCursorShape(first, last);
  }
  void setColors(ColorPair c) { screen_.setColors(c); }
  ColorPair colors() const { return screen_.colors(); }

  // UTF-8 text.
  void writeText(std::string_view utf8);
  void writeLine(std::string_view utf8);
  // Code page 437 bytes (CharString, EnterSymbol and the like).
  void writeCodes(std::string_view cp437) { screen_.writeCp437(cp437); }
  // A value (cp437) written where an entry was typed blanks the rest of that entry,
  // so the row never reads as another number.
  void writeValue(std::string_view cp437) { screen_.writeOverEntries(cp437); }
  void lineEnd() { screen_.lineEnd(); }
  void tabTo(int col) { screen_.tabTo(col); }
  // SetCursorPosition then WriteText, the most common pair.
  void writeAt(int row, int col, std::string_view utf8) {
    setCursorPosition(row, col);
    writeText(utf8);
  }

  void beep() { terminal_.beep(); }
  // The key line on row 25 is never shown here; kept for the programs' start-up order.
  void hideKeyLine() {}
  void setScreenMode(int) {}
  void setScreenWidth(int) {}

  // The one key wait (PollKey until a key comes, WaitKey): blocks until a key comes.
  Key waitKey() { return terminal_.readKey(screen_); }
  void discardTypeAhead() { terminal_.discardTypeAhead(); }
  void pause(int milliseconds) { terminal_.pause(screen_, milliseconds); }

  // Starts a program of the suite in place of this one; raises its RuntimeError on failure.
  void chainProgram(std::string_view target) { terminal_.chainProgram(screen_, target); }
  [[noreturn]] void endProgram() { throw ProgramEnd{0}; }

 private:
  friend struct ConsoleInternals;
  Terminal& terminal_;
  ScreenModel screen_;
};

// The screen model itself, for the frame's line editor and the tests that set cells
// up; the programs write only through the console's operations.
struct ConsoleInternals {
  static ScreenModel& screen(TextConsole& con) { return con.screen_; }
};

}  // namespace frame
