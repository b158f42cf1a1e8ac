#include "rc_circuits/rc_ladders.h"

namespace kapi5 {

using namespace frame;

const Ladder& voltageLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### V"},
                            {atLeast(1000), dividedBy(1000), "####.### kV"},
                            {atLeast(0.001f).below(1), times(1000), "####.### mV"},
                        },
                        "####.### V"};
  return l;
}

const Ladder& currentLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### mA"},
                            {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### A"},
                            {atLeast(0.001f).below(1), times(1000), "####.### µA"},
                        },
                        "####.### mA"};
  return l;
}

}  // namespace kapi5
