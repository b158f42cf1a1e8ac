#pragma once
// Wave impedance of lines (from inductance and capacitance per metre), of coaxial
// cables and of flat cables.
#include "frame/topic.h"

namespace kapi7 {

class WaveImpedance : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void waveImpedanceMenu();

 private:
  [[noreturn]] void lineImpedanceInfo();
  [[noreturn]] void coaxImpedanceInfo();
  [[noreturn]] void flatCableImpedanceInfo();
  [[noreturn]] void lineImpedanceScreen();
  [[noreturn]] void coaxImpedanceScreen();
  [[noreturn]] void flatCableImpedanceScreen();

  // L' in µH per m, C' in pF per m.
  frame::Double Lm, Cm, Z, D, d, a, eps;
};

}  // namespace kapi7
