#pragma once
// Tuning a resonant circuit with a variable capacitor: the topic's SubMenu, the
// formula page, the six options of known quantities, their input and result screens.
#include "frame/topic.h"
#include "resonant_circuits/option_fields.h"
#include "resonant_circuits/trimming_capacitors.h"

namespace kapi3 {

class Tuning : public frame::Topic {
 public:
  Tuning(frame::Program& program, TrimmingCapacitors& trimming) : Topic(program), trimming_(trimming) {}
  [[noreturn]] void tuningMenu();

 private:
  [[noreturn]] void tuningInfo();
  [[noreturn]] void tuningOptionMenu();
  // Returns on a yes answer, for the option menu to be drawn anew.
  void tuningScreen(char option);
  OptionFields tuningOption(char option);
  void computeOption(char option);
  void tuningResultScreen();

  TrimmingCapacitors& trimming_;
  // Capacitances in pF, frequencies in kHz, L in µH; the squares are stored as they are formed.
  frame::Single Ca, Ce, Vc, fo, fu, L, foSquared, fuSquared, ratioSquared;
};

}  // namespace kapi3
