#pragma once
// The StartUpSequence and the TitleScreen with the product name in block letters.
#include <functional>
#include <string_view>

#include "frame/text_console.h"

namespace frame {

// installGeneralHandler is empty in the programs that install no handler at start-up.
void startUpSequence(TextConsole& con, const std::function<void()>& installGeneralHandler);
void titleScreen(TextConsole& con, std::string_view partNumber);

}  // namespace frame
