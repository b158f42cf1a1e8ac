/*
 * Runs an interactive path through coil and circuit quality: legend, formulas, a submenu and three
 * calculation screens. Each calculation screen reads values straight into shared members, where an
 * empty field stands as 0, and checks how many are above 0. It then computes the one left at 0 and
 * prints the results through ladders that pick a unit by size. A wrong count shows a message and
 * starts the same screen again. Yes at the closing prompt repeats the screen, and no leaves for
 * the main menu, so control never comes back to a caller.
 */
#include "resonant_circuits/quality_factor.h"

#include "resonant_circuits/kapi3_ladders.h"

namespace kapi3 {

using namespace frame;

namespace {

void qualityHeader(TextConsole& con) { screenHeader(con, 2, 30, "  SCHWINGKREISGÜTE  "); }

// Both ends of a band are exclusive, so a value exactly on a border matches no band and takes the
// last format, unscaled. 0.5 kHz prints as 500.00 Hz and 1500 kHz as 1.50 MHz, but 1000 kHz stays
// 1000.00 kHz. The same fallback catches 0.001 kHz and less, which prints as 0.00 kHz.
const Ladder kCoilFrequency{{{above(1).below(1000), unscaled, "####.## kHz"},
                             {above(0.001f).below(1), times(1000), "####.## Hz"},
                             {above(1000), dividedBy(1000), "####.## MHz"}},
                            "####.## kHz"};
// The bands test the stored number in µH, not the scaled one: 1000.5 µH becomes 1.00 mH, while
// exactly 1000 stays in µH.
const Ladder kInductance{{{above(1).below(1000), unscaled, "####.## µH"},
                          {above(1000).below(pow10(6)), dividedBy(pow10(3)), "####.## mH"},
                          {above(pow10(6)), dividedBy(pow10(6)), "####.## H"}},
                         "####.## µH"};
const Ladder kCapacitance{{{above(1).below(1000), unscaled, "####.## pF"},
                           {above(1000).below(pow10(6)), dividedBy(pow10(3)), "####.## nF"},
                           {above(pow10(6)), dividedBy(pow10(6)), "####.## µF"}},
                          "####.## pF"};
const Ladder kResistance{{{above(1).below(1000), unscaled, "####.## Ω"},
                          {above(1000).below(pow10(6)), dividedBy(pow10(3)), "####.## kΩ"},
                          {above(pow10(6)), dividedBy(pow10(6)), "####.## MΩ"}},
                         "####.## Ω"};
const Ladder kQuality = plain("####.##");
// The ratio has no unit; the trailing blank is part of the printed text.
const Ladder kRatio = plain("####.## ");

// Exactly three of the four values: the cases in the order they are tested. The
// coil screen's f, L, R, Q and the circuit screen's L, C, R, Q share the letters
// (the two screens list their single-value cases in another order, which changes
// nothing, as only one case can hold).
const CountRules<InputErrorKind> kThreeOfFour{
    {"----", InputErrorKind::InputsMissing},   {"gggg", InputErrorKind::OnlyThreeInputs},
    {"gg--", InputErrorKind::OneInputMissing}, {"g--g", InputErrorKind::OneInputMissing},
    {"-g-g", InputErrorKind::OneInputMissing}, {"--gg", InputErrorKind::OneInputMissing},
    {"--g-", InputErrorKind::TwoInputsMissing}, {"-gg-", InputErrorKind::OneInputMissing},
    {"g---", InputErrorKind::TwoInputsMissing}, {"g-g-", InputErrorKind::OneInputMissing},
    {"---g", InputErrorKind::TwoInputsMissing}, {"-g--", InputErrorKind::TwoInputsMissing}};

}  // namespace

void QualityFactor::qualityLegendPage() {
  qualityHeader(con);
  writeAt(11, 6, "Q    = Gütefaktor");
  writeAt(11, 45, "C    = Schwingkreis - Kapazität");
  writeAt(13, 6, "w    = Kreisfrequenz");
  writeAt(13, 45, "d    = tanδ = Verlustfaktor");
  writeAt(15, 6, "L    = Spulen - Induktivität");
  writeAt(15, 45, "fres = Resonanzfrequenz");
  writeAt(17, 6, "R    = Verlustwiderstand");
  writeAt(17, 45, "b    = Bandbreite");
  anyKeyWait(con, {23, 29, "irgendeine Taste drücken", NormalText});
  qualityFormulaPage();
}

void QualityFactor::qualityFormulaPage() {
  con.clearScreen();
  titleBox(con, 2, 31, {" F O R M E L N "});
  writeHighlighted(con, 6, 5, "  Spulengüte bei Resonanz");
  FormulaRow().text("Q = ").fraction("w · L", "R").text(" = ").fraction("2π · fres · L", "R").draw(con, 9, 5);
  writeHighlighted(con, 12, 5, " Schwingkreis bei Resonanz");
  FormulaRow()
      .text("w = √")
      .fraction("1", "LC")
      .text("   Q = ")
      .fraction("1", "R")
      .text(" · √")
      .fraction("L", "C")
      .text("   Q = ")
      .fraction("fres", "b")
      .draw(con, 15, 5);
  // The factor 1000 fits inputs in µH and pF: 100 µH over 100 pF is 10^6 in H and F, whose root is
  // 1000, while the bare numbers give a root of 1.
  FormulaRow()
      .text("Q = ")
      .fraction("1000", "R")
      .text(" · √")
      .fraction("L", "C")
      .text("  d = ")
      .fraction("1", "Q")
      .text(" = ")
      .fraction("R", "1000")
      .text(" · √")
      .fraction("C", "L")
      .draw(con, 19, 5);
  writeHighlighted(con, 6, 45, "Gütefaktor und Bandbreite");
  writeAt(8, 45, "Bandbreite gemessen bei");
  FormulaRow().fraction("1", "√2").text(" = 0.707 der Resonanzhöhe").draw(con, 11, 45);
  writeAt(14, 45, "Um einen höheren Gütefaktor zu");
  writeAt(16, 45, "erreichen, muss das Verhältnis");
  // The text of this row ends at column 74, so the fraction at 76 follows it after one blank.
  // Changing that text means moving the fraction as well.
  FormulaRow().fraction("L", "C").draw(con, 16, 76);
  writeAt(18, 45, "groß sein, also ein");
  writeAt(20, 45, "großes L und kleines C wählen.");
  // returnToMainMenu() does not come back; otherwise a no would fall through into the submenu.
  if (!yesNoPrompt(con, {23, 30, "BERECHNUNG (J/N)", NormalText, Cursor::Hide})) returnToMainMenu();
  qualityMenu();
}

void QualityFactor::qualityMenu() {
  std::vector<MenuText> bars = menuTexts(22, 9, 17, 37,
                                         {{10, "  < 1 >  SPULENGÜTE"},
                                          {13, "  < 2 >  SCHWINGKREISGÜTE"},
                                          {16, "  < 3 >  GÜTEFAKTOR UND BANDBREITE"}});
  // The digits in the bar texts and the keys of the entries are separate literals and have to be
  // kept in step by hand.
  runSubMenu(con, {.title = [this] { qualityHeader(con); },
                   .bars = bars,
                   .choice = std::nullopt,
                   .choiceBand = ChoiceBand{20, 31, "  A U S W A H L ? "},
                   .entries = {{'1', [this] { coilQualityScreen(); }},
                               {'2', [this] { circuitQualityScreen(); }},
                               {'3', [this] { bandwidthScreen(); }}}});
}

// Results go over the entries on the same page. They start at column 47, directly behind the
// labels and two columns left of where typing began.
void QualityFactor::coilQualityScreen() {
  const Fields<float> fields{{f, 10, 23, "Resonanzfrequenz    kHz:", 49, atMost(pow10(6))},
                             {L, 12, 23, "Induktivität         µH:", 49, atMost(pow10(7))},
                             {R, 14, 23, "Verlustwiderstand     Ω:", 49, atMost(pow10(9))},
                             {Q, 16, 23, "Gütefaktor             :", 49, atMost(1000)}};
  for (;;) {
    screenHeader(con, 2, 35, "  SPULENGÜTE  ");
    writeAt(7, 34, "nur drei Eingaben");
    writeLabels(fields);
    readFields(fields);
    // The four patterns with exactly three values above 0 are absent from the table, so they yield
    // no error and go on to the calculation. The order f, L, R, Q has to match the letters of the
    // patterns.
    if (auto kind = inputCountCheck({{f}, {L}, {R}, {Q}}, kThreeOfFour)) {
      inputError(*kind);
      continue;
    }
    // kHz times µH gives 10^-3 Ω, hence the factor. With 1000 kHz, 100 µH and 10 Ω: 0.001 · 6.28 ·
    // 100 · 1000 / 10 = 62.8. The next three lines are the same relation solved for the other
    // values, and the tests against 0 let just the empty one be computed.
    if (Q == 0) Q = pow10(-3) * 6.28f * L * f / R;
    if (R == 0) R = pow10(-3) * 6.28f * L * f / Q;
    if (f == 0) f = pow10(3) / (L * 6.28f) * Q * R;
    if (L == 0) L = pow10(3) / (f * 6.28f) * R * Q;
    writeResults<float>({{f, kCoilFrequency, 10, 47, {}},
                         {L, kInductance, 12, 47, {}},
                         {R, kResistance, 14, 47, {}},
                         {Q, kQuality, 16, 47, {}}});
    if (!yesNoPrompt(con, {23, 36, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

// Unlike the coil screen, this one draws a new page for its results, with other labels and the L/C
// ratio added.
void QualityFactor::circuitQualityScreen() {
  const Fields<float> fields{{L, 10, 23, "Spulen-Induktivität    µH:", 51, atMost(pow10(7))},
                             {C, 12, 23, "Schwingkreiskapazität  pF:", 51, atMost(pow10(9))},
                             {R, 14, 23, "Verlustwiderstand       Ω:", 51, atMost(pow10(9))},
                             {Q, 16, 23, "Gütefaktor               :", 51, atMost(1000)}};
  for (;;) {
    qualityHeader(con);
    writeAt(7, 31, "nur drei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = inputCountCheck({{L}, {C}, {R}, {Q}}, kThreeOfFour)) {
      inputError(*kind);
      continue;
    }
    // 1000 is the root of µH over pF. For 2000 µH, 500 pF and 20 Ω: 1000 / 20 · √4 = 100.
    if (Q == 0) Q = 1000 / R * squareRoot(L / C);
    if (R == 0) R = 1000 / (Q / squareRoot(L / C));
    if (L == 0) L = power(Q * R / 1000, 2) * C;
    if (C == 0) C = L / power(Q * R / 1000, 2);
    // Taken after the four lines above, because L or C may only just have been computed.
    LC = L / C;
    qualityHeader(con);
    writeResults<float>({{L, kInductance, 10, 45, "Spuleninduktivität    :", 20},
                         {C, kCapacitance, 12, 45, "Schwingkreiskapazität :", 20},
                         {R, kResistance, 14, 45, "Verlustwiderstand     :", 20},
                         {Q, kQuality, 16, 45, "Gütefaktor            :", 20, Order::LabelFirst},
                         {LC, kRatio, 18, 45, "Verhältnis L/C        :", 20, Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 34, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void QualityFactor::bandwidthScreen() {
  const Fields<float> fields{{f, 10, 25, "Resonanzfrequenz  kHz:", 49, atMost(pow10(9))},
                             {b, 13, 25, "Bandbreite        kHz:", 49, atMost(pow10(9))},
                             {Q, 16, 25, "Gütefaktor           :", 49, atMost(1000)}};
  // Called twice per round: before the input, and again to give the results an empty page.
  auto header = [this] { screenHeader(con, 2, 25, "  GÜTEFAKTOR UND BANDBREITE  "); };
  for (;;) {
    header();
    writeAt(7, 32, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = inputCountCheck({{f}, {b}, {Q}}, twoOfThree())) {
      inputError(*kind);
      continue;
    }
    // f and b are both in kHz, so no factor is needed: 455 / 9 = 50.56. The count check has
    // ensured that the two values used here are above 0.
    if (Q == 0) Q = f / b;
    if (b == 0) b = f / Q;
    if (f == 0) f = Q * b;
    header();
    writeResults<float>({{f, kilohertzLadder(), 10, 41, "Resonanzfrequenz :", 20},
                         {b, kilohertzLadder(), 13, 41, "Bandbreite       :", 20},
                         {Q, kQuality, 16, 41, "Gütefaktor       :", 20, Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 33, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

}  // namespace kapi3
