#pragma once
// Image-frequency interference: received, intermediate, oscillator and image
// frequency from two of them, in six options.
#include "frame/topic.h"
#include "resonant_circuits/option_fields.h"

namespace kapi3 {

class ImageFrequency : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void imageFrequencyOptionMenu();

 private:
  // Returns on a yes answer, for the option menu to be drawn anew.
  void imageFrequencyScreen(char option);
  OptionFields imageOption(char option);
  // The option's formulas; false when the received frequency comes out negative.
  bool computeOption(char option);
  void imageFrequencyResultScreen();

  // Frequencies in kHz: received (set), intermediate, oscillator, image.
  frame::Single fe, fz, fo, fsp;
};

}  // namespace kapi3
