#pragma once
// Decibel and neper values: attenuation and gain of a two-port from its input and
// output voltages or powers.
#include "frame/topic.h"

namespace kapi7 {

class LevelValues : public frame::Topic {
 public:
  using Topic::Topic;
  void attenuationIntroPage();

 private:
  void gainIntroPage();
  void levelMenu();
  [[noreturn]] void voltageAttenuationScreen();
  [[noreturn]] void powerAttenuationScreen();
  [[noreturn]] void voltageGainScreen();
  [[noreturn]] void powerGainScreen();

  void twoPortSketch();
  // The common start of the four calculation screens: band, sketch and inscription.
  void levelScreenTop(int bandCol, std::string_view paddedTitle, bool gain);

  frame::Double U1, U2;  // input and output voltage
  frame::Double P1, P2;  // input and output power
  frame::Double Np, dB;  // the level in neper and in decibel
  frame::Double ratio;   // U1 / U2
};

}  // namespace kapi7
