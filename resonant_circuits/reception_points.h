#pragma once
// The two reception points of a station: normal reception at its own frequency and a
// second one 2 · fz below it, with that point's wavelength, in three options.
#include "frame/topic.h"
#include "resonant_circuits/option_fields.h"

namespace kapi3 {

class ReceptionPoints : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void receptionPointsOptionMenu();

 private:
  // Returns on a yes answer, for the option menu to be drawn anew.
  void receptionPointsScreen(char option);
  OptionFields pointsOption(char option);
  void computeOption(char option);
  void receptionPointsResultScreen();

  // Frequencies in kHz: the station, the intermediate frequency, the second point;
  // lambda the second point's wavelength in m.
  frame::Single fs, fz, fe2, lambda;
};

}  // namespace kapi3
