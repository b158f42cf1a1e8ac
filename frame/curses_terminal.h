#pragma once
// The real terminal, on ncursesw: the screen model drawn cell by cell with its
// colours and code page 437 glyphs, keys read as bytes from the tty and decoded
// here, every wait blocking in poll() on the tty and the signal pipe.
#include <array>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>

#include "frame/screen_model.h"
#include "frame/terminal.h"

namespace frame {

// Thrown out of a wait when a signal asks the program to end; the entry point
// restores the terminal and then ends the process by that same signal.
struct TerminationSignal {
  int signo;
};

class CursesTerminal : public Terminal {
 public:
  // Takes over the terminal on stdin and stdout. signalFd is the read end of a
  // non-blocking pipe into which the signal handlers write each signal's number;
  // programDir is where chained programs are looked for.
  CursesTerminal(int signalFd, std::string programDir);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  Key readKey(const ScreenModel& screen) override;
  void discardTypeAhead() override;
  void beep() override;
  void pause(const ScreenModel& screen, int milliseconds) override;
  void chainProgram(const ScreenModel& screen, std::string_view target) override;

  // Brings the terminal up to date with the model.
  void show(const ScreenModel& screen);
  // Leaves the terminal as it was found, or as the first program of a chain
  // found it. Safe to call more than once.
  void restore();
  // The signal mask that the first program of a chain was given, when a chain
  // handed the terminal over to this one; null otherwise.
  const sigset_t* handedOverMask() const;

  // While true, a signal is taken up by the wait in progress or about to start.
  static bool inWait();
  // For a signal handler that cannot wait for the program: puts the tty modes back
  // and leaves the full-screen mode with async-signal-safe calls only.
  static void emergencyRestore();

 private:
  struct WaitScope;

  void suspend();
  void resume();
  void refreshScreen();
  static void stopAsByDefault();
  void checkSize();
  void showNotice();
  void takeSignals(const ScreenModel& screen);
  std::string collectSignals();
  void endIfSignalled();
  Key nextKey(const ScreenModel& screen);
  bool readInput(int timeoutMs);
  // Writes cells of one row from column first on, in one go: cell by cell took a
  // good part of a first screen's time. Curses moves no cursor for a run, so the
  // bottom right cell is written like any other.
  void drawRun(int row, int first, const Cell* cells, int length);
  void applyCursor(const ScreenModel& screen);

  int signalFd_;
  std::string programDir_;
  bool active_ = false;
  bool tooSmall_ = false;
  std::optional<sigset_t> handedOverMask_;
  // Signals read from the pipe at the end of a wait, for the next one.
  std::string setAside_;

  // What the curses window holds, so only changed cells are written.
  std::array<Cell, ScreenModel::Rows * ScreenModel::Cols> drawn_{};
  bool drawnValid_ = false;

  // Bytes read from the tty and not yet made into keys.
  std::string pending_;
  bool pendingFinal_ = false;
  bool loneEscRead_ = false;

  enum class ColorMode { None, Eight, Sixteen } colorMode_ = ColorMode::None;
  // The colour pairs set up so far.
  std::array<bool, 129> pairReady_{};
};

}  // namespace frame
