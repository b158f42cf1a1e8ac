#pragma once
// Line attenuation: the attenuation of a line from its attenuation per kilometre
// and its length, and its limit and half-value lengths.
#include "frame/topic.h"

namespace kapi7 {

class LineAttenuation : public frame::Topic {
 public:
  using Topic::Topic;
  void lineAttenuationFormulaPage();

 private:
  void lineAttenuationMenu();
  [[noreturn]] void neperAttenuationScreen();
  [[noreturn]] void limitLengthScreen();

  frame::Double aPrime;  // attenuation per unit length: Np/km or dB/100 m
  frame::Double l;       // line length, m
  frame::Double aNp;     // attenuation of the line, Np
  frame::Double aDb;     // attenuation of the line, dB
  frame::Double lgr;     // limit length (3 dB), m
  frame::Double lh;      // half-value length (6 dB), m
};

}  // namespace kapi7
