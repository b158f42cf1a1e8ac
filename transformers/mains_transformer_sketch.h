#pragma once
// The mains transformer of the legend page: the core line in the middle, the
// primary winding with its two ends and three taps on the left, three secondary
// windings on the right. Rows 8 to 21 from column 5, in NormalText.
#include "frame/text_console.h"

namespace kapi6 {

void mainsTransformerSketch(frame::TextConsole& con);

}  // namespace kapi6
