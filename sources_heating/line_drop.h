#pragma once
// Voltage drop of a two-wire supply line, and the drop in per cent of the feeding voltage.
#include "frame/topic.h"
#include "sources_heating/kapi8_quantities.h"

namespace kapi8 {

class LineDrop : public frame::Topic {
 public:
  LineDrop(frame::Program& program, Kapi8Quantities& q) : Topic(program), l(q.l), I(q.I), u(q.U), pu(q.P) {}

  [[noreturn]] void lineDropInfo();

 private:
  void lineDropHeader();
  void conductivityList();
  [[noreturn]] void lineDropScreen();
  void resultPage();

  // l in m, I in A, u in V, pu in %: shared with the other topics.
  frame::Single &l, &I, &u, &pu;
  // A in mm², gamma in m/(Ω·mm²), U the feeding voltage in V.
  frame::Single A, gamma, U;
};

}  // namespace kapi8
