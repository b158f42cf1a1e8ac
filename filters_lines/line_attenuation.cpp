#include "filters_lines/line_attenuation.h"

namespace kapi7 {

void LineAttenuation::lineAttenuationFormulaPage() { returnToMainMenu(); }

}  // namespace kapi7
