/*
 * Writes message and key prompt straight onto the standing screen, then leaves by a jump, as its
 * noreturn declaration demands.
 */
#include "dc_basics/kapi11_calc_error_handler.h"

namespace kapi11 {

void CalcErrorHandler::report() {
  frame::TextConsole& con = program_.console();
  con.setCursorPosition(message_.row, message_.col);
  con.writeLine(message_.text);
  con.beep();
  con.setCursorPosition(23, 26);
  con.writeLine(message_.keyPrompt);
  con.waitKey();
  frame::jumpTo(screen_);
}

}  // namespace kapi11
