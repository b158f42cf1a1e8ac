/*
 * Converts UTF-8 texts to code page 437 before they reach the screen model.
 */
#include "frame/text_console.h"

#include "frame/cp437.h"

namespace frame {

void TextConsole::writeText(std::string_view utf8) { screen_.writeCp437(toCp437(utf8)); }

void TextConsole::writeLine(std::string_view utf8) {
  writeText(utf8);
  screen_.lineEnd();
}

}  // namespace frame
