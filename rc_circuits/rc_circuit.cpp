/*
 * Runs the path that case screens share: a menu key opens one case, its fields are read until
 * complete, and the results follow. The pure virtual functions supply what differs between
 * circuits.
 */
#include "rc_circuits/rc_circuit.h"

namespace kapi5 {

using namespace frame;

// Only references are kept, so q must outlive this object.
RcCircuit::RcCircuit(Program& program, SharedQuantities& q)
    : Topic(program), R(q.R), C(q.C), f(q.f), U(q.U), Z(q.Z), I(q.I), cosPhi(q.cosPhi) {}

void RcCircuit::caseMenu(const CaseMenuTexts& texts) {
  runCaseMenu(con, texts, [this] { header(); }, [this](int k) {
    runCase(k);
    resultScreen();
  });
}

void RcCircuit::caseScreen(Sketch sketchShown, const Fields<float>& fields, const std::vector<Relation>& relations) {
  for (;;) {
    header();
    if (sketchShown == Sketch::Beside) sketch();
    writeLabels(fields);
    // Any outcome but Complete draws the screen afresh and reads from the first field again.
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
