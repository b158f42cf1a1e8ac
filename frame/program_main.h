#pragma once
// The entry point of every program of the suite on the real terminal.
#include <functional>

#include "frame/text_console.h"

namespace frame {

// Sets up the terminal, runs the program on a console over it and leaves the
// terminal as it was found, whatever way the program ends. Returns the exit code.
int runOnTerminal(const std::function<void(TextConsole&)>& program);

}  // namespace frame
