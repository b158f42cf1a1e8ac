#include "rc_circuits/rc_circuit.h"

namespace kapi5 {

using namespace frame;

RcCircuit::RcCircuit(Program& program, SharedQuantities& q)
    : Topic(program), R(q.R), C(q.C), f(q.f), U(q.U), Z(q.Z), I(q.I), cosPhi(q.cosPhi) {}

void RcCircuit::caseMenu(const CaseMenuTexts& texts) {
  static const int entryRows[] = {9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};
  std::vector<MenuText> bars{{7, texts.headingCol, std::string(texts.heading)}};
  for (int i = 0; i < 12; ++i) {
    bars.push_back({entryRows[i], 7, std::string(texts.left[i])});
    bars.push_back({entryRows[i], 44, std::string(texts.right[i])});
  }
  const std::vector<SubMenuEntry> entries = numberedEntries("123456", [this](char key) {
    runCase(key - '0');
    resultScreen();
  });
  runSubMenu(con, {.title = [this] { header(); }, .bars = bars, .hideCursor = true, .entries = entries});
}

void RcCircuit::caseScreen(Sketch sketchShown, const Fields<float>& fields, const std::vector<Relation>& relations) {
  for (;;) {
    header();
    if (sketchShown == Sketch::Beside) sketch();
    writeLabels(fields);
    if (readFields(fields, relations) == FieldsRead::Complete) return;
  }
}

Relation RcCircuit::relationCheck(std::function<bool()> inputsWrong, OnBreak again) {
  // The check's own Beep comes before the message, whose Beep follows its key prompt.
  return {.afterField = kAfterAllFields,
          .broken = std::move(inputsWrong),
          .then = again,
          .message = InputErrorKind::WrongInputs,
          .beepFirst = true};
}

void RcCircuit::resultLines(std::initializer_list<ResultLine<float>> lines) {
  con.clearScreen();
  header();
  writeResults(lines);
}

void RcCircuit::goOnPrompt() {
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi5
