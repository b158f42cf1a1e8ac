#pragma once
// The unit-prefix ladders that several KAPI_3 result pages share. Every bound is
// strict unless its band says otherwise.
#include "frame/unit_prefix_ladder.h"

namespace kapi3 {

// kHz between 1 and 1000, MHz above 1000; two places.
const frame::Ladder& kilohertzLadder();
// pF between 1 and 1000, nF above 1000; two places.
const frame::Ladder& picofaradLadder();
// kHz between 1 and 1000, MHz from 1000 on; three places.
const frame::Ladder& receiverKilohertzLadder();
// kHz between 1 and 1000, MHz above 1000 (1000 itself stays in kHz); three places.
const frame::Ladder& oscillatorKilohertzLadder();
// Wavelengths in m, unscaled.
const frame::Ladder& wavelengthLadder();

}  // namespace kapi3
