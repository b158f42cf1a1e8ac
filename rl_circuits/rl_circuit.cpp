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
  std::vector<MenuText> bars{{7, texts.headingCol, std::string(texts.heading)}};
  const std::string blank(29, ' ');
  for (int col : {7, 44}) bars.push_back({13, col, blank});
  for (int col : {7, 44}) bars.push_back({18, col, blank});
  for (int k = 0; k < 6; ++k) {
    const int firstRow = 9 + 5 * (k % 3);
    const int col = k < 3 ? 7 : 44;
    for (int i = 0; i < 4; ++i) bars.push_back({firstRow + i, col, std::string(texts.entries[k][i])});
  }
  const std::vector<SubMenuEntry> entries = numberedEntries("123456", [this](char key) {
    runCase(key - '0');
    resultScreen();
  });
  runSubMenu(con, {.title = [this] { header(); }, .bars = bars, .hideCursor = true, .entries = entries});
}

FieldsRead RlCircuit::caseFields(const Fields<float>& fields, const std::vector<Relation>& relations) {
  header();
  sketch();
  writeLabels(fields);
  return readFields(fields, relations);
}

bool RlCircuit::wrongIf(bool failed) {
  if (failed) inputError(InputErrorKind::WrongInputs);
  return failed;
}

bool RlCircuit::positiveResults(std::initializer_list<Real> values) {
  for (Real v : values)
    if (v <= 0) return !wrongIf(true);
  return true;
}

void RlCircuit::goOnPrompt() {
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi4
