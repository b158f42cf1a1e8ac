#include "filters_lines/filter_sections.h"

namespace kapi7 {

void FilterSections::filterMenu() { returnToMainMenu(); }

}  // namespace kapi7
