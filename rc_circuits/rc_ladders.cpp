/*
 * Builds the tables that pick a unit and a scale for a shown value. Two builders give the common
 * shapes, and the accessors each hold one ladder, built on the first call and then shared by
 * reference.
 */
#include "rc_circuits/rc_ladders.h"

namespace kapi5 {

using namespace frame;

Ladder stepEachWay(std::string_view unit, std::string_view stepUp, std::string_view stepDown,
                   std::optional<Real> upperEnd) {
  // With upperEnd 10^6, 999999 is still divided to 999.999, while 10^6 itself fits no band and is
  // written unscaled.
  Range up = atLeast(1000);
  if (upperEnd) up = up.below(*upperEnd);
  return {{
              {atLeast(1).below(1000), unscaled, unit},
              {up, dividedBy(1000), stepUp},
              {atLeast(0.001f).below(1), times(1000), stepDown},
          },
          unit};
}

Ladder twoStepsUp(std::string_view unit, std::string_view stepUp, std::string_view twoUp) {
  return {{
              {atLeast(1).below(1000), unscaled, unit},
              {atLeast(1000).below(pow10(6)), dividedBy(1000), stepUp},
              {atLeast(pow10(6)), dividedBy(pow10(6)), twoUp},
          },
          unit};
}

const Ladder& voltageLadder() {
  static const Ladder l = stepEachWay("####.### V", "####.### kV", "####.### mV");
  return l;
}

const Ladder& currentLadder() {
  static const Ladder l = stepEachWay("####.### mA", "####.### A", "####.### µA", pow10(6));
  return l;
}

const Ladder& ohmLadder() {
  static const Ladder l = twoStepsUp("####.### Ω", "####.### kΩ", "####.### MΩ");
  return l;
}

}  // namespace kapi5
