#include "filters_lines/filter_sections.h"

#include <initializer_list>
#include <string_view>

namespace kapi7 {

using namespace frame;

namespace {

void writeRows(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows) {
  for (std::string_view r : rows) con.writeAt(row++, col, r);
}

bool given(Real v) { return v > 0; }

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
  setColors(ReverseText);
  const std::string_view blank = "                                                           ";
  writeRows(con, 9, 10,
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
  writeAt(23, 32, " A U S W A H L ");
  setColors(NormalText);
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
  setColors(BrightText);
  writeAt(3, 25, "Zeitkonstante von Siebgliedern");
  setColors(NormalText);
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
  setColors(BrightText);
  writeAt(3, 13, "Grenzfrequenz und Zeitkonstante von NF - Siebgliedern");
  setColors(NormalText);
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
  setColors(BrightText);
  writeAt(3, 16, "Grenzfrequenz von Hochfrequenz - Siebgliedern");
  setColors(NormalText);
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

void FilterSections::timeConstantScreen() {
  for (;;) {
    rcFilterSketch();
    titleBand(con, 2, 20, "  Zeitkonstante von Siebgliedern  ");
    inputHint(con, 7, 28, "nur zwei Eingaben");
    writeAt(10, 38, "Widerstand      kΩ:");
    writeAt(13, 38, "Kondensator     nF:");
    writeAt(16, 38, "τ (tau)         µs:");
    readField(R, 10, 58, [](Real v) { return v > pow10(8); });
    readField(C, 13, 58, [](Real v) { return v > pow10(10); });
    readField(tau, 16, 58, [](Real v) { return v > pow10(10); });

    if (given(R) && given(C) && given(tau)) {
      inputError(InputErrorKind::OnlyTwoInputs);
      continue;
    }
    if (!given(R) && !given(C) && !given(tau)) {
      inputError(InputErrorKind::InputsMissing);
      continue;
    }
    if ((!given(R) && !given(C)) || (!given(R) && !given(tau)) || (!given(C) && !given(tau))) {
      inputError(InputErrorKind::OneInputMissing);
      continue;
    }

    // Each step runs on what the ones before it stored.
    if (R > 0 && C > 0) tau = R * C;
    if (R > 0 && tau > 0) C = tau / R;
    if (C > 0 && tau > 0) R = tau / C;

    writeResult(10, 58, R, kKiloOhm);
    writeAt(10, 38, "Widerstand        :");
    writeResult(13, 58, C, kNanoFarad);
    writeAt(13, 38, "Kondensator       :");
    writeResult(16, 58, tau, kMicroSecond);
    writeAt(16, 38, "τ (tau)           :");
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
    inputHint(con, 8, 32, "nur zwei Eingaben");
    writeAt(12, 38, "Widerstand      MΩ:");
    writeAt(14, 38, "Kondensator     nF:");
    writeAt(16, 38, "τ (tau)         ms:");
    writeAt(18, 38, "Grenzfrequenz   Hz:");
    readField(R, 12, 58, [](Real v) { return v > pow10(8); });
    readField(C, 14, 58, [](Real v) { return v > pow10(12); });
    readField(tau, 16, 58, [](Real v) { return v > pow10(10); });
    readField(fg, 18, 58, [](Real v) { return v > pow10(10); });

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

    writeResult(12, 58, R, kLowPassMegaOhm);
    writeAt(12, 38, "Widerstand        :");
    writeResult(14, 58, C, kNanoFarad);
    writeAt(14, 38, "Kondensator       :");
    writeResult(16, 58, tau, kMilliSecond);
    writeAt(16, 38, "τ (tau)           :");
    writeResult(18, 58, fg, kHertz);
    writeAt(18, 38, "Grenzfrequenz     :");
    anotherRound();
  }
}

void FilterSections::highPassScreen() {
  for (;;) {
    crFilterSketch();
    titleBand(con, 2, 15, "  Grenzfrequenz von Hochfrequenz - Siebgliedern  ");
    inputHint(con, 7, 30, "nur zwei Eingaben");
    writeAt(12, 38, "Widerstand      MΩ:");
    writeAt(14, 38, "Kondensator     nF:");
    writeAt(16, 38, "Grenzfrequenz   Hz:");
    readField(R, 12, 58, [](Real v) { return v > pow10(3); });
    readField(C, 14, 58, [](Real v) { return v > pow10(6); });
    readField(fg, 16, 58, [](Real v) { return v > pow10(10); });

    const bool r = given(R), c = given(C), f = given(fg);
    if (r && c && f) {
      inputError(InputErrorKind::OnlyTwoInputs);
      continue;
    }
    if (!r && !c && !f) {
      inputError(InputErrorKind::InputsMissing);
      continue;
    }
    if ((r && !c && !f) || (!r && c && !f) || (!r && !c && f)) {
      inputError(InputErrorKind::OneInputMissing);
      continue;
    }

    if (R > 0 && C > 0) fg = 159 / (C * R);
    if (R > 0 && fg > 0) C = 159 / (R * fg);
    if (C > 0 && fg > 0) R = 159 / (fg * C);

    writeResult(12, 58, R, kHighPassMegaOhm);
    writeAt(12, 38, "Widerstand        :");
    writeResult(14, 58, C, kNanoFarad);
    writeAt(14, 38, "Kondensator       :");
    writeResult(16, 58, fg, kHertz);
    writeAt(16, 38, "Grenzfrequenz     :");
    anotherRound();
  }
}

}  // namespace kapi7
