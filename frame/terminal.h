#pragma once
// What shows the screen model and reads keys: a real terminal, or a script in tests.
#include <string>
#include <string_view>

#include "frame/keys.h"
#include "frame/screen_model.h"

namespace frame {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the model (only what changed) and blocks until a key comes.
  virtual Key readKey(const ScreenModel& screen) = 0;
  // Keys typed ahead are dropped.
  virtual void discardTypeAhead() = 0;
  virtual void beep() = 0;
  // A short pause with the screen shown (the break message waits this long).
  virtual void pause(const ScreenModel& screen, int milliseconds) = 0;
  // Hands the terminal over and replaces the process with the named program of
  // the suite. Returns only on failure, having raised the RuntimeError that fits.
  virtual void chainProgram(const ScreenModel& screen, std::string_view target) = 0;
};

// Thrown to end the program normally; the entry point catches it and exits with the code.
struct ProgramEnd {
  int exitCode = 0;
};

}  // namespace frame
