#include "ac_reactance/capacitive_reactance.h"


namespace kapi2 {

using namespace frame;
using enum InputErrorKind;

namespace {

// Values exactly on a band's bound fall through to the field's own unit.
const Ladder& capacitanceLadder() {
  // The value comes in nF: 1500 is shown as 1.50 µF and 0.5 as 500.00 pF, while exactly 1000 stays
  // in nF. The ladder is built on the first call and kept, so the returned reference stays valid.
  static const Ladder l{{
                            {above(1).below(1000), unscaled, "####.## nF"},
                            {above(1000), dividedBy(1000), "####.## µF"},
                            {below(1), times(1000), "####.## pF"},
                        },
                        "####.## nF"};
  return l;
}

// There is no band below 1 Hz, so 0.5 takes the last format and stays in Hz.
const Ladder& frequencyLadder() {
  static const Ladder l{{
                            {above(1).below(1000), unscaled, "####.## Hz"},
                            {above(1000).below(pow10(6)), dividedBy(1000), "####.## kHz"},
                            {above(pow10(6)), dividedBy(pow10(6)), "####.## MHz"},
                        },
                        "####.## Hz"};
  return l;
}

const Ladder& reactanceLadder() {
  static const Ladder l{{
                            {above(1).below(1000), unscaled, "####.## Ω"},
                            {above(1000).below(pow10(6)), dividedBy(1000), "####.## kΩ"},
                            {above(pow10(6)), dividedBy(pow10(6)), "####.## MΩ"},
                        },
                        "####.## Ω"};
  return l;
}

// No kV band: a high voltage stays in V.
const Ladder& voltageLadder() {
  // The value comes in V: 0.05 is shown as 50.00 mV and 0.0005 as 500.00 µV. The bands don't
  // overlap, so their order has no effect on the result.
  static const Ladder l{{
                            {above(0.001f).below(1), times(1000), "####.## mV"},
                            {above(0.000001f).below(0.001f), times(pow10(6)), "####.## µV"},
                            {above(1), unscaled, "####.## V"},
                        },
                        "####.## V"};
  return l;
}

// The field's own unit is mA, so dividing by 1000 leads to A and multiplying by 1000 to µA: 2500
// becomes 2.50 A, 0.5 becomes 500.00 µA.
const Ladder& currentLadder() {
  static const Ladder l{{
                            {above(1).below(1000), unscaled, "####.## mA"},
                            {above(1000).below(pow10(6)), dividedBy(1000), "####.## A"},
                            {above(0.001f).below(1), times(1000), "####.## µA"},
                        },
                        "####.## mA"};
  return l;
}

void reactanceBox(TextConsole& con, int col) { titleBox(con, 2, col, {" KAPAZITIVER WIDERSTAND "}); }

}  // namespace

void CapacitiveReactance::capacitiveReactanceInfo() {
  con.clearScreen();
  con.hideKeyLine();
  reactanceBox(con, 27);
  writeAt(6, 12, "Grundformel:");
  FormulaRow()
      .text("Xc = ")
      .fraction("1", "w * C")
      .text(" = ")
      .fraction("1", "2πf * C")
      .text("    Xc = ")
      .fraction("159000", "f * C")
      .draw(con, 9, 5);
  FormulaRow().text("C = ").fraction("1", "w * Xc").text(" = ").fraction("1", "2πf * Xc").draw(con, 13, 5);
  FormulaRow().text("f = ").fraction("1", "2π * c * Xc").text("     I = U * w * C").draw(con, 17, 5);
  FormulaRow()
      .text("I = ")
      .fraction("U", "Xc")
      .text(" ; Xc = ")
      .fraction("U", "I")
      .text(" ; U = I * Xc ; U = ")
      .fraction("I", "w * C")
      .text(" ; C = ")
      .fraction("I", "U * w")
      .text(" ; f = ")
      .fraction("I", "U * 2π * C")
      .draw(con, 21, 5);
  // The legend starts at column 45, to the right of the upper formulas. The last formula row is
  // wider than that and has to stay below the legend, which ends on row 18.
  writeAt(7, 45, "Xc = Kapazitiver Widerstand");
  writeAt(8, 45, "     in Ω");
  writeAt(10, 45, " f = Frequenz in Hz");
  writeAt(12, 45, " w = Kreisfrequenz");
  writeAt(14, 45, " C = Kapazität in F");
  writeAt(16, 45, " U = Wechselspannung in V");
  writeAt(18, 45, " I = Wechselstrom in A");
  writeAt(23, 27, "Beliebige Taste drücken");
  con.waitKey();
  capacitiveReactanceMenu();
}

void CapacitiveReactance::capacitiveReactanceMenu() {
  con.hideKeyLine();
  // The digits in the bar texts and the keys in the entries are matched by hand, so a change to
  // one needs the same change in the other.
  runSubMenu(con, {.title = {},
                   .bars = menuTexts(15, 5, 11, 49,
                                     {{6, " < 1 >   KAPAZITIVER WIDERSTAND  (C,f,Xc)        "},
                                      {8, " < 2 >   Xc AUS SPANNUNGS U. STROMMESSUNG        "},
                                      {10, " < 3 >   KAPAZITÄT AUS SPANNUNG-STROM-FREQUENZ   "}}),
                   .choiceBand = ChoiceBand{15, 30, " A U S W A H L "},
                   .entries = {{'1', [this] { capacitiveReactanceScreen(); }},
                               {'2', [this] { xcFromVoltageCurrentScreen(); }},
                               {'3', [this] { capacitanceFromVoltageCurrentScreen(); }}}});
}

void CapacitiveReactance::capacitiveReactanceScreen() {
  // The table refers to the members themselves, which is how typed values reach the formulas
  // below. The last item of a row is the largest value accepted.
  const Fields<float> fields{{C, 10, 20, "Kapazität       C (nF):", 45, atMost(pow10(12))},
                             {f, 13, 20, "Frequenz        f (Hz):", 45, atMost(pow10(8))},
                             {Xc, 16, 20, "Kap.Widerstand Xc (Ω) :", 45, atMost(pow10(9))}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    reactanceBox(con, 28);
    writeAt(7, 32, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    // After this check exactly one of the three is still to be found. Without it, a single given
    // value would lead to a division by zero below.
    if (auto kind = inputCountCheck({{C}, {f}, {Xc}}, twoOfThree())) {
      inputError(*kind);
      continue;
    }
    // The factor 10^9 turns farads into nF, and 6.28 is 2π. For f = 50 and Xc = 1000, C = 10^9 /
    // 314000 = 3184.7 nF, shown as 3.18 µF. Once C is filled in, the next two conditions are
    // false.
    if (C == 0) C = pow10(9) / (f * Xc * 6.28f);
    if (f == 0) f = pow10(9) / (C * Xc * 6.28f);
    if (Xc == 0) Xc = pow10(9) / (f * C * 6.28f);
    writeResults<float>({{C, capacitanceLadder(), 10, 45, ""},
                         {f, frequencyLadder(), 13, 45, ""},
                         {Xc, reactanceLadder(), 16, 45, ""}});
    nextOrMainMenu({23, 35, "WEITER (J/N)"});
  }
}

void CapacitiveReactance::xcFromVoltageCurrentScreen() {
  const Fields<float> fields{{U, 10, 19, "Wechselspannung  (V):", 45, atMost(pow10(6))},
                             {I, 13, 19, "Wechselstrom    (mA):", 45, atMost(pow10(9))},
                             {Xc, 16, 19, "Kap.Widerstand   (Ω):", 45, atMost(pow10(9))}};
  for (;;) {
    screenHeader(con, 2, 23, " Xc AUS SPANNUNGS - STROMMESSUNG ", KeyLine::Hide);
    writeAt(7, 31, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = inputCountCheck({{U}, {I}, {Xc}}, twoOfThree())) {
      inputError(*kind);
      continue;
    }
    // The 1000 converts between mA and A: 50 mA through 200 Ω gives 50 * 200 / 1000 = 10 V.
    // Frequency plays no part here.
    if (U == 0) U = I * Xc / 1000;
    if (I == 0) I = U * 1000 / Xc;
    if (Xc == 0) Xc = U * 1000 / I;
    writeResults<float>({{U, voltageLadder(), 10, 45, ""},
                         {I, currentLadder(), 13, 45, ""},
                         {Xc, reactanceLadder(), 16, 45, ""}});
    nextOrMainMenu({23, 32, "WEITER (J/N)"});
  }
}

void CapacitiveReactance::capacitanceFromVoltageCurrentScreen() {
  const Fields<float> fields{{U, 10, 26, "Spannung   (V): ", 45, atMost(pow10(6))},
                             {I, 12, 26, "Strom     (mA): ", 45, atMost(pow10(6))},
                             {f, 14, 26, "Frequenz  (Hz): ", 45, atMost(pow10(9))},
                             {C, 16, 26, "Kapazität (nF): ", 45, atMost(pow10(9))}};
  // Columns are U, I, f, C, and the first rule that holds decides. The rule for no input must stay
  // first, because atLeast(0) also admits 0 and several later rules would match an empty page. For
  // the same reason C alone is caught by the rule for U and C.
  static const RangeRules<InputErrorKind> rules{
      {{atMost(0), atMost(0), atMost(0), atMost(0)}, InputsMissing},
      {{atLeast(1), atLeast(1), atLeast(1), atLeast(1)}, OnlyThreeInputs},
      {{atLeast(0), atLeast(0), atMost(0), atMost(0)}, OneInputMissing},
      {{atLeast(0), atMost(0), atMost(0), atLeast(0)}, OneInputMissing},
      {{atMost(0), atLeast(0), atMost(0), atLeast(0)}, OneInputMissing},
      {{atMost(0), atMost(0), atLeast(1), atLeast(0)}, OneInputMissing},
      {{atMost(0), atMost(0), atLeast(0), atMost(0)}, OneInputMissing},
      {{atMost(0), atLeast(0), atLeast(0), atMost(0)}, OneInputMissing},
      {{atLeast(0), atMost(0), atMost(0), atMost(0)}, OneInputMissing},
      {{atLeast(0), atMost(0), atLeast(0), atMost(0)}, OneInputMissing}};
  for (;;) {
    screenHeader(con, 2, 20, " KAPAZITÄT AUS SPANNUNG-STROM-FREQUENZ ", KeyLine::Hide);
    writeAt(7, 31, "nur drei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = firstRuleThatHolds({U, I, f, C}, rules)) {
      inputError(*kind);
      continue;
    }
    // V, mA, Hz and nF together give the factor 10^6 or its inverse. For U = 10, f = 50 and C =
    // 1000, I = 10^-6 * 10 * 50 * 1000 * 6.28 = 3.14 mA.
    if (U == 0) U = pow10(6) / (f * C * 6.28f) * I;
    if (I == 0) I = pow10(-6) * U * f * C * 6.28f;
    if (f == 0) f = pow10(6) / (6.28f * C * U) * I;
    if (C == 0) C = pow10(6) / (6.28f * f * U) * I;
    // Results go to the rows and column of the input fields, so typed values are also rewritten
    // with a unit.
    writeResults<float>({{U, voltageLadder(), 10, 45, ""},
                         {I, currentLadder(), 12, 45, ""},
                         {f, frequencyLadder(), 14, 45, ""},
                         {C, capacitanceLadder(), 16, 45, ""}});
    nextOrMainMenu({23, 33, "WEITER (J/N)", NormalText});
  }
}

}  // namespace kapi2
