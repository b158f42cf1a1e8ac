/*
 * Shows the formulas for a fixed capacitor that narrows the range of a variable one, in parallel
 * or in series, and calculates its value. Each formula page asks whether to go on, and then leads
 * to its input screen or to the main menu. An input screen is an endless loop: it reads four
 * fields into the members, derives the fixed capacitor from them, shows the results and starts
 * again on a yes. Refused input also goes back to the top of the loop, so a no at a question is
 * the only way out.
 */
#include "resonant_circuits/trimming_capacitors.h"

#include "resonant_circuits/capacitor_sketches.h"
#include "resonant_circuits/kapi3_ladders.h"

namespace kapi3 {

using namespace frame;

namespace {

void parallelHeader(TextConsole& con) { screenHeader(con, 2, 20, "  SCHWINGKREIS MIT PARALLELKONDENSATOR  "); }
void seriesHeader(TextConsole& con) { screenHeader(con, 2, 21, "  SCHWINGKREIS MIT SERIENKONDENSATOR  "); }

// The parallel page takes 1000 itself into the larger unit for the values typed.
const Ladder kWantedFrequency{{{above(1).below(1000), unscaled, "####.## kHz"},
                               {atLeast(1000), dividedBy(1000), "####.## MHz"}},
                              "####.## kHz"};
// The steps are open at 1, so a capacitance of exactly 1 matches neither and takes the last
// pattern, shown as 1.00 pF.
const Ladder kVariableCapacitance{{{above(1).below(1000), unscaled, "####.## pF"},
                                   {atLeast(1000), dividedBy(1000), "####.## nF"}},
                                  "####.## pF"};
// The series page keeps 1000 in kHz.
const Ladder kSeriesFrequency{{{above(1).atMost(1000), unscaled, "####.## kHz"},
                               {above(1000), dividedBy(1000), "####.## MHz"}},
                              "####.## kHz"};
// With a single pattern there is no change of unit: 15000 pF is not turned into nF, although it is
// wider than the four places before the point.
const Ladder kPicofarad = plain("####.## pF");

}  // namespace

void TrimmingCapacitors::parallelCapacitorInfo() {
  screenHeader(con, 2, 20, "  Bandspreizung durch Parallelkondensator ");
  writeAt(8, 6, "Ce - Ca = αC  (delta C)");
  FormulaRow().text("(").fraction("fo", "fu").text(")² = Vc' = ").fraction("Ce + Cp", "Ca + Cp").draw(con, 11, 5);
  FormulaRow().text("Cp = ").fraction("αC", "Vc' - 1").text(" - Ca").draw(con, 15, 5);
  // The same result without Vc': since Vc' - 1 = (fo² - fu²) / fu², the fu² moves up into the
  // numerator.
  FormulaRow().text("Cp = ").fraction("fu² · αC", "fo² - fu²").text(" - Ca").draw(con, 19, 5);
  writeAt(7, 43, "Ca = Drehko Anfangskapazität");
  writeAt(8, 43, "Ce = Drehko Endkapazität");
  writeAt(9, 43, "αC = Kapazitätsänderung");
  writeAt(10, 43, "fo = gewünschte obere Frequenz");
  writeAt(11, 43, "fu = gewünschte untere Frequenz");
  writeAt(12, 43, "Cp = Parallelkapazität");
  parallelCapacitorSketch(con);
  // A no must not come back from returnToMainMenu, or the calculation below would start in spite
  // of it.
  if (!yesNoPrompt(con, {23, 34, "Berechnung (j/n)"})) returnToMainMenu();
  parallelCapacitorScreen();
}

void TrimmingCapacitors::seriesCapacitorInfo() {
  screenHeader(con, 2, 22, "  Schwingkreis mit Serienkondensator  ");
  FormulaRow()
      .text("Vc = ")
      .fraction("Ce", "Ca")
      .text(" ;  Vc' = (")
      .fraction("fo", "fu")
      .text(")² = ")
      .fraction("Ce", "Ca")
      .text(" · ")
      .fraction("Ca + Cs", "Ce + Cs")
      .draw(con, 8, 6);
  // Follows from the line above it on the screen: with Vc · Ca = Ce, Vc' · (Ce + Cs) = Ce + Vc ·
  // Cs, and solving for Cs leaves the difference of the two ratios as divisor.
  FormulaRow().text("Cs = Ce · ").fraction("Vc' - 1", "Vc - Vc'").draw(con, 13, 6);
  writeAt(16, 6, "Cs = Serienkapazität");
  writeAt(18, 6, "Vc = Kapazitätsverhältnis (Drehko)");
  writeAt(20, 6, "Vc'= erforderliches Kapazitätsverhältnis");
  seriesCapacitorSketch(con);
  if (!yesNoPrompt(con, {23, 34, "Berechnung (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  seriesCapacitorScreen();
}

void TrimmingCapacitors::parallelCapacitorScreen() {
  const Fields<float> fields{{fu, 10, 20, "gew. untere Frequenz     fu kHz:", 54, positiveUpTo(pow10(9))},
                             {fo, 12, 20, "gew. obere Frequenz      fo kHz:", 54},
                             {Ca, 14, 20, "Drehko-Anfangskapazität  Ca  pF:", 54, positiveUpTo(pow10(9))},
                             {Ce, 16, 20, "Drehko-Endkapazität      Ce  pF:", 54}};
  // The numbers are field positions counted from 0, so fo is compared right after it is read, and
  // Ce likewise. Without the first relation fo = fu would make VcPrime 1 and the divisor VcPrime -
  // 1 zero.
  const std::vector<Relation> relations{{1, [this] { return fo <= fu; }}, {3, [this] { return Ce <= Ca; }}};
  for (;;) {
    parallelHeader(con);
    writeLabels(fields);
    if (readFields(fields, relations) == FieldsRead::RestartScreen) continue;
    VcPrime = power(fo / fu, 2);
    deltaC = Ce - Ca;
    Cp = deltaC / (VcPrime - 1) - Ca;
    // Negative when Ce / Ca is below the needed ratio, which a parallel capacitor can only reduce
    // further. For 520 to 1600 kHz and 10 to 80 pF: 70 / 8.4675 - 10 = -1.73. This shows only
    // after all four fields are read, so no relation catches it.
    if (Cp < 0) {
      inputError(InputErrorKind::WrongInputs);
      continue;
    }
    parallelHeader(con);
    // The typed values and the derived ones use different ladders: a typed 1000 pF appears as 1.00
    // nF, a derived 1000 pF stays in pF.
    writeResults<float>({{fu, kWantedFrequency, 10, 49, "gew. untere Frequenz   :", 20},
                         {fo, kWantedFrequency, 12, 49, "gew. obere Frequenz    :", 20},
                         {Ca, kVariableCapacitance, 14, 49, "Drehko-Anfangskapazität:", 20},
                         {Ce, kVariableCapacitance, 16, 49, "Drehko-Endkapazität    :", 20},
                         {Cp, picofaradLadder(), 18, 49, "Parallelkapazität      :", 20},
                         {deltaC, picofaradLadder(), 20, 49, "Kapazitätsänderung     :", 20}});
    if (!yesNoPrompt(con, {23, 35, "WEITER J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void TrimmingCapacitors::seriesCapacitorScreen() {
  const Fields<float> fields{{fu, 10, 20, "gew. untere Frequenz    fu kHz:", 54, positiveUpTo(pow10(6))},
                             {fo, 12, 20, "gew. obere Frequenz     fo kHz:", 54},
                             {Ca, 14, 20, "Drehko-Anfangskapazität Ca  pF:", 54, positiveUpTo(pow10(6))},
                             {Ce, 16, 20, "Drehko-Endkapazität     Ce  pF:", 54}};
  // The upper bounds of fo and Ce stand in the relations and not in the fields, so going over 10^7
  // reports wrong inputs and restarts the screen, whereas fu or Ca over 10^6 is just asked for
  // again.
  const std::vector<Relation> relations{{1, [this] { return fo <= fu || fo > pow10(7); }},
                                        {3, [this] { return Ce <= Ca || Ce > pow10(7); }}};
  for (;;) {
    seriesHeader(con);
    writeLabels(fields);
    if (readFields(fields, relations) == FieldsRead::RestartScreen) continue;
    Vc = Ce / Ca;
    VcPrime = power(fo / fu, 2);
    // A variable capacitor whose ratio is not above the one needed cannot be
    // narrowed by a series capacitor (and equal ratios would divide by zero).
    if (!(Vc - VcPrime > 0)) {
      inputError(InputErrorKind::WrongInputs);
      continue;
    }
    // For 1000 to 2000 kHz and 1000 to 5000 pF, Vc = 5 and VcPrime = 4, hence 3 / 1 · 5000 = 15000
    // pF. The closer the two ratios, the larger Cs becomes.
    Cs = (VcPrime - 1) / (Vc - VcPrime) * Ce;
    if (Cs < 0) {
      inputError(InputErrorKind::WrongInputs);
      continue;
    }
    seriesHeader(con);
    writeResults<float>({{fu, kSeriesFrequency, 10, 49, "gew. untere Frequenz:", 20},
                         {fo, kSeriesFrequency, 12, 49, "gew. obere Frequenz :", 20},
                         {Ca, kPicofarad, 14, 49, "Anfangskapazität    :", 20, Order::LabelFirst},
                         {Ce, kPicofarad, 16, 49, "Endkapazität        :", 20, Order::LabelFirst},
                         {Cs, kPicofarad, 18, 49, "Serienkapazität     :", 20, Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

}  // namespace kapi3
