#pragma once
// The StartUpSequence and the TitleScreen with the product name in block letters.
#include <functional>
#include <string_view>

#include "frame/text_console.h"

namespace frame {

// installGeneralHandler is empty in the programs that install no handler at start-up.
void startUpSequence(TextConsole& con, const std::function<void()>& installGeneralHandler);
void titleScreen(TextConsole& con, std::string_view partNumber);
// A word of the product name in the title's block letters, seven rows from firstRow,
// the letters a blank column apart. A letter the title has no glyph for is a
// programming error: std::logic_error.
void titleBanner(TextConsole& con, std::string_view word, int firstRow, int col);

}  // namespace frame
