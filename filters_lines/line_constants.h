#pragma once
// Inductance and capacitance of twin and coaxial lines.
#include "frame/topic.h"

namespace kapi7 {

class LineConstants : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void lineLegendPage();

 private:
  [[noreturn]] void lineFormulaPage();
  [[noreturn]] void lineTypeMenu();
  [[noreturn]] void twinLineScreen();
  [[noreturn]] void coaxLineScreen();
  void lineBand();

  frame::Double d, a, D, l, mur, eps, L, C;
};

}  // namespace kapi7
