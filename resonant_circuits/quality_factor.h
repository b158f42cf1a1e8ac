#pragma once
// Quality factor of a coil and of a resonant circuit, and its relation to the
// bandwidth: a legend, a formula page, a SubMenu and three CalcScreens.
#include "frame/topic.h"

namespace kapi3 {

class QualityFactor : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void qualityLegendPage();

 private:
  [[noreturn]] void qualityFormulaPage();
  [[noreturn]] void qualityMenu();
  [[noreturn]] void coilQualityScreen();
  [[noreturn]] void circuitQualityScreen();
  [[noreturn]] void bandwidthScreen();

  // f and b in kHz, L in µH, C in pF, R in Ω; LC is the ratio of the numbers in µH and pF.
  frame::Single f, L, R, C, b, Q, LC;
};

}  // namespace kapi3
