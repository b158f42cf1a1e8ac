#include "frame/curses_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#define NCURSES_NOMACROS
#include <curses.h>

#include "frame/chain_target.h"
#include "frame/cp437.h"
#include "frame/curses_whole_updates.h"
#include "frame/key_decoder.h"
#include "frame/runtime_error.h"
#include "frame/terminal_seam.h"

namespace frame {
namespace {

constexpr int TtyFd = STDIN_FILENO;
constexpr int OutFd = STDOUT_FILENO;
// How long the rest of an escape sequence may take to arrive before a lone ESC
// counts as the Esc key.
constexpr int EscWaitMs = 30;
// The cursor's first to last scan line spanning this many lines or more is the tall one.
constexpr int TallCursorLines = 4;

// What a signal handler needs to give the terminal back without help.
termios gSavedTty{};
volatile std::sig_atomic_t gTtySaved = 0;
volatile std::sig_atomic_t gActive = 0;
volatile std::sig_atomic_t gWaiting = 0;
// Whether the key reports asked for on the alternate screen are in force.
volatile std::sig_atomic_t gKeysPushed = 0;
char gResetSeq[512];
volatile std::sig_atomic_t gResetLen = 0;
SCREEN* gScreen = nullptr;

void writeAll(int fd, const char* data, std::size_t len) {
  while (len > 0) {
    ssize_t n = ::write(fd, data, len);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    len -= static_cast<std::size_t>(n);
  }
}

const char* capability(const char* name) {
  char* s = tigetstr(name);
  return (s == nullptr || s == reinterpret_cast<char*>(-1)) ? nullptr : s;
}

// Asks terminals that can tell Ctrl+Enter from Enter to report it: xterm's
// modifyOtherKeys, and the key reports of kitty and the terminals that follow it.
// Others ignore the request; the Linux console would not, so it is not asked.
// Those terminals keep the report flags per screen, as a stack: pushed once on
// the alternate screen after entering it, popped there before leaving it.
constexpr char ReportKeysOn[] = "\x1b[>4;1m\x1b[>1u";
constexpr char ReportKeysOff[] = "\x1b[<u\x1b[>4m";
bool gReportKeys = false;

void pushKeyReports() {
  if (!gReportKeys || gKeysPushed) return;
  gKeysPushed = 1;  // before the write: a handler then pops once too often, never too rarely
  writeAll(OutFd, ReportKeysOn, sizeof ReportKeysOn - 1);
}

void popKeyReports() {
  if (!gKeysPushed) return;
  writeAll(OutFd, ReportKeysOff, sizeof ReportKeysOff - 1);
  gKeysPushed = 0;
}

// The sequences that leave full-screen mode, ready for a signal handler.
void prepareResetSequence() {
  std::string seq;
  for (const char* name : {"sgr0", "cnorm", "rmcup"})
    if (const char* s = capability(name)) seq += s;
  if (seq.size() >= sizeof gResetSeq) seq.clear();
  std::memcpy(gResetSeq, seq.data(), seq.size());
  gResetLen = static_cast<std::sig_atomic_t>(seq.size());
}

// PC colour numbers (blue 1, red 4) to curses ones (red 1, blue 4).
constexpr short cursesColor(int pc) {
  constexpr short map[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return map[pc & 7];
}

// In eight colours pair 0 must be one of the 64 combinations: white on black,
// which assume_default_colors makes it.
short pairEight(int fg, int bg) { return static_cast<short>((cursesColor(bg) * 8 + cursesColor(fg)) ^ 7); }
short pairSixteen(int fg, int bg) { return static_cast<short>(1 + fg * 8 + bg); }

bool readWindowSize(int& rows, int& cols) {
  winsize ws{};
  if (ioctl(OutFd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  rows = ws.ws_row;
  cols = ws.ws_col;
  return true;
}

long long nowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A chain hands the terminal on as it is, in the program's own modes: what the
// next program needs to give it back in the end, and the keys already read and
// not yet taken, travel in this variable: the tty modes found by the first
// program of the chain, whether the key reports are on, the signal mask the
// first program was given, the pending bytes.
constexpr char HandoverVariable[] = "KAPI_TERMINAL_HANDOVER";

std::string toHex(const void* data, std::size_t len) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < len; ++i) {
    auto b = static_cast<const unsigned char*>(data)[i];
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

bool fromHex(std::string_view hex, std::string& out) {
  auto nibble = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

struct Handover {
  termios tty{};
  bool reportKeys = false;
  std::string pending;
  sigset_t mask{};
};

std::string encodeHandover(const Handover& h) {
  return toHex(&h.tty, sizeof h.tty) + ":" + (h.reportKeys ? "1" : "0") + ":" + toHex(&h.mask, sizeof h.mask) +
         ":" + toHex(h.pending.data(), h.pending.size());
}

// Takes the variable out of the environment; a handover counts only while the
// tty is still in the modes a program of the suite leaves it in for the next.
std::optional<Handover> takeHandover(const termios& now) {
  const char* value = std::getenv(HandoverVariable);
  if (value == nullptr) return std::nullopt;
  std::string text = value;
  unsetenv(HandoverVariable);
  if ((now.c_lflag & (ICANON | ECHO | ISIG)) != 0) return std::nullopt;
  auto first = text.find(':');
  auto second = first == std::string::npos ? first : text.find(':', first + 1);
  auto third = second == std::string::npos ? second : text.find(':', second + 1);
  if (third == std::string::npos) return std::nullopt;
  Handover h;
  std::string tty, mask;
  std::string_view all(text);
  if (!fromHex(all.substr(0, first), tty) || tty.size() != sizeof h.tty) return std::nullopt;
  std::memcpy(&h.tty, tty.data(), sizeof h.tty);
  h.reportKeys = all.substr(first + 1, second - first - 1) == "1";
  if (!fromHex(all.substr(second + 1, third - second - 1), mask) || mask.size() != sizeof h.mask)
    return std::nullopt;
  std::memcpy(&h.mask, mask.data(), sizeof h.mask);
  if (!fromHex(all.substr(third + 1), h.pending)) return std::nullopt;
  return h;
}

// Besides the three that a wait takes up, the handlers queue only signals that end the program.
bool endsProgram(int signo) { return signo != SIGWINCH && signo != SIGTSTP && signo != SIGCONT; }

}  // namespace

// Marks the time in which a signal is taken up by a wait instead of ending at once.
struct CursesTerminal::WaitScope {
  WaitScope() { gWaiting = 1; }
  ~WaitScope() { gWaiting = 0; }
};

bool CursesTerminal::inWait() { return gWaiting != 0; }

void CursesTerminal::emergencyRestore() {
  if (!gActive) return;
  gActive = 0;
  popKeyReports();
  writeAll(OutFd, gResetSeq, static_cast<std::size_t>(gResetLen));
  tcdrain(OutFd);
  if (gTtySaved) tcsetattr(TtyFd, TCSANOW, &gSavedTty);
}

CursesTerminal::CursesTerminal(int signalFd, std::string programDir)
    : signalFd_(signalFd), programDir_(std::move(programDir)) {
  termios now{};
  if (tcgetattr(TtyFd, &now) != 0) throw std::runtime_error("Die Eingabe ist kein Terminal.");
  std::optional<Handover> handover = takeHandover(now);
  gSavedTty = handover ? handover->tty : now;
  gTtySaved = 1;
  gScreen = newterm(nullptr, stdout, stdin);
  // Without cursor addressing (a dumb terminal) no screen can be drawn at all.
  if (gScreen != nullptr && capability("cup") == nullptr) {
    delscreen(gScreen);
    gScreen = nullptr;
  }
  if (gScreen == nullptr) {
    tcsetattr(TtyFd, TCSANOW, &gSavedTty);  // a chain may have handed it over in its own modes
    throw std::runtime_error("Das Terminal lässt sich nicht als Bildschirm nutzen.");
  }
  active_ = true;
  gActive = 1;
  terminalSeam(SeamPoint::SetUp);
  raw();
  noecho();
  nonl();
  typeahead(-1);  // no looking at the tty in the middle of an update: the keys are read here
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);

  // Every byte as it comes: Ctrl+C, Ctrl+S, Ctrl+Z and CR are keys, not tty actions.
  termios t{};
  tcgetattr(TtyFd, &t);
  t.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP | BRKINT | INPCK | PARMRK);
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  // No key stands for a signal either: a chained program's curses switches the
  // signals on for a moment while it sets up, and the keys typed then stay keys.
  t.c_cc[VINTR] = t.c_cc[VQUIT] = t.c_cc[VSUSP] = _POSIX_VDISABLE;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(TtyFd, TCSANOW, &t);
  def_prog_mode();
  // Curses would give back the modes it found on its own, before its last output
  // is out; suspend() does it instead, after that output.
  def_shell_mode();

  // The pairs are set up as cells first need them (drawRun): all of them at the
  // start took longer than drawing a first screen.
  if (has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= 129) colorMode_ = ColorMode::Sixteen;
    else if (COLOR_PAIRS >= 64) colorMode_ = ColorMode::Eight;
    if (colorMode_ != ColorMode::None) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  }
  sendUpdatesWhole(OutFd);
  const char* term = std::getenv("TERM");
  gReportKeys = term != nullptr && std::strncmp(term, "linux", 5) != 0;
  prepareResetSequence();
  if (handover) {
    pending_ = handover->pending;
    handedOverMask_ = handover->mask;
    gKeysPushed = handover->reportKeys;
  }
  checkSize();
}

CursesTerminal::~CursesTerminal() { restore(); }

const sigset_t* CursesTerminal::handedOverMask() const {
  return handedOverMask_ ? &*handedOverMask_ : nullptr;
}

// Curses enters the alternate screen with its first output after a start or a
// resume; the key reports follow it there.
void CursesTerminal::refreshScreen() {
  wrefresh(stdscr);
  pushKeyReports();
}

void CursesTerminal::restore() {
  if (!active_) return;
  suspend();
  delscreen(gScreen);
  gScreen = nullptr;
  active_ = false;
}

// Gives the tty back as it was found, keeping the curses state for a resume.
void CursesTerminal::suspend() {
  if (!gActive) return;
  popKeyReports();
  endwin();
  std::fflush(stdout);
  // Every byte that leaves the full-screen mode is out before the modes in which
  // a Ctrl+C flushes what the terminal has not read yet.
  tcdrain(OutFd);
  tcsetattr(TtyFd, TCSADRAIN, &gSavedTty);
  gActive = 0;
  terminalSeam(SeamPoint::TtyGivenBack);
}

void CursesTerminal::resume() {
  reset_prog_mode();
  gActive = 1;
  checkSize();
}

void CursesTerminal::checkSize() {
  int rows = LINES, cols = COLS;
  if (readWindowSize(rows, cols) && (rows != LINES || cols != COLS)) resizeterm(rows, cols);
  bool small = LINES < ScreenModel::Rows || COLS < ScreenModel::Cols;
  // Whatever the terminal did with the old contents on a resize, draw all anew.
  werase(stdscr);
  clearok(curscr, TRUE);
  drawnValid_ = false;
  tooSmall_ = small;
  if (small) showNotice();
}

void CursesTerminal::showNotice() {
  static const wchar_t notice[] = L"Fenster zu klein: mindestens 80 × 25 Zeichen nötig";
  werase(stdscr);
  attrset(A_NORMAL);
  int len = static_cast<int>(sizeof notice / sizeof notice[0]) - 1;
  mvaddnwstr(0, 0, notice, len < COLS ? len : COLS);
  curs_set(0);
  refreshScreen();
}

void CursesTerminal::drawRun(int row, int first, const Cell* cells, int length) {
  std::array<cchar_t, ScreenModel::Cols> run;
  for (int i = 0; i < length; ++i) {
    const Cell& cell = cells[i];
    attr_t attrs = cell.blink ? A_BLINK : A_NORMAL;
    const int fg = cell.fg & 15, bg = cell.bg & 7;
    short pair = 0;
    switch (colorMode_) {
      case ColorMode::Sixteen:
        pair = pairSixteen(fg, bg);
        if (!pairReady_[pair]) init_pair(pair, static_cast<short>(cursesColor(fg) + (fg >= 8 ? 8 : 0)), cursesColor(bg));
        break;
      case ColorMode::Eight:
        pair = pairEight(fg & 7, bg);
        if (pair != 0 && !pairReady_[pair]) init_pair(pair, cursesColor(fg), cursesColor(bg));
        if (fg >= 8) attrs |= A_BOLD;
        break;
      case ColorMode::None:
        if (bg != 0) attrs |= A_REVERSE;
        if (fg >= 8) attrs |= A_BOLD;
        break;
    }
    pairReady_[pair] = true;
    wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
    run[static_cast<std::size_t>(i)] = cchar_t{};
    setcchar(&run[static_cast<std::size_t>(i)], glyph, attrs, pair, nullptr);
  }
  mvwadd_wchnstr(stdscr, row - 1, first - 1, run.data(), length);
}

void CursesTerminal::applyCursor(const ScreenModel& screen) {
  wmove(stdscr, screen.row() - 1, screen.cursorColumn() - 1);
  if (!screen.cursorVisible()) {
    curs_set(0);
    return;
  }
  // The tall cursor as the very visible one, where the terminal has a shape for it.
  bool tall = screen.cursorLastLine() - screen.cursorFirstLine() + 1 >= TallCursorLines;
  curs_set(tall ? 2 : 1);
}

void CursesTerminal::show(const ScreenModel& screen) {
  if (!active_) return;
  // Whatever became of the resize signals, the screen is drawn for the size the
  // window has now: in full once it is big enough again.
  int rows = LINES, cols = COLS;
  readWindowSize(rows, cols);
  bool small = rows < ScreenModel::Rows || cols < ScreenModel::Cols;
  if (rows != LINES || cols != COLS || small != tooSmall_) checkSize();
  if (tooSmall_) return;
  // Each run of changed cells of a row is drawn at once.
  auto takeChange = [&](int r, int c) {
    const Cell& cell = screen.at(r, c);
    Cell& was = drawn_[static_cast<std::size_t>((r - 1) * ScreenModel::Cols + (c - 1))];
    if (drawnValid_ && was == cell) return false;
    was = cell;
    return true;
  };
  for (int r = 1; r <= ScreenModel::Rows; ++r)
    for (int c = 1; c <= ScreenModel::Cols; ++c) {
      const int first = c;
      while (c <= ScreenModel::Cols && takeChange(r, c)) ++c;
      if (c > first) drawRun(r, first, &screen.at(r, first), c - first);
    }
  drawnValid_ = true;
  applyCursor(screen);
  refreshScreen();
}

// Handles what the signal handlers queued: a resize redraws, a stop hands the
// terminal over until the process goes on, an ending signal unwinds the program.
void CursesTerminal::takeSignals(const ScreenModel& screen) {
  bool resumed = false;
  for (;;) {
    bool resize = false, stop = false, cont = false;
    int ending = 0;
    for (unsigned char signo : collectSignals()) {
      switch (signo) {
        case SIGWINCH: resize = true; break;
        case SIGTSTP: stop = true; break;
        case SIGCONT: cont = true; break;
        default: ending = signo; break;
      }
    }
    if (ending != 0) throw TerminationSignal{ending};
    if (stop) {
      suspend();
      stopAsByDefault();
      resume();
      resumed = true;  // the SIGCONT that woke us needs no second redraw
      continue;
    }
    // Stopped from outside: the shell may have changed the tty meanwhile. A resize
    // after our own stop still needs its redraw.
    if (cont && !resumed) resume();
    else if (resize) checkSize();
    break;
  }
  show(screen);
}

// What the handlers queued, with what the end of the last wait put aside first.
std::string CursesTerminal::collectSignals() {
  std::string got = std::move(setAside_);
  setAside_.clear();
  char buf[64];
  for (;;) {
    ssize_t n = ::read(signalFd_, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  return got;
}

// A signal that came after the wait's last look lies in the pipe where no one
// would see it before a chain or a normal end: an ending one ends the program
// now, the others wait for the next wait.
void CursesTerminal::endIfSignalled() {
  // Outside the wait the handlers end the program on their own: nothing more comes.
  setAside_ = collectSignals();
  for (unsigned char signo : setAside_)
    if (endsProgram(signo)) throw TerminationSignal{signo};
}

// Stops the way a program without a handler would: where no one could continue
// the process (its group has no job-control shell above it), the kernel drops
// the stop instead of stopping it for good.
void CursesTerminal::stopAsByDefault() {
  struct sigaction byDefault {}, handler {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &handler);
  ::raise(SIGTSTP);
  sigaction(SIGTSTP, &handler, nullptr);
}

// Waits for bytes from the tty; false when the time ran out first.
bool CursesTerminal::readInput(int timeoutMs) {
  pollfd fds[2] = {{TtyFd, POLLIN, 0}, {signalFd_, POLLIN, 0}};
  int n = poll(fds, 2, timeoutMs);
  if (n == 0) return false;
  if (n < 0) return true;  // a signal: its byte is in the pipe for the next round
  if (fds[1].revents & POLLIN) return true;
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buf[256];
    ssize_t got = ::read(TtyFd, buf, sizeof buf);
    if (got > 0) {
      loneEscRead_ = pending_.empty() && got == 1 && buf[0] == '\x1b';
      pending_.append(buf, static_cast<std::size_t>(got));
      pendingFinal_ = false;
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw TerminationSignal{SIGHUP};  // the terminal is gone
    }
  }
  return true;
}

Key CursesTerminal::readKey(const ScreenModel& screen) {
  Key key;
  {
    WaitScope waiting;
    key = nextKey(screen);
    terminalSeam(SeamPoint::KeyTaken);
  }
  endIfSignalled();
  return key;
}

Key CursesTerminal::nextKey(const ScreenModel& screen) {
  takeSignals(screen);
  for (;;) {
    while (!pending_.empty()) {
      // An ESC that came alone in its read is the Esc key, without waiting.
      bool final = pendingFinal_ || (loneEscRead_ && pending_ == "\x1b");
      KeyDecodeStep step = decodeKey(pending_, final);
      if (step.consumed == 0) break;
      pending_.erase(0, step.consumed);
      // Keys typed while the window is too small to show the screen are dropped.
      if (step.key && !tooSmall_) return *step.key;
    }
    if (pending_.empty()) pendingFinal_ = false;
    bool gotInput = readInput(pending_.empty() ? -1 : EscWaitMs);
    if (!gotInput) pendingFinal_ = true;
    takeSignals(screen);
  }
}

void CursesTerminal::discardTypeAhead() {
  pending_.clear();
  pendingFinal_ = false;
  tcflush(TtyFd, TCIFLUSH);
}

void CursesTerminal::beep() { ::beep(); }

void CursesTerminal::pause(const ScreenModel& screen, int milliseconds) {
  {
    WaitScope waiting;
    takeSignals(screen);
    const long long until = nowMs() + milliseconds;
    for (long long left = milliseconds; left > 0; left = until - nowMs()) {
      pollfd fd{signalFd_, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(left)) > 0) takeSignals(screen);
    }
  }
  endIfSignalled();
}

void CursesTerminal::chainProgram(const ScreenModel& screen, std::string_view target) {
  // A name that leads nowhere leaves the terminal untouched.
  std::string path = findChainTarget(programDir_, target);
  show(screen);
  std::fflush(stdout);
  terminalSeam(SeamPoint::ChainStarting);
  // The terminal stays in the program's modes: a key typed meanwhile waits for
  // the next program, and Ctrl+C stays a key. No signal may end the process
  // between the programs before the next one can give the terminal back: they
  // stay pending across the exec until it can.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, &before);
  Handover h{gSavedTty, gKeysPushed != 0, pending_, before};
  setenv(HandoverVariable, encodeHandover(h).c_str(), 1);
  terminalSeam(SeamPoint::ChainBlocked);
  // What the handlers queued and no wait took up yet goes on as pending signals.
  for (unsigned char signo : collectSignals()) ::raise(signo);
  std::string name = path.substr(path.rfind('/') + 1);
  ::execl(path.c_str(), name.c_str(), static_cast<char*>(nullptr));
  int err = errno;
  unsetenv(HandoverVariable);
  sigprocmask(SIG_SETMASK, &before, nullptr);  // what was raised is taken up here
  raise(chainError(err));
}

}  // namespace frame
