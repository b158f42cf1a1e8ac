// The line editor and the QuantityField read under any keys at any place: no crash,
// no hang, no line longer than 255 characters, the program's cursor put back, and
// nothing above the field moves (the screen never scrolls).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "frame/line_editor.h"
#include "frame/quantity_field.h"
#include "frame/test_support/scripted_terminal.h"

namespace {

using namespace frame;

// Keys the editor knows, and a few it must refuse; 0 is Ctrl+Break.
constexpr int kScans[] = {scan::Left, scan::Right, scan::Home, scan::End, scan::Ins, scan::Del,
                          scan::CtrlLeft, scan::CtrlRight, scan::CtrlEnd, scan::Up, scan::Down,
                          scan::PgUp, scan::PgDn, scan::CtrlHome, scan::F1, 0};
constexpr std::uint8_t kExtendedFirst = 0xF0;  // 0xF0.. pick a scan from the table
constexpr std::uint8_t kRawExtended = 0xFF;    // the next byte is the scan code

void check(bool ok, const char* what) {
  if (!ok) {
    __builtin_printf("property broken: %s\n", what);
    std::abort();
  }
}

// Every row gets its own marker, so that a row moved by a scroll shows.
std::uint8_t marker(int row, int col) { return static_cast<std::uint8_t>('A' + (row * 7 + col) % 26); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int mode = data[0] % 4;
  const int row = 1 + data[1] % 24;
  const int col = 1 + data[2] % 80;
  const int promptLength = data[3] % 90;

  ScriptedTerminal term;
  for (std::size_t i = 4; i < size; ++i) {
    std::uint8_t b = data[i];
    if (b == kRawExtended && i + 1 < size) term.key(extendedKey(data[++i]));
    else if (b >= kExtendedFirst && b - kExtendedFirst < static_cast<int>(std::size(kScans)))
      term.key(extendedKey(kScans[b - kExtendedFirst]));
    else term.key(Key(1, static_cast<char>(b)));
  }
  term.key(Key(1, EnterChar));

  TextConsole con{term};
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) frame::ConsoleInternals::screen(con).at(r, c).ch = marker(r, c);
  con.hideCursor(5, 10);
  con.setColors(BrightText);

  std::string prompt;
  if (mode == 1) {
    prompt = "Ω";
    prompt.append(static_cast<std::size_t>(promptLength), 'x');
  }

  bool ended = false;
  try {
    if (mode <= 1) {
      con.setCursorPosition(row, col);
      std::string item = readInputLine(con, prompt);
      check(item.size() <= MaxInputLine, "item longer than a line");
      check(con.screen().writeColumn() == 1, "write position not at column 1 after the line");
    } else if (mode == 2) {
      Single s;
      readField(con, s, row, col, [](Real v) { return v > Real(1000) || v < Real(0); });
      check(s.value() >= 0 && s.value() <= 1000, "value breaking its bound was kept");
    } else {
      Double d;
      readField(con, d, row, col);
    }
  } catch (const ScriptExhausted&) {
  } catch (const ProgramEnd&) {
    ended = true;  // Ctrl+C: the runtime's break message may scroll, as the program ends
  }

  check(!con.screen().cursorVisible() && con.screen().cursorFirstLine() == 5 &&
            con.screen().cursorLastLine() == 10,
        "cursor not put back");
  if (!ended) {
    // Rows above the field stay (a RetryPrompt may stand on row 23 for a field on row 24),
    // and so do the cells left of the field on its own row.
    int top = row < 23 ? row : 23;
    for (int r = 1; r < top; ++r)
      for (int c = 1; c <= 80; ++c) check(con.screen().at(r, c).ch == marker(r, c), "row above the field moved");
    if (row < 23)
      for (int c = 1; c < col; ++c) check(con.screen().at(row, c).ch == marker(row, c), "cell left of the field");
  }
  return 0;
}
