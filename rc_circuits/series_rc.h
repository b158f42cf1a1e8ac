#pragma once
// The series circuit of a resistance and a capacitance: legend, formulas, the
// six cases of four given quantities and their common result screen.
#include "frame/topic.h"
#include "rc_circuits/rc_quantities.h"

namespace kapi5 {

class SeriesRC : public frame::Topic {
 public:
  SeriesRC(frame::Program& program, SharedQuantities& q);

  // MainMenu key 1.
  void legendPage();

 private:
  void header();
  void sketch();
  void formulaPage();
  void caseMenu();
  void case1();
  void case2();
  void case3();
  void case4();
  void case5();
  void case6();
  void resultScreen();
  void wrongInputs();

  frame::Single &R, &C, &f, &U, &Z, &I, &cosPhi;
  frame::Single XC, UW, UC;
};

}  // namespace kapi5
