#pragma once
// R-C and C-R filter sections: time constant, low-pass cut-off frequency and
// time constant, high-pass cut-off frequency.
#include "frame/topic.h"

namespace kapi7 {

class FilterSections : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void filterMenu();

 private:
  void rcFilterSketch();
  void crFilterSketch();
  [[noreturn]] void timeConstantInfo();
  [[noreturn]] void lowPassInfo();
  [[noreturn]] void highPassInfo();
  [[noreturn]] void timeConstantScreen();
  [[noreturn]] void lowPassScreen();
  [[noreturn]] void highPassScreen();
  // Yes at the end of a CalcScreen draws it anew; no leaves for the main menu.
  void anotherRound();

  frame::Double R, C, tau, fg;
};

}  // namespace kapi7
