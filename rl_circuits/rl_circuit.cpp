/*
 * Supplies the steps that a concrete R-L circuit builds its six cases from, while header, sketch,
 * case and result screen come from the derived class through virtual calls.
 */
#include "rl_circuits/rl_circuit.h"

#include <string>

namespace kapi4 {

using namespace frame;

RlCircuit::RlCircuit(Program& program, RlQuantities& q)
    : Topic(program), R(q.R), L(q.L), f(q.f), XL(q.XL), Z(q.Z), U(q.U), I(q.I) {}

void RlCircuit::circuitHeader(int row, std::string_view circuitRow) {
  const std::string blanks(35, ' ');
  screenHeader(con, row, 24, {blanks, "  INDUKTIVITÄT UND WIRKWIDERSTAND  ", circuitRow, blanks}, KeyLine::Hide);
}

void RlCircuit::caseMenu(const CaseMenuTexts& texts) {
  runCaseMenu(con, texts, [this] { header(); }, [this](int k) {
    runCase(k);
    resultScreen();
  });
}

FieldsRead RlCircuit::caseFields(const Fields<float>& fields, const std::vector<Relation>& relations) {
  header();
  sketch();
  writeLabels(fields);
  return readFields(fields, relations);
}

// Hands the flag back, so a caller can test and report in one condition.
bool RlCircuit::wrongIf(bool failed) {
  if (failed) inputError(InputErrorKind::WrongInputs);
  return failed;
}

// Stops at the first value that is not above 0, so several bad values still give one message. An
// empty list passes.
bool RlCircuit::positiveResults(std::initializer_list<Real> values) {
  for (Real v : values)
    if (v <= 0) return !wrongIf(true);
  return true;
}

void RlCircuit::goOnPrompt() {
  // A yes simply returns to the caller.
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi4
