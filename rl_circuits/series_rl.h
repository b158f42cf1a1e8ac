#pragma once
// The series R-L circuit: legend, formulas, the six cases of four given
// quantities and their common result screen.
#include "rl_circuits/rl_circuit.h"

namespace kapi4 {

class SeriesRL : public RlCircuit {
 public:
  using RlCircuit::RlCircuit;

  // RLTopicMenu key 1.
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

  frame::Single cosPhi, UR, UL;
};

}  // namespace kapi4
