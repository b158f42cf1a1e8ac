// The curses terminal on a pseudo terminal of its own, byte for byte: after the
// first full screen, a changed cell costs a few bytes, not a new screen. And
// console_probe on a pty as a session of its own (an orphaned process group, as
// under a terminal that runs it directly): keys typed across a chain, a stop
// request, the signals that end it, terminals it cannot use, and the tty modes
// (stty -a) and screen modes after every end.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <gtest/gtest.h>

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

// Everything the terminal sends until it has been quiet for a while.
std::string drain(int fd, int quietMs = 300) {
  std::string out;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, quietMs) <= 0) return out;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return out;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

// The child: one screen, then after each key one more change, as a program would.
[[noreturn]] void runChild() {
  setenv("TERM", "xterm-256color", 1);
  std::setlocale(LC_ALL, "C.UTF-8");
  int sig[2];
  if (pipe2(sig, O_NONBLOCK | O_CLOEXEC) != 0) _exit(2);
  {
    CursesTerminal terminal(sig[0], "/nonexistent");
    ScreenModel model;
    model.setCursorPosition(1, 1);
    model.writeCp437("HELLO \xC9\xCD\xBB");
    terminal.readKey(model);
    model.setCursorPosition(10, 10);
    model.writeChar('Z');
    terminal.readKey(model);
    terminal.readKey(model);  // nothing changed: nothing to send
    terminal.restore();
  }
  _exit(0);
}

TEST(CursesTerminalOnPty, SendsOnlyWhatChanged) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &ws);
  ASSERT_GE(child, 0);
  if (child == 0) runChild();

  std::string first = drain(master);
  EXPECT_NE(first.find("HELLO \u2554\u2550\u2557"), std::string::npos) << first;

  ASSERT_EQ(write(master, "x", 1), 1);
  std::string second = drain(master);
  EXPECT_NE(second.find('Z'), std::string::npos) << second;
  EXPECT_LT(second.size(), 80u) << second;  // a whole screen is thousands

  ASSERT_EQ(write(master, "y", 1), 1);
  std::string third = drain(master);
  EXPECT_LT(third.size(), 8u) << third;

  ASSERT_EQ(write(master, "z", 1), 1);
  drain(master);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(master);
}

std::size_t count(const std::string& s, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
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
  // The kitty key flags are a stack: every push needs its pop.
  if (count(out, "\x1b[>1u") != count(out, "\x1b[<u")) left += "kitty key flags; ";
  return left;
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

  // Starts ./probe with TERM set as given; the tty's stty -a is taken first.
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
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      setenv("TERM", term, 1);
      setenv("LC_ALL", "C.UTF-8", 1);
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

  void pump(int ms) {
    std::string more = drain(master_, ms);
    output_ += more;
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
    pump(50);
    return status;
  }

  // The tty and the screen as they were before the probe started.
  void expectTerminalAsFound(const std::string& how) {
    EXPECT_EQ(stty(), sttyBefore_) << how;
    EXPECT_EQ(modesLeftOn(output_), "") << how;
  }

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

// With no job-control shell above it nobody could continue a stopped program:
// a stop request is then ignored, as it is for a program that handles none.
TEST_F(ProbeOnPty, AStopRequestWithNobodyToContinueDoesNotStop) {
  start();
  ASSERT_TRUE(ready("probe"));
  ASSERT_EQ(kill(pid_, SIGTSTP), 0);
  std::this_thread::sleep_for(100ms);
  int status = 0;
  EXPECT_EQ(waitpid(pid_, &status, WNOHANG | WUNTRACED), 0) << "stopped for good";
  send("A");
  EXPECT_TRUE(waitKeys(1));
  EXPECT_EQ(keysText(), "probe 65\n");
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
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name = sigabbrev_np(info.param) ? sigabbrev_np(info.param)
                                                                       : "RT" + std::to_string(info.param);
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
