#pragma once
// Capacitance: the plate capacitor, capacitors in parallel and in series, the
// dielectric constants and the parts of the farad, and three calculations (plate
// capacitor, two capacitors in series, five in parallel).
#include "ac_reactance/capacitive_reactance.h"
#include "ac_reactance/quantities.h"
#include "ac_reactance/kapi2_topic.h"

namespace kapi2 {

class Capacitance : public Kapi2Topic {
 public:
  Capacitance(frame::Program& program, Quantities& q, CapacitiveReactance& reactance)
      : Kapi2Topic(program),
        reactance_(reactance),
        A(q.A),
        a(q.a),
        eps(q.eps),
        C(q.C),
        C1(q.C1),
        C2(q.C2),
        C3(q.C3),
        C4(q.C4),
        C5(q.C5),
        Cg(q.Cg) {}

  [[noreturn]] void plateCapacitorInfo();

 private:
  [[noreturn]] void capacitorCircuitsPage();
  [[noreturn]] void capacitanceTablesPage();
  [[noreturn]] void capacitanceMenu();
  [[noreturn]] void plateCapacitorScreen();
  [[noreturn]] void capacitorsInSeriesScreen();
  [[noreturn]] void capacitorsInParallelScreen();

  CapacitiveReactance& reactance_;
  frame::Single &A, &a, &eps, &C, &C1, &C2, &C3, &C4, &C5, &Cg;
};

}  // namespace kapi2
