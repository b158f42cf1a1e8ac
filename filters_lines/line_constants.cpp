#include "filters_lines/line_constants.h"

namespace kapi7 {

void LineConstants::lineLegendPage() { returnToMainMenu(); }

}  // namespace kapi7
