#pragma once
// Equal cells (elements) in series or in parallel feeding an external resistance.
#include "frame/topic.h"
#include "sources_heating/kapi8_quantities.h"

namespace kapi8 {

class SourceCircuits : public frame::Topic {
 public:
  SourceCircuits(frame::Program& program, Kapi8Quantities& q)
      : Topic(program), n(q.n), m(q.m), E(q.E), Ri(q.Ri), Ra(q.Ra), I(q.I) {}

  [[noreturn]] void sourceCircuitMenu();

 private:
  [[noreturn]] void seriesSourcesInfo();
  [[noreturn]] void seriesSourcesScreen();
  [[noreturn]] void parallelSourcesInfo();
  [[noreturn]] void parallelSourcesScreen();

  // n cells in series, m in parallel (neither need be whole); E, Ri of one cell.
  frame::Single &n, &m, &E, &Ri, &Ra, &I;
};

}  // namespace kapi8
