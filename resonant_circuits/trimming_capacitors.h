#pragma once
// A variable capacitor narrowed to a wanted frequency range by a fixed capacitor in
// parallel or in series: two formula pages and two CalcScreens with result pages.
#include "frame/topic.h"

namespace kapi3 {

class TrimmingCapacitors : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void parallelCapacitorInfo();
  [[noreturn]] void seriesCapacitorInfo();

 private:
  [[noreturn]] void parallelCapacitorScreen();
  [[noreturn]] void seriesCapacitorScreen();

  // Frequencies in kHz, capacitances in pF; VcPrime is the ratio the range needs, (fo / fu)²,
  // deltaC the change of capacitance Ce - Ca (αC on the screen).
  frame::Single fu, fo, Ca, Ce, Vc, VcPrime, deltaC, Cp, Cs;
};

}  // namespace kapi3
