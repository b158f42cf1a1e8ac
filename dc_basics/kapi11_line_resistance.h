#pragma once
// Line resistance: the formula page and the screen that completes resistance,
// length, cross-section, specific resistance, conductivity and diameter from the
// values given, and names the conductor material.
#include "frame/calc_error_handler.h"
#include "frame/topic.h"

namespace kapi11 {

class LineResistance : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void lineResistanceInfo();

 private:
  [[noreturn]] void lineResistanceScreen();
  void lineResistancePass();

  // R in Ω, l in m, A in mm², rho in Ω·mm²/m, kappa in m/(Ω·mm²), d in mm.
  frame::Single R, l, A, rho, kappa, d;
  frame::CalcErrorHandler lineHandler_{
      program_, "LineResistanceHandler", {22, 32, "Eingabefehler:", "irgendeine Taste drücken..."}, [this] {
        lineResistanceScreen();
      }};
};

}  // namespace kapi11
