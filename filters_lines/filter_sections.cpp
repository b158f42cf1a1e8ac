#include "filters_lines/filter_sections.h"

#include <initializer_list>
#include <string_view>

#include "filters_lines/screen_writes.h"

namespace kapi7 {

using namespace frame;

namespace {

const Prompt kCalculate{23, 33, "Berechnung (j/n)"};
const Prompt kCalculateRight{23, 32, "Berechnung (j/n)"};
const Prompt kGoOn{23, 33, "weiter (j/n)", BrightText, Cursor::Hide};

// The band limits 0.001 and 1E-6 are single-precision constants: a typed 0.001
// lies below the first.
const Ladder kKiloOhm{{{atLeast(1).below(pow10(3)), unscaled, "####.## kΩ"},
                       {atLeast(pow10(3)), dividedBy(pow10(3)), "####.## MΩ"},
                       {atLeast(0.001f).below(1), times(pow10(3)), "####.## Ω"}},
                      "####.## kΩ"};
const Ladder kNanoFarad{{{atLeast(1).below(pow10(3)), unscaled, "####.## nF"},
                         {atLeast(pow10(3)), dividedBy(pow10(3)), "####.## µF"},
                         {atLeast(0.001f).below(1), times(pow10(3)), "####.## pF"}},
                        "####.## nF"};
const Ladder kMicroSecond{{{atLeast(1).below(pow10(3)), unscaled, "####.## µs"},
                           {atLeast(pow10(3)).below(pow10(6)), dividedBy(pow10(3)), "####.## ms"},
                           {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## s"}},
                          "####.## µs"};
const Ladder kLowPassMegaOhm{{{atLeast(1), unscaled, "####.## MΩ"},
                              {atLeast(0.001f).below(1), times(pow10(3)), "####.## KΩ"},
                              {atLeast(1E-6f).below(0.001f), times(pow10(6)), "####.## Ω"}},
                             "####.## MΩ"};
const Ladder kMilliSecond{{{atLeast(1).below(pow10(3)), unscaled, "####.## ms"},
                           {atLeast(pow10(3)), dividedBy(pow10(3)), "####.## s"},
                           {atLeast(0.001f).below(1), times(pow10(3)), "####.## µs"}},
                          "####.## ms"};
const Ladder kHertz{{{atLeast(1).below(pow10(3)), unscaled, "####.## Hz"},
                     {atLeast(pow10(3)).below(pow10(6)), dividedBy(pow10(3)), "####.## kHz"},
                     {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## MHz"}},
                    "####.## Hz"};
const Ladder kHighPassMegaOhm{{{atLeast(1).below(pow10(3)), unscaled, "####.## MΩ"},
                               {atLeast(0.001f).below(1), times(pow10(3)), "####.## kΩ"},
                               {atLeast(1E-6f).below(0.001f), times(pow10(6)), "####.## Ω"}},
                              "####.## MΩ"};

}  // namespace

void FilterSections::filterMenu() {
  con.clearScreen();
  titleBand(con, 2, 23, "  R - C  UND  C - R  SIEBGLIEDER  ");
  const std::string_view blank = "                                                           ";
  reverseBand(con, 9, 10,
              {blank,
               "  < 1 >  Zeitkonstante von Siebgliedern                    ",
               blank,
               blank,
               "  < 2 >  Grenzfrequenz und Zeitkonstante von               ",
               "         Niederfrequenz - Siebgliedern                     ",
               blank,
               blank,
               "  < 3 >  Grenzfrequenz von Hochfrequenz - Siebgliedern     ",
               blank});
  reverseBand(con, 23, 32, {" A U S W A H L "});
  switch (subMenuChoice(con, "123")) {
    case '1':
      rcFilterSketch();
      timeConstantInfo();
    case '2':
      rcFilterSketch();
      lowPassInfo();
    default:
      highPassInfo();
  }
}

// The low-pass upright: input at the bottom through R, output across C at the top.
void FilterSections::rcFilterSketch() {
  con.clearScreen();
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
  writeAt(14, 40, "          µs, kΩ, nF;");
  writeAt(16, 40, "          ms, kΩ, µF)");
  writeRows(con, 18, 33,
            {"τ (tau) ist die Zeit, in der sich ein",
             "Kondensator über einen Widerstand auf 63 % der",
             "Spannung auflädt oder auf 37 % entlädt."});
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  timeConstantScreen();
}

void FilterSections::lowPassInfo() {
  writeHighlighted(con, 3, 13, "Grenzfrequenz und Zeitkonstante von NF - Siebgliedern");
  writeAt(6, 40, "Beim Tiefpass werden Frequenzen");
  writeAt(8, 40, "unterhalb fg durchgelassen.");
  writeAt(10, 45, "Grenzfrequenz:");
  writeRows(con, 12, 40,
            {"           1",
             "fg = ─────────────  (Hz, Ω, F)",
             "     2 · π · R · C"});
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
  writeRows(con, 18, 36,
            {"      159                      159",
             "fg = ─────  (Hz, MΩ, nF)  fg = ───  (Hz, ms)",
             "     R · C                      τ"});
  if (!yesNoPrompt(con, kCalculateRight)) returnToMainMenu();
  highPassScreen();
}

void FilterSections::anotherRound() {
  if (!yesNoPrompt(con, kGoOn)) returnToMainMenu();
}

void FilterSections::calcFields(std::initializer_list<Field> fields) {
  for (const Field& field : fields) writeAt(field.row, 38, field.label);
  for (const Field& field : fields) {
    readField(field.value, field.row, 58, [p = field.powerOfTen](Real v) { return v > pow10(p); });
  }
}

void FilterSections::resultLines(std::initializer_list<Result> lines) {
  for (const Result& line : lines) {
    writeResult(line.row, 58, line.value, line.ladder);
    writeAt(line.row, 38, line.label);
  }
}

void FilterSections::timeConstantScreen() {
  for (;;) {
    rcFilterSketch();
    titleBand(con, 2, 20, "  Zeitkonstante von Siebgliedern  ");
    writeHighlighted(con, 7, 28, "nur zwei Eingaben");
    calcFields({{10, "Widerstand      kΩ:", R, 8},
                {13, "Kondensator     nF:", C, 10},
                {16, "τ (tau)         µs:", tau, 10}});

    if (auto failed = twoOfThreeCheck(given(R), given(C), given(tau))) {
      inputError(*failed);
      continue;
    }

    // Each step runs on what the ones before it stored.
    if (R > 0 && C > 0) tau = R * C;
    if (R > 0 && tau > 0) C = tau / R;
    if (C > 0 && tau > 0) R = tau / C;

    resultLines({{10, R, kKiloOhm, "Widerstand        :"},
                 {13, C, kNanoFarad, "Kondensator       :"},
                 {16, tau, kMicroSecond, "τ (tau)           :"}});
    anotherRound();
  }
}

void FilterSections::lowPassScreen() {
  for (;;) {
    rcFilterSketch();
    reverseBand(con, 2, 21,
                {"                                       ",
                 "  Grenzfrequenz und Zeitkonstante von  ",
                 "     Niederfrequenz - Siebgliedern     ",
                 "                                       "});
    writeAt(8, 17, "Ua");
    writeAt(20, 17, "U ");
    writeHighlighted(con, 8, 32, "nur zwei Eingaben");
    calcFields({{12, "Widerstand      MΩ:", R, 8},
                {14, "Kondensator     nF:", C, 12},
                {16, "τ (tau)         ms:", tau, 10},
                {18, "Grenzfrequenz   Hz:", fg, 10}});

    const bool r = given(R), c = given(C), t = given(tau), f = given(fg);
    if ((r && c && t && f) || (r && c && t) || (c && t && f) || (r && t && f) || (r && c && f)) {
      inputError(InputErrorKind::OnlyTwoInputs);
      continue;
    }
    // Time constant and cut-off frequency determine each other.
    if (t && f) {
      inputError(InputErrorKind::WrongInputs);
      continue;
    }
    if (!r && !c && !t && !f) {
      inputError(InputErrorKind::InputsMissing);
      continue;
    }
    if (r + c + t + f == 1) {
      inputError(InputErrorKind::OneInputMissing);
      continue;
    }

    if (r && c) {
      tau = R * C;
      fg = 159 / tau;
    } else if (c && f) {
      R = 159 / (C * fg);
      tau = R * C;
    } else if (r && f) {
      C = 159 / (R * fg);
      tau = R * C;
    } else if (r && t) {
      C = tau / R;
      fg = 159 / tau;
    } else if (c && t) {
      R = tau / C;
      fg = 159 / tau;
    }

    resultLines({{12, R, kLowPassMegaOhm, "Widerstand        :"},
                 {14, C, kNanoFarad, "Kondensator       :"},
                 {16, tau, kMilliSecond, "τ (tau)           :"},
                 {18, fg, kHertz, "Grenzfrequenz     :"}});
    anotherRound();
  }
}

void FilterSections::highPassScreen() {
  for (;;) {
    crFilterSketch();
    titleBand(con, 2, 15, "  Grenzfrequenz von Hochfrequenz - Siebgliedern  ");
    writeHighlighted(con, 7, 30, "nur zwei Eingaben");
    calcFields({{12, "Widerstand      MΩ:", R, 3},
                {14, "Kondensator     nF:", C, 6},
                {16, "Grenzfrequenz   Hz:", fg, 10}});

    if (auto failed = twoOfThreeCheck(given(R), given(C), given(fg))) {
      inputError(*failed);
      continue;
    }

    if (R > 0 && C > 0) fg = 159 / (C * R);
    if (R > 0 && fg > 0) C = 159 / (R * fg);
    if (C > 0 && fg > 0) R = 159 / (fg * C);

    resultLines({{12, R, kHighPassMegaOhm, "Widerstand        :"},
                 {14, C, kNanoFarad, "Kondensator       :"},
                 {16, fg, kHertz, "Grenzfrequenz     :"}});
    anotherRound();
  }
}

}  // namespace kapi7
