#pragma once
// The oscillator of a receiver with an intermediate frequency: the topic's text page
// and SubMenu, and the tuning range with the matching oscillator range in eight
// options of known quantities.
#include "frame/topic.h"
#include "resonant_circuits/option_fields.h"
#include "resonant_circuits/image_frequency.h"
#include "resonant_circuits/reception_points.h"

namespace kapi3 {

class OscillatorRange : public frame::Topic {
 public:
  OscillatorRange(frame::Program& program, ImageFrequency& image, ReceptionPoints& points)
      : Topic(program), image_(image), points_(points) {}
  [[noreturn]] void oscillatorInfo();

 private:
  [[noreturn]] void oscillatorMenu();
  [[noreturn]] void oscillatorRangeOptionMenu();
  // Returns on a yes answer, for the option menu to be drawn anew.
  void oscillatorRangeScreen(char option);
  OptionFields rangeOption(char option);
  // The option's formulas; false when a result they test is wrong.
  bool computeOption(char option);
  void oscillatorRangeResultScreen();

  ImageFrequency& image_;
  ReceptionPoints& points_;
  // Wavelengths in m, frequencies in kHz.
  frame::Single lambda1, lambda2, fe1, fe2, fz, fo1, fo2;
};

}  // namespace kapi3
