#pragma once
// KAPI_8 writes its results through ladders that scale only the value they show:
// the quantity keeps its unit, so a screen that shows it later (the EMF results
// after a division by zero) shows it as it was computed.
#include <initializer_list>

#include "frame/result_lines.h"

namespace kapi8 {

inline void writeShownResults(frame::TextConsole& con, std::initializer_list<frame::ResultLine<float>> lines) {
  for (frame::ResultLine<float> line : lines) {
    line.scaling = frame::Scaling::ShownOnly;
    frame::writeResult(con, line);
  }
}

}  // namespace kapi8
