#pragma once
// The ideal transformer (without losses): U1/U2 = N1/N2 = I2/I1 = Ü and P1 = P2,
// in six cases of four given quantities.
#include "frame/topic.h"

namespace kapi6 {

class IdealTransformer : public frame::Topic {
 public:
  using Topic::Topic;

  // TransformerMenu key 1.
  [[noreturn]] void idealLegendPage();

 private:
  [[noreturn]] void idealFormulaPage();
  [[noreturn]] void idealCaseMenu();
  [[noreturn]] void idealCase1();
  [[noreturn]] void idealCase2();
  [[noreturn]] void idealCase3();
  [[noreturn]] void idealCase4();
  [[noreturn]] void idealCase5();
  [[noreturn]] void idealCase6();
  // The IdealCaseScreen of a case: header, sketch, its four labels, its four fields.
  void idealCaseScreen(const frame::Fields<float>& fields);
  [[noreturn]] void idealResultScreen();

  // The currents in mA; Ue is the transformation ratio Ü.
  frame::Single U1, U2, N1, N2, I1, I2, P, Ue;
};

}  // namespace kapi6
