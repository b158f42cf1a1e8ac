#pragma once
// What the series and the parallel circuit share: their quantities, the case
// menu, the skeleton of a case screen and the lines of the result screen.
#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "frame/topic.h"
#include "rc_circuits/rc_quantities.h"

namespace kapi5 {

// The case menu's heading at row 7 and its six entries of four rows each: cases
// 1 to 3 at column 7, cases 4 to 6 at column 44.
struct CaseMenuTexts {
  int headingCol;
  std::string_view heading;
  std::array<std::string_view, 12> left, right;
};

// Where a case screen writes its labels and reads its fields, and whether the
// circuit's sketch stands beside them.
struct CaseLayout {
  int labelCol;
  int fieldCol;
  bool sketch;
};

// A field of a case screen: its quantity, its label and its bound 10^powerOfTen.
struct CaseField {
  frame::Single& var;
  std::string_view label;
  int powerOfTen;
};

// A line of the result screen: the value at column 26 and its label at 8 (Left),
// or at 64 and 45 (Right).
enum class Side { Left, Right };
struct ResultLine {
  int row;
  Side side;
  frame::Single& value;
  const frame::Ladder& ladder;
  std::string_view label;
};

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
  [[noreturn]] void caseMenu(const CaseMenuTexts& texts);

  // Header, the sketch where the layout has one and the four labels at rows 10, 12,
  // 14 and 16; then the four fields in order.
  void caseScreen(const CaseLayout& layout, const CaseField (&fields)[4]);
  // A case screen with a relation check: inputsWrong runs the formulas up to the
  // check and tells whether it failed. Each failure beeps, shows WrongInputs and
  // reads again the whole screen or only its last field, until the check passes.
  enum class Again { WholeScreen, LastField };
  void checkedCaseScreen(const CaseLayout& layout, const CaseField (&fields)[4], Again again,
                         const std::function<bool()>& inputsWrong);

  // ClearScreen, the header, then each line's value through its ladder before its label.
  void resultLines(std::initializer_list<ResultLine> lines);
  // Yes comes back to the case menu, no goes to the main menu.
  void goOnPrompt();

  frame::Single &R, &C, &f, &U, &Z, &I, &cosPhi;

 private:
  void readCaseField(const CaseLayout& layout, const CaseField (&fields)[4], int i);
};

}  // namespace kapi5
