#include "filters_lines/level_values.h"

namespace kapi7 {

void LevelValues::attenuationIntroPage() { returnToMainMenu(); }

}  // namespace kapi7
