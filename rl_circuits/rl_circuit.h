#pragma once
// What the series and the parallel R-L circuit share: the header band, the menu of
// six cases, the shape of a case screen, the check that every result is positive,
// and the prompt that leads from the result screen back to the case menu.
#include <initializer_list>
#include <string_view>

#include "frame/case_menu.h"
#include "frame/topic.h"
#include "rl_circuits/rl_quantities.h"

namespace kapi4 {

class RlCircuit : public frame::Topic {
 public:
  RlCircuit(frame::Program& program, RlQuantities& q);

 protected:
  virtual void header() = 0;
  virtual void sketch() = 0;
  // Case k (1 to 6) up to its results, which the result screen shows.
  virtual void runCase(int k) = 0;
  virtual void resultScreen() = 0;

  // The header of every screen of a circuit: ClearScreen, then at column 24 from row
  // on the band of a blank row, the topic, the circuit's own row and a blank row.
  void circuitHeader(int row, std::string_view circuitRow);

  // Each key opens its case and then the result screen, whose yes comes back here.
  [[noreturn]] void caseMenu(const frame::CaseMenuTexts& texts);

  // The header, the sketch, the four labels, then the fields in order.
  frame::FieldsRead caseFields(const frame::Fields<float>& fields, const std::vector<frame::Relation>& relations = {});
  // WrongInputs when the check fails; the caller then starts its case anew.
  bool wrongIf(bool failed);
  // PositiveResultsCheck: WrongInputs unless every value is above 0.
  bool positiveResults(std::initializer_list<frame::Real> values);

  // Yes comes back to the case menu, no goes to the main menu.
  void goOnPrompt();

  frame::Single &R, &L, &f, &XL, &Z, &U, &I;
};

}  // namespace kapi4
