#pragma once
// Ohm's law and conductance: the formula page, the menu of four calculations and
// their screens, each with the circuit sketch and the quantity sought blinking.
#include "dc_basics/kapi1_quantities.h"
#include "frame/topic.h"

namespace kapi1 {

class OhmsLaw : public frame::Topic {
 public:
  // startUpAgain: where the menu's Esc leads, the program's whole start-up.
  OhmsLaw(frame::Program& program, Quantities& quantities, frame::Screen startUpAgain)
      : Topic(program), q(quantities), startUpAgain_(std::move(startUpAgain)) {}
  [[noreturn]] void ohmsLawInfo();

 private:
  [[noreturn]] void ohmsLawMenu();
  [[noreturn]] void ohmVoltageScreen();
  [[noreturn]] void ohmCurrentScreen();
  [[noreturn]] void ohmResistanceScreen();
  void conductanceScreen();

  enum class Sought { U, I, R, G };
  // The CalcScreens' common top: heading, sketch with its labels.
  void ohmSketch(Sought sought);

  Quantities& q;
  frame::Single& U = q.U;
  frame::Single& I = q.I;
  frame::Single& R = q.R;
  frame::Single& G = q.G;
  frame::Screen startUpAgain_;
};

}  // namespace kapi1
