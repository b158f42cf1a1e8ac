#pragma once
// The resonance frequency of an L-C circuit (the Thomson relation): two pages of
// formulas, the menu of three calculations and their result screen.
#include "frame/topic.h"
#include "rl_circuits/resonance_quantities.h"

namespace kapi4 {

class ResonanceFrequency : public frame::Topic {
 public:
  ResonanceFrequency(frame::Program& program, ResonanceQuantities& q);

  // MainMenu key 1.
  [[noreturn]] void conditionPage();

 private:
  void header();
  [[noreturn]] void formulaPage();
  [[noreturn]] void menu();
  void frequencyScreen();
  void capacitanceScreen();
  void inductanceScreen();
  void twoFields(const frame::Fields<float>& fields);
  void resultScreen();

  frame::Single &C, &L, &fres, &p, &s, &q;
};

}  // namespace kapi4
