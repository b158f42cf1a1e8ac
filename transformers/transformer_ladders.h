#pragma once
// The UnitPrefixLadders of KAPI_6's result screens. Each picks the prefix by the
// value in its field's unit; the bands do not overlap.
#include "frame/unit_prefix_ladder.h"

namespace kapi6 {

// The mains transformer's lines, two decimals.
// V; kV from 1000 V; mV from 0.001 V below 1 V.
const frame::Ladder& voltageLadder();
// V, also from 1000 V on; mV below 1 V.
const frame::Ladder& voltageWithoutKiloLadder();
// A; mA below 1 A; µA from 10^-6 A below 0.001 A.
const frame::Ladder& currentDownToMicroLadder();
// A; mA below 1 A.
const frame::Ladder& currentDownToMilliLadder();
// W; kW from 1000 W; mW below 1 W.
const frame::Ladder& powerLadder();

// The ideal transformer's lines, three decimals; its currents are held in mA.
const frame::Ladder& idealVoltageLadder();
// mA; A from 1000 mA below 10^6 mA; µA below 1 mA.
const frame::Ladder& idealPrimaryCurrentLadder();
// mA; A from 1000 mA on; µA below 1 mA.
const frame::Ladder& idealSecondaryCurrentLadder();
const frame::Ladder& idealPowerLadder();

// The lossy transformer's voltages, two decimals; its currents and powers take the
// mains transformer's ladders.
// V; kV from 1000 V below 10^6 V; mV below 1 V.
const frame::Ladder& lossyPrimaryVoltageLadder();
// V; kV above 1000 V; mV below 1 V.
const frame::Ladder& lossySecondaryVoltageLadder();

}  // namespace kapi6
