#pragma once
// ReadInputLine: the console's line editor for typed numbers and letters.
#include <optional>
#include <string>
#include <string_view>

#include "frame/text_console.h"

namespace frame {

inline constexpr int MaxInputLine = 255;

// Cursor shapes while a line is edited: the console's own, and the taller one
// that shows insert mode.
inline constexpr int EditCursorFirst = 6, EditCursorLast = 7;
inline constexpr int InsertCursorFirst = 0, InsertCursorLast = 7;

// Writes the prompt (UTF-8) at the write position, edits one line behind it and
// returns its item as code page 437 bytes. An entry typed earlier at the same place
// is blanked first, so a field asked again shows only what is typed now. A line
// that holds more than one item (a decimal comma, text behind a closing quote) is
// answered with "Korrigieren Sie die Eingabe" and typed again lower down; the
// screen never scrolls for it.
// Afterwards the write position is at column 1 of the row below the line (row 24
// when the line ended on row 24). Ctrl+C ends the program.
std::string readInputLine(TextConsole& con, std::string_view promptUtf8 = {});

// The same, for a screen that goes on from where the line was typed.
struct EnteredLine {
  std::string item;
  int lastRow;  // the row of the line's last character, where its line end starts
};
EnteredLine enterLine(TextConsole& con, std::string_view promptUtf8 = {});

// The item of a line (cp437): the one value it holds, or nothing when the line
// holds more (a comma outside quotes, or text behind a closing quote).
std::optional<std::string> lineItem(std::string_view line);

}  // namespace frame
