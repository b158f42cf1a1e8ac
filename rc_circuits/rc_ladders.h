#pragma once
// The result ladders of both circuits, and the two shapes most of them take.
#include <optional>
#include <string_view>

#include "frame/unit_prefix_ladder.h"

namespace kapi5 {

// 1 ≤ x < 1000 in the field's unit; from 1000 on (below upperEnd, where given)
// ÷ 1000 in the unit a step up; 0.001 ≤ x < 1 × 1000 in the unit a step down;
// where none holds, unscaled in the field's unit.
frame::Ladder stepEachWay(std::string_view unit, std::string_view stepUp, std::string_view stepDown,
                          std::optional<frame::Real> upperEnd = std::nullopt);
// 1 ≤ x < 1000 in the field's unit; 1000 ≤ x < 10^6 ÷ 1000 a step up; from 10^6
// on ÷ 10^6 two steps up; where none holds, unscaled in the field's unit.
frame::Ladder twoStepsUp(std::string_view unit, std::string_view stepUp, std::string_view twoUp);

// V: mV below 1 V, kV from 1000 V.
const frame::Ladder& voltageLadder();
// mA: µA below 1 mA, A from 1000 mA up to 10^6 mA.
const frame::Ladder& currentLadder();
// Ω: kΩ from 1000 Ω, MΩ from 10^6 Ω.
const frame::Ladder& ohmLadder();

}  // namespace kapi5
