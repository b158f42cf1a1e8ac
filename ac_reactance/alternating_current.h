#pragma once
// Alternating voltage, frequency and wavelength: the basic formulas, the table of
// wavelengths and frequencies, and five calculations (effective and peak voltage,
// angular frequency, frequency, wavelength and period in three bands).
#include "ac_reactance/quantities.h"
#include "ac_reactance/kapi2_topic.h"

namespace kapi2 {

class AlternatingCurrent : public Kapi2Topic {
 public:
  AlternatingCurrent(frame::Program& program, Quantities& q)
      : Kapi2Topic(program), U(q.U), Um(q.Um), f(q.f), w(q.w), lambda(q.lambda), T(q.T) {}

  [[noreturn]] void acInfo();

 private:
  [[noreturn]] void wavelengthTablePage();
  [[noreturn]] void acMenu();
  [[noreturn]] void peakVoltageScreen();
  [[noreturn]] void angularFrequencyScreen();
  [[noreturn]] void audioLongWaveScreen();
  [[noreturn]] void mediumShortWaveScreen();
  [[noreturn]] void vhfUhfScreen();

  frame::Single &U, &Um, &f, &w, &lambda, &T;
};

}  // namespace kapi2
