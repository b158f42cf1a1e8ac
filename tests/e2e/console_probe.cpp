// A throwaway program on the real terminal layer: it draws a few code page 437
// texts in colour and shows the value of every key it gets, so a test driving
// it through tmux can see what arrived. Some keys are commands:
//   q  end the program (exit code 0)      x  fail with an unexpected error
//   m  chain to MISSING.EXE                n  chain to NEXT.EXE
//   p  chain to PROBE.EXE                  u  (sanitizer builds) undefined behaviour
// It writes its process id to <own name>.pid beside its executable, and each key
// as a line "<own name> <key value>" to keys.log there, for tests that type fast.
//
// PROBE_SEAM="<own name>:<point>" stops the program the first time the terminal
// layer passes that point (terminal_seam.h): it writes seam.reached beside its
// executable and goes on once seam.go is there, so that a test can send a signal
// or a key in exactly that window.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "frame/chain_target.h"
#include "frame/program_main.h"
#include "frame/runtime_error.h"
#include "frame/terminal_seam.h"
#include "frame/text_console.h"

namespace {

std::string ownName() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "?";
  std::string path(buf, static_cast<std::size_t>(n));
  return path.substr(path.rfind('/') + 1);
}

const char* seamName(frame::SeamPoint point) {
  using frame::SeamPoint;
  switch (point) {
    case SeamPoint::KeyTaken: return "key-taken";
    case SeamPoint::ChainStarting: return "chain-starting";
    case SeamPoint::ChainBlocked: return "chain-blocked";
    case SeamPoint::SetUp: return "set-up";
    case SeamPoint::Ready: return "ready";
    case SeamPoint::TtyGivenBack: return "tty-given-back";
  }
  return "?";
}

std::string keyText(const frame::Key& k) {
  std::string s;
  if (frame::isExtended(k)) {
    s.append("0,").append(std::to_string(frame::scanCodeOf(k)));
    return s;
  }
  for (char c : k) {
    if (!s.empty()) s.append("+");
    s.append(std::to_string(static_cast<unsigned char>(c)));
  }
  return s;
}

void probe(frame::TextConsole& con) {
  const std::string name = ownName();
  const std::string dir = frame::ownExecutableDirectory();
  std::ofstream(dir + "/" + name + ".pid") << getpid() << '\n';
  std::ofstream log(dir + "/keys.log", std::ios::app);

  con.setColors(frame::NormalText);
  con.clearScreen();
  con.setColors(frame::BrightText);
  con.writeAt(1, 1, "PROBE " + name);
  con.setColors({14, 1});
  con.writeAt(2, 1, "╔══╗ äöüß µΩ √² ");
  con.writeCodes(frame::enterSymbol());
  con.setColors(frame::ReverseText);
  con.writeAt(3, 1, " REVERS ");
  con.setColors(frame::BlinkingText);
  con.writeAt(3, 10, "BLINK");
  con.setColors(frame::NormalText);
  con.writeAt(24, 1, "q Ende  m fehlt  n weiter  x Fehler");
  con.showCursor(5, 10);

  int count = 0;
  for (;;) {
    con.setCursorPosition(5, 1);
    frame::Key k = con.waitKey();
    log << name << ' ' << keyText(k) << std::endl;
    if (k == "q") {
      con.clearScreen();
      con.endProgram();
    }
    if (k == "x") throw std::runtime_error("Sonde");
#ifdef __SANITIZE_ADDRESS__
    if (k == "u") {
      volatile int big = INT_MAX;
      count = big + 1;
    }
#endif
    std::string line("#");
    line.append(std::to_string(++count)).append(": ").append(keyText(k));
    if (k == "m" || k == "n" || k == "p") {
      try {
        con.chainProgram(k == "m" ? "MISSING.EXE" : k == "n" ? "NEXT.EXE" : "PROBE.EXE");
      } catch (const frame::RuntimeError& e) {
        line += " FEHLER " + std::to_string(e.number());
      }
    }
    con.writeAt(6, 1, line + std::string(40, ' '));
  }
}

}  // namespace

void frame::terminalSeam(SeamPoint point) {
  const char* armed = std::getenv("PROBE_SEAM");
  if (armed == nullptr || ownName() + ":" + seamName(point) != armed) return;
  namespace fs = std::filesystem;
  const std::string dir = ownExecutableDirectory();
  if (fs::exists(dir + "/seam.reached")) return;
  std::ofstream(dir + "/seam.reached") << getpid() << '\n';
  for (int ms = 0; ms < 20000 && !fs::exists(dir + "/seam.go"); ++ms) usleep(1000);
}

int main() { return frame::runOnTerminal(probe); }
