#pragma once
// The transformer with losses: the output power P2 is the input power P1 times the
// efficiency η; six cases of four given quantities.
#include "frame/topic.h"

namespace kapi6 {

class LossyTransformer : public frame::Topic {
 public:
  using Topic::Topic;

  // TransformerMenu key 2, and the yes of the result screen.
  [[noreturn]] void lossyFormulaPage();

 private:
  [[noreturn]] void lossyCaseMenu();
  [[noreturn]] void lossyCase1();
  [[noreturn]] void lossyCase2();
  [[noreturn]] void lossyCase3();
  [[noreturn]] void lossyCase4();
  [[noreturn]] void lossyCase5();
  [[noreturn]] void lossyCase6();
  // The LossyCaseScreen of cases 1 to 5: header, sketch, labels, fields.
  void lossyCaseScreen(const frame::Fields<float>& fields);
  [[noreturn]] void lossyResultScreen();

  // The currents in A; eta is the efficiency η in percent, a fraction inside cases 1 to 4.
  frame::Single U1, U2, I1, I2, P1, P2, eta;
};

}  // namespace kapi6
