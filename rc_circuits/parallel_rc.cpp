/*
 * Computes a parallel RC circuit from four given quantities and shows the pages around it.
 * legendPage leads on to formulaPage and its case menu; runCase picks the case method, which reads
 * its fields through caseScreen and derives the rest for resultScreen. The quantities are members
 * shared by all cases, so each case has to set all eleven that are shown, or an earlier run's
 * value could appear. They are held in Ω, µF, Hz, V, mA and mS, hence the factors 1000 and 0.001
 * in the formulas.
 */
#include "rc_circuits/parallel_rc.h"

#include <string_view>
#include <utility>

#include "frame/formula_row.h"
#include "rc_circuits/rc_ladders.h"

namespace kapi5 {

using namespace frame;

namespace {

// Takes µF. A lower bound belongs to its band, an upper one does not: 0.0005 shows as 500.000 pF,
// exactly 0.001 as 1.000 nF. The last text catches what fits no band, so 2000 stays 2000.000 µF
// and 0.0000005 shows as 0.000 µF.
const Ladder& capacitanceLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### µF"},
                            {atLeast(0.001f).below(1), times(1000), "####.### nF"},
                            {atLeast(0.000001f).below(0.001f), times(pow10(6)), "####.### pF"},
                        },
                        "####.### µF"};
  return l;
}

const Ladder& frequencyLadder() {
  static const Ladder l = twoStepsUp("####.### Hz", "####.### kHz", "####.### MHz");
  return l;
}

// Takes mS as its middle step: 12560 becomes 12.560 S and 0.5 becomes 500.000 µS. Values too small
// for the µS step fall back to mS, so 0.0005 is rounded to 0.001 mS.
const Ladder& conductanceLadder() {
  static const Ladder l = stepEachWay("####.### mS", "####.### S", "####.### µS");
  return l;
}

// Each entry is padded to the width of 31, which fills columns 7 to 37 and 44 to 74. The texts
// only describe the cases: a changed entry needs the same change in the field list of its case
// method.
const CaseMenuTexts kCaseMenu{
    .heading = {7, 32, " Berechnen mit..."},
    .width = 31,
    .blankRows = {},
    .columns = {{7,
                 {{9, {"  < 1 >  Wirkwiderstand        ",
                       "         Frequenz              ",
                       "         Kapazität             ",
                       "         Wechselspannung       "}},
                  {14, {"  < 2 >  Kapazität             ",
                        "         Frequenz              ",
                        "         Wechselspannung       ",
                        "         Wirkleitwert          "}},
                  {19, {"  < 3 >  Wirkwiderstand        ",
                        "         Frequenz              ",
                        "         Kap. Leitwert         ",
                        "         Strom durch R         "}}}},
                {44,
                 {{9, {"  < 4 >  Wirkwiderstand        ",
                       "         Kapazität             ",
                       "         Kap. Leitwert         ",
                       "         Strom durch C         "}},
                  {14, {"  < 5 >  Kapazität             ",
                        "         Frequenz              ",
                        "         Wechselstrom          ",
                        "         Strom durch C         "}},
                  {19, {"  < 6 >  Kapazität             ",
                        "         Wirkleitwert          ",
                        "         Kap. Leitwert         ",
                        "         Strom durch R         "}}}}}};

// Every case screen has the sketch; the labels of cases 3 to 6 are two columns wider.
constexpr int kNarrowLabel = 38, kNarrowInput = 59;
// A 22-cell label from column 38 ends at 59 and leaves 60 blank before the input; the 20-cell ones
// end at 57 and leave 58.
constexpr int kWideLabel = 38, kWideInput = 61;

}  // namespace

// Has to come first on a page, since clearing the screen wipes out whatever was drawn before.
void ParallelRC::header() {
  con.clearScreen();
  con.hideKeyLine();
  reverseBand(con, 1, 25,
              {"╔════════════════════════════════╗", "║  KAPAZITÄT UND WIRKWIDERSTAND  ║",
               "║       PARALLELSCHALTUNG        ║", "╚════════════════════════════════╝"});
}

void ParallelRC::sketch() {
  // Source, capacitor and resistor side by side between the two wires, and below
  // them the triangle of the conductances: G, the susceptance BC at right angles,
  // the admittance Y closing it.
  static const std::pair<int, std::string_view> rows[] = {
      {6, "o─────┬───(I)────o──────────┐"},
      {7, "      │          │          │"},
      {8, "      │          │ IC       │ IW"},
      {9, "      │          │         ┌┴┐"},
      {10, "f    (U)     C ══╧══       │R│"},
      {11, "      │        ══╤══       └┬┘"},
      {12, "      │          │          │"},
      {13, "      │          │          │"},
      {14, "o─────┴──────────o──────────┘"},
      {16, "              / ↑"},
      {17, "            / δ │"},
      {18, "          /     │"},
      {19, "     Y  /       │ BC"},
      {20, "      /         │"},
      {21, "    /           │"},
      {22, "  /  Φ          │"},
      {23, "───────G────────→"},
  };
  // Leading blanks are part of the texts, so one start column serves every row. The widest row
  // ends at column 36, clear of the case labels from 38 on.
  for (const auto& [row, text] : rows) writeAt(row, 5, text);
}

void ParallelRC::legendPage() {
  header();
  sketch();
  writeAt(10, 46, "G  = Wirkleitwert S");
  writeAt(12, 46, "Y  = Scheinleitwert");
  writeAt(14, 46, "IC = Strom durch C");
  writeAt(16, 46, "IW = Strom durch R");
  writeAt(18, 46, "BC = Kapazitiver Leitwert S");
  anyKeyWait(con, {23, 28, "BELIEBIGE TASTE DRÜCKEN", BrightText});
  formulaPage();
}

void ParallelRC::formulaPage() {
  header();
  FormulaRow()
      .text("Y = √G² + BC² = √(")
      .fraction("1", "R²")
      .text(") + (Wc)²     Z = ")
      .fraction("1", "Y")
      .text("     tanδ = ")
      .fraction("1", "wC * R")
      .draw(con, 10, 13);
  FormulaRow()
      .text("cosΦ = ")
      .fraction("G", "Y")
      .text("     I = U * Y     IC = U * BC     IW = U * G")
      .draw(con, 14, 14);
  FormulaRow()
      .text("I = √IW² + IC²     I = ")
      .fraction("IW", "cosΦ")
      .text(" = ")
      .fraction("IC", "sinΦ")
      .text("     R = ")
      .fraction("Z", "cosΦ")
      .draw(con, 18, 17);
  // There is no else: N stays out of the case menu only because returnToMainMenu is not expected
  // to come back here.
  if (!yesNoPrompt(con, {22, 32, "BERECHNUNG (J/N)", BrightText}, "jJnN")) returnToMainMenu();
  caseMenu(kCaseMenu);
}

void ParallelRC::runCase(int k) {
  switch (k) {
    case 1: return case1();
    case 2: return case2();
    case 3: return case3();
    case 4: return case4();
    case 5: return case5();
    case 6: return case6();
  }
}

void ParallelRC::case1() {
  caseScreen(Sketch::Beside, {{R, 10, kNarrowLabel, "Wirkwiderstand   Ω :", kNarrowInput, positiveUpTo(pow10(9))},
                              {C, 12, kNarrowLabel, "Kapazität       µF :", kNarrowInput, positiveUpTo(pow10(9))},
                              {f, 14, kNarrowLabel, "Frequenz        Hz :", kNarrowInput, positiveUpTo(pow10(9))},
                              {U, 16, kNarrowLabel, "Wechselspannung  V :", kNarrowInput, positiveUpTo(pow10(6))}});
  G = 1000 / R;
  // Hz times µF needs the factor 0.001 to give mS: 1000 Hz and 1 µF make 6.28. Real stands first
  // so that the product runs in extended precision from the left; two float constants multiplied
  // with each other first would be rounded to single, which can change the last digit shown.
  BC = Real(0.001f) * 6.28f * f * C;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  I = U * Y;
  IC = U * BC;
  IW = U * G;
  Z = 1000 / Y;
}

void ParallelRC::case2() {
  caseScreen(Sketch::Beside, {{C, 10, kNarrowLabel, "Kapazität       µF :", kNarrowInput, positiveUpTo(pow10(9))},
                              {f, 12, kNarrowLabel, "Frequenz        Hz :", kNarrowInput, positiveUpTo(pow10(9))},
                              {U, 14, kNarrowLabel, "Wechselspannung  V :", kNarrowInput, positiveUpTo(pow10(6))},
                              {G, 16, kNarrowLabel, "Wirkleitwert    mS :", kNarrowInput, positiveUpTo(pow10(3))}});
  BC = Real(0.001f) * 6.28f * C * f;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  Z = 1000 / Y;
  cosPhi = G / Y;
  // The resistance comes back through the angle: G = 4 and BC = 6.28 give Z = 134.306 and cosPhi =
  // 0.537, and their quotient is 250 Ω, the same as 1000 / G.
  R = Z / cosPhi;
  I = U * Y;
  IC = U * BC;
  IW = U * G;
}

void ParallelRC::case3() {
  caseScreen(Sketch::Beside, {{R, 10, kWideLabel, "Wirkwiderstand     Ω :", kWideInput, positiveUpTo(pow10(9))},
                              {f, 12, kWideLabel, "Frequenz          Hz :", kWideInput, positiveUpTo(pow10(9))},
                              {BC, 14, kWideLabel, "Kap. Leitwert     mS :", kWideInput, positiveUpTo(pow10(3))},
                              {IW, 16, kWideLabel, "Strom durch R     mA :", kWideInput, positiveUpTo(pow10(6))}});
  G = 1000 / R;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  U = IW / G;
  IC = U * BC;
  I = U * Y;
  cosPhi = G / Y;
  Z = 1000 / Y;
  // The 1000 brings the result to µF: 1000 / (6.28 * 1000 * 10) * 62.8 gives 1.
  C = 1000 / (6.28f * f * U) * IC;
}

void ParallelRC::case4() {
  caseScreen(Sketch::Beside, {{R, 10, kWideLabel, "Wirkwiderstand     Ω :", kWideInput, positiveUpTo(pow10(9))},
                              {C, 12, kWideLabel, "Kapazität         µF :", kWideInput, positiveUpTo(pow10(9))},
                              {BC, 14, kWideLabel, "Kap. Leitwert     mS :", kWideInput, positiveUpTo(pow10(3))},
                              {IC, 16, kWideLabel, "Strom druch C     mA :", kWideInput, positiveUpTo(pow10(6))}});
  G = 1000 / R;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  cosPhi = G / Y;
  U = IC / BC;
  I = U * Y;
  IW = U * G;
  Z = 1000 / Y;
  f = 1000 / (C * 6.28f) * BC;
}

void ParallelRC::case5() {
  caseScreen(Sketch::Beside,
             {{C, 10, kWideLabel, "Kapazität         µF :", kWideInput, positiveUpTo(pow10(9))},
              {f, 12, kWideLabel, "Frequenz          Hz :", kWideInput, positiveUpTo(pow10(9))},
              {I, 14, kWideLabel, "Wechselstrom      mA :", kWideInput, positiveUpTo(pow10(6))},
              {IC, 16, kWideLabel, "Strom durch C     mA :", kWideInput, positiveUpTo(pow10(6))}},
             {relationCheck(
                 [this] {
                   // The branch current cannot reach the total current.
                   if (IC >= I) return true;
                   // These assignments are results as well as part of the check: the lines after
                   // caseScreen go on with BC, U and Y as left here. 1 µF, 1000 Hz, 74.457 mA and
                   // 62.8 mA give 6.28 mS, 10 V and 7.4457 mS.
                   BC = Real(0.001f) * 6.28f * C * f;
                   U = IC / BC;
                   Y = I / U;
                   // An IC a hair below I can round Y down to BC, which leaves no conductance.
                   return Y <= BC;
                 },
                 OnBreak::RestartScreen)});
  // Relies on the check having refused Y <= BC: with both equal the root would be 0, and so would
  // cosPhi, by which R is divided.
  G = squareRoot(power(Y, 2) - power(BC, 2));
  Z = 1000 / Y;
  cosPhi = G / Y;
  R = Z / cosPhi;
  IW = U * G;
}

void ParallelRC::case6() {
  caseScreen(Sketch::Beside, {{C, 10, kWideLabel, "Kapazität         µF :", kWideInput, positiveUpTo(pow10(9))},
                              {G, 12, kWideLabel, "Wirkleitwert      mS :", kWideInput, positiveUpTo(pow10(3))},
                              {BC, 14, kWideLabel, "Kap. Leitwert     mS :", kWideInput, positiveUpTo(pow10(3))},
                              {IW, 16, kWideLabel, "Strom durch R     mA :", kWideInput, positiveUpTo(pow10(6))}});
  Y = squareRoot(power(G, 2) + power(BC, 2));
  U = IW / G;
  I = U * Y;
  IC = U * BC;
  Z = 1000 / Y;
  cosPhi = G / Y;
  R = Z / cosPhi;
  // The frequency at which C has the given susceptance: 1 µF and 0.5 mS give 1000 / 6.28 * 0.5 =
  // 79.618 Hz.
  f = 1000 / (C * 6.28f) * BC;
}

void ParallelRC::resultScreen() {
  // Each ladder has to fit the unit its member is held in. Y is the eleventh quantity and has row
  // 19 to itself.
  resultLines({
      {R, ohmLadder(), 9, kLeftValue, "Wirkwiderstand  :", kLeftLabel},
      {C, capacitanceLadder(), 11, kLeftValue, "Kapazität       :", kLeftLabel},
      {f, frequencyLadder(), 13, kLeftValue, "Frequenz        :", kLeftLabel},
      {G, conductanceLadder(), 15, kLeftValue, "Wirkleitwert    :", kLeftLabel},
      {BC, conductanceLadder(), 17, kLeftValue, "Kap. Leitwert   :", kLeftLabel},
      {Y, conductanceLadder(), 19, kLeftValue, "Scheinleitwert  :", kLeftLabel},
      {Z, ohmLadder(), 9, kRightValue, "Scheinwiderstand  :", kRightLabel},
      {U, voltageLadder(), 11, kRightValue, "Wechselspannung   :", kRightLabel},
      {I, currentLadder(), 13, kRightValue, "Wechselstrom      :", kRightLabel},
      {IW, currentLadder(), 15, kRightValue, "Strom durch R     :", kRightLabel},
      {IC, currentLadder(), 17, kRightValue, "Strom durch C     :", kRightLabel},
  });
  goOnPrompt();
}

}  // namespace kapi5
