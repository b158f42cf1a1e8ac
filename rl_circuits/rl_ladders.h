#pragma once
// The UnitPrefixLadders that the series and the parallel result screen share.
#include "frame/unit_prefix_ladder.h"

namespace kapi4 {

// Ω from 1 to 1000, kΩ up to 10^6, MΩ from 10^6; the earlier band wins on an edge.
const frame::Ladder& impedanceLadder();
// mA from 1 to 1000, A up to 10^6, µA from 0.001 to 1.
const frame::Ladder& currentLadder();
// V from 1 to 1000, kV from 1000, mV from 0.001 to 1.
const frame::Ladder& voltageLadder();

}  // namespace kapi4
