#pragma once
// The resonance resistance of series and parallel resonant circuits: four pages of
// explanation, the menu of the two circuits and their bandwidth screens, and for
// each circuit four calculations of three given quantities with their result screen.
#include "frame/topic.h"
#include "rl_circuits/resonance_quantities.h"
#include "rl_circuits/resonant_bandwidth.h"

namespace kapi4 {

class ResonanceResistance : public frame::Topic {
 public:
  ResonanceResistance(frame::Program& program, ResonanceQuantities& q, ResonantBandwidth& bandwidth);

  // MainMenu key 2: the first explanation page.
  [[noreturn]] void seriesLegendPage();

 private:
  void menuHeader();
  void seriesHeader();
  void parallelHeader();
  void seriesFormulaPage();
  void lossResistancePage();
  [[noreturn]] void parallelFormulaPage();
  [[noreturn]] void menu();

  void seriesCase(int k);
  void parallelCase(int k);
  // The circuit's header and sketch, the three labels, then the fields in order.
  void seriesFields(const frame::Fields<float>& fields);
  void parallelFields(const frame::Fields<float>& fields);
  void seriesResult();
  void parallelResult();

  ResonantBandwidth& bandwidth_;
  frame::Single &C, &L, &Q, &fres, &Rres, &p, &s, &w, &XC;
};

}  // namespace kapi4
