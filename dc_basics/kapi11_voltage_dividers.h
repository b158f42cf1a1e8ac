#pragma once
// Voltage dividers: the explanation and formula pages, the menu, the divider with
// two resistors (any combination its decision table names) and with three.
#include "frame/calc_error_handler.h"
#include "frame/topic.h"

namespace kapi11 {

class VoltageDividers : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void dividerInfo();

 private:
  [[noreturn]] void dividerFormulaPage();
  [[noreturn]] void dividerMenu();
  [[noreturn]] void twoResistorDividerScreen();
  // One pass of the screen, under its CalcErrorHandler; returns to start it anew.
  void twoResistorDividerPass();
  [[noreturn]] void threeResistorDividerScreen();
  void twoResistorDividerSketch();
  void threeResistorDividerSketch();

  frame::Single R1, R2, R3, Rg, U1, U2, U3, Ug, I;
  frame::CalcErrorHandler dividerHandler_{program_,
                                   "TwoResistorDividerHandler",
                                   {22, 19, "Eingabefehler (kann nicht berechnet werden)", "irgendeine Taste drücken"},
                                   [this] { twoResistorDividerScreen(); }};
};

}  // namespace kapi11
