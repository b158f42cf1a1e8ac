#include "frame/line_editor.h"

#include <algorithm>
#include <cstdint>

#include "frame/cp437.h"

namespace frame {
namespace {

// Screen cells counted from 0 at row 1, column 1, row by row: a line that reaches
// column 80 simply goes on in the next cell. Rows 1 to 24 are the program's; a cell
// past them would need a scroll, which the editor never makes.
constexpr int Cols = ScreenModel::Cols;
constexpr int ProgramCells = 24 * Cols;
constexpr int LastRow = 24;
constexpr int RetryPromptLastRow = 23;

int cellOf(int row, int col) { return (row - 1) * Cols + (col - 1); }
int rowOfCell(int cell) { return cell / Cols + 1; }
int colOfCell(int cell) { return cell % Cols + 1; }

void putChar(ScreenModel& s, int cell, std::uint8_t ch) {
  if (cell < 0 || cell >= ProgramCells) return;
  s.setCursorPosition(rowOfCell(cell), colOfCell(cell));
  s.writeChar(ch);
}

// Writes the text from the cell on, cut off at the end of row 24; returns the cell
// behind it as if nothing had been cut.
int putText(ScreenModel& s, int cell, std::string_view cp437) {
  for (char c : cp437) putChar(s, cell++, static_cast<std::uint8_t>(c));
  return cell;
}

void placeCursor(ScreenModel& s, int cell) {
  if (cell >= ProgramCells) s.setCursorPosition(LastRow, Cols);
  else s.setCursorPosition(rowOfCell(cell), colOfCell(cell));
}

// The program's cursor comes back however the line ends.
class CursorKeeper {
 public:
  explicit CursorKeeper(ScreenModel& s)
      : s_(s), visible_(s.cursorVisible()), first_(s.cursorFirstLine()), last_(s.cursorLastLine()) {}
  ~CursorKeeper() {
    s_.setCursorVisible(visible_);
    s_.setCursorShape(first_, last_);
  }
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;

 private:
  ScreenModel& s_;
  bool visible_;
  int first_, last_;
};

bool isBlank(char c) { return c == ' '; }

[[noreturn]] void breakProgram(TextConsole& con, int cursorCell) {
  // Written like the runtime's own last words: teletype output at the cursor.
  placeCursor(ConsoleInternals::screen(con), cursorCell);
  con.writeText("*Break*");
  con.lineEnd();
  con.writeText("Beliebige Taste zum Fortsetzen drücken");
  con.pause(500);
  con.discardTypeAhead();
  con.waitKey();
  con.endProgram();
}

class LineEditor {
 public:
  LineEditor(TextConsole& con, int startCell)
      : con_(con), s_(ConsoleInternals::screen(con)), start_(startCell),
        capacity_(std::clamp(ProgramCells - startCell, 0, MaxInputLine)) {}

  // Edits until Enter; returns the line.
  std::string run() {
    for (;;) {
      s_.setCursorVisible(true);
      if (insert_) s_.setCursorShape(InsertCursorFirst, InsertCursorLast);
      else s_.setCursorShape(EditCursorFirst, EditCursorLast);
      placeCursor(s_, start_ + static_cast<int>(cur_));
      Key k = con_.waitKey();
      if (k.size() == 1) {
        if (!onChar(static_cast<std::uint8_t>(k[0]))) break;
      } else if (isExtended(k)) {
        onExtended(scanCodeOf(k));
      } else {
        con_.beep();
      }
      show();
    }
    cur_ = line_.size();
    placeCursor(s_, start_ + static_cast<int>(cur_));
    return line_;
  }

 private:
  // false when the line ends
  bool onChar(std::uint8_t c) {
    switch (c) {
      case EnterChar: return false;
      case CtrlEnterChar: return true;
      case CtrlCChar: breakProgram(con_, start_ + static_cast<int>(cur_));
      case EscChar:
        insert_ = false;
        line_.clear();
        cur_ = 0;
        return true;
      case BackspaceChar:
        if (cur_ > 0) line_.erase(--cur_, 1);
        else if (!line_.empty()) line_.erase(0, 1);
        return true;
      case TabChar: {
        std::size_t n = 8 - cur_ % 8;
        for (std::size_t i = 0; i < n; ++i)
          if (!insertAtCursor(' ')) break;
        return true;
      }
      default:
        if (c < 32) {
          con_.beep();
          return true;
        }
        if (!insert_ && cur_ < line_.size()) line_[cur_++] = static_cast<char>(c);
        else insertAtCursor(static_cast<char>(c));
        return true;
    }
  }

  void onExtended(int scanCode) {
    switch (scanCode) {
      case 0:  // Ctrl+Break
        breakProgram(con_, start_ + static_cast<int>(cur_));
      case scan::Left:
        insert_ = false;
        if (cur_ > 0) --cur_;
        return;
      case scan::Right:
        insert_ = false;
        if (cur_ < line_.size()) ++cur_;
        return;
      case scan::Home:
        insert_ = false;
        cur_ = 0;
        return;
      case scan::End:
        insert_ = false;
        cur_ = line_.size();
        return;
      case scan::CtrlLeft:
        insert_ = false;
        while (cur_ > 0 && isBlank(line_[cur_ - 1])) --cur_;
        while (cur_ > 0 && !isBlank(line_[cur_ - 1])) --cur_;
        return;
      case scan::CtrlRight:
        insert_ = false;
        while (cur_ < line_.size() && !isBlank(line_[cur_])) ++cur_;
        while (cur_ < line_.size() && isBlank(line_[cur_])) ++cur_;
        return;
      case scan::CtrlEnd:
        insert_ = false;
        line_.erase(cur_);
        return;
      case scan::Del:
        if (cur_ < line_.size()) line_.erase(cur_, 1);
        return;
      case scan::Ins:
        insert_ = !insert_;
        return;
      default:
        if (scanCode >= scan::F1 && scanCode <= scan::F10) return;
        con_.beep();
    }
  }

  // A character more: refused with a Beep when the line is full, or when it would
  // run past row 24.
  bool insertAtCursor(char c) {
    if (static_cast<int>(line_.size()) >= capacity_) {
      con_.beep();
      return false;
    }
    line_.insert(cur_++, 1, c);
    return true;
  }

  // The cells the line covers, and blanks where it covered more before.
  void show() {
    std::size_t n = std::max(line_.size(), shown_);
    for (std::size_t i = 0; i < n; ++i) {
      auto c = static_cast<std::uint8_t>(i < line_.size() ? line_[i] : ' ');
      putChar(s_, start_ + static_cast<int>(i), c);
    }
    shown_ = line_.size();
  }

  TextConsole& con_;
  ScreenModel& s_;
  const int start_;
  const int capacity_;
  std::string line_;
  std::size_t cur_ = 0;
  std::size_t shown_ = 0;
  bool insert_ = false;
};

}  // namespace

std::optional<std::string> lineItem(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  if (i < line.size() && line[i] == '"') {
    std::size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos) return std::string(line.substr(i + 1));
    for (std::size_t j = close + 1; j < line.size(); ++j)
      if (!isBlank(line[j])) return std::nullopt;
    return std::string(line.substr(i + 1, close - i - 1));
  }
  if (line.find(',', i) != std::string_view::npos) return std::nullopt;
  std::size_t end = line.size();
  while (end > i && isBlank(line[end - 1])) --end;
  return std::string(line.substr(i, end - i));
}

EnteredLine enterLine(TextConsole& con, std::string_view promptUtf8) {
  ScreenModel& s = ConsoleInternals::screen(con);
  CursorKeeper keeper(s);
  const std::string prompt = toCp437(promptUtf8);

  int firstRow = std::min(s.row(), LastRow);
  int start = cellOf(s.row(), s.writeColumn());
  for (;;) {
    int lineStart = putText(s, start, prompt);
    if (lineStart < ProgramCells) s.blankEntryStartingAt(rowOfCell(lineStart), colOfCell(lineStart));
    LineEditor editor(con, lineStart);
    std::string line = editor.run();
    int end = lineStart + static_cast<int>(line.size());
    if (lineStart < ProgramCells)
      s.markEntry(rowOfCell(lineStart), colOfCell(lineStart), static_cast<int>(line.size()));
    // The row of the last character written, where the line end goes from.
    int lastRow = end > start ? rowOfCell(std::min(end, ProgramCells) - 1) : firstRow;

    if (std::optional<std::string> item = lineItem(line)) {
      // On row 24 the line end would scroll; the write position goes where it would
      // have landed.
      s.setCursorPosition(std::min(lastRow + 1, LastRow), 1);
      return {*item, lastRow};
    }

    // Two rows below the line, but never lower than row 23: a scroll would leave the
    // results of a low field beside the wrong labels.
    int promptRow = std::min(lastRow + 2, RetryPromptLastRow);
    int retryRow = promptRow + 1;
    // Only when pulled up does the retry row hold the refused line; blank it there as
    // the scroll would have.
    for (int cell = lineStart; cell < end && cell < ProgramCells; ++cell)
      if (rowOfCell(cell) == retryRow) putChar(s, cell, ' ');
    putText(s, cellOf(promptRow, 1), toCp437("Korrigieren Sie die Eingabe"));
    start = cellOf(retryRow, 1);
    firstRow = retryRow;
    s.setCursorPosition(retryRow, 1);
  }
}

std::string readInputLine(TextConsole& con, std::string_view promptUtf8) {
  return enterLine(con, promptUtf8).item;
}

}  // namespace frame
