#pragma once
// The InputErrorMessage family: a message on row 22, a key prompt on row 23, a
// Beep and one key. Each program hands over its own variant.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "frame/text_console.h"

namespace frame {

enum class InputErrorKind {
  OnlyTwoInputs,
  InputsMissing,
  WrongInputs,
  OnlyThreeInputs,
  OnlyOneInput,
  OneInputMissing,
  TwoInputsMissing,
};

struct InputErrorText {
  std::string text;  // UTF-8
  int col;
};

struct InputErrorVariant {
  std::map<InputErrorKind, InputErrorText> messages;  // row 22
  std::string keyPrompt;                              // row 23, column 26
  std::map<InputErrorKind, std::string> keyPromptFor;  // a kind's own key prompt
  std::optional<ColorPair> colorsFirst;               // set before anything is written
  std::optional<ColorPair> colorsAfterPositioning;    // set once row 22 is positioned
  std::optional<ColorPair> colorsBeforeWait;
  // Where the Beep sounds: after the key prompt, unless the kind is listed here.
  std::set<InputErrorKind> beepAfterMessage;
  bool beepAfterMessageForAll = false;
  // Kinds that sound a second Beep after the key prompt.
  std::set<InputErrorKind> secondBeepAfterPrompt;
};

// Writes the message over whatever stands on rows 22 and 23 and waits for one key.
// A kind the variant lacks is a fault of the program.
void inputErrorMessage(TextConsole& con, const InputErrorVariant& variant, InputErrorKind kind);

}  // namespace frame
