/*
 * Runs the series circuit from its legend to its results. legendPage leads on to formulaPage,
 * which opens the case menu or goes back to the main menu, and runCase sends the chosen number to
 * one of six solvers. Each solver reads four given quantities into the object's shared fields,
 * works out the other six by Ohm's law and the right triangle of R, XL and Z, and loops until
 * positiveResults accepts the whole set. resultScreen prints what the solver left in those fields,
 * so it has to come after one. The fields hold ohms, mH, kHz, volts and mA throughout.
 */
#include "rl_circuits/series_rl.h"

#include "rl_circuits/rl_ladders.h"
#include "rl_circuits/rl_sketches.h"

namespace kapi4 {

using namespace frame;

namespace {

// The numbers shown here are the ones runCase switches on, and the four names under each number
// must agree with the fields that case reads. Every entry is padded to the width of 29 screen
// columns, counting an umlaut as one.
const CaseMenuTexts kCaseMenu{
    .heading = {7, 30, "Berechnen mit..."},
    .width = 29,
    .blankRows = {13, 18},
    .columns = {{7,
                 {{9, {" < 1 >  Wirkwiderstand       ",
                       "        Induktivität         ",
                       "        Frequenz             ",
                       "        ang.Wechselspannung  "}},
                  {14, {" < 2 >  Wirkwiderstand       ",
                        "        Induktivität         ",
                        "        Frequenz             ",
                        "        Wechselstrom         "}},
                  {19, {" < 3 >  Wirkwiderstand       ",
                        "        Frequenz             ",
                        "        Scheinwiderstand     ",
                        "        ang.Wechselspannung  "}}}},
                {44,
                 {{9, {" < 4 >  Wirkwiderstand       ",
                       "        Induktivität         ",
                       "        Ind. Widerstand      ",
                       "        ang.Wechselspannung  "}},
                  {14, {" < 5 >  Induktivität         ",
                        "        Spannung an R        ",
                        "        ind. Widerstand      ",
                        "        Scheinwiderstand     "}},
                  {19, {" < 6 >  Wirkwiderstand       ",
                        "        Frequenz             ",
                        "        Ind. Widerstand      ",
                        "        Wechselstrom         "}}}}}};

// The result lines: a value that no band takes is written unscaled in the line's first unit.
const Ladder kResistance{{{above(1).below(1000), unscaled, "####.### Ω"},
                          {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### kΩ"},
                          {above(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"}},
                         "####.### Ω"};
const Ladder kInductance{{{above(1).atMost(1000), unscaled, "####.### mH"},
                          {atLeast(1000), dividedBy(1000), "####.### H"},
                          {above(0.001f).atMost(1), times(1000), "####.### µH"}},
                         "####.### mH"};
// An entry of 0.5 kHz is written as 500.000 Hz and 1000 kHz stays in kHz. Below 0.001 kHz no band
// applies.
const Ladder kFrequency{{{atLeast(1).atMost(1000), unscaled, "####.### kHz"},
                         {atLeast(1000), dividedBy(1000), "####.### MHz"},
                         {atLeast(0.001f).below(1), times(1000), "####.### Hz"}},
                        "####.### kHz"};
// Both limits of the middle band touch a neighbour. 1000 Ω is taken by the first band and stays in
// Ω, and 10^6 Ω is written as 1000.000 kΩ.
const Ladder kReactance{{{atLeast(1).atMost(1000), unscaled, "####.### Ω"},
                         {atLeast(pow10(3)).atMost(pow10(6)), dividedBy(pow10(3)), "####.### kΩ"},
                         {above(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"}},
                        "####.### Ω"};
// R / Z is a ratio without a unit, so one pattern does and there is nothing to scale.
const Ladder kPowerFactor = plain("####.### ");
// The order of the bands settles the shared limits: 1 V is written in V, and 0.001 V in µV because
// that band stands before the one for mV.
const Ladder kVoltage{{{atLeast(1).atMost(1000), unscaled, "####.### V"},
                       {atLeast(1000).atMost(pow10(6)), dividedBy(1000), "####.### kV"},
                       {above(1e-6f).atMost(0.001f), times(pow10(6)), "####.### µV"},
                       {atLeast(0.001f).atMost(1), times(1000), "####.### mV"}},
                      "####.### V"};
// Unlike kVoltage this has no µV band, so 0.001 V and less at the resistor is written unscaled in
// V.
const Ladder kVoltageAtR{{{atLeast(1).atMost(1000), unscaled, "####.### V"},
                          {atLeast(1000).atMost(pow10(6)), dividedBy(1000), "####.### kV"},
                          {above(0.001f).atMost(1), times(1000), "####.### mV"}},
                         "####.### V"};
}  // namespace

void SeriesRL::header() {
  circuitHeader(2, "          REIHENSCHALTUNG          ");
}

void SeriesRL::sketch() { rlSeriesSketch(con); }

void SeriesRL::legendPage() {
  header();
  sketch();
  writeAt(8, 27, "L = Induktivität H");
  writeAt(10, 27, "R = Wirkwiderstand Ω");
  writeAt(12, 27, "Z = Scheinwiderstand Ω");
  writeAt(14, 27, "I = Wechselstrom A");
  writeAt(16, 27, "U = Wechselspannung V");
  writeAt(18, 27, "Ul= Spannung an L");
  writeAt(8, 53, "Uw= Spannung an R");
  writeAt(10, 53, "XL= Induktiver Widerstand ");
  writeAt(20, 27, "w = Kreisfrequenz");
  writeAt(20, 53, "f = Frequenz");
  writeAt(12, 53, "Φ = Phasenwinkel");
  writeAt(14, 53, "δ = Verlustwinkel");
  writeAt(16, 53, "cosΦ = Leistungsfaktor");
  writeAt(18, 53, "tanδ = Verlustfaktor");
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken", BrightText});
  formulaPage();
}

// A fraction also fills the row above and the row below the one it is drawn on, so the formula
// rows 9, 13 and 17 need their distance.
void SeriesRL::formulaPage() {
  header();
  FormulaRow().text("Z = √R² + XL² = √R² + (wL)²").draw(con, 9, 19);
  FormulaRow().text("cosΦ = ").fraction("R", "Z").draw(con, 9, 55);
  FormulaRow()
      .text("sinΦ = ")
      .fraction("XL", "Z")
      .text("   XL = wL   tanΦ = ")
      .fraction("XL", "R")
      .text("   tanδ = ")
      .fraction("R", "XL")
      .text(" = ")
      .fraction("R", "wL")
      .draw(con, 13, 15);
  FormulaRow()
      .text("I = ")
      .fraction("U", "Z")
      .text("   UL = I * XL   UW = I * R   U = √UW² + UL² = ")
      .fraction("UW", "cosΦ")
      .text(" = ")
      .fraction("UL", "sinΦ")
      .draw(con, 17, 8);
  // returnToMainMenu must not come back here, since the case menu would otherwise open after a no.
  if (!yesNoPrompt(con, {23, 30, "BERECHNUNG (J/N)", BrightText}, "jJnN")) returnToMainMenu();
  caseMenu(kCaseMenu);
}

// Every case returns with its ten quantities filled in and found positive. A number outside 1 to 6
// does nothing.
void SeriesRL::runCase(int k) {
  switch (k) {
    case 1: return case1();
    case 2: return case2();
    case 3: return case3();
    case 4: return case4();
    case 5: return case5();
    case 6: return case6();
  }
}

// R has no upper limit in this case, unlike in the others that ask for it.
void SeriesRL::case1() {
  const Fields<float> fields{{R, 10, 35, "Wirkwiderstand  Ω :", 55, above(0)},
                             {L, 12, 35, "Induktivität   mH :", 55, positiveUpTo(pow10(4))},
                             {f, 14, 35, "Frequenz      kHz :", 55, positiveUpTo(pow10(9))},
                             {U, 16, 35, "ang.Wechselsp.  V :", 55, positiveUpTo(pow10(6))}};
  for (;;) {
    caseFields(fields);
    // The factors for mH and kHz cancel, so L times f gives ohms directly: 6.28 * 100 mH * 1 kHz =
    // 628 Ω.
    XL = pow10(-3) * pow10(3) * 6.28f * L * f;
    Z = squareRoot(power(R, 2) + power(XL, 2));
    // The factor 1000 turns amperes into mA: 10 V across 1180.8 Ω gives 8.469 mA. The two voltages
    // below take it out again with pow10(-3).
    I = pow10(3) * U / Z;
    UL = pow10(-3) * I * XL;
    UR = pow10(-3) * I * R;
    cosPhi = R / Z;
    if (positiveResults()) return;
  }
}

void SeriesRL::case2() {
  const Fields<float> fields{{R, 10, 35, "Wirkwiderstand  Ω :", 55, positiveUpTo(pow10(9))},
                             {L, 12, 35, "Induktivität   mH :", 55, positiveUpTo(pow10(4))},
                             {f, 14, 35, "Frequenz      kHz :", 55, positiveUpTo(pow10(9))},
                             {I, 16, 35, "Wechselstrom   mA :", 55, positiveUpTo(pow10(6))}};
  for (;;) {
    caseFields(fields);
    XL = pow10(3) * pow10(-3) * 6.28f * f * L;
    Z = squareRoot(power(R, 2) + power(XL, 2));
    // The given current is in mA, so 1000 mA through 4.343 Ω gives 4.343 V.
    U = pow10(-3) * I * Z;
    UL = pow10(-3) * I * XL;
    UR = pow10(-3) * I * R;
    cosPhi = R / Z;
    if (positiveResults()) return;
  }
}

void SeriesRL::case3() {
  const Fields<float> fields{{R, 10, 35, "Wirkwiderstand   Ω :", 56, positiveUpTo(pow10(8))},
                             {f, 12, 35, "Frequenz       kHz :", 56, positiveUpTo(pow10(9))},
                             {U, 14, 35, "ang.Wechselsp.   V :", 56, positiveUpTo(pow10(6))},
                             {Z, 16, 35, "Scheinwiderst.   Ω :", 56, positiveUpTo(pow10(9))}};
  for (;;) {
    // An impedance no larger than the resistance leaves no reactance.
    if (caseFields(fields, {{kAfterAllFields, [this] { return Z <= R; }}}) == FieldsRead::RestartScreen) continue;
    // The check after the last field has already ruled out Z <= R, so the difference under the
    // root is not negative. R = 300 and Z = 500 give XL = 400.
    XL = squareRoot(power(Z, 2) - power(R, 2));
    cosPhi = R / Z;
    I = pow10(3) * U / Z;
    UL = pow10(-3) * I * XL;
    UR = pow10(-3) * I * R;
    // Ohms divided by kHz give mH: 400 / (1 * 6.28) = 63.694 mH.
    L = XL / (f * 6.28f);
    if (positiveResults()) return;
  }
}

void SeriesRL::case4() {
  // The voltage field sets no lower limit, so that 0 or a negative number gets through to the loop
  // below, which sends the user back to the first field.
  const Fields<float> fields{{R, 10, 35, "Wirkwiderstand  Ω :", 55, positiveUpTo(pow10(8))},
                             {L, 12, 35, "Induktivität   mH :", 55, positiveUpTo(pow10(4))},
                             {XL, 14, 35, "Ind.Widerstand  Ω :", 55, positiveUpTo(pow10(9))},
                             {U, 16, 35, "ang.Wechselsp.  V :", 55, atMost(pow10(6))}};
  for (;;) {
    caseFields(fields);
    // A voltage of 0 or less starts the entry again at the first field, over the screen as it stands.
    while (U <= 0) {
      writeLabels(fields);
      // All four fields are read again, so R, L and XL may change along with the voltage.
      readFields(fields);
    }
    // Ohms divided by mH give kHz: 400 / (10 * 6.28) = 6.369 kHz.
    f = XL / (L * 6.28f);
    Z = squareRoot(power(R, 2) + power(XL, 2));
    I = pow10(3) * U / Z;
    UL = pow10(-3) * I * XL;
    UR = pow10(-3) * I * R;
    cosPhi = R / Z;
    if (positiveResults()) return;
  }
}

void SeriesRL::case5() {
  const Fields<float> fields{{L, 10, 35, "Induktivität   mH :", 55, positiveUpTo(pow10(4))},
                             {UR, 12, 35, "Spannung an R   V :", 55, positiveUpTo(pow10(4))},
                             {XL, 14, 35, "Ind.Widerstand  Ω :", 55, positiveUpTo(pow10(9))},
                             {Z, 16, 35, "Scheinwiderst.  Ω :", 55, positiveUpTo(pow10(9))}};
  for (;;) {
    caseFields(fields);
    // Must come before the root, which needs Z larger than XL.
    if (wrongIf(Z <= XL)) continue;
    R = squareRoot(power(Z, 2) - power(XL, 2));
    // Guards the division by R in the next step. Z and XL may differ by so little that their
    // squares come out equal.
    if (wrongIf(R <= 0)) continue;
    // The voltage at the resistor fixes the current of the whole loop: 3 V at 300 Ω gives 10 mA,
    // from which U and UL follow.
    I = pow10(3) * UR / R;
    if (wrongIf(I <= 0)) continue;
    U = pow10(-3) * Z * I;
    UL = pow10(-3) * I * XL;
    cosPhi = R / Z;
    f = XL / (L * 6.28f);
    if (positiveResults()) return;
  }
}

void SeriesRL::case6() {
  const Fields<float> fields{{R, 10, 35, "Wirkwiderstand   Ω :", 56, positiveUpTo(pow10(9))},
                             {f, 12, 35, "Frequenz       kHz :", 56, positiveUpTo(pow10(9))},
                             {XL, 14, 35, "Ind.Widerstand   Ω :", 56, positiveUpTo(pow10(9))},
                             {I, 16, 35, "Wechselstrom    mA :", 56, positiveUpTo(pow10(6))}};
  for (;;) {
    caseFields(fields);
    Z = squareRoot(power(R, 2) + power(XL, 2));
    cosPhi = R / Z;
    L = XL / (f * 6.28f);
    U = pow10(-3) * Z * I;
    UL = pow10(-3) * I * XL;
    UR = pow10(-3) * I * R;
    if (positiveResults()) return;
  }
}

// Gathers all ten quantities, given and computed, for the check in the base class. The call has to
// be qualified because this method hides the inherited one of the same name.
bool SeriesRL::positiveResults() { return RlCircuit::positiveResults({R, L, f, XL, Z, cosPhi, U, I, UR, UL}); }

void SeriesRL::resultScreen() {
  header();
  // Each entry gives value, ladder, row, value column, label and label column. U and UL use
  // different ladders, so a change to kVoltage does not reach the line for UL.
  writeResults<float>({{R, kResistance, 10, 26, "Wirkwiderstand   :", 8},
                       {L, kInductance, 12, 26, "Induktivität     :", 8},
                       {f, kFrequency, 14, 26, "Frequenz         :", 8},
                       {XL, kReactance, 16, 26, "Ind. Widerstand  :", 8},
                       {Z, impedanceLadder(), 18, 26, "Scheinwiderstand :", 8},
                       {cosPhi, kPowerFactor, 10, 64, "Leistungsfaktor  :", 46},
                       {U, kVoltage, 12, 64, "Ang. Spannung    :", 46},
                       {I, currentLadder(), 14, 64, "Wechselstrom     :", 46},
                       {UR, kVoltageAtR, 16, 64, "Spannung am R    :", 46},
                       {UL, voltageLadder(), 18, 64, "Spannung an L    :", 46}});
  goOnPrompt();
}

}  // namespace kapi4
