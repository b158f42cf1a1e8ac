#pragma once
// A CalcErrorHandler: the handler one calculation screen arms for itself. It takes
// every RuntimeError raised while its screen runs, whatever the number, writes its
// message over the screen as it stands, waits for a key and starts that screen anew.
#include <string>
#include <string_view>
#include <utility>

#include "frame/program.h"
#include "frame/screen_flow.h"

namespace kapi11 {

struct CalcErrorMessage {
  int row;
  int col;
  std::string_view text;       // in the colours in force; the Beep follows it
  std::string_view keyPrompt;  // at 23,26
};

class CalcErrorHandler {
 public:
  CalcErrorHandler(frame::Program& program, std::string name, CalcErrorMessage message, frame::Screen screen)
      : program_(program), name_(std::move(name)), message_(message), screen_(std::move(screen)) {}

  // One pass of the screen with the handler armed; leaving the pass by any path puts
  // back the handler installed before (the main menu's).
  template <class F>
  void armedFor(F&& pass) {
    program_.errorTrap().withHandler(
        name_, [this](const frame::RuntimeError&, frame::ErrorOrigin) { report(); }, std::forward<F>(pass));
  }

  // The message, the Beep, the key prompt, one key, and the screen anew.
  [[noreturn]] void report();

 private:
  frame::Program& program_;
  std::string name_;
  CalcErrorMessage message_;
  frame::Screen screen_;
};

}  // namespace kapi11
