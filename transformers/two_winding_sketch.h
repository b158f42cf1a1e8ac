#pragma once
// The transformer of two windings that the ideal and the lossy screens draw:
// columns 5 to 29, rows 8 to 16, in the colours in force.
#include "frame/text_console.h"

namespace kapi6 {

void twoWindingSketch(frame::TextConsole& con);

}  // namespace kapi6
