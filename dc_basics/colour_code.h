#pragma once
// The resistor colour code: four rings typed as key letters give the value and
// the tolerance.
#include <array>
#include <optional>
#include <string>

#include "dc_basics/kapi1_quantities.h"
#include "frame/topic.h"

namespace kapi1 {

class ColourCode : public frame::Topic {
 public:
  ColourCode(frame::Program& program, Quantities& quantities) : Topic(program), q(quantities) {}
  [[noreturn]] void colourCodeScreen();

 private:
  void resetVariables();
  void resistorDrawing();
  void colourList();
  std::string readRing(int ring);
  // A ring that no table takes: the message over the screen and one key.
  void errorMessage();

  Quantities& q;
  frame::Single& digit1 = q.digit1;
  frame::Single& digit2 = q.digit2;
  frame::Single& multiplier = q.multiplier;
  frame::Single& R = q.R;
  frame::Single& tolerance = q.tolerance;
  // As typed, compared as whole texts with case.
  std::array<std::string, 4> rings;
};

}  // namespace kapi1
