#pragma once
// What the series and the parallel circuit share: their quantities, the case
// menu, the skeleton of a case screen and the lines of the result screen.
#include <functional>
#include <initializer_list>
#include <vector>

#include "frame/case_menu.h"
#include "frame/topic.h"
#include "rc_circuits/rc_quantities.h"

namespace kapi5 {

// The result screen's two columns of lines: values at 26 and labels at 8 on the
// left, values at 64 and labels at 45 on the right.
inline constexpr int kLeftValue = 26, kLeftLabel = 8, kRightValue = 64, kRightLabel = 45;

class RcCircuit : public frame::Topic {
 public:
  RcCircuit(frame::Program& program, SharedQuantities& q);

 protected:
  virtual void header() = 0;
  virtual void sketch() = 0;
  // Case screen k (1 to 6), which leaves its results for the result screen.
  virtual void runCase(int k) = 0;
  virtual void resultScreen() = 0;

  // Each key opens its case screen, then the result screen, whose yes comes back here.
  [[noreturn]] void caseMenu(const frame::CaseMenuTexts& texts);

  // Header, the sketch where the screen has one and the labels; then the fields in
  // order, with the case's relation check where it has one.
  enum class Sketch { Beside, None };
  void caseScreen(Sketch sketchShown, const frame::Fields<float>& fields,
                  const std::vector<frame::Relation>& relations = {});
  // A relation check after the four fields: inputsWrong runs the formulas up to the
  // check and tells whether it failed. Each failure beeps, shows WrongInputs and
  // reads again the whole screen or only its last field, until the check passes.
  static frame::Relation relationCheck(std::function<bool()> inputsWrong, frame::OnBreak again);

  // ClearScreen, the header, then each line's value through its ladder before its label.
  void resultLines(std::initializer_list<frame::ResultLine<float>> lines);
  // Yes comes back to the case menu, no goes to the main menu.
  void goOnPrompt();

  frame::Single &R, &C, &f, &U, &Z, &I, &cosPhi;
};

}  // namespace kapi5
