#include "rc_circuits/rc_circuit.h"

namespace kapi5 {

using namespace frame;

RcCircuit::RcCircuit(Program& program, SharedQuantities& q)
    : Topic(program), R(q.R), C(q.C), f(q.f), U(q.U), Z(q.Z), I(q.I), cosPhi(q.cosPhi) {}

void RcCircuit::caseMenu(const CaseMenuTexts& texts) {
  static const int entryRows[] = {9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};
  for (;;) {
    header();
    setColors(ReverseText);
    writeAt(7, texts.headingCol, texts.heading);
    for (int i = 0; i < 12; ++i) {
      writeAt(entryRows[i], 7, texts.left[i]);
      writeAt(entryRows[i], 44, texts.right[i]);
    }
    setColors(NormalText);
    con.hideCursor();
    runCase(subMenuChoice(con, "123456") - '0');
    resultScreen();
  }
}

void RcCircuit::caseScreen(const CaseLayout& layout, const CaseField (&fields)[4]) {
  header();
  if (layout.sketch) sketch();
  for (int i = 0; i < 4; ++i) writeAt(10 + 2 * i, layout.labelCol, fields[i].label);
  for (int i = 0; i < 4; ++i) readCaseField(layout, fields, i);
}

void RcCircuit::readCaseField(const CaseLayout& layout, const CaseField (&fields)[4], int i) {
  readField(fields[i].var, 10 + 2 * i, layout.fieldCol, upTo(fields[i].powerOfTen));
}

void RcCircuit::checkedCaseScreen(const CaseLayout& layout, const CaseField (&fields)[4], Again again,
                                  const std::function<bool()>& inputsWrong) {
  caseScreen(layout, fields);
  while (inputsWrong()) {
    // The check's own Beep comes before the message, whose Beep follows its key prompt.
    con.beep();
    inputError(InputErrorKind::WrongInputs);
    if (again == Again::WholeScreen) {
      caseScreen(layout, fields);
    } else {
      readCaseField(layout, fields, 3);
    }
  }
}

void RcCircuit::resultLines(std::initializer_list<ResultLine> lines) {
  con.clearScreen();
  header();
  for (const ResultLine& line : lines) {
    const bool left = line.side == Side::Left;
    writeResult(line.row, left ? 26 : 64, line.value, line.ladder);
    writeAt(line.row, left ? 8 : 45, line.label);
  }
}

void RcCircuit::goOnPrompt() {
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi5
