#pragma once
// Attenuator pads: the resistors of matched T and π pads that reduce a voltage
// in the ratio d = Ue / Ua between equal input and output resistances Z.
#include "frame/topic.h"

namespace kapi7 {

class AttenuatorPads : public frame::Topic {
 public:
  using Topic::Topic;
  void padMenu();

 private:
  void padHeader();
  void piPadHeader();
  [[noreturn]] void tPadInfo();
  [[noreturn]] void piPadInfo();
  [[noreturn]] void tPadScreen();
  [[noreturn]] void piPadScreen();

  frame::Fields<double> padFields(int col, int powerOfTen);

  frame::Double Ue, Ua;          // input and output voltage, mV
  frame::Double Z;               // matching resistance, Ω
  frame::Double d;               // attenuation ratio Ue / Ua
  frame::Double R1, R1half, R2;  // T pad, Ω
  frame::Double R3, R3half, R4;  // π pad, Ω
};

}  // namespace kapi7
