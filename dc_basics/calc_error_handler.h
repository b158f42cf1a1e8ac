#pragma once
// The CalcErrorHandler: a calculation screen's own answer to the errors raised on
// it, which stand for the input combinations its check leaves to a division by zero:
// a message over the screen, a key prompt, a Beep, one key, and the screen anew.
// It is armed only while its screen runs; leaving the screen by any path puts back
// the handler installed before.
#include <string_view>
#include <utility>

#include "frame/program.h"
#include "frame/screen_flow.h"

namespace kapi1 {

enum class BeepAt { AfterMessage, AfterKeyPrompt };

struct CalcErrorHandler {
  int row;
  int col;
  std::string_view message;    // written in the colours in force
  std::string_view keyPrompt;  // at 23,26
  BeepAt beep;
};

frame::ErrorTrap::Handler calcErrorHandler(frame::TextConsole& con, const CalcErrorHandler& h,
                                           frame::Screen resumeAt);

// Runs the screen's body with its handler armed; the handler resumes at screen.
template <class Body>
void runArmed(frame::Program& program, const CalcErrorHandler& h, frame::Screen screen, Body&& body) {
  program.errorTrap().withHandler("CalcErrorHandler", calcErrorHandler(program.console(), h, std::move(screen)),
                                  std::forward<Body>(body));
}

}  // namespace kapi1
