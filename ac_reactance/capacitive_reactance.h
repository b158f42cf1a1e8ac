#pragma once
// Capacitive reactance: its formulas, and three calculations that write their
// results in place (reactance from capacitance and frequency, reactance from voltage
// and current, capacitance from voltage, current and frequency).
#include "ac_reactance/quantities.h"
#include "ac_reactance/kapi2_topic.h"

namespace kapi2 {

class CapacitiveReactance : public Kapi2Topic {
 public:
  CapacitiveReactance(frame::Program& program, Quantities& q)
      : Kapi2Topic(program), C(q.C), f(q.f), Xc(q.Xc), U(q.U), I(q.I) {}

  [[noreturn]] void capacitiveReactanceInfo();

 private:
  [[noreturn]] void capacitiveReactanceMenu();
  [[noreturn]] void capacitiveReactanceScreen();
  [[noreturn]] void xcFromVoltageCurrentScreen();
  [[noreturn]] void capacitanceFromVoltageCurrentScreen();

  frame::Single &C, &f, &Xc, &U, &I;
};

}  // namespace kapi2
