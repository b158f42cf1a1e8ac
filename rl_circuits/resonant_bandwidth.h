#pragma once
// The bandwidth of a series and of a parallel resonant circuit against its
// resonance resistance: any two of three values given, the third computed.
#include "frame/topic.h"
#include "rl_circuits/resonance_quantities.h"

namespace kapi4 {

class ResonantBandwidth : public frame::Topic {
 public:
  ResonantBandwidth(frame::Program& program, ResonanceQuantities& q);

  // ResonanceResistanceMenu key 2: L, b and Rres of the series circuit.
  [[noreturn]] void seriesScreen();
  // ResonanceResistanceMenu key 4: C, b and Rres of the parallel circuit.
  [[noreturn]] void parallelScreen();

 private:
  void seriesHeader();
  void parallelHeader();

  frame::Single &C, &L, &b, &Rres;
};

}  // namespace kapi4
