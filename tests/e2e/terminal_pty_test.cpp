// The curses terminal on a pseudo terminal of its own, byte for byte: after the
// first full screen, a changed cell costs a few bytes, not a new screen. And
// console_probe on a pty as a session of its own (an orphaned process group, as
// under a terminal that runs it directly): keys typed across a chain, a stop
// request, the signals that end it, terminals it cannot use, and the tty modes
// (stty -a) and screen modes after every end. The probe's seams stop it in the
// windows where a signal or a key is hardest to take, and the test sends it there.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "frame/curses_terminal.h"
#include "frame/screen_model.h"

namespace frame {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What comes from the pty, piece by piece.
class PtyReader {
 public:
  explicit PtyReader(int fd) : fd_(fd) {}

  // What came before the text `end` (which is taken too), or all that came when
  // it has not come in a few seconds.
  std::string until(const std::string& end) {
    auto deadline = Clock::now() + 5s;
    while (read_.find(end) == std::string::npos && Clock::now() < deadline) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      read_.append(buf, static_cast<std::size_t>(n));
    }
    std::size_t at = read_.find(end);
    std::string before = read_.substr(0, at);
    read_.erase(0, at == std::string::npos ? at : at + end.size());
    return before;
  }

 private:
  int fd_;
  std::string read_;
};

// What ends the output of one step in the child: a string that curses never sends.
std::string stepMark(int step) { return "\x1bP" + std::to_string(step) + "\x1b\\"; }

// In the child: closes what the step sent.
void mark(int step) {
  std::string m = stepMark(step);
  if (write(STDOUT_FILENO, m.data(), m.size()) != static_cast<ssize_t>(m.size())) _exit(3);
}

// In the child: the terminal and locale of the tests; the signal pipe's read end.
int childSetUp() {
  setenv("TERM", "xterm-256color", 1);
  std::setlocale(LC_ALL, "C.UTF-8");
  int sig[2];
  if (pipe2(sig, O_NONBLOCK | O_CLOEXEC) != 0) _exit(2);
  return sig[0];
}

// A child on a pty of its own, 80 x 25, running body.
struct ChildOnPty {
  int master = -1;
  pid_t pid = -1;
};

ChildOnPty forkOnPty(void (*body)()) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  ChildOnPty child;
  child.pid = forkpty(&child.master, nullptr, nullptr, &ws);
  if (child.pid == 0) body();
  return child;
}

void expectCleanExit(const ChildOnPty& child) {
  int status = 0;
  ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(child.master);
}

// The child: one screen, then after each key one more change, as a program would.
// Each key wait shows the screen before it reads the key; the mark behind the key
// closes what that wait sent.
[[noreturn]] void runChild() {
  const int signalFd = childSetUp();
  {
    CursesTerminal terminal(signalFd, "/nonexistent");
    ScreenModel model;
    model.setCursorPosition(1, 1);
    model.writeCp437("HELLO \xC9\xCD\xBB");
    terminal.readKey(model);
    mark(1);
    model.setCursorPosition(10, 10);
    model.writeChar('Z');
    terminal.readKey(model);
    mark(2);
    terminal.readKey(model);  // nothing changed: nothing to send
    mark(3);
    terminal.restore();
  }
  _exit(0);
}

TEST(CursesTerminalOnPty, SendsOnlyWhatChanged) {
  const ChildOnPty child = forkOnPty(runChild);
  ASSERT_GE(child.pid, 0);
  PtyReader reader(child.master);
  ASSERT_EQ(write(child.master, "x", 1), 1);
  std::string first = reader.until(stepMark(1));
  EXPECT_NE(first.find("HELLO \u2554\u2550\u2557"), std::string::npos) << first;

  ASSERT_EQ(write(child.master, "y", 1), 1);
  std::string second = reader.until(stepMark(2));
  EXPECT_NE(second.find('Z'), std::string::npos) << second;
  EXPECT_LT(second.size(), 80u) << second;  // a whole screen is thousands

  ASSERT_EQ(write(child.master, "z", 1), 1);
  std::string third = reader.until(stepMark(3));
  EXPECT_LT(third.size(), 8u) << third;

  expectCleanExit(child);
}

// The kitty key flags as a terminal keeps them, a stack for each screen: what
// went wrong on the way and what is left at the end, empty when every push came
// on the alternate screen and was popped there before it was left.
std::string keyFlagFaults(const std::string& out) {
  const std::string enter = "\x1b[?1049h", leave = "\x1b[?1049l", push = "\x1b[>1u", pop = "\x1b[<u";
  int stack[2] = {0, 0};  // the main screen's, the alternate one's
  bool alternate = false;
  std::string faults;
  for (std::size_t at = out.find('\x1b'); at != std::string::npos; at = out.find('\x1b', at + 1)) {
    auto is = [&](const std::string& seq) { return out.compare(at, seq.size(), seq) == 0; };
    if (is(enter) || is(leave)) {
      if (alternate && is(leave) && stack[1] != 0) faults += "alternate screen left with its flags pushed; ";
      alternate = is(enter);
    } else if (is(push)) {
      if (!alternate) faults += "pushed on the main screen; ";
      ++stack[alternate];
    } else if (is(pop)) {
      if (stack[alternate] == 0) faults += "popped with nothing pushed; ";
      else --stack[alternate];
    }
  }
  if (stack[0] + stack[1] != 0) faults += "pushes left at the end; ";
  return faults;
}

// Write system calls the process has made so far.
long writesOf(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  long value = -1;
  while (io >> key >> value)
    if (key == "syscw:") return value;
  return -1;
}

// A screen of many pieces, each row two texts far apart: dozens of cursor moves.
[[noreturn]] void runScatteredScreen() {
  const int signalFd = childSetUp();
  {
    CursesTerminal terminal(signalFd, "/nonexistent");
    ScreenModel model;
    for (int row = 1; row <= 24; ++row) {
      model.setColors({row % 16, row % 8});
      model.setCursorPosition(row, 3);
      model.writeCp437("\xBA left");
      model.setCursorPosition(row, 70);
      model.writeCp437("right \xBA");
    }
    terminal.readKey(model);
    // The writes so far, the first screen's, behind a mark of their own.
    std::string writes = "\x1bP" + std::to_string(writesOf(getpid())) + "\x1b\\";
    if (write(STDOUT_FILENO, writes.data(), writes.size()) != static_cast<ssize_t>(writes.size())) _exit(3);
    terminal.restore();
  }
  _exit(0);
}

// Each write wakes the terminal: the first screen goes out whole, not a write for
// every cursor move; and starting leaves the terminal's palette alone.
TEST(CursesTerminalOnPty, SendsTheFirstScreenInAFewWrites) {
  const ChildOnPty child = forkOnPty(runScatteredScreen);
  ASSERT_GE(child.pid, 0);
  PtyReader reader(child.master);
  ASSERT_EQ(write(child.master, "x", 1), 1);
  std::string first = reader.until("\x1bP");
  EXPECT_EQ(first.find("\x1b]104"), std::string::npos);
  EXPECT_NE(first.find("right \u2551"), std::string::npos) << first;
  long writes = std::stol("0" + reader.until("\x1b\\"));
  EXPECT_GE(writes, 1);
  EXPECT_LE(writes, 8) << "48 pieces on 24 rows";

  expectCleanExit(child);
}

// A first screen in one colour, then a cell in a colour not used before.
[[noreturn]] void runLaterColour() {
  const int signalFd = childSetUp();
  {
    CursesTerminal terminal(signalFd, "/nonexistent");
    ScreenModel model;
    model.setCursorPosition(1, 1);
    model.writeCp437("PLAIN");
    terminal.readKey(model);
    mark(1);
    model.setColors({14, 1});  // yellow on blue
    model.setCursorPosition(5, 5);
    model.writeChar('Y');
    terminal.readKey(model);
    mark(2);
    terminal.restore();
  }
  _exit(0);
}

TEST(CursesTerminalOnPty, AColourFirstUsedOnALaterScreenShowsInItsColours) {
  const ChildOnPty child = forkOnPty(runLaterColour);
  ASSERT_GE(child.pid, 0);
  PtyReader reader(child.master);
  ASSERT_EQ(write(child.master, "x", 1), 1);
  std::string first = reader.until(stepMark(1));
  EXPECT_NE(first.find("PLAIN"), std::string::npos) << first;
  ASSERT_EQ(write(child.master, "y", 1), 1);
  std::string second = reader.until(stepMark(2));
  EXPECT_NE(second.find("\x1b[93m"), std::string::npos) << second;  // bright yellow
  EXPECT_NE(second.find("\x1b[44m"), std::string::npos) << second;  // blue
  EXPECT_NE(second.find('Y'), std::string::npos) << second;

  expectCleanExit(child);
}


// The screen modes of xterm that a program's output leaves switched on or off:
// what is still on at the end of the output, empty when all is back.
std::string modesLeftOn(const std::string& out) {
  auto lastAfter = [&](const char* off, const char* on) {
    std::size_t o = out.rfind(on);
    return o == std::string::npos || (out.rfind(off) != std::string::npos && out.rfind(off) > o);
  };
  std::string left;
  if (!lastAfter("\x1b[?1049l", "\x1b[?1049h")) left += "alternate screen; ";
  if (!lastAfter("\x1b[?25h", "\x1b[?25l")) left += "hidden cursor; ";
  if (!lastAfter("\x1b[>4m", "\x1b[>4;1m")) left += "modifyOtherKeys; ";
  return left + keyFlagFaults(out);
}

TEST(KeyFlagFaults, ArePushesOffTheAlternateScreenOrLeftUnpopped) {
  const std::string in = "\x1b[?1049h", out = "\x1b[?1049l", push = "\x1b[>1u", pop = "\x1b[<u";
  EXPECT_EQ(keyFlagFaults(""), "");
  EXPECT_EQ(keyFlagFaults(in + push + pop + out + in + push + pop + out), "");
  EXPECT_EQ(keyFlagFaults(push + in + pop + out), "pushed on the main screen; popped with nothing pushed; pushes left at the end; ");
  EXPECT_EQ(keyFlagFaults(in + push + out + pop), "alternate screen left with its flags pushed; popped with nothing pushed; pushes left at the end; ");
  EXPECT_EQ(keyFlagFaults(in + push + pop + out + push + in + pop + out),
            "pushed on the main screen; popped with nothing pushed; pushes left at the end; ");
}

// console_probe copied into a fresh folder under the names the tests chain
// between, run on a pty whose controlling process it is.
class ProbeOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/probe-pty-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    for (const char* name : {"probe", "next"})
      std::filesystem::copy_file(PROBE_PATH, dir_ + "/" + name);
  }

  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    std::filesystem::remove_all(dir_);
  }

  // Starts ./probe with TERM set as given, with the signal mask startMask_ and
  // the seam seam_ armed; the tty's stty -a is taken first.
  void start(const char* term = "xterm-256color") {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    int slave = -1;
    char name[128];
    ASSERT_EQ(openpty(&master_, &slave, name, nullptr, &ws), 0);
    slaveName_ = name;
    sttyBefore_ = stty();
    ASSERT_FALSE(sttyBefore_.empty());
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      close(master_);
      if (login_tty(slave) != 0) _exit(120);
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      sigprocmask(SIG_SETMASK, &startMask_, nullptr);
      setenv("TERM", term, 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      if (!seam_.empty()) setenv("PROBE_SEAM", seam_.c_str(), 1);
      for (const auto& [var, value] : env_) setenv(var.c_str(), value.c_str(), 1);
      std::string path = dir_ + "/probe";
      execl(path.c_str(), "probe", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(slave);
  }

  std::string stty() const {
    std::string cmd = "stty -a -F " + slaveName_;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return {};
    std::string out;
    char buf[512];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
  }

  // What the probe sent meanwhile, waiting for it at most ms.
  void pump(int ms) {
    pollfd p{master_, POLLIN, 0};
    char buf[4096];
    for (int wait = ms; poll(&p, 1, wait) > 0; wait = 0) {
      ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return;
      output_.append(buf, static_cast<std::size_t>(n));
    }
  }

  // All the probe sent, once no one holds the tty any more (the read then fails).
  void pumpToTheEnd() {
    auto until = Clock::now() + 3s;
    char buf[4096];
    while (Clock::now() < until) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return;
      output_.append(buf, static_cast<std::size_t>(n));
    }
  }

  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
    auto until = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > until) return false;
      pump(10);
    }
    return true;
  }

  bool ready(const char* name) {
    return waitFor([&] { return std::filesystem::exists(dir_ + "/" + name + ".pid"); });
  }

  void send(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  std::vector<std::string> keys() const {
    std::vector<std::string> lines;
    std::ifstream log(dir_ + "/keys.log");
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
  }

  std::string keysText() const {
    std::string s;
    for (const std::string& k : keys()) s += k + "\n";
    return s;
  }

  bool waitKeys(std::size_t n) {
    return waitFor([&] { return keys().size() >= n; });
  }

  // The wait status once the probe has ended; -1 when it has not in time.
  int waitEnd(std::chrono::milliseconds limit = 3000ms) {
    int status = -1;
    bool ended = waitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
    if (!ended) return -1;
    pid_ = -1;
    pumpToTheEnd();
    return status;
  }

  // The armed seam: the probe waits there until go().
  bool atSeam() {
    return waitFor([&] { return std::filesystem::exists(dir_ + "/seam.reached"); });
  }

  void go() { std::ofstream(dir_ + "/seam.go") << "go\n"; }

  // A line of /proc/<pid>/status, such as SigBlk, as its number.
  unsigned long long statusField(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1), nullptr, 16);
    return 0;
  }

  // Until the tty has made the n bytes sent into input, or one of them into a signal.
  bool typed(int n) {
    return waitFor([&] {
      int fd = open(slaveName_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
      int queued = 0;
      if (fd >= 0) {
        ioctl(fd, FIONREAD, &queued);
        close(fd);
      }
      return queued >= n || statusField("SigPnd") != 0 || statusField("ShdPnd") != 0;
    });
  }

  // The tty and the screen as they were before the probe started.
  void expectTerminalAsFound(const std::string& how) {
    EXPECT_EQ(stty(), sttyBefore_) << how;
    EXPECT_EQ(modesLeftOn(output_), "") << how;
  }

  std::string seam_;
  sigset_t startMask_ = [] {
    sigset_t none;
    sigemptyset(&none);
    return none;
  }();
  std::vector<std::pair<std::string, std::string>> env_;
  std::string dir_;
  std::string slaveName_;
  std::string sttyBefore_;
  std::string output_;
  int master_ = -1;
  pid_t pid_ = -1;
};

bool exitedWith(int status, int code) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code; }

// Keys typed right behind the key that starts another program, at the moments
// the old one ends and the new one takes the terminal, reach the new one in
// order; Ctrl+C, Ctrl+Z and Ctrl+\ stay keys. Back to the first program and out,
// the tty is as it was before the first start. The parameter is the time between
// the key and the rest in microseconds; -1 sends all in one write.
class KeysAcrossAChain : public ProbeOnPty, public ::testing::WithParamInterface<int> {};

TEST_P(KeysAcrossAChain, ReachTheStartedProgramInOrder) {
  start();
  ASSERT_TRUE(ready("probe"));
  if (GetParam() < 0) {
    send("n\x03\x1a\x1c" "A");
  } else {
    send("n");
    std::this_thread::sleep_for(std::chrono::microseconds(GetParam()));
    send("\x03\x1a\x1c" "A");
  }
  EXPECT_TRUE(waitKeys(5)) << keysText();
  EXPECT_EQ(keysText(), "probe 110\nnext 3\nnext 26\nnext 28\nnext 65\n");
  send("pq");
  int status = waitEnd();
  EXPECT_TRUE(exitedWith(status, 0)) << status << "\n" << keysText();
  EXPECT_EQ(keys().size(), 7u) << keysText();
  EXPECT_EQ(output_.find("^C"), std::string::npos) << "echoed between the programs";
  expectTerminalAsFound("after a chain and its return");
}

INSTANTIATE_TEST_SUITE_P(Delays, KeysAcrossAChain,
                         ::testing::Values(-1, 0, 300, 700, 1000, 1500, 2000, 3000, 5000));

// A signal that comes while one program starts the next ends whichever holds
// the terminal, and the terminal is still given back as the first one found it.
class SignalAcrossAChain : public ProbeOnPty, public ::testing::WithParamInterface<int> {};

TEST_P(SignalAcrossAChain, StillRestoresTheTerminal) {
  start();
  ASSERT_TRUE(ready("probe"));
  send("n");
  std::this_thread::sleep_for(std::chrono::microseconds(GetParam()));
  ASSERT_EQ(kill(pid_, SIGUSR1), 0);
  int status = waitEnd();
  EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1) << status;
  expectTerminalAsFound("a signal during a chain");
}

INSTANTIATE_TEST_SUITE_P(Delays, SignalAcrossAChain, ::testing::Values(0, 300, 700, 1000, 1500, 2000, 3000, 5000));

// The same keys sent in each window of a chain on purpose: the probe stops there
// until the tty holds them (or has made a signal of one).
class KeysInAWindow : public ProbeOnPty, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeysInAWindow, ReachTheStartedProgramInOrder) {
  seam_ = GetParam();
  start();
  ASSERT_TRUE(ready("probe"));
  send("n");
  ASSERT_TRUE(atSeam());
  send("\x03\x1a\x1c" "A");
  EXPECT_TRUE(typed(4));
  go();
  EXPECT_TRUE(waitKeys(5)) << keysText();
  EXPECT_EQ(keysText(), "probe 110\nnext 3\nnext 26\nnext 28\nnext 65\n");
  send("pq");
  int status = waitEnd();
  EXPECT_TRUE(exitedWith(status, 0)) << status << "\n" << keysText();
  expectTerminalAsFound(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, KeysInAWindow,
                         ::testing::Values("probe:key-taken", "probe:chain-starting", "probe:chain-blocked",
                                           "next:set-up", "next:ready"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                           std::string name;
                           for (const char* c = test.param; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

// A signal sent in each window between a key and the next program's first wait,
// on purpose: whichever program holds the terminal then ends by it, at once,
// with the terminal as the first one found it.
struct SignalWindow {
  const char* seam;
  const char* key;  // n starts the next program, q ends the probe
  int signo;
  friend void PrintTo(const SignalWindow& w, std::ostream* os) {
    *os << w.seam << " after " << w.key << ", SIG" << sigabbrev_np(w.signo);
  }
};

class SignalInAWindow : public ProbeOnPty, public ::testing::WithParamInterface<SignalWindow> {};

TEST_P(SignalInAWindow, EndsTheProgramByItWithTheTerminalRestored) {
  const SignalWindow w = GetParam();
  seam_ = w.seam;
  start();
  ASSERT_TRUE(ready("probe"));
  send(w.key);
  ASSERT_TRUE(atSeam());
  ASSERT_EQ(kill(pid_, w.signo), 0);
  go();
  int status = waitEnd();
  EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == w.signo)
      << status << "\n" << keysText();
  expectTerminalAsFound(w.seam);
}

INSTANTIATE_TEST_SUITE_P(Windows, SignalInAWindow,
                         ::testing::Values(SignalWindow{"probe:key-taken", "n", SIGUSR1},
                                           SignalWindow{"probe:key-taken", "q", SIGTERM},
                                           SignalWindow{"probe:chain-starting", "n", SIGHUP},
                                           SignalWindow{"probe:chain-blocked", "n", SIGUSR1},
                                           SignalWindow{"probe:chain-blocked", "n", SIGTERM},
                                           SignalWindow{"next:set-up", "n", SIGTERM},
                                           SignalWindow{"next:ready", "n", SIGINT},
                                           SignalWindow{"probe:tty-given-back", "q", SIGTERM}));

// Ctrl+C and Ctrl+\ typed just after the program gave the tty its modes back,
// when the tty makes them signals and throws away what the terminal has not read
// yet: by then everything that leaves the full-screen mode is out.
struct CtrlKey {
  const char* key;
  int signo;
  friend void PrintTo(const CtrlKey& k, std::ostream* os) { *os << "SIG" << sigabbrev_np(k.signo); }
};

class CtrlKeyAtTheEnd : public ProbeOnPty, public ::testing::WithParamInterface<CtrlKey> {};

TEST_P(CtrlKeyAtTheEnd, FindsTheScreenAlreadyBack) {
  seam_ = "probe:tty-given-back";
  start();
  ASSERT_TRUE(ready("probe"));
  send("q");
  ASSERT_TRUE(atSeam());
  EXPECT_TRUE(waitFor([&] { return modesLeftOn(output_).empty(); })) << modesLeftOn(output_);
  send(GetParam().key);
  int status = waitEnd();
  EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signo) << status;
  expectTerminalAsFound(strsignal(GetParam().signo));
}

INSTANTIATE_TEST_SUITE_P(Keys, CtrlKeyAtTheEnd, ::testing::Values(CtrlKey{"\x03", SIGINT}, CtrlKey{"\x1c", SIGQUIT}));

// The signal mask the first program was given is the one every program of the
// chain runs with, also when the program found a handover it could not take.
struct GivenMask {
  bool blockUsr1;
  bool refusedHandover;
  friend void PrintTo(const GivenMask& m, std::ostream* os) {
    *os << (m.blockUsr1 ? "SIGUSR1 blocked" : "none blocked") << (m.refusedHandover ? ", a handover refused" : "");
  }
};

class MaskAcrossAChain : public ProbeOnPty, public ::testing::WithParamInterface<GivenMask> {};

TEST_P(MaskAcrossAChain, StaysTheOneTheFirstProgramWasGiven) {
  const unsigned long long usr1 = 1ull << (SIGUSR1 - 1);
  if (GetParam().blockUsr1) sigaddset(&startMask_, SIGUSR1);
  if (GetParam().refusedHandover) env_.emplace_back("KAPI_TERMINAL_HANDOVER", "00:1:00:");
  const unsigned long long given = GetParam().blockUsr1 ? usr1 : 0;
  start();
  ASSERT_TRUE(ready("probe"));
  EXPECT_EQ(statusField("SigBlk"), given) << "probe";
  send("n");
  ASSERT_TRUE(ready("next"));
  EXPECT_EQ(statusField("SigBlk"), given) << "next";
  send("q");
  EXPECT_TRUE(exitedWith(waitEnd(), 0));
  expectTerminalAsFound("after a chain");
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskAcrossAChain,
                         ::testing::Values(GivenMask{false, false}, GivenMask{true, false}, GivenMask{true, true}));

// Stopped and continued, by a stop request and from outside, before and after a
// chain: the key reports stay on the alternate screen, one pop for every push.
TEST_F(ProbeOnPty, StopsAndResumesKeepTheKeyReportsOnTheAlternateScreen) {
  start();
  ASSERT_TRUE(ready("probe"));
  std::size_t taken = 0;
  auto stopRequest = [&] {
    ASSERT_EQ(kill(pid_, SIGTSTP), 0);
    send("A");
    ASSERT_TRUE(waitKeys(++taken)) << keysText();
  };
  auto stopFromOutside = [&] {
    ASSERT_EQ(kill(pid_, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid_, &status, WUNTRACED), pid_);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;
    ASSERT_EQ(kill(pid_, SIGCONT), 0);
    send("B");
    ASSERT_TRUE(waitKeys(++taken)) << keysText();
  };
  for (int i = 0; i < 3; ++i) stopRequest();
  for (int i = 0; i < 3; ++i) stopFromOutside();
  send("n");
  ASSERT_TRUE(ready("next"));
  ++taken;
  stopRequest();
  stopFromOutside();
  send("q");
  EXPECT_TRUE(exitedWith(waitEnd(), 0));
  EXPECT_EQ(keys().size(), taken + 1) << keysText();
  expectTerminalAsFound("after stops and resumes");
}

// A sanitizer that ends the program on a report leaves the terminal as found.
TEST_F(ProbeOnPty, ASanitizerReportStillRestoresTheTerminal) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "only the sanitizer build makes reports";
#endif
  start();
  ASSERT_TRUE(ready("probe"));
  send("u");
  int status = waitEnd();
  EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
  expectTerminalAsFound("a sanitizer report");
}

// With no job-control shell above it nobody could continue a stopped program:
// a stop request is then ignored, as it is for a program that handles none.
TEST_F(ProbeOnPty, AStopRequestWithNobodyToContinueDoesNotStop) {
  start();
  ASSERT_TRUE(ready("probe"));
  ASSERT_EQ(kill(pid_, SIGTSTP), 0);
  // The wait takes up the stop request before the key typed after it.
  send("A");
  EXPECT_TRUE(waitKeys(1));
  EXPECT_EQ(keysText(), "probe 65\n");
  int status = 0;
  EXPECT_EQ(waitpid(pid_, &status, WNOHANG | WUNTRACED), 0) << "stopped for good";
  send("q");
  EXPECT_TRUE(exitedWith(waitEnd(), 0));
  expectTerminalAsFound("after a stop request");
}

// Every signal whose default is to end the program ends it the same way, with
// the terminal given back first.
class EndingSignal : public ProbeOnPty, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignal, EndsTheProgramWithTheTerminalRestored) {
  const int sig = GetParam();
  start();
  ASSERT_TRUE(ready("probe"));
  ASSERT_EQ(kill(pid_, sig), 0);
  int status = waitEnd();
  EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
  expectTerminalAsFound(strsignal(sig));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                           SIGPIPE, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT,
                                           SIGXCPU, SIGXFSZ, SIGSYS, SIGTRAP, SIGRTMIN, SIGRTMAX),
                         [](const ::testing::TestParamInfo<int>& test) {
                           std::string name = sigabbrev_np(test.param) ? sigabbrev_np(test.param)
                                                                       : "RT" + std::to_string(test.param);
                           return name;
                         });

// A terminal that cannot place the cursor is refused like an unknown one,
// before anything is drawn.
TEST_F(ProbeOnPty, ATerminalWithoutCursorAddressingIsRefusedLikeAnUnknownOne) {
  std::string refusal[2];
  const char* terms[2] = {"no-such-terminal", "dumb"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(terms[i]);
    start(terms[i]);
    EXPECT_TRUE(exitedWith(waitEnd(), 1));
    EXPECT_EQ(stty(), sttyBefore_);
    refusal[i] = output_.substr(0, output_.find('\n'));  // a sanitizer may add its report
    close(master_);
    master_ = -1;
    output_.clear();
  }
  EXPECT_NE(refusal[0].find("Terminal"), std::string::npos) << refusal[0];
  EXPECT_EQ(refusal[1], refusal[0]);
}

// Esc with more keys in the same read is Esc and then those keys, as typed;
// escape sequences of the terminal stay the keys they stand for.
TEST_F(ProbeOnPty, EscAndTheKeysBehindItInOneReadAreEachAKey) {
  start();
  ASSERT_TRUE(ready("probe"));
  send("\x1b" "45");
  ASSERT_TRUE(waitKeys(3)) << keysText() << output_;
  send("\x1b[A\x1b" "y\x1b\x1b[B");
  ASSERT_TRUE(waitKeys(8)) << keysText();
  EXPECT_EQ(keysText(), "probe 27\nprobe 52\nprobe 53\nprobe 0,72\nprobe 27\nprobe 121\nprobe 27\nprobe 0,80\n");
  send("q");
  EXPECT_TRUE(exitedWith(waitEnd(), 0));
}

}  // namespace
}  // namespace frame
