#include "dc_basics/kapi11_ladders.h"

namespace kapi11 {

using namespace frame;

Ladder resistanceLadder(std::string_view ohm, std::string_view kiloOhm, std::string_view megaOhm) {
  return Ladder{{{below(1000), unscaled, ohm},
                 {above(1000).below(pow10(6)), dividedBy(pow10(3)), kiloOhm},
                 {above(pow10(6)), dividedBy(pow10(6)), megaOhm}},
                ohm};
}

const Ladder& voltageLadder() {
  static const Ladder l{{{above(0.000001f).below(0.001f), times(pow10(6)), "####.## µV"},
                         {above(0.001f).below(1), times(pow10(3)), "####.## mV"},
                         {above(1).below(1000), unscaled, "####.## V"},
                         {above(1000), dividedBy(1000), "####.## kV"}},
                        "####.## V"};
  return l;
}

const Ladder& currentLadder() {
  static const Ladder l{{{above(0.000001f).below(0.001f), times(pow10(6)), "####.## µA"},
                         {above(0.001f).below(1), times(pow10(3)), "####.## mA"},
                         {above(1).below(1000), unscaled, "####.## A"},
                         {above(1000), dividedBy(1000), "####.## kA"}},
                        "####.## A"};
  return l;
}

}  // namespace kapi11
