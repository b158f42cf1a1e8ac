#include "frame/program.h"

namespace frame {

void Program::run() {
  Screen next = [this] { start(); };
  for (;;) {
    try {
      try {
        next();
        // A screen that ends without a jump falls back into the main menu.
        next = [this] { mainMenu(); };
      } catch (const RuntimeError& e) {
        // An error that left its screen arose in a formula: retrying it would fail
        // the same way, so a handler that asks for a retry is asked again.
        for (;;) trap.deliver(e, ErrorOrigin::Formula);
      }
    } catch (Jump& j) {
      next = std::move(j.target);
    }
  }
}

}  // namespace frame
