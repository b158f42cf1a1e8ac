#pragma once
// Inductance and inductive reactance: two pages on inductance, the parts of the
// henry, and five calculations (coil inductance from its winding data, reactance at
// mains and at high frequency, reactance and inductance from voltage and current).
#include "ac_reactance/quantities.h"
#include "ac_reactance/kapi2_topic.h"

namespace kapi2 {

class Inductance : public Kapi2Topic {
 public:
  Inductance(frame::Program& program, Quantities& q)
      : Kapi2Topic(program), N(q.N), mur(q.mur), A(q.A), l(q.l), X(q.X), L(q.L), f(q.f), XL(q.XL), U(q.U), I(q.I) {}

  [[noreturn]] void inductanceFormulaPage();

 private:
  [[noreturn]] void inductanceLegendPage();
  [[noreturn]] void henryTablePage();
  [[noreturn]] void inductanceMenu();
  [[noreturn]] void coilInductanceScreen();
  [[noreturn]] void mainsReactanceScreen();
  [[noreturn]] void hfReactanceScreen();
  [[noreturn]] void xlFromVoltageCurrentScreen();
  [[noreturn]] void inductanceFromVoltageCurrentScreen();

  // XL = 2π · L · f, or L or f from the other two.
  void reactanceFromTheOtherTwo();

  frame::Single &N, &mur, &A, &l, &X, &L, &f, &XL, &U, &I;
};

}  // namespace kapi2
