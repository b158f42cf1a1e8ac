#pragma once
// A CalcErrorHandler: the handler one calculation screen arms for itself. It takes
// every RuntimeError raised while its screen runs, whatever the number, writes its
// message over the screen as it stands, a key prompt and a Beep, waits for one key
// and starts that screen anew. Leaving the screen by any path puts back the handler
// installed before.
#include <string>
#include <string_view>
#include <utility>

#include "frame/program.h"
#include "frame/screen_flow.h"

namespace frame {

enum class BeepAt { AfterMessage, AfterKeyPrompt };

struct CalcErrorMessage {
  int row;
  int col;
  std::string_view text;       // in the colours in force
  std::string_view keyPrompt;  // at 23,26
  BeepAt beep = BeepAt::AfterMessage;
};

class CalcErrorHandler {
 public:
  CalcErrorHandler(Program& program, std::string name, CalcErrorMessage message, Screen screen)
      : program_(program), name_(std::move(name)), message_(message), screen_(std::move(screen)) {}

  // One pass of the screen with the handler armed.
  template <class F>
  void armedFor(F&& pass) {
    program_.errorTrap().withHandler(
        name_, [this](const RuntimeError&, ErrorOrigin) { report(); }, std::forward<F>(pass));
  }

  // The message, the key prompt and the Beep where it sounds, one key, the screen anew:
  // also what a screen's own check of the same inputs leads to.
  [[noreturn]] void report();

 private:
  Program& program_;
  std::string name_;
  CalcErrorMessage message_;
  Screen screen_;
};

// Runs one pass of a screen with a CalcErrorHandler of the given message armed; the
// handler starts screen anew.
template <class Body>
void runArmed(Program& program, const CalcErrorMessage& message, Screen screen, Body&& body) {
  // The armed handler captures this temporary: safe only because withHandler restores the one before first.
  CalcErrorHandler(program, "CalcErrorHandler", message, std::move(screen)).armedFor(std::forward<Body>(body));
}

}  // namespace frame
