#pragma once
// The circuit sketches of KAPI_4, drawn in the colours in force at the left of
// the screen: each circuit above its triangle of resistances or conductances.
#include "frame/text_console.h"

namespace kapi4 {

// Rows 6 to 23, columns 5 to 22: source, coil and resistor in one loop; the
// triangle of R, XL and Z.
void rlSeriesSketch(frame::TextConsole& con);
// Rows 6 to 23, columns 5 to 29: coil and resistor side by side on two rails; the
// triangle of G, BL and Y.
void rlParallelSketch(frame::TextConsole& con);

}  // namespace kapi4
