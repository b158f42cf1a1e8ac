#pragma once
// Electric power: the formula page, the menu of four calculations and their
// screens, each with the circuit sketch and the quantity sought blinking. The last
// three arm a CalcErrorHandler of their own.
#include "dc_basics/kapi1_quantities.h"
#include "frame/topic.h"

namespace kapi1 {

class ElectricPower : public frame::Topic {
 public:
  ElectricPower(frame::Program& program, Quantities& quantities) : Topic(program), q(quantities) {}
  [[noreturn]] void electricPowerInfo();

 private:
  [[noreturn]] void electricPowerMenu();
  [[noreturn]] void electricPowerScreen();
  void powerVoltageScreen();
  void powerCurrentScreen();
  void powerResistanceScreen();

  enum class Sought { P, U, I, R };
  void powerCircuitSketch(Sought sought);

  Quantities& q;
  frame::Single& P = q.P;
  frame::Single& U = q.U;
  frame::Single& I = q.I;
  frame::Single& R = q.R;
};

}  // namespace kapi1
