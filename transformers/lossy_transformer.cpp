/*
 * Computes a transformer with losses from four given quantities and shows all seven: voltage,
 * current and power of both sides and the efficiency. The formula page leads to the case menu, the
 * menu to one of six cases, and each case reads its fields, derives the other three quantities and
 * ends in the shared result screen. The quantities travel in the member variables, so a case must
 * have set all seven before it calls lossyResultScreen(). From there the way goes back to the
 * formula page or to the main menu.
 */
#include "transformers/lossy_transformer.h"

#include "frame/case_menu.h"
#include "transformers/transformer_headers.h"
#include "transformers/transformer_ladders.h"
#include "transformers/two_winding_sketch.h"

namespace kapi6 {

using namespace frame;

namespace {

// The accepted ranges; every bound belongs to them.
Range voltages() { return atLeast(0.1f).atMost(pow10(6)); }
// Like the voltages, these ranges start above zero, which keeps the divisors in the six cases
// (voltages, currents, P1 and eta) from being zero.
Range currents() { return atLeast(0.01f).atMost(pow10(4)); }
Range powers() { return atLeast(0.01f).atMost(pow10(6)); }
Range efficiencies() { return atLeast(0.01f).atMost(100); }

const CaseMenuTexts kLossyCaseMenu{
    .heading = {6, 31, " Berechnen mit... "},
    .width = 28,
    .blankRows = {8, 13, 18, 23},
    .columns = {{8,
                 {{9, {"  < 1 >  Spannung primär    ",
                       "         Spannung sekundär  ",
                       "         Strom    sekundär  ",
                       "         Wirkungsgrad       "}},
                  {14, {"  < 2 >  Spannung primär    ",
                        "         Spannung sekundär  ",
                        "         Leistung sekundär  ",
                        "         Wirkungsgrad       "}},
                  {19, {"  < 3 >  Spannung primär    ",
                        "         Strom    sekundär  ",
                        "         Leistung sekundär  ",
                        "         Wirkungsgrad       "}}}},
                {45,
                 {{9, {"  < 4 >  Spannung sekundär  ",
                       "         Strom    primär    ",
                       "         Leistung sekundär  ",
                       "         Wirkungsgrad       "}},
                  {14, {"  < 5 >  Spannung primär    ",
                        "         Strom    sekundär  ",
                        "         Leistung primär    ",
                        "         Leistung sekundär  "}},
                  {19, {"  < 6 >  Spannung primär    ",
                        "         Spannung sekundär  ",
                        "         Strom    primär    ",
                        "         Strom    sekundär  "}}}}}};

}  // namespace

void LossyTransformer::lossyFormulaPage() {
  lossyTransformerHeader(con);
  twoWindingSketch(con);
  writeAt(12, 45, "P2 = P1 * ⁿ");
  writeAt(14, 40, "U2 * I1 = U1 * I1 * ⁿ");
  writeRows(con, 16, 42,
            {"               1",
             "U1 = I1 = P2 * ─",
             "               ⁿ"});
  // The case menu is reached on yes only: returnToMainMenu() does not come back here.
  if (!yesNoPrompt(con, {23, 32, "Berechnung (J/N)", BrightText}, "JjNn")) returnToMainMenu();
  lossyCaseMenu();
}

void LossyTransformer::lossyCaseMenu() {
  // The cursor stays as the formula page left it.
  runCaseMenu(con, kLossyCaseMenu, [this] { lossyTransformerHeader(con); },
              [this](int k) {
                // No break is needed, since the case methods are [[noreturn]] and control cannot
                // fall into the next label. A case that could return would need one.
                switch (k) {
                  case 1: lossyCase1();
                  case 2: lossyCase2();
                  case 3: lossyCase3();
                  case 4: lossyCase4();
                  case 5: lossyCase5();
                  case 6: lossyCase6();
                }
              }, Cursor::Keep);
}

// All labels are on the screen before the first field is read. Each field names the variable it
// fills, its row, the label's column and text, the input column and the accepted range; the values
// are in the member variables when this returns.
void LossyTransformer::lossyCaseScreen(const Fields<float>& fields) {
  lossyTransformerHeader(con);
  twoWindingSketch(con);
  writeLabels(fields);
  readFields(fields);
}

void LossyTransformer::lossyCase1() {
  lossyCaseScreen({{U1, 10, 38, "Spannung    prim.  V: ", 60, voltages()},
                   {U2, 12, 38, "Spannung    sek.   V: ", 60, voltages()},
                   {I2, 14, 38, "Strom       sek.   A: ", 60, currents()},
                   {eta, 16, 38, "Wirkungsgrad %      :", 60, efficiencies()}});
  // The formulas need a fraction, the screen a percentage, so eta is divided by 100 here and
  // multiplied again before the result. With 230 V, 23 V, 2 A and 80 %: I1 = 23 / (0.8 · 230) · 2
  // = 0.25 A, P2 = 46 W, P1 = 57.5 W. I1 has to come before P1, which uses it.
  eta = eta / 100;
  I1 = U2 / (eta * U1) * I2;
  P2 = U2 * I2;
  P1 = U1 * I1;
  eta = eta * 100;
  lossyResultScreen();
}

void LossyTransformer::lossyCase2() {
  lossyCaseScreen({{U1, 10, 38, "Spannung    prim.  V: ", 60, voltages()},
                   {U2, 12, 38, "Spannung    sek.   V: ", 60, voltages()},
                   {P2, 14, 38, "Leistung    sek.   W: ", 60, powers()},
                   {eta, 16, 38, "Wirkungsgrad %      : ", 60, efficiencies()}});
  eta = eta / 100;
  // P1 comes first because I1 is taken from it: 24 W at 80 % need 30 W, and 30 W / 230 V = 130.43
  // mA.
  P1 = P2 / eta;
  I2 = P2 / U2;
  I1 = P1 / U1;
  eta = eta * 100;
  lossyResultScreen();
}

void LossyTransformer::lossyCase3() {
  lossyCaseScreen({{U1, 10, 38, "Spannung    prim.  V: ", 60, voltages()},
                   {I2, 12, 38, "Strom       sek.   A: ", 60, currents()},
                   {P2, 14, 38, "Leistung    sek.   W: ", 60, powers()},
                   {eta, 16, 38, "Wirkungsgrad %      : ", 60, efficiencies()}});
  eta = eta / 100;
  // 6 W at 0.5 A give U2 = 12 V; at 75 % P1 is 8 W, so I1 = 8 / 230 = 34.78 mA.
  U2 = P2 / I2;
  P1 = P2 / eta;
  I1 = P1 / U1;
  eta = eta * 100;
  lossyResultScreen();
}

void LossyTransformer::lossyCase4() {
  lossyCaseScreen({{U2, 10, 38, "Spannung     sek.  V: ", 60, voltages()},
                   {I1, 12, 38, "Strom        prim. A: ", 60, currents()},
                   {P2, 14, 38, "Leistung     sek.  W: ", 60, powers()},
                   {eta, 16, 38, "Wirkungsgrad %      : ", 60, efficiencies()}});
  eta = eta / 100;
  I2 = P2 / U2;
  P1 = P2 / eta;
  // Equal to P1 / I1, since U2 · I2 is P2. With 2000 V, 0.1 A, 180 W and 90 %: I2 = 0.09 A and U1
  // = 2000 / (0.9 · 0.1) · 0.09 = 2000 V.
  U1 = U2 / (eta * I1) * I2;
  eta = eta * 100;
  lossyResultScreen();
}

void LossyTransformer::lossyCase5() {
  // I2 has its own range here: it starts at 0.1 A, not at the 0.01 A of currents().
  lossyCaseScreen({{U1, 10, 38, "Spannung    prim.  V: ", 60, voltages()},
                   {I2, 12, 38, "Strom       sek.   A: ", 60, atLeast(0.1f).atMost(pow10(4))},
                   {P1, 14, 38, "Leistung    prim.  W: ", 60, powers()},
                   {P2, 16, 38, "Leistung    sek.   W: ", 60, powers()}});
  // Already in percent, so nothing is converted back. The two powers are not compared: 10 W in and
  // 12 W out show 120 %.
  eta = P2 * 100 / P1;
  U2 = P2 / I2;
  I1 = P1 / U1;
  lossyResultScreen();
}

void LossyTransformer::lossyCase6() {
  // The one case without the sketch: further left.
  const Fields<float> fields{{U1, 10, 25, "Spannung    prim.  V: ", 50, voltages()},
                             {U2, 12, 25, "Spannung    sek.   V: ", 50, voltages()},
                             {I1, 14, 25, "Strom       prim.  A: ", 50, currents()},
                             {I2, 16, 25, "Strom       sek.   A: ", 50, currents()}};
  lossyTransformerHeader(con);
  writeLabels(fields);
  readFields(fields);
  // The powers come first, as eta is their ratio: 230 V · 0.1 A = 23 W, 12 V · 1.5 A = 18 W, eta =
  // 78.26 %.
  P1 = U1 * I1;
  P2 = U2 * I2;
  eta = P2 * 100 / P1;
  lossyResultScreen();
}

void LossyTransformer::lossyResultScreen() {
  lossyTransformerHeader(con);
  // The two voltages go through different ladders: 1000 V reads 1.00 kV on the primary line and
  // 1000.00 V on the secondary one.
  writeResults<float>({{U1, lossyPrimaryVoltageLadder(), 8, 48, "Spannung     primär   :", 23},
                       {U2, lossySecondaryVoltageLadder(), 10, 48, "Spannung     sekundär :", 23},
                       {I1, currentDownToMicroLadder(), 12, 48, "Strom        primär   :", 23},
                       {I2, currentDownToMicroLadder(), 14, 48, "Strom        sekundär :", 23},
                       {P1, powerLadder(), 16, 48, "Leistung     primär   :", 23},
                       {P2, powerLadder(), 18, 48, "Leistung     sekundär :", 23},
                       {eta, plain("####.## %"), 20, 48, "Wirkungsgrad          :", 23}});
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  // Yes leads to the formula page, not to the case menu, so a second yes is needed before another
  // case can be picked.
  jumpTo([this] { lossyFormulaPage(); });
}

}  // namespace kapi6
