#include "frame/program_main.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "frame/chain_target.h"
#include "frame/curses_terminal.h"
#include "frame/runtime_error.h"
#include "frame/terminal_seam.h"

#ifdef __SANITIZE_ADDRESS__
// A sanitizer's report ends the program through abort(), whose handler gives
// the terminal back, not through an exit that leaves it in the program's modes.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
#endif

namespace frame {
namespace {

int gSignalPipe[2] = {-1, -1};
CursesTerminal* gTerminal = nullptr;

// Signals that a wait takes up: a resize, a stop, going on after a stop.
constexpr int QueuedSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
// Crashes: they end the program where they strike.
constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Every other signal whose default is to end the program: taken up by the wait
// in progress, else ending it at once, the terminal given back either way.
std::vector<int> endingSignals() {
  std::vector<int> s = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
                        SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, SIGXCPU, SIGXFSZ};
  for (int rt = SIGRTMIN; rt <= SIGRTMAX; ++rt) s.push_back(rt);
  return s;
}

bool isQueued(int signo) {
  for (int s : QueuedSignals)
    if (s == signo) return true;
  return false;
}

[[noreturn]] void dieBy(int signo) {
  std::signal(signo, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signo);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signo);
  _exit(128 + signo);
}

extern "C" void onSignal(int signo) {
  int savedErrno = errno;
  // Outside a key wait nobody would look at the pipe soon: end here and now.
  if (!isQueued(signo) && !CursesTerminal::inWait()) {
    CursesTerminal::emergencyRestore();
    dieBy(signo);
  }
  auto b = static_cast<unsigned char>(signo);
  if (::write(gSignalPipe[1], &b, 1) < 0) {
    // A full pipe already holds enough to wake the wait.
  }
  errno = savedErrno;
}

extern "C" void onFatalSignal(int signo) {
  CursesTerminal::emergencyRestore();
  dieBy(signo);
}

// The signals the program handles, for keeping them off while it sets up.
sigset_t handledSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : endingSignals()) sigaddset(&set, s);
  for (int s : QueuedSignals) sigaddset(&set, s);
  return set;
}

void installHandlers() {
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : endingSignals()) {
    // A signal ignored from the start would not end the program: it stays ignored.
    struct sigaction old {};
    if (sigaction(s, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) sigaction(s, &sa, nullptr);
  }
  for (int s : QueuedSignals) sigaction(s, &sa, nullptr);
  // Crashes too leave the terminal usable, unless a sanitizer watches for them.
  struct sigaction fatal {};
  fatal.sa_handler = onFatalSignal;
  sigemptyset(&fatal.sa_mask);
  fatal.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int s : FatalSignals) {
    struct sigaction old {};
    if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_DFL && !(old.sa_flags & SA_SIGINFO))
      sigaction(s, &fatal, nullptr);
  }
}

void restoreAtExit() {
  if (gTerminal != nullptr) gTerminal->restore();
}

void reportError(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const RuntimeError& e) {
    std::fprintf(stderr, "%s (Fehler %d)\n", e.what(), e.number());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Unerwarteter Fehler: %s\n", e.what());
  } catch (...) {
    std::fputs("Unerwarteter Fehler\n", stderr);
  }
}

[[noreturn]] void onTerminate() {
  if (gTerminal != nullptr) gTerminal->restore();
  if (std::exception_ptr e = std::current_exception()) reportError(e);
  else std::fputs("Unerwarteter Fehler\n", stderr);
  std::_Exit(1);
}

// Texts in the code page need a UTF-8 terminal; a locale left unset means plain
// ASCII, which today's terminals are not. Only the character type is taken from
// the environment: the programs format their numbers themselves, and loading
// the other categories slowed every start.
void setUpLocale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "ANSI_X3.4-1968") == 0)
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

struct TerminalRegistration {
  explicit TerminalRegistration(CursesTerminal& t) { gTerminal = &t; }
  ~TerminalRegistration() { gTerminal = nullptr; }
};

}  // namespace

int runOnTerminal(const std::function<void(TextConsole&)>& program) {
  setUpLocale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("Dieses Programm braucht ein Terminal.\n", stderr);
    return 1;
  }
  if (gSignalPipe[0] < 0 && pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::perror("pipe2");
    return 1;
  }
  // Signals wait until the terminal is taken over, so that each one finds it
  // either as it was or in the program's hands. A chain blocks them all across
  // the start of the next program, which lets them through once it holds the tty,
  // back to the mask the first program of the chain was given.
  const sigset_t handled = handledSignals();
  sigset_t startMask;
  sigprocmask(SIG_BLOCK, &handled, &startMask);
  installHandlers();
  std::set_terminate(onTerminate);
  static bool atExitSet = false;
  if (!atExitSet) atExitSet = std::atexit(restoreAtExit) == 0;

  std::unique_ptr<CursesTerminal> terminal;
  std::string setUpFailure;
  try {
    terminal = std::make_unique<CursesTerminal>(gSignalPipe[0], ownExecutableDirectory());
  } catch (const std::exception& e) {
    setUpFailure = e.what();
  }
  if (terminal != nullptr && terminal->handedOverMask() != nullptr) startMask = *terminal->handedOverMask();
  sigprocmask(SIG_SETMASK, &startMask, nullptr);
  if (terminal == nullptr) {
    std::fprintf(stderr, "%s\n", setUpFailure.c_str());
    return 1;
  }
  TerminalRegistration registration(*terminal);
  terminalSeam(SeamPoint::Ready);

  int exitCode = 0;
  int endSignal = 0;
  std::exception_ptr failure;
  {
    TextConsole console(*terminal);
    try {
      program(console);
      terminal->show(console.screen());
    } catch (const ProgramEnd& end) {
      exitCode = end.exitCode;
      terminal->show(console.screen());
    } catch (const TerminationSignal& s) {
      endSignal = s.signo;
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // The terminal is given back before anything is said on stderr.
  terminal->restore();
  if (failure) {
    reportError(failure);
    return 1;
  }
  if (endSignal != 0) dieBy(endSignal);
  return exitCode;
}

}  // namespace frame
