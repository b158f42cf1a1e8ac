#pragma once
// Electromotive force, terminal voltage and short-circuit current of a source with
// internal resistance: nine choices of three given quantities, one result screen.
#include "frame/topic.h"
#include "sources_heating/kapi8_quantities.h"

namespace kapi8 {

class ElectromotiveForce : public frame::Topic {
 public:
  ElectromotiveForce(frame::Program& program, Kapi8Quantities& q)
      : Topic(program), E(q.E), Ri(q.Ri), Ra(q.Ra), U(q.U), I(q.I) {}

  [[noreturn]] void emfLegendPage();
  // Also where a division by zero in any topic ends, after the handler's message.
  [[noreturn]] void emfResultScreen();

 private:
  void emfHeader();
  [[noreturn]] void emfFormulaPage();
  [[noreturn]] void emfCaseMenu();
  [[noreturn]] void emfCaseScreen(int k);
  frame::Fields<float> caseFields(int k);
  void caseFormulas(int k);

  frame::Single &E, &Ri, &Ra, &U, &I;
  // The voltage lost at Ri, and the short-circuit current.
  frame::Single u, Ik;
};

}  // namespace kapi8
