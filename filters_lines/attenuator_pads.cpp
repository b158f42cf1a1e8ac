#include "filters_lines/attenuator_pads.h"

namespace kapi7 {

void AttenuatorPads::padMenu() { returnToMainMenu(); }

}  // namespace kapi7
