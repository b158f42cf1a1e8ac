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
  // The steps that are stored on their way: 1/R², 6.28·L·f, (1/(6.28·L·f))², the squares
  // under a root, and the root itself.
  frame::Single inverseR2, omegaL, inverseOmegaL2, G2, BL2, Y2, root;
};

}  // namespace kapi4
