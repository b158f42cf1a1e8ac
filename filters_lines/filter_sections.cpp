/*
 * Runs a small tree of console pages: a menu choice leads to an explanation page, and yes there
 * opens an input form. Each form loops without returning: it draws itself, reads its fields,
 * checks how many are given, derives the others, prints them through unit ladders and asks whether
 * to go on. Answering no leaves through returnToMainMenu. The forms share the members R, C, tau
 * and fg, in which a value above zero counts as given and zero or less as missing.
 */
#include "filters_lines/filter_sections.h"

#include <initializer_list>
#include <string_view>

#include "frame/input_count_check.h"

namespace kapi7 {

using namespace frame;

namespace {

const Prompt kCalculate{23, 33, "Berechnung (j/n)"};
// Starts one column further left than kCalculate and is shared by the two cut-off pages.
const Prompt kCalculateRight{23, 32, "Berechnung (j/n)"};
// Shown after results, when nothing is left to type into a field, so the cursor is hidden.
const Prompt kGoOn{23, 33, "weiter (j/n)", BrightText, Cursor::Hide};

// The band limits 0.001 and 1E-6 are single-precision constants: a typed 0.001
// lies below the first.
const Ladder kKiloOhm{{{atLeast(1).below(pow10(3)), unscaled, "####.## kΩ"},
                       {atLeast(pow10(3)), dividedBy(pow10(3)), "####.## MΩ"},
                       {atLeast(0.001f).below(1), times(pow10(3)), "####.## Ω"}},
                      "####.## kΩ"};
// Values are held in nF and scaled only for display: 0.5 prints as 500.00 pF and 1000 as 1.00 µF.
// A value under the lowest band gets the last pattern unscaled, so 0.000001 prints as 0.00 nF.
const Ladder kNanoFarad{{{atLeast(1).below(pow10(3)), unscaled, "####.## nF"},
                         {atLeast(pow10(3)), dividedBy(pow10(3)), "####.## µF"},
                         {atLeast(0.001f).below(1), times(pow10(3)), "####.## pF"}},
                        "####.## nF"};
// There is no band below 1, so 0.5 falls through to the last pattern and prints as 0.50 µs.
const Ladder kMicroSecond{{{atLeast(1).below(pow10(3)), unscaled, "####.## µs"},
                           {atLeast(pow10(3)).below(pow10(6)), dividedBy(pow10(3)), "####.## ms"},
                           {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## s"}},
                          "####.## µs"};
// The first band is open upwards, so large values stay in MΩ. A typed 0.001 misses the KΩ band by
// the single-precision limit and prints as 1000.00 Ω.
const Ladder kLowPassMegaOhm{{{atLeast(1), unscaled, "####.## MΩ"},
                              {atLeast(0.001f).below(1), times(pow10(3)), "####.## KΩ"},
                              {atLeast(1E-6f).below(0.001f), times(pow10(6)), "####.## Ω"}},
                             "####.## MΩ"};
// The smallest band reaches down to about 0.001 ms: 0.002 prints as 2.00 µs, while a computed
// 0.001 comes out as 0.00 ms.
const Ladder kMilliSecond{{{atLeast(1).below(pow10(3)), unscaled, "####.## ms"},
                           {atLeast(pow10(3)), dividedBy(pow10(3)), "####.## s"},
                           {atLeast(0.001f).below(1), times(pow10(3)), "####.## µs"}},
                          "####.## ms"};
// Frequencies below 1 Hz match no band and print unscaled, for example 0.159 as 0.16 Hz.
const Ladder kHertz{{{atLeast(1).below(pow10(3)), unscaled, "####.## Hz"},
                     {atLeast(pow10(3)).below(pow10(6)), dividedBy(pow10(3)), "####.## kHz"},
                     {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## MHz"}},
                    "####.## Hz"};
// Unlike the low-pass ladder, the MΩ band ends below 1000. Larger resistances take the last
// pattern, which is also in MΩ, and can overflow it.
const Ladder kHighPassMegaOhm{{{atLeast(1).below(pow10(3)), unscaled, "####.## MΩ"},
                               {atLeast(0.001f).below(1), times(pow10(3)), "####.## kΩ"},
                               {atLeast(1E-6f).below(0.001f), times(pow10(6)), "####.## Ω"}},
                              "####.## MΩ"};

}  // namespace

// Entries 1 and 2 share one sketch, which is drawn here before the page is called; the page of
// entry 3 draws its own.
void FilterSections::filterMenu() {
  runSubMenu(con, {.title = [this] { titleBand(con, 2, 23, "  R - C  UND  C - R  SIEBGLIEDER  "); },
                   .bars = menuTexts(10, 9, 18, 59,
                                     {{10, "  < 1 >  Zeitkonstante von Siebgliedern"},
                                      {13, "  < 2 >  Grenzfrequenz und Zeitkonstante von"},
                                      {14, "         Niederfrequenz - Siebgliedern"},
                                      {17, "  < 3 >  Grenzfrequenz von Hochfrequenz - Siebgliedern"}}),
                   .choice = Prompt{23, 32, " A U S W A H L ", ReverseText},
                   .entries = {{'1',
                                [this] {
                                  // The sketch clears the screen, so it must run before the page
                                  // writes its text.
                                  rcFilterSketch();
                                  timeConstantInfo();
                                }},
                               {'2',
                                [this] {
                                  rcFilterSketch();
                                  lowPassInfo();
                                }},
                               {'3', [this] { highPassInfo(); }}}});
}

// The low-pass upright: input at the bottom through R, output across C at the top.
void FilterSections::rcFilterSketch() {
  // Also wipes the labels, results and messages of the round before, so whatever else a page shows
  // has to be written after this call.
  con.clearScreen();
  // Fills rows 8 to 20 with the conductors in columns 10 and 24. The forms put their labels from
  // column 38 on, clear of the drawing.
  writeRows(con, 8, 8,
            {"  o             o",
             "  │             │",
             "  │      C      │",
             "  │     │ │     │",
             "  o─────┤ ├─────o",
             "  │     │ │     │",
             "┌─┴─┐           │",
             "│ R │           │",
             "│   │           │",
             "└─┬─┘           │",
             "  │             │",
             "  │             │",
             "  o      U-     o"});
}

void FilterSections::crFilterSketch() {
  con.clearScreen();
  // Fills rows 10 to 18 and columns 8 to 28, which leaves room for the texts that start at column
  // 36.
  writeRows(con, 10, 8,
            {"      │ │ C",
             "o─────┤ ├─────┬─────o",
             "      │ │     │",
             "            ┌─┴─┐",
             "            │ R │",
             "U           │   │  Ua",
             "            └─┬─┘",
             "              │",
             "o─────────────┴─────o"});
}

void FilterSections::timeConstantInfo() {
  writeHighlighted(con, 3, 25, "Zeitkonstante von Siebgliedern");
  writeAt(8, 45, "Zeitkonstante");
  writeAt(10, 40, "τ = R * C (s, MΩ, µF;");
  writeAt(12, 40, "          ms, MΩ, nF;");
  // This is the pairing that timeConstantScreen calculates in: 10^3 · 10^-9 = 10^-6, so the plain
  // product of kΩ and nF is already in µs.
  writeAt(14, 40, "          µs, kΩ, nF;");
  writeAt(16, 40, "          ms, kΩ, µF)");
  // The percentages are 1 - 1/e and 1/e, the state after one time constant.
  writeRows(con, 18, 33,
            {"τ (tau) ist die Zeit, in der sich ein",
             "Kondensator über einen Widerstand auf 63 % der",
             "Spannung auflädt oder auf 37 % entlädt."});
  // The form below opens only on yes; this relies on returnToMainMenu not coming back.
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  timeConstantScreen();
}

void FilterSections::lowPassInfo() {
  writeHighlighted(con, 3, 13, "Grenzfrequenz und Zeitkonstante von NF - Siebgliedern");
  writeAt(6, 40, "Beim Tiefpass werden Frequenzen");
  writeAt(8, 40, "unterhalb fg durchgelassen.");
  writeAt(10, 45, "Grenzfrequenz:");
  FormulaRow().text("fg = ").fraction("1", "2 · π · R · C").text("  (Hz, Ω, F)").draw(con, 13, 40);
  // The constant is 10^6 / 2π, rounded. With MΩ and pF the product R · C carries 10^-6, which
  // gives Hz directly.
  writeRows(con, 16, 40,
            {"      159000",
             "fg = ────────   (kHz, kΩ, pF;",
             "       R · C       Hz, MΩ, pF)"});
  if (!yesNoPrompt(con, kCalculateRight)) returnToMainMenu();
  lowPassScreen();
}

void FilterSections::highPassInfo() {
  crFilterSketch();
  writeHighlighted(con, 3, 16, "Grenzfrequenz von Hochfrequenz - Siebgliedern");
  writeAt(6, 36, "Beim Hochpass werden Frequenzen");
  writeAt(8, 36, "oberhalb fg durchgelassen.");
  writeRows(con, 10, 36,
            {"Beim Tief- und beim Hochpass ist die",
             "Ausgangsspannung Ua bei der Grenzfrequenz fg",
             "",
             "                  1",
             "abgesunken auf  ────  = 0.707 = 70.7 %",
             "                 √2",
             "der angelegten Spannung U."});
  // With MΩ and nF the product carries 10^-3, so the constant becomes 1000 / 2π, about 159. That
  // product is tau in ms, hence the second, shorter form.
  FormulaRow()
      .text("fg = ")
      .fraction("159", "R · C")
      .text("  (Hz, MΩ, nF)  fg = ")
      .fraction("159", "τ")
      .text("  (Hz, ms)")
      .draw(con, 19, 36);
  if (!yesNoPrompt(con, kCalculateRight)) returnToMainMenu();
  highPassScreen();
}

void FilterSections::anotherRound() {
  if (!yesNoPrompt(con, kGoOn)) returnToMainMenu();
}

void FilterSections::timeConstantScreen() {
  // Every entry is bound to a member, a screen place and an upper limit. There is no lower limit,
  // since negative and zero entries simply count as missing.
  const Fields<double> fields{{R, 10, 38, "Widerstand      kΩ:", 58, atMost(pow10(8))},
                              {C, 13, 38, "Kondensator     nF:", 58, atMost(pow10(10))},
                              {tau, 16, 38, "τ (tau)         µs:", 58, atMost(pow10(10))}};
  for (;;) {
    rcFilterSketch();
    titleBand(con, 2, 20, "  Zeitkonstante von Siebgliedern  ");
    writeHighlighted(con, 7, 28, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);

    // Past this check exactly two of the three values are above zero. On failure the loop starts
    // over with a cleared screen and asks for all fields again.
    if (auto failed = inputCountCheck({{R}, {C}, {tau}}, twoOfThree())) {
      inputError(*failed);
      continue;
    }

    // Each step runs on what the ones before it stored.
    if (R > 0 && C > 0) tau = R * C;
    // When R and C were given, this step and the next only recompute them from the new tau: 10 and
    // 100 give 1000, then 1000 / 10 = 100 and 1000 / 100 = 10. When C was missing, it is filled
    // here before R is recalculated.
    if (R > 0 && tau > 0) C = tau / R;
    if (C > 0 && tau > 0) R = tau / C;

    // The labels lose their unit, because the ladder prints one that may differ. They keep the
    // width of 19 columns and so cover the old labels completely.
    writeResults<double>({{R, kKiloOhm, 10, 58, "Widerstand        :", 38},
                          {C, kNanoFarad, 13, 58, "Kondensator       :", 38},
                          {tau, kMicroSecond, 16, 58, "τ (tau)           :", 38}});
    anotherRound();
  }
}

void FilterSections::lowPassScreen() {
  const Fields<double> fields{{R, 12, 38, "Widerstand      MΩ:", 58, atMost(pow10(8))},
                              {C, 14, 38, "Kondensator     nF:", 58, atMost(pow10(12))},
                              {tau, 16, 38, "τ (tau)         ms:", 58, atMost(pow10(10))},
                              {fg, 18, 38, "Grenzfrequenz   Hz:", 58, atMost(pow10(10))}};
  // Time constant and cut-off frequency determine each other.
  static const CountRules<InputErrorKind> rules{{exactly(4), InputErrorKind::OnlyTwoInputs},
                                                {exactly(3), InputErrorKind::OnlyTwoInputs},
                                                {"**gg", InputErrorKind::WrongInputs},
                                                {"----", InputErrorKind::InputsMissing},
                                                {exactly(1), InputErrorKind::OneInputMissing}};
  // The rule order matters: three values that include both tau and fg also fit the pattern for
  // wrong inputs, but are reported as too many because the count rules stand first.
  for (;;) {
    rcFilterSketch();
    reverseBand(con, 2, 21,
                {"                                       ",
                 "  Grenzfrequenz und Zeitkonstante von  ",
                 "     Niederfrequenz - Siebgliedern     ",
                 "                                       "});
    writeAt(8, 17, "Ua");
    // The trailing blank overwrites the minus sign that the sketch leaves in column 18.
    writeAt(20, 17, "U ");
    writeHighlighted(con, 8, 32, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);

    // Past this check exactly two values are above zero and they are not tau together with fg, so
    // one of the five branches below applies.
    if (auto failed = inputCountCheck({{R}, {C}, {tau}, {fg}}, rules)) {
      inputError(*failed);
      continue;
    }

    // The flags record what was typed before anything is computed, so a value stored by a branch
    // cannot be mistaken for an input.
    const bool r = R > 0, c = C > 0, t = tau > 0, f = fg > 0;
    if (r && c) {
      tau = R * C;
      // Since tau is in ms, 159 / tau is in Hz: 1 ms gives 159 Hz.
      fg = 159 / tau;
    } else if (c && f) {
      // For example, 10 nF and 1000 Hz give 0.0159 MΩ, shown as 15.90 KΩ, and then tau = 0.159 ms.
      R = 159 / (C * fg);
      tau = R * C;
    } else if (r && f) {
      C = 159 / (R * fg);
      tau = R * C;
    } else if (r && t) {
      // For example, 0.000002 MΩ and 0.002 ms give 1000 nF and 79500 Hz.
      C = tau / R;
      fg = 159 / tau;
    } else if (c && t) {
      R = tau / C;
      fg = 159 / tau;
    }

    writeResults<double>({{R, kLowPassMegaOhm, 12, 58, "Widerstand        :", 38},
                          {C, kNanoFarad, 14, 58, "Kondensator       :", 38},
                          {tau, kMilliSecond, 16, 58, "τ (tau)           :", 38},
                          {fg, kHertz, 18, 58, "Grenzfrequenz     :", 38}});
    anotherRound();
  }
}

void FilterSections::highPassScreen() {
  // The limits for R and C are much lower than in the low-pass form: 1000 MΩ and 10^6 nF.
  const Fields<double> fields{{R, 12, 38, "Widerstand      MΩ:", 58, atMost(pow10(3))},
                              {C, 14, 38, "Kondensator     nF:", 58, atMost(pow10(6))},
                              {fg, 16, 38, "Grenzfrequenz   Hz:", 58, atMost(pow10(10))}};
  for (;;) {
    crFilterSketch();
    titleBand(con, 2, 15, "  Grenzfrequenz von Hochfrequenz - Siebgliedern  ");
    writeHighlighted(con, 7, 30, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);

    if (auto failed = inputCountCheck({{R}, {C}, {fg}}, twoOfThree())) {
      inputError(*failed);
      continue;
    }

    if (R > 0 && C > 0) fg = 159 / (C * R);
    // As in timeConstantScreen, the steps build on each other: 0.01 MΩ and 1 nF give 15900 Hz,
    // from which C = 159 / 159 = 1 and R = 159 / 15900 = 0.01 follow again.
    if (R > 0 && fg > 0) C = 159 / (R * fg);
    if (C > 0 && fg > 0) R = 159 / (fg * C);

    // The field limits hold for typed values only; a computed resistance can lie far above 1000
    // MΩ.
    writeResults<double>({{R, kHighPassMegaOhm, 12, 58, "Widerstand        :", 38},
                          {C, kNanoFarad, 14, 58, "Kondensator       :", 38},
                          {fg, kHertz, 16, 58, "Grenzfrequenz     :", 38}});
    anotherRound();
  }
}

}  // namespace kapi7
