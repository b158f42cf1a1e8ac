#pragma once
// The parallel circuit of a resistance and a capacitance: legend, formulas, the
// six cases of four given quantities and their common result screen.
#include "rc_circuits/rc_circuit.h"

namespace kapi5 {

class ParallelRC : public RcCircuit {
 public:
  using RcCircuit::RcCircuit;

  // MainMenu key 2.
  void legendPage();

 private:
  void header() override;
  void sketch() override;
  void formulaPage();
  void runCase(int k) override;
  void case1();
  void case2();
  void case3();
  void case4();
  void case5();
  void case6();
  void resultScreen() override;

  frame::Single G, BC, Y, IW, IC;
};

}  // namespace kapi5
