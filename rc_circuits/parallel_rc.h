#pragma once
// The parallel circuit of a resistance and a capacitance: legend, formulas, the
// six cases of four given quantities and their common result screen.
#include "frame/topic.h"
#include "rc_circuits/rc_quantities.h"

namespace kapi5 {

class ParallelRC : public frame::Topic {
 public:
  ParallelRC(frame::Program& program, SharedQuantities& q);

  // MainMenu key 2.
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
  // Header, sketch and the four labels of a case screen, at column 38.
  void caseLayout(std::string_view row10, std::string_view row12, std::string_view row14,
                  std::string_view row16);

  frame::Single &R, &C, &f, &U, &Z, &I, &cosPhi;
  frame::Single G, BC, Y, IW, IC;
};

}  // namespace kapi5
