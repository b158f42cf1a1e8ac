/*
 * Shows the message for an input error and a key prompt below it, then waits for a key; the
 * variant's tables decide colours, prompt and beeps.
 */
#include "frame/input_error_message.h"

#include <stdexcept>

namespace frame {

void inputErrorMessage(TextConsole& con, const InputErrorVariant& v, InputErrorKind kind) {
  auto message = v.messages.find(kind);
  // Checked before anything is written, so a missing message leaves the screen untouched.
  if (message == v.messages.end()) throw std::logic_error("input error kind without a message");
  bool beepEarly = v.beepAfterMessageForAll || v.beepAfterMessage.count(kind) != 0;

  if (v.colorsFirst) con.setColors(*v.colorsFirst);
  con.setCursorPosition(22, message->second.col);
  if (v.colorsAfterPositioning) con.setColors(*v.colorsAfterPositioning);
  con.writeLine(message->second.text);
  if (beepEarly) con.beep();
  con.setCursorPosition(23, 26);
  auto own = v.keyPromptFor.find(kind);
  con.writeLine(own != v.keyPromptFor.end() ? own->second : v.keyPrompt);
  // A kind that beeped early beeps again only if listed for it.
  if (!beepEarly || v.secondBeepAfterPrompt.count(kind)) con.beep();
  if (v.colorsBeforeWait) con.setColors(*v.colorsBeforeWait);
  con.waitKey();
}

}  // namespace frame
