/*
 * Runs a text-screen topic on resonance: explanation pages in a fixed chain, then a menu leading
 * to calculations or to the screens of a second topic. A calculation reads three quantities into
 * variables shared through ResonanceQuantities and derives the others there; a result screen then
 * writes five of them through unit ladders. Formulas and ladders must agree on the stored units:
 * pF, µH, kHz and Ω for series, pF, mH, kHz and kΩ for parallel. A case has to run before its
 * result screen, which only displays what is stored.
 */
#include "rl_circuits/resonance_resistance.h"

#include <string>

#include "frame/case_menu.h"
#include "rl_circuits/resonance_sketches.h"

namespace kapi4 {

using namespace frame;

namespace {

// The series result: five integer places; a value that no band takes is written
// through the line's last entry.
const Ladder kSeriesCapacitance{{{above(1).below(1000), unscaled, "#####.## pF"},
                                 {atLeast(1000), dividedBy(1000), "#####.## nF"}},
                                "#####.## pF"};
const Ladder kSeriesInductance{{{above(1000).below(pow10(6)), dividedBy(1000), "#####.## mH"},
                                {above(1).atMost(1000), unscaled, "#####.## µH"},
                                {Range::any(), dividedBy(1000), "#####.## mH"}},
                               ""};
// The mask has one integer place fewer than its neighbours; seriesResult makes up for it by
// starting one column further right.
const Ladder kSeriesQuality = plain("####.## ");
const Ladder kSeriesFrequency{{{atLeast(1000), dividedBy(1000), "#####.## MHz"},
                               {above(1).below(1000), unscaled, "#####.## kHz"}},
                              "#####.## kHz"};
const Ladder kSeriesResistance{{{atLeast(pow10(6)).below(pow10(9)), dividedBy(pow10(6)), "#####.## MΩ"},
                                {above(1).below(1000), unscaled, "#####.## Ω"},
                                {Range::any(), dividedBy(1000), "#####.## kΩ"}},
                               ""};

// Exactly 1000 pF lies in no band and is written as 1000.000 pF. At 10^6 the second and third
// bands overlap and the earlier one wins, giving 1000.000 nF.
const Ladder kParallelCapacitance{{{atLeast(1).below(1000), unscaled, "####.### pF"},
                                   {above(1000).atMost(pow10(6)), dividedBy(1000), "####.### nF"},
                                   {atLeast(pow10(6)), dividedBy(pow10(6)), "####.### µF"}},
                                  "####.### pF"};
// Held in mH, not in µH as for the series circuit, so small values are scaled up: 0.999957 becomes
// 999.957 µH.
const Ladder kParallelInductance{{{atLeast(1).below(1000), unscaled, "####.### mH"},
                                  {atLeast(1000), dividedBy(1000), "####.### H"},
                                  {atLeast(0.001f).below(1), times(1000), "####.### µH"}},
                                 "####.### mH"};
const Ladder kParallelQuality = plain("####.### ");
const Ladder kParallelFrequency{{{atLeast(1).below(1000), unscaled, "####.### kHz"},
                                 {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### MHz"},
                                 {atLeast(0.001f).below(1), times(1000), "####.### Hz"}},
                                "####.### kHz"};
// Held in kΩ, where the series ladder takes Ω; parallelCase scales its results to match.
const Ladder kParallelResistance{{{atLeast(1).below(1000), unscaled, "####.### kΩ"},
                                  {above(1000), dividedBy(1000), "####.### MΩ"},
                                  {atLeast(0.001f).below(1), times(1000), "####.### Ω"}},
                                 "####.### kΩ"};

// Each block names the given quantities of one case, and its printed number must match the switch
// in seriesCase. The blocks fill rows 12 to 14 and 18 to 20; the blank rows pad them into bars and
// leave row 16 as the gap.
const CaseMenuTexts kSeriesCaseMenu{
    .heading = {8, 31, " Berechnen mit ??? "},
    .width = 24,
    .blankRows = {11, 15, 17, 21},
    .columns = {{7,
                 {{12, {"        Kapazität       ",
                        " < 1 >  Induktivität    ",
                        "        Gütefaktor      "}},
                  {18, {"        Kapazität       ",
                        " < 2 >  Res.Frequenz    ",
                        "        Gütefaktor      "}}}},
                {50,
                 {{12, {"        Kapazität       ",
                        " < 3 >  Res.Frequenz    ",
                        "        Res.Widerstand  "}},
                  {18, {"        Induktivität    ",
                        " < 4 >  Res.Frequenz    ",
                        "        Res.Widerstand  "}}}}}};

// The parallel menu's rows stand one column further right within their bars.
const CaseMenuTexts kParallelCaseMenu{
    .heading = {8, 31, " Berechnen mit ??? "},
    .width = 24,
    .blankRows = {11, 15, 17, 21},
    .columns = {{7,
                 {{12, {"         Kapazität      ",
                        "  < 1 >  Induktivität   ",
                        "         Gütefaktor     "}},
                  {18, {"         Kapazität      ",
                        "  < 2 >  Res.Frequenz   ",
                        "         Gütefaktor     "}}}},
                {50,
                 {{12, {"         Kapazität      ",
                        "  < 3 >  Res.Frequenz   ",
                        "         Res.Widerstand "}},
                  {18, {"         Induktivität   ",
                        "  < 4 >  Res.Frequenz   ",
                        "         Res.Widerstand "}}}}}};

}  // namespace

// Binds references into the caller's struct instead of copying, so typed and computed values stay
// there between screens. The struct and the bandwidth topic must both outlive this object.
ResonanceResistance::ResonanceResistance(Program& program, ResonanceQuantities& q, ResonantBandwidth& bandwidth)
    : Topic(program),
      bandwidth_(bandwidth),
      C(q.C),
      L(q.L),
      Q(q.Q),
      fres(q.fres),
      Rres(q.Rres),
      p(q.p),
      s(q.s),
      w(q.w),
      XC(q.XC) {}

void ResonanceResistance::menuHeader() {
  screenHeader(con, 1, 21, "   R E S O N A N Z W I D E R S T A N D   ", KeyLine::Hide);
}

// The given row is the top of a three-row bar with the title in its middle: row 1 puts it in row
// 2, against row 3 for parallelHeader.
void ResonanceResistance::seriesHeader() {
  screenHeader(con, 1, 17, "  RESONANZWIDERSTAND VON SERIENSCHWINGKREISEN  ", KeyLine::Hide);
}

void ResonanceResistance::parallelHeader() {
  screenHeader(con, 2, 16, "  RESONANZWIDERSTAND VON PARALLELSCHWINGKREISEN  ", KeyLine::Hide);
}

// The next two pages return after a key press and are called in turn from here;
// parallelFormulaPage then takes over for good, which is what makes the [[noreturn]] of this
// method hold.
void ResonanceResistance::seriesLegendPage() {
  seriesHeader();
  rlcSeriesSketch(con);
  writeAt(5, 6, "b = Bandbreite des Schwingkreises");
  writeAt(7, 6, "Q = Gütefaktor");
  writeAt(5, 45, "C = Schwingkreiskapazität");
  writeAt(7, 45, "L = Schwingkreisinduktivität");
  writeAt(9, 45, "R = Verlustwiderstand in Ω");
  writeAt(11, 45, "Rres = Resonanzwiderstand");
  writeAt(13, 45, "fres = Resonanzfrequenz");
  writeAt(15, 45, "Ires = Resonanzstrom");
  writeAt(15, 24, "Serienwiderstand");
  writeAt(17, 45, "UC   = Spannung an C");
  writeAt(19, 45, "UL   = Spannung an L");
  anyKeyWait(con, {23, 28, "beliebige Taste drücken", NormalText});
  seriesFormulaPage();
  lossResistancePage();
  parallelFormulaPage();
}

void ResonanceResistance::seriesFormulaPage() {
  seriesHeader();
  // draw takes the row of the fraction bar, so row 6 also uses row 5 for the numerators and row 7
  // for the denominators.
  FormulaRow().text("Rres = ").fraction("XL", "Q").text(" = ").fraction("XC", "Q").draw(con, 6, 5);
  FormulaRow().text("XC = XL").draw(con, 6, 22);
  FormulaRow().text("Q = ").fraction("wL", "R").draw(con, 6, 32);
  FormulaRow().text("Q = ").fraction("fres", "b").text("   Rres = ").fraction("wL", "Q").draw(con, 6, 43);
  writeAt(5, 66, "in Ω,kHz,mH");
  writeAt(7, 69, "Ω,MHz,µH");
  // The fraction of a fraction: the denominator's own bar stands two rows lower.
  writeRows(con, 9, 5,
            {"       w * L",
             "Rres = ─────",
             "       w * L",
             "       ─────",
             "         R"});
  FormulaRow().text("Rres = ").fraction("w * L * b", "fres").text(" = 2π * L * b").draw(con, 10, 22);
  writeAt(9, 51, "in Ω,mH,kHz");
  writeAt(10, 54, "Ω,µH,MHz");
  FormulaRow().text("Rres = ").fraction("b", "wC * fres").text(" = ").fraction("b", "2π * C * f²res").draw(con, 16, 5);
  writeAt(16, 43, "UC = UL = Q * U ;  UC = I * XC");
  FormulaRow().text("UL = I * XL").draw(con, 20, 5);
  FormulaRow().text("Ires = ").fraction("U", "R").text(" = ").fraction("U", "2π * L * b").draw(con, 20, 20);
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken", NormalText});
}

void ResonanceResistance::lossResistancePage() {
  parallelHeader();
  parallelResonantSketch(con);
  writeRows(con, 7, 35,
            {"Der Verlustwiderstand R fasst alle Verluste", "", "des Schwingkreises zusammen: die Verluste", "",
             "des Kondensators und die der Spule.", "", "Den größten Anteil hat der ohmsche", "",
             "Widerstand der Spule; ihm gegenüber", "", "können die übrigen Verluste oft", "",
             "vernachlässigt werden."});
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken", NormalText});
}

void ResonanceResistance::parallelFormulaPage() {
  parallelHeader();
  writeAt(6, 5, "Rres = Q * XL = Q * XC");
  FormulaRow().text("Rres = Q * w * L = ").fraction("Q", "wC").draw(con, 7, 43);
  // The numerator is a fraction of its own, stacked above the main bar.
  writeRows(con, 8, 5,
            {"       wL",
             "       ──",
             "       R      L",
             "Rres = ── = ─────",
             "       wC   C * R"});
  // The 10^3 belongs to the units named beside it: 100 µH, 100 pF and 10 Ω give 100 * 1000 / (100
  // * 10) = 100 kΩ.
  FormulaRow().text("Rres in kΩ = ").fraction("L * 10^3", "C * R").draw(con, 11, 27);
  writeAt(11, 49, "in µH,pF,Ω");
  FormulaRow()
      .text("Rres = ")
      .fraction("fres", "b")
      .text(" * ")
      .fraction("1", "wC")
      .text(" = ")
      .fraction("1", "2π*b*C")
      .draw(con, 15, 5);
  FormulaRow().text("Rres (kΩ) = ").fraction("159000", "b * C").draw(con, 15, 33);
  writeAt(15, 52, "kΩ,pF");
  FormulaRow().text("Ures = I * Rres").draw(con, 15, 61);
  FormulaRow().text("Rres = ").fraction("wL * fres", "b").text(" = ").fraction("2πL * f²res", "b").draw(con, 19, 5);
  FormulaRow()
      .text("IC = IL = Q * I;  IL = ")
      .fraction("U", "Xc")
      .text(" ; IL = ")
      .fraction("U", "XL")
      .draw(con, 19, 38);
  // Keys other than the four listed are ignored. returnToMainMenu does not come back; if it did, a
  // No would open the menu below as well.
  if (!yesNoPrompt(con, {23, 32, "Berechnung (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  menu();
}

void ResonanceResistance::menu() {
  std::vector<MenuText> bars = menuTexts(17, 7, 18, 48,
                                         {{8, "   < 1 >   RESONANZ VON SERIEN-SCHWINGKREISEN   "},
                                          {11, "   < 2 >   SERIEN-SCHWINGKREIS                  "},
                                          {14, "   < 3 >   RESONANZWIDERSTAND PAR.SCHWKR.       "},
                                          {17, "   < 4 >   PARALLELSCHWINGKREIS                 "}});
  // The handlers of choices 1 and 3 compute first and show second, as the result screen reads what
  // the case has stored. When a handler returns after a Yes, the case menu is drawn again.
  runSubMenu(con, {.title = [this] { menuHeader(); },
                   .bars = bars,
                   .choiceBand = ChoiceBand{20, 32, "  A U S W A H L  "},
                   .entries = {{'1',
                                [this] {
                                  runCaseMenu(con, kSeriesCaseMenu, [this] { seriesHeader(); }, [this](int k) {
                                    seriesCase(k);
                                    seriesResult();
                                  });
                                }},
                               {'2', [this] { bandwidth_.seriesScreen(); }},
                               {'3',
                                [this] {
                                  runCaseMenu(con, kParallelCaseMenu, [this] { parallelHeader(); }, [this](int k) {
                                    parallelCase(k);
                                    parallelResult();
                                  });
                                }},
                               {'4', [this] { bandwidth_.parallelScreen(); }}}});
}

// The labels go out before reading starts, so all three quantities are visible while the first is
// typed. The input is in the members once this returns, ready for the case formulas.
void ResonanceResistance::seriesFields(const Fields<float>& fields) {
  seriesHeader();
  rlcSeriesSketch(con);
  writeLabels(fields);
  readFields(fields);
}

void ResonanceResistance::parallelFields(const Fields<float>& fields) {
  parallelHeader();
  parallelResonantSketch(con);
  writeLabels(fields);
  readFields(fields);
}

// Each case fills in those of the five displayed quantities that were not typed. positiveUpTo
// refuses zero and negative input, which keeps a typed zero out of the divisions and the root. A k
// outside 1 to 4 changes nothing.
void ResonanceResistance::seriesCase(int k) {
  switch (k) {
    case 1:
      seriesFields({{C, 10, 35, "Kapazität    pF:", 52, positiveUpTo(pow10(10))},
                    {L, 13, 35, "Induktivität µH:", 52, positiveUpTo(pow10(9))},
                    {Q, 16, 35, "Gütefaktor     :", 52, positiveUpTo(1000)}});
      // With C = 100 and L = 100 the product is 10000, its root 100 and fres 159000 / 100 = 1590
      // kHz.
      p = L * C;
      s = squareRoot(p);
      fres = pow10(3) * 159 / s;
      p = L * C;
      s = squareRoot(p);
      // w counts millions of radians per second here, which cancels the µH of L: 1000 / 100 = 10,
      // and 10 * 100 / 100 gives 10 Ω. parallelCase stores the same variable in thousands, so w
      // has no common unit across the circuits.
      w = pow10(3) * 1 / s;
      Rres = w * L / Q;
      break;
    case 2:
      seriesFields({{C, 10, 35, "Kapazität      pF:", 54, positiveUpTo(pow10(10))},
                    {fres, 13, 35, "Res.Frequenz  kHz:", 54, positiveUpTo(pow10(6))},
                    {Q, 16, 35, "Gütefaktor       :", 54, positiveUpTo(1000)}});
      // Rres has to come first because L is derived from it, Rres * Q being the reactance at
      // resonance. C = 100, fres = 1590 and Q = 100 give about 10.01 Ω and then 100.30 µH.
      Rres = pow10(6) / (Q * C * fres * 6.28f) * 1000;
      L = pow10(3) / (fres * 6.28f) * Rres * Q;
      break;
    case 3:
      seriesFields({{C, 10, 35, "Kapazität        pF:", 56, positiveUpTo(pow10(10))},
                    {fres, 13, 35, "Res.Frequenz    kHz:", 56, positiveUpTo(pow10(7))},
                    {Rres, 16, 35, "Res.Widerstand  Ω:", 56, positiveUpTo(pow10(9))}});
      // The reactance uses 159 here, not 6.28 as in case 2, and so rounds differently: C = 100 and
      // fres = 1590 give 1000 Ω instead of about 1001.5. With Rres = 10, Q is 100 and L 100.15 µH.
      XC = pow10(6) / (C * fres) * 159;
      Q = XC / Rres;
      L = pow10(3) / (fres * 6.28f) * Rres * Q;
      break;
    case 4:
      seriesFields({{L, 10, 35, "Induktivität    µH:", 55, positiveUpTo(pow10(6))},
                    {fres, 13, 35, "Res.Frequenz   kHz:", 55, positiveUpTo(pow10(7))},
                    {Rres, 16, 35, "Res.Widerstand  Ω:", 55, positiveUpTo(pow10(9))}});
      // Q must be ready before C, which divides by it. L = 100, fres = 1590 and Rres = 10 give
      // 99.85 and 100.30 pF.
      Q = 6.28f / (Rres * 1000) * fres * L;
      C = pow10(9) / (Rres * Q * fres * 6.28f) * 1;
      break;
  }
}

void ResonanceResistance::parallelCase(int k) {
  switch (k) {
    case 1:
      parallelFields({{C, 10, 35, "Kapazität      pF:", 54, positiveUpTo(pow10(9))},
                      {L, 13, 35, "Induktivität   mH:", 54, positiveUpTo(pow10(6))},
                      {Q, 16, 35, "Gütefaktor       :", 54, positiveUpTo(1000)}});
      // C = 100 and L = 1 give a root of 10 and 503.3 kHz, so w is about 3160.7 in thousands of
      // radians per second. Times mH this is Ω, and pow10(-3) turns it into the kΩ that the ladder
      // expects: 316.07 for Q = 100.
      p = L * C;
      s = squareRoot(p);
      fres = 5033 / s;
      w = 6.28f * fres;
      Rres = pow10(-3) * w * L * Q;
      break;
    case 2:
      parallelFields({{C, 10, 35, "Kapazität       pF:", 55, positiveUpTo(pow10(9))},
                      {fres, 13, 35, "Res. Frequenz  kHz:", 55, positiveUpTo(pow10(9))},
                      {Q, 16, 35, "Gütefaktor        :", 55, positiveUpTo(1000)}});
      // L comes from fres and C alone, unlike in series case 2, so it does not depend on Rres
      // being set first. 503.3 kHz, 100 pF and Q = 100 give 316.383 kΩ and 0.999957 mH.
      Rres = pow10(6) / (fres * C * 6.28f) * Q;
      L = pow10(3) / (power(fres, 2) * C) * 25330;
      break;
    case 3:
      parallelFields({{C, 10, 35, "Kapazität       pF:", 55, positiveUpTo(pow10(9))},
                      {fres, 13, 35, "Res.Frequenz   kHz:", 55, positiveUpTo(pow10(9))},
                      {Rres, 16, 35, "Res.Widerstand  kΩ:", 55, positiveUpTo(pow10(9))}});
      Q = pow10(-6) * Rres * fres * 6.28f * C;
      L = pow10(3) / (power(fres, 2) * C) * 25330;
      break;
    case 4:
      parallelFields({{L, 10, 35, "Induktivität    mH:", 55, positiveUpTo(pow10(6))},
                      {fres, 13, 35, "Res.Frequenz   kHz:", 55, positiveUpTo(pow10(6))},
                      {Rres, 16, 35, "Res.Widerstand  kΩ:", 55, positiveUpTo(pow10(6))}});
      // Rres enters only Q; C follows from fres and L. 503.3 kHz, 1 mH and 316.072 kΩ give Q =
      // 100.000 and 99.996 pF.
      Q = pow10(3) / (fres * L * 6.28f) * Rres;
      C = pow10(3) / (power(fres, 2) * L) * 25330;
      break;
  }
}

// Shows given and computed quantities alike from the shared variables, so one screen serves all
// four cases.
void ResonanceResistance::seriesResult() {
  seriesHeader();
  writeResults<float>({{C, kSeriesCapacitance, 10, 46, "Kapazität           :", 24},
                       {L, kSeriesInductance, 12, 46, "Induktivität        :", 24},
                       {Q, kSeriesQuality, 14, 47, "Gütefaktor          :", 24, Order::LabelFirst},
                       {fres, kSeriesFrequency, 16, 46, "Resonanzfrequenz    :", 24},
                       {Rres, kSeriesResistance, 18, 46, "Resonanzwiderstand  :", 24}});
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
}

void ResonanceResistance::parallelResult() {
  parallelHeader();
  writeResults<float>({{C, kParallelCapacitance, 10, 45, "Kapazität            :", 23},
                       {L, kParallelInductance, 12, 45, "Induktivität         :", 23},
                       {Q, kParallelQuality, 14, 45, "Gütefaktor           :", 23, Order::LabelFirst},
                       {fres, kParallelFrequency, 16, 45, "Resonanzfrequenz     :", 23},
                       {Rres, kParallelResistance, 18, 45, "Resonanzwiderstand   :", 23}});
  if (!yesNoPrompt(con, {23, 34, "WEITER (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi4
