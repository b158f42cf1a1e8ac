#pragma once
// The parallel R-L circuit, described by its conductances: legend, formulas, the
// six cases of four given quantities and their common result screen.
#include "rl_circuits/rl_circuit.h"

namespace kapi4 {

class ParallelRL : public RlCircuit {
 public:
  using RlCircuit::RlCircuit;

  // RLTopicMenu key 2.
  [[noreturn]] void legendPage();

 private:
  void header() override;
  void sketch() override;
  [[noreturn]] void formulaPage();
  void runCase(int k) override;
  void case1();
  void case2();
  void case3();
  void case4();
  void case5();
  void case6();
  bool positiveResults();
  void resultScreen() override;

  frame::Single G, BL, Y, IW, IL;
  // Case 1 stores its three terms before it forms the admittance from them.
  frame::Single inverseR2, omegaL, inverseOmegaL2;
};

}  // namespace kapi4
