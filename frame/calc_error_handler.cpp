/*
 * Writes the message over the standing screen, beeps at the chosen moment, and after one key jumps
 * to the stored screen without returning.
 */
#include "frame/calc_error_handler.h"

namespace frame {

void CalcErrorHandler::report() {
  TextConsole& con = program_.console();
  con.setCursorPosition(message_.row, message_.col);
  con.writeLine(message_.text);
  if (message_.beep == BeepAt::AfterMessage) con.beep();
  con.setCursorPosition(23, 26);
  con.writeLine(message_.keyPrompt);
  if (message_.beep == BeepAt::AfterKeyPrompt) con.beep();
  con.waitKey();
  jumpTo(screen_);
}

}  // namespace frame
