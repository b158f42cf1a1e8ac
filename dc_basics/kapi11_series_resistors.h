#pragma once
// Series resistors: the explanation page and the sum of up to five resistors.
#include "frame/topic.h"

namespace kapi11 {

class SeriesResistors : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void seriesResistorInfo();

 private:
  [[noreturn]] void seriesResistorScreen();
  void header();
  void seriesResistorSketch();

  frame::Single R1, R2, R3, R4, R5, Rg;
};

}  // namespace kapi11
