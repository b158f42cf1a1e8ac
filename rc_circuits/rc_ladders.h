#pragma once
// The result ladders that both circuits write their voltages and currents with.
#include "frame/unit_prefix_ladder.h"

namespace kapi5 {

// V: mV below 1 V, kV from 1000 V.
const frame::Ladder& voltageLadder();
// mA: µA below 1 mA, A from 1000 mA.
const frame::Ladder& currentLadder();

}  // namespace kapi5
