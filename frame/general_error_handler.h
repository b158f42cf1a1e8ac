#pragma once
// The GeneralErrorHandler: a message for an unready drive or a missing program
// file (and, in some programs, for a division by zero), then a key: Ctrl+Enter
// ends the program, any other key retries the failed start.
#include <optional>
#include <string>

#include "frame/error_trap.h"
#include "frame/screen_flow.h"
#include "frame/text_console.h"

namespace frame {

struct HandlerMessage {
  int row;
  int col;
  std::string text;  // UTF-8, written before the EnterSymbol
  bool beep = true;
};

struct GeneralErrorHandlerTable {
  HandlerMessage diskNotReady;
  HandlerMessage fileNotFound;
  // The programs that report a division by zero, and the screen they resume at.
  std::optional<HandlerMessage> divisionByZero;
};

// The handler for a program's table. A formula's arithmetic error (which a retry
// would only repeat) takes the division-by-zero path where the program has one,
// else its own error text at the file-not-found place, a key, and the main menu.
ErrorTrap::Handler generalErrorHandler(TextConsole& con, ErrorTrap& trap, GeneralErrorHandlerTable table,
                                       Screen divisionTarget, Screen mainMenu);

}  // namespace frame
