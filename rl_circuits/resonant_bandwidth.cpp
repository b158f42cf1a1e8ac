/*
 * Runs two endless input loops, one for the series and one for the parallel resonant circuit. Each
 * pass draws header, sketch and fields, reads three values, lets a rule table turn away everything
 * but two positive values and a zero, computes the zero one and writes all three through unit
 * ladders. A rejected input or a yes at the prompt starts the next pass, a no leads to the main
 * menu. The values are references into the ResonanceQuantities passed in, so inputs and results
 * stay there after a screen is left.
 */
#include "rl_circuits/resonant_bandwidth.h"

#include <string>

#include "rl_circuits/resonance_sketches.h"

namespace kapi4 {

using namespace frame;

namespace {

using enum InputErrorKind;

// The three values given (above 0), then the same three below 0.
const CountRules<InputErrorKind> kSeriesRules{
    {"---***", InputsMissing}, {"g--***", OneInputMissing}, {"--g***", OneInputMissing},
    {"-g-***", OneInputMissing}, {"ggg***", OnlyTwoInputs},
    // A negative value would be shown as if computed.
    {"***g**", InputsMissing}, {"****g*", InputsMissing}, {"*****g", InputsMissing}};
// The first rule that holds decides, so the order matters. C = -100 with b = 10 meets ***g**
// before -g-*** and gives InputsMissing, whereas kSeriesRules reaches -g-*** first and gives
// OneInputMissing for L = -1 with b = 10.
const CountRules<InputErrorKind> kParallelRules{
    {"ggg***", OnlyTwoInputs},   {"---***", InputsMissing},   {"***g**", InputsMissing},
    {"****g*", InputsMissing},   {"*****g", InputsMissing},   {"--g***", OneInputMissing},
    {"g--***", OneInputMissing}, {"-g-***", OneInputMissing}};

// A value that no band takes is written through the line's last pattern.
const Ladder kSeriesInductance{{{above(1).atMost(1000), unscaled, "####.## mH"},
                                {above(0.001f).atMost(1), times(1000), "####.## µH"},
                                {above(1000), dividedBy(1000), "####.## H"}},
                               "####.## mH"};
// 1000 kHz is already written as 1.00 MHz; 0.5 kHz fits no band and stays 0.50 kHz.
const Ladder kSeriesBandwidth{{{above(1).below(1000), unscaled, "####.## kHz"},
                               {atLeast(1000), dividedBy(1000), "####.## MHz"}},
                              "####.## kHz"};
const Ladder kSeriesResistance{{{atLeast(1).below(1000), unscaled, "####.## Ω"},
                                {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.## kΩ"},
                                {above(pow10(6)), dividedBy(pow10(6)), "####.## MΩ"}},
                               "####.## Ω"};
// 1000 pF fits the first two bands and the earlier one wins, so it is written as 1000.00 pF.
const Ladder kParallelCapacitance{{{above(1).atMost(1000), unscaled, "####.## pF"},
                                   {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.## nF"},
                                   {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## µF"}},
                                  "####.## pF"};
// Exactly 1 kHz lies between the bands and takes the last pattern as 1.00 kHz; 0.159 kHz becomes
// 159.00 Hz.
const Ladder kParallelBandwidth{{{above(1).atMost(1000), unscaled, "####.## kHz"},
                                 {atLeast(1000), dividedBy(1000), "####.## MHz"},
                                 {atLeast(0.001f).below(1), times(1000), "####.## Hz"}},
                                "####.## kHz"};
// Both edges belong to the smaller unit: 1 kΩ is written as 1000.00 Ω, and 1000 kΩ stays in kΩ.
const Ladder kParallelResistance{{{above(1).atMost(1000), unscaled, "####.## kΩ"},
                                  {above(1000), dividedBy(1000), "####.## MΩ"},
                                  {above(0.001f).atMost(1), times(1000), "####.## Ω"}},
                                 "####.## kΩ"};

}  // namespace

ResonantBandwidth::ResonantBandwidth(Program& program, ResonanceQuantities& q)
    : Topic(program), C(q.C), L(q.L), b(q.b), Rres(q.Rres) {}

void ResonantBandwidth::seriesHeader() {
  screenHeader(con, 2, 29, "  SERIEN-SCHWINGKREIS  ", KeyLine::Hide);
}

void ResonantBandwidth::parallelHeader() {
  screenHeader(con, 2, 29, "  PARALLELSCHWINGKREIS  ", KeyLine::Hide);
}

void ResonantBandwidth::seriesScreen() {
  const Fields<float> fields{{L, 10, 35, "Induktivität        mH:", 59, atMost(pow10(6))},
                             {b, 13, 35, "Bandbreite         kHz:", 59, atMost(pow10(8))},
                             {Rres, 16, 35, "Resonanzwiderstand  Ω :", 59, atMost(pow10(9))}};
  for (;;) {
    seriesHeader();
    rlcSeriesSketch(con);
    writeAt(7, 38, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    // Past this check exactly two values are above 0 and the third is 0, which the divisions below
    // rely on.
    if (auto kind = inputCountCheck({{L}, {b}, {Rres}, {L, below(0)}, {b, below(0)}, {Rres, below(0)}}, kSeriesRules)) {
      inputError(*kind);
      continue;
    }
    // The factors of mH and kHz cancel, so the result is in Ω: L = 1 and b = 10 give 62.8. The
    // value computed here is no longer 0, so the next two lines leave the given ones alone.
    if (Rres == 0) Rres = 6.28f * L * b;
    if (b == 0) b = Rres / (L * 6.28f);
    if (L == 0) L = Rres / (b * 6.28f);
    // The header is drawn again to clear the sketch and the input fields before the results are
    // written.
    seriesHeader();
    writeResults<float>({{L, kSeriesInductance, 10, 46, "Induktivität      :", 23},
                         {b, kSeriesBandwidth, 13, 46, "Bandbreite        :", 23},
                         {Rres, kSeriesResistance, 16, 46, "Resonanzwiderstand:", 23}});
    // Every key but a yes leaves for the main menu; a yes runs on into the next pass.
    if (!yesOrElsePrompt(con, {23, 33, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void ResonantBandwidth::parallelScreen() {
  const Fields<float> fields{{C, 10, 35, "Kapazität          pF:", 58, atMost(pow10(7))},
                             {b, 13, 35, "Bandbreite        kHz:", 58, atMost(pow10(6))},
                             {Rres, 16, 35, "Res.Widerstand     kΩ:", 58, atMost(pow10(6))}};
  for (;;) {
    parallelHeader();
    parallelResonantSketch(con);
    writeAt(7, 32, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind =
            inputCountCheck({{C}, {b}, {Rres}, {C, below(0)}, {b, below(0)}, {Rres, below(0)}}, kParallelRules)) {
      inputError(*kind);
      continue;
    }
    // With pF, kHz and kΩ, C = 100 and b = 10 give 1000 / 1000 * 159 = 159 kΩ. The other two lines
    // are the same relation solved for b and C.
    if (Rres == 0) Rres = pow10(3) / (C * b) * 159;
    if (b == 0) b = pow10(3) / (C * Rres) * 159;
    if (C == 0) C = pow10(3) / (Rres * b) * 159;
    parallelHeader();
    writeResults<float>({{C, kParallelCapacitance, 10, 45, "Kapazität           :", 23},
                         {b, kParallelBandwidth, 13, 45, "Bandbreite          :", 23},
                         {Rres, kParallelResistance, 16, 45, "Resonanzwiderstand  :", 23}});
    // Unlike the series prompt, this one waits until one of the four listed keys is pressed.
    if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi4
