#pragma once
// The four title bands that head every KAPI_6 screen below the main menu. Each
// clears the screen and leaves NormalText and the cursor hidden.
#include "frame/text_console.h"

namespace kapi6 {

void mainsTransformerHeader(frame::TextConsole& con);
void transformerHeader(frame::TextConsole& con);
void idealTransformerHeader(frame::TextConsole& con);
void lossyTransformerHeader(frame::TextConsole& con);

}  // namespace kapi6
