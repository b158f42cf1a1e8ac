#pragma once
// Parallel resistors: the explanation page, the menu, and the screens for two
// resistors (any two of R1, R2 and the total) and for three.
#include "frame/topic.h"

namespace kapi11 {

class ParallelResistors : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void parallelResistorInfo();

 private:
  [[noreturn]] void parallelResistorMenu();
  [[noreturn]] void twoParallelResistorScreen();
  [[noreturn]] void threeParallelResistorScreen();
  void twoParallelResistorSketch();
  void threeParallelResistorSketch();

  frame::Single R1, R2, R3, Rg;
  // Numerator and denominator of the three-resistor total.
  frame::Single N, D;
};

}  // namespace kapi11
