/*
 * Holds three unit ladders, each a function-local static that is built on the first call and then
 * shared by reference.
 */
#include "rl_circuits/rl_ladders.h"

namespace kapi4 {

using namespace frame;

// A value that no band takes is written unscaled in the line's first unit.
const Ladder& impedanceLadder() {
  // 1000 Ω fits two bands and stays 1000.000 Ω; 0.5 Ω fits none and is written as 0.500 Ω.
  static const Ladder l{{{atLeast(1).atMost(1000), unscaled, "####.### Ω"},
                         {atLeast(1000).atMost(pow10(6)), dividedBy(1000), "####.### kΩ"},
                         {atLeast(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"}},
                        "####.### Ω"};
  return l;
}

const Ladder& currentLadder() {
  // 1 mA fits the first and the last band and stays 1.000 mA.
  static const Ladder l{{{atLeast(1).atMost(1000), unscaled, "####.### mA"},
                         {atLeast(1000).atMost(pow10(6)), dividedBy(1000), "####.### A"},
                         {atLeast(0.001f).atMost(1), times(1000), "####.### µA"}},
                        "####.### mA"};
  return l;
}

const Ladder& voltageLadder() {
  // 0.5 V is written as 500.000 mV, 1500 V as 1.500 kV.
  static const Ladder l{{{atLeast(1).atMost(1000), unscaled, "####.### V"},
                         {atLeast(1000), dividedBy(1000), "####.### kV"},
                         {atLeast(0.001f).atMost(1), times(1000), "####.### mV"}},
                        "####.### V"};
  return l;
}

}  // namespace kapi4
