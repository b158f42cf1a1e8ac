/*
 * Chooses unit, scale and number picture for printed voltages, currents and powers. A ladder is a
 * list of bands, each with a range, a scaling and a format, followed by the format for values in
 * no band; zero, for example, is printed unscaled in the base unit. The tables are local statics,
 * built on the first call and shared by reference afterwards.
 */
#include "transformers/transformer_ladders.h"

namespace kapi6 {

using namespace frame;

namespace {

// The lower end belongs to the band and the upper does not, so neighbouring bands meet without
// overlap: 999 stays unscaled and 1000 goes to the kilo band where there is one.
const Range kUnitBand = atLeast(1).below(1000);
const Range kMilliBand = atLeast(0.001f).below(1);

}  // namespace

const Ladder& voltageLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.## V"},
                         {atLeast(1000), dividedBy(1000), "####.## kV"},
                         {kMilliBand, times(1000), "####.## mV"}},
                        "####.## V"};
  return l;
}

const Ladder& voltageWithoutKiloLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.## V"}, {kMilliBand, times(1000), "####.## mV"}}, "####.## V"};
  return l;
}

// 0.0001 A becomes 100.00 µA; below 1e-6 A the last format shows 0.00 A.
const Ladder& currentDownToMicroLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.## A"},
                         {kMilliBand, times(1000), "####.## mA"},
                         {atLeast(1e-6f).below(0.001f), times(pow10(6)), "####.## µA"}},
                        "####.## A"};
  return l;
}

const Ladder& currentDownToMilliLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.## A"}, {kMilliBand, times(1000), "####.## mA"}}, "####.## A"};
  return l;
}

const Ladder& powerLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.## W"},
                         {atLeast(1000), dividedBy(1000), "####.## kW"},
                         {kMilliBand, times(1000), "####.## mW"}},
                        "####.## W"};
  return l;
}

const Ladder& idealVoltageLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.### V"},
                         {atLeast(1000), dividedBy(1000), "####.### kV"},
                         {kMilliBand, times(1000), "####.### mV"}},
                        "####.### V"};
  return l;
}

// Values arrive in milliamperes: 2500 prints as 2.500 A and 0.5 as 500.000 µA. From 10^6 upwards
// no band fits and the value stays in mA.
const Ladder& idealPrimaryCurrentLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.### mA"},
                         {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### A"},
                         {kMilliBand, times(1000), "####.### µA"}},
                        "####.### mA"};
  return l;
}

// Has no upper limit on the ampere band, unlike the primary's ladder.
const Ladder& idealSecondaryCurrentLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.### mA"},
                         {atLeast(1000), dividedBy(1000), "####.### A"},
                         {kMilliBand, times(1000), "####.### µA"}},
                        "####.### mA"};
  return l;
}

const Ladder& idealPowerLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.### W"},
                         {atLeast(1000), dividedBy(1000), "####.### kW"},
                         {kMilliBand, times(1000), "####.### mW"}},
                        "####.### W"};
  return l;
}

const Ladder& lossyPrimaryVoltageLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.## V"},
                         {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.## kV"},
                         {kMilliBand, times(1000), "####.## mV"}},
                        "####.## V"};
  return l;
}

// Exactly 1000 fits neither band and prints as 1000.00 V.
const Ladder& lossySecondaryVoltageLadder() {
  static const Ladder l{{{kUnitBand, unscaled, "####.## V"},
                         {above(1000), dividedBy(1000), "####.## kV"},
                         {kMilliBand, times(1000), "####.## mV"}},
                        "####.## V"};
  return l;
}

}  // namespace kapi6
