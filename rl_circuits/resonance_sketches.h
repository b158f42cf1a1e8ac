#pragma once
// The circuit sketches of KAPI_44, drawn in the colours in force.
#include "frame/text_console.h"

namespace kapi4 {

// Rows 9 to 19, columns 5 to 19: capacitor and coil in parallel between two leads.
void lcParallelSketch(frame::TextConsole& con);
// Rows 9 to 19, columns 22 to 30: coil and capacitor in series on one lead.
void lcSeriesSketch(frame::TextConsole& con);
// Rows 9 to 20, columns 10 to 20: resistor, coil and capacitor in a loop with the source U.
void rlcSeriesSketch(frame::TextConsole& con);
// Rows 8 to 19, columns 10 to 23: the coil with its loss resistance beside the capacitor.
void parallelResonantSketch(frame::TextConsole& con);

}  // namespace kapi4
