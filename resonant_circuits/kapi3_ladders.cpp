/*
 * Chooses the unit and number format of a displayed value by its size, dividing by 1000 for the
 * larger unit. A value that fits no step takes the last format, so 0 still prints as 0.000 kHz.
 * Each ladder is a local static, built on first use and then shared by reference.
 */
#include "resonant_circuits/kapi3_ladders.h"

namespace kapi3 {

using namespace frame;

// Exactly 1000 fits neither step and prints as 1000.00 kHz.
const Ladder& kilohertzLadder() {
  static const Ladder ladder{{{above(1).below(1000), unscaled, "####.## kHz"},
                              {above(1000), dividedBy(1000), "####.## MHz"}},
                             "####.## kHz"};
  return ladder;
}

const Ladder& picofaradLadder() {
  static const Ladder ladder{{{above(1).below(1000), unscaled, "####.## pF"},
                              {above(1000), dividedBy(1000), "####.## nF"}},
                             "####.## pF"};
  return ladder;
}

// Here the upper step includes its limit, so 1000 prints as 1.000 MHz.
const Ladder& receiverKilohertzLadder() {
  static const Ladder ladder{{{above(1).below(1000), unscaled, "####.### kHz"},
                              {atLeast(1000), dividedBy(1000), "####.### MHz"}},
                             "####.### kHz"};
  return ladder;
}

const Ladder& oscillatorKilohertzLadder() {
  static const Ladder ladder{{{above(1).below(1000), unscaled, "####.### kHz"},
                              {above(1000), dividedBy(1000), "####.### MHz"}},
                             "####.### kHz"};
  return ladder;
}

const Ladder& wavelengthLadder() {
  static const Ladder ladder = plain("####.### m");
  return ladder;
}

}  // namespace kapi3
