/*
 * Builds the ladders that scale a result and choose its unit: resistance with the caller's
 * formats, voltage and current from one common shape, each built once on first use.
 */
#include "dc_basics/kapi11_ladders.h"

namespace kapi11 {

using namespace frame;

Ladder resistanceLadder(std::string_view ohm, std::string_view kiloOhm, std::string_view megaOhm) {
  // Exactly 1000 is neither below nor above 1000 and ends in the closing ohm format, unscaled;
  // 2300 becomes 2.3 in the kilo format.
  return Ladder{{{below(1000), unscaled, ohm},
                 {above(1000).below(pow10(6)), dividedBy(pow10(3)), kiloOhm},
                 {above(pow10(6)), dividedBy(pow10(6)), megaOhm}},
                ohm};
}

namespace {

Ladder smallToKiloLadder(std::string_view micro, std::string_view milli, std::string_view unit, std::string_view kilo) {
  return Ladder{{{above(0.000001f).below(0.001f), times(pow10(6)), micro},
                 {above(0.001f).below(1), times(pow10(3)), milli},
                 {above(1).below(1000), unscaled, unit},
                 {above(1000), dividedBy(1000), kilo}},
                unit};
}

}  // namespace

const Ladder& voltageLadder() {
  static const Ladder l = smallToKiloLadder("####.## µV", "####.## mV", "####.## V", "####.## kV");
  return l;
}

const Ladder& currentLadder() {
  static const Ladder l = smallToKiloLadder("####.## µA", "####.## mA", "####.## A", "####.## kA");
  return l;
}

}  // namespace kapi11
