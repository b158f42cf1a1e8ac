#pragma once
// The UnitPrefixLadders that several KAPI_11 screens share.
#include <string_view>

#include "frame/unit_prefix_ladder.h"

namespace kapi11 {

// Ω below 1000, kΩ between 1000 and 10^6, MΩ above 10^6; exactly 1000 or 10^6 lie in
// no band and are written unscaled in Ω. The screens differ only in their patterns.
frame::Ladder resistanceLadder(std::string_view ohm, std::string_view kiloOhm, std::string_view megaOhm);

// µ, m, none and k between the open bounds 0.000001, 0.001, 1 and 1000; anything
// else (0 and negative values too) unscaled.
const frame::Ladder& voltageLadder();
const frame::Ladder& currentLadder();

}  // namespace kapi11
