#pragma once
// VIVUD: one period of a sine curve across the screen; any key starts KAPI_2 again.
#include "frame/program.h"

namespace outside {

class Vivud : public frame::Program {
 public:
  explicit Vivud(frame::TextConsole& console);

 protected:
  void start() override;
  void mainMenu() override;
};

// The row (3 to 21) and half block ("▀" upper, "▄" lower) of the curve in column 1 to 80.
struct CurvePoint {
  int row;
  bool upperHalf;
};
CurvePoint sineCurvePoint(int col);

}  // namespace outside
