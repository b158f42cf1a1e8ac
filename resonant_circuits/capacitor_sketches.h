#pragma once
// The circuit sketches of the tuning pages: a coil with a variable capacitor, alone,
// with a parallel capacitor and with a series capacitor.
#include "frame/text_console.h"

namespace kapi3 {

void tuningSketch(frame::TextConsole& con);
void parallelCapacitorSketch(frame::TextConsole& con);
void seriesCapacitorSketch(frame::TextConsole& con);

}  // namespace kapi3
