// The curses terminal on a pseudo terminal of its own, byte for byte: after the
// first full screen, a changed cell costs a few bytes, not a new screen.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "frame/curses_terminal.h"
#include "frame/screen_model.h"

namespace frame {
namespace {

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

}  // namespace
}  // namespace frame
