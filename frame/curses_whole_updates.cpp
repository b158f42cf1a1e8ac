#include "frame/curses_whole_updates.h"

#include <fcntl.h>
#include <unistd.h>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace frame {

// Until its screen has once been left and taken up again, ncurses flushes after
// every cursor move: a first screen went out in some sixty writes, each of them
// waking the terminal. Leaving the screen once, while what that sends goes to
// /dev/null, ends this before anything is shown. Taking the screen up again
// would reset the terminal's palette, which no program changes; so the reset is
// emptied.
void sendUpdatesWhole(int outFd) {
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  int saved = ::fcntl(outFd, F_DUPFD_CLOEXEC, 0);
  if (saved >= 0 && ::dup2(null, outFd) == outFd) {
    endwin();
    ::dup2(saved, outFd);
  }
  if (saved >= 0) ::close(saved);
  ::close(null);
  char* paletteReset = tigetstr("oc");
  if (paletteReset != nullptr && paletteReset != reinterpret_cast<char*>(-1)) paletteReset[0] = '\0';
}

}  // namespace frame
