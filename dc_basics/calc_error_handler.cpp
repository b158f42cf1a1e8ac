#include "dc_basics/calc_error_handler.h"

namespace kapi1 {

using namespace frame;

// Every error number is answered alike: the handler never asks which one it got.
ErrorTrap::Handler calcErrorHandler(TextConsole& con, const CalcErrorHandler& h, Screen resumeAt) {
  return [&con, h, resumeAt = std::move(resumeAt)](const RuntimeError&, ErrorOrigin) {
    con.setCursorPosition(h.row, h.col);
    con.writeLine(h.message);
    if (h.beep == BeepAt::AfterMessage) con.beep();
    con.setCursorPosition(23, 26);
    con.writeLine(h.keyPrompt);
    if (h.beep == BeepAt::AfterKeyPrompt) con.beep();
    con.waitKey();
    jumpTo(resumeAt);
  };
}

}  // namespace kapi1
