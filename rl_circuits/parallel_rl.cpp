/*
 * Computes a parallel R-L circuit from four given quantities and shows all eleven on one page.
 * Control runs from the legend page to the formula page and on to the case menu; the chosen case
 * reads its fields, fills the members and returns once the results are positive, and resultScreen
 * prints those members. Conductances are held in mS and currents in mA, so volts times mS gives mA
 * directly, and the factor 10³ appears wherever a conductance is turned into ohms or back. The
 * order of the assignments matters, since later ones use members set just before.
 */
#include "rl_circuits/parallel_rl.h"

#include "rl_circuits/rl_ladders.h"
#include "rl_circuits/rl_sketches.h"

namespace kapi4 {

using namespace frame;

namespace {

// The digit of an entry is the number that runCase switches on, and the quantities are listed in
// the order in which that case reads its fields. Entries start on rows 9, 14 and 19 with four
// lines each, which leaves rows 13 and 18 as the blank ones. Every text is padded to the width of
// 29.
const CaseMenuTexts kCaseMenu{
    .heading = {7, 30, " Berechnen mit ... "},
    .width = 29,
    .blankRows = {13, 18},
    .columns = {{7,
                 {{9, {" < 1 >  Wirkwiderstand       ",
                       "        Induktivität         ",
                       "        Frequenz             ",
                       "        ang. Spannung        "}},
                  {14, {" < 2 >  Induktivität         ",
                        "        Frequenz             ",
                        "        Wirkleitwert         ",
                        "        Gesamtstrom          "}},
                  {19, {" < 3 >  Wirkwiderstand       ",
                        "        Induktivität         ",
                        "        Scheinleitwert       ",
                        "        ang. Spannung        "}}}},
                {44,
                 {{9, {" < 4 >  Induktivität         ",
                       "        Wirkleitwert         ",
                       "        Scheinleitwert       ",
                       "        ang. Spannung        "}},
                  {14, {" < 5 >  Wirkwiderstand       ",
                        "        Frequenz             ",
                        "        Ind. Leitwert        ",
                        "        Gesamtstrom          "}},
                  {19, {" < 6 >  Wirkwiderstand       ",
                        "        Induktivität         ",
                        "        Frequenz             ",
                        "        Gesamtstrom          "}}}}}};

// The result lines: a value that no band takes is written unscaled in the line's
// first unit; on a shared edge the earlier band wins.
const Ladder kResistance{{{atLeast(1).atMost(1000), unscaled, "####.### Ω"},
                          {atLeast(1000).atMost(pow10(6)), dividedBy(pow10(3)), "####.### kΩ"},
                          {above(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"}},
                         "####.### Ω"};
// The first band excludes 1, so an inductance of exactly 1 H prints as 1000.000 mH, while 1.062 H
// stays in H. Below 10^-6 H no band fits and the value is written in H.
const Ladder kInductance{{{above(1), unscaled, "####.### H"},
                          {atLeast(0.001f).atMost(1), times(1000), "####.### mH"},
                          {atLeast(1e-6f).atMost(0.001f), times(pow10(6)), "####.### µH"}},
                         "####.### H"};
// There is no band below 1 Hz, so 0.5 Hz prints as 0.500 Hz. Exactly 10^6 Hz is taken by the kHz
// band, which comes first, and prints as 1000.000 kHz.
const Ladder kFrequency{{{atLeast(1).atMost(1000), unscaled, "####.### Hz"},
                         {atLeast(1000).atMost(pow10(6)), dividedBy(pow10(3)), "####.### kHz"},
                         {atLeast(pow10(6)), dividedBy(pow10(6)), "####.### MHz"}},
                        "####.### Hz"};
// The value arrives in mS, hence the division to reach S and the multiplication to reach µS. Below
// 0.001 mS the line falls back to mS, so 0.0001 mS prints as 0.000 mS.
const Ladder kConductance{{{atLeast(1).atMost(1000), unscaled, "####.### mS"},
                           {atLeast(1000), dividedBy(1000), "####.### S"},
                           {atLeast(0.001f).below(1), times(1000), "####.### µS"}},
                          "####.### mS"};
// Both the mS and the µS band include 1; the mS band stands first, so 1 mS prints as 1.000 mS.
const Ladder kSusceptance{{{atLeast(1).atMost(1000), unscaled, "####.### mS"},
                           {atLeast(1000), dividedBy(1000), "####.### S"},
                           {atLeast(0.001f).atMost(1), times(1000), "####.### µS"}},
                          "####.### mS"};
// The mS band stops short of 1000 here: an admittance of 1000 mS prints as 1.000 S, whereas a
// conductance of the same size prints as 1000.000 mS.
const Ladder kAdmittance{{{atLeast(1).below(1000), unscaled, "####.### mS"},
                          {atLeast(1000), dividedBy(1000), "####.### S"},
                          {atLeast(0.001f).below(1), times(1000), "####.### µS"}},
                         "####.### mS"};
// The band for A ends at 10^6 mA, so a larger current is written in mA again, as is one below
// 0.001 mA.
const Ladder kCurrentThroughR{{{atLeast(1).atMost(1000), unscaled, "####.### mA"},
                               {atLeast(1000).atMost(pow10(6)), dividedBy(1000), "####.### A "},
                               {atLeast(0.001f).below(1), times(1000), "####.### µA"}},
                              "####.### mA"};
const Ladder kCurrentThroughL{{{atLeast(1).atMost(1000), unscaled, "####.### mA"},
                               {atLeast(1000).atMost(pow10(6)), dividedBy(1000), "####.### A"},
                               {atLeast(0.001f).below(1), times(1000), "####.### µA"}},
                              "####.### mA"};

}  // namespace

void ParallelRL::header() {
  circuitHeader(1, "         PARALLELSCHALTUNG         ");
}

void ParallelRL::sketch() { rlParallelSketch(con); }

// The pages are chained by calls and do not come back: formulaPage ends either in the main menu or
// in the case menu. The legend names S and A, the units of the formulas, while the cases work in
// mS and mA.
void ParallelRL::legendPage() {
  header();
  sketch();
  writeAt(8, 40, "G  = Wirkleitwert in Siemens");
  writeAt(10, 40, "BL = Induktiver Leitwert in S");
  writeAt(12, 40, "Y  = Scheinleitwert in S");
  writeAt(14, 40, "IL = Strom durch Spule in A");
  writeAt(16, 40, "IW = Strom durch Widerstand in A");
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken", BrightText});
  formulaPage();
}

void ParallelRL::formulaPage() {
  header();
  // A fraction also uses the row above and the row below the one given to draw. The formula rows
  // 10, 14 and 18 are spaced so that these parts do not run into each other.
  FormulaRow().text("Y = √G² + B² = √").fraction("1", "R²").text(" + (").fraction("1", "wL").text(")²").draw(con, 10, 13);
  FormulaRow().text("Z = ").fraction("1", "Y").draw(con, 10, 47);
  FormulaRow().text("cosΦ = ").fraction("G", "Y").draw(con, 10, 57);
  FormulaRow().text("I = U * Y").draw(con, 14, 13);
  FormulaRow().text("IL = U * BL").draw(con, 14, 26);
  FormulaRow().text("IW = U * G").draw(con, 14, 41);
  FormulaRow().text("G = ").fraction("1", "R").draw(con, 14, 56);
  FormulaRow().text("I = √IW² + IL²").draw(con, 18, 12);
  FormulaRow().text("I = ").fraction("IW", "cosΦ").text(" = ").fraction("IL", "sinΦ").draw(con, 18, 29);
  FormulaRow().text("tanδ = ").fraction("G", "BL").draw(con, 18, 48);
  FormulaRow().text("Y = ").fraction("1", "Z").draw(con, 18, 61);
  // The method is declared noreturn, so the no branch relies on returnToMainMenu not coming back;
  // otherwise the case menu would open after all.
  if (!yesNoPrompt(con, {23, 32, "BERECHNUNG (J/N)", BrightText}, "jJnN")) returnToMainMenu();
  caseMenu(kCaseMenu);
}

// k is the digit of the case menu entry; a number outside 1 to 6 would leave the quantities as
// they are.
void ParallelRL::runCase(int k) {
  switch (k) {
    case 1: return case1();
    case 2: return case2();
    case 3: return case3();
    case 4: return case4();
    case 5: return case5();
    case 6: return case6();
  }
}

// With R = 1000 Ω, L = 1 H, f = 50 Hz and U = 10 V, omegaL is 314 Ω and the two terms are 10^-6
// and 1.0142 · 10^-5. Their root times 10³ gives Y = 3.338 mS, from which Z = 299.578 Ω and I =
// 33.380 mA follow. 2π enters as 6.28 throughout, and the expected results depend on it: BL is
// 3.185 mS here, not 3.183.
void ParallelRL::case1() {
  const Fields<float> fields{{R, 10, 40, "Wirkwiderstand   Ω :", 61, positiveUpTo(pow10(9))},
                             {L, 12, 40, "Induktivität     H :", 61, positiveUpTo(pow10(3))},
                             {f, 14, 40, "Frequenz        Hz :", 61, positiveUpTo(pow10(9))},
                             {U, 16, 40, "ang. Wechselsp.  V :", 61, positiveUpTo(pow10(6))}};
  for (;;) {
    caseFields(fields);
    inverseR2 = 1 / power(R, 2);
    omegaL = 6.28f * L * f;
    inverseOmegaL2 = power(1 / omegaL, 2);
    // Sum, root and factor stay in one statement, since storing a part in a single-precision
    // member would round it and could change the last digit shown.
    Y = pow10(3) * squareRoot(inverseR2 + inverseOmegaL2);
    Z = pow10(3) * 1 / Y;
    I = U * Y;
    BL = pow10(3) / (f * L * 6.28f) * 1;
    IL = U * BL;
    G = pow10(3) * 1 / R;
    IW = U * G;
    // If a result is not positive, the loop reads all four fields again; on return the members
    // hold the values for the result page.
    if (positiveResults()) return;
  }
}

// The current is given instead of the voltage, so U has to be found before the branch currents: 10
// mA / 3.338 mS = 2.996 V, and with it IL = 9.541 mA.
void ParallelRL::case2() {
  const Fields<float> fields{{L, 10, 40, "Induktivität      H:", 61, positiveUpTo(pow10(3))},
                             {f, 12, 40, "Frequenz         Hz:", 61, positiveUpTo(pow10(9))},
                             {G, 14, 40, "Wirkleitwert     mS:", 61, positiveUpTo(pow10(6))},
                             {I, 16, 40, "Gesamtstrom      mA:", 61, positiveUpTo(pow10(6))}};
  for (;;) {
    caseFields(fields);
    BL = pow10(3) / (f * L * 6.28f) * 1;
    Y = squareRoot(power(G, 2) + power(BL, 2));
    // From the conductance typed: the difference of the two squares would cancel.
    R = pow10(3) / G;
    Z = pow10(3) * 1 / Y;
    U = I / Y;
    IL = U * BL;
    IW = U * G;
    if (positiveResults()) return;
  }
}

// With R = 1000 Ω and Y = 5 mS, G is 1 mS and BL = √(25 - 1) = 4.899 mS. At 10 V that makes IL =
// 48.990 mA, XL = 1000 · 10 / 48.990 = 204.12 Ω and f = 204.12 / 6.28 = 32.504 Hz.
void ParallelRL::case3() {
  const Fields<float> fields{{R, 10, 40, "Wirkwiderstand    Ω:", 61, positiveUpTo(pow10(9))},
                             {L, 12, 40, "Induktivität      H:", 61, positiveUpTo(100)},
                             {Y, 14, 40, "Scheinleitwert   mS:", 61, positiveUpTo(pow10(6))},
                             {U, 16, 40, "Ang. Spannung     V:", 61, positiveUpTo(pow10(6))}};
  for (;;) {
    caseFields(fields);
    G = pow10(3) * 1 / R;
    if (wrongIf(G <= 0)) continue;
    Z = pow10(3) * 1 / Y;
    if (wrongIf(Z <= 0)) continue;
    I = U * Y;
    if (wrongIf(I <= 0)) continue;
    // Has to come before the root, whose argument would be negative for Y below G. Y equal to G
    // gets past it and is caught by the test of BL, before IL = 0 could become a divisor.
    if (wrongIf(Y < G)) continue;
    BL = squareRoot(power(Y, 2) - power(G, 2));
    if (wrongIf(BL <= 0)) continue;
    IW = U * G;
    IL = U * BL;
    XL = pow10(3) * U / IL;
    f = XL / (L * 6.28f);
    if (positiveResults()) return;
  }
}

// With G = 3 mS and Y = 5 mS, BL is 4 mS; at 10 V IL is 40 mA, XL 250 Ω and, for 1 H, f = 250 /
// 6.28 = 39.809 Hz.
void ParallelRL::case4() {
  const Fields<float> fields{{L, 10, 40, "Induktivität      H:", 61, positiveUpTo(100)},
                             {G, 12, 40, "Wirkleitwert     mS:", 61, positiveUpTo(1000)},
                             {Y, 14, 40, "Scheinleitwert   mS:", 61, positiveUpTo(1000)},
                             {U, 16, 40, "Ang. Spannung     V:", 61, positiveUpTo(pow10(6))}};
  for (;;) {
    // An admittance below the conductance leaves no susceptance; asked before the voltage.
    if (caseFields(fields, {{2, [this] { return Y < G; }}}) == FieldsRead::RestartScreen) continue;
    Z = pow10(3) * 1 / Y;
    I = U * Y;
    BL = squareRoot(power(Y, 2) - power(G, 2));
    IL = U * BL;
    // The check in the fields lets Y equal to G through, which makes BL and IL zero. This test
    // stops it before the division by IL.
    if (wrongIf(IL <= 0)) continue;
    IW = U * G;
    if (wrongIf(IW <= 0)) continue;
    XL = pow10(3) * U / IL;
    f = XL / (L * 6.28f);
    // From the conductance typed: the difference of the two squares would cancel.
    R = pow10(3) / G;
    if (positiveResults()) return;
  }
}

// R = 250 Ω and BL = 3 mS give G = 4 mS and Y = 5 mS, so 50 mA means U = 10 V and IL = 30 mA. L is
// then 1000 / (6.28 · 50 · 30) · 10 = 1.062 H.
void ParallelRL::case5() {
  const Fields<float> fields{{R, 10, 40, "Wirkwiderstand    Ω:", 61, positiveUpTo(pow10(9))},
                             {f, 12, 40, "Frequenz         Hz:", 61, positiveUpTo(pow10(9))},
                             {BL, 14, 40, "Ind. Leitwert    mS:", 61, positiveUpTo(1000)},
                             {I, 16, 40, "Gesamtstrom      mA:", 61, positiveUpTo(pow10(6))}};
  for (;;) {
    caseFields(fields);
    G = pow10(3) * 1 / R;
    Y = squareRoot(power(G, 2) + power(BL, 2));
    Z = pow10(3) * 1 / Y;
    U = I / Y;
    IL = U * BL;
    IW = U * G;
    L = pow10(3) / (6.28f * f * IL) * U;
    if (positiveResults()) return;
  }
}

// The reverse of case 1: the same R, L and f with I = 33.38 mA lead back to U = 33.38 / 3.338 = 10
// V. The bounds are tighter than there, 100 H for L, and 10^5 mA for the current.
void ParallelRL::case6() {
  const Fields<float> fields{{R, 10, 40, "Wirkwiderstand    Ω:", 61, positiveUpTo(pow10(9))},
                             {L, 12, 40, "Induktivität      H:", 61, positiveUpTo(100)},
                             {f, 14, 40, "Frequenz         Hz:", 61, positiveUpTo(pow10(9))},
                             {I, 16, 40, "Gesamtstrom      mA:", 61, positiveUpTo(pow10(5))}};
  for (;;) {
    caseFields(fields);
    G = pow10(3) * 1 / R;
    BL = pow10(3) / (f * L * 6.28f) * 1;
    Y = squareRoot(power(G, 2) + power(BL, 2));
    Z = pow10(3) * 1 / Y;
    U = I / Y;
    IL = U * BL;
    IW = U * G;
    if (positiveResults()) return;
  }
}

// Hands over the same eleven quantities that resultScreen prints. The helper value XL is not among
// them, so a quantity added to the page has to be added here as well.
bool ParallelRL::positiveResults() { return RlCircuit::positiveResults({R, L, f, G, BL, Y, Z, U, I, IW, IL}); }

// The numbers after each ladder are the row and the column of the value; the last one is the
// column of the label. The left column shows what describes the circuit, the right one impedance,
// voltage and currents.
void ParallelRL::resultScreen() {
  header();
  writeResults<float>({{R, kResistance, 8, 26, "Wirkwiderstand   :", 8},
                       {L, kInductance, 10, 26, "Induktivität     :", 8},
                       {f, kFrequency, 12, 26, "Frequenz         :", 8},
                       {G, kConductance, 14, 26, "Wirkleitwert     :", 8},
                       {BL, kSusceptance, 16, 26, "Ind. Leitwert    :", 8},
                       {Y, kAdmittance, 18, 26, "Scheinleitwert   :", 8},
                       {Z, impedanceLadder(), 8, 64, "Scheinwiderstand :", 45},
                       {U, voltageLadder(), 10, 64, "Ang. Spannung     :", 45},
                       {I, currentLadder(), 12, 64, "Gesamtstrom       :", 45},
                       {IW, kCurrentThroughR, 14, 64, "Strom durch R     :", 45},
                       {IL, kCurrentThroughL, 16, 64, "Strom durch L     :", 45}});
  goOnPrompt();
}

}  // namespace kapi4
