#pragma once
// Alternating voltage, frequency and wavelength: the basic formulas, the table of
// wavelengths and frequencies, and five calculations (effective and peak voltage,
// angular frequency, frequency, wavelength and period in three bands).
#include "ac_reactance/quantities.h"
#include "frame/topic.h"

namespace kapi2 {

class AlternatingCurrent : public frame::Topic {
 public:
  AlternatingCurrent(frame::Program& program, Quantities& q)
      : Topic(program), U(q.U), Um(q.Um), f(q.f), w(q.w), lambda(q.lambda), T(q.T) {}

  [[noreturn]] void acInfo();

 private:
  [[noreturn]] void wavelengthTablePage();
  [[noreturn]] void acMenu();
  [[noreturn]] void peakVoltageScreen();
  [[noreturn]] void angularFrequencyScreen();
  [[noreturn]] void audioLongWaveScreen();
  [[noreturn]] void mediumShortWaveScreen();
  [[noreturn]] void vhfUhfScreen();

  // The result prompt of every screen: J or j the same screen again, N or n the menu.
  void nextOrMainMenu(int col = 32);

  frame::Single &U, &Um, &f, &w, &lambda, &T;
};

}  // namespace kapi2
