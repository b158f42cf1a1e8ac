/*
 * Leads from a legend page and a formula page to a menu of nine cases, each taking three of the
 * seven quantities of a source and computing the other four. The digit k ties a case together: it
 * selects the entries in caseFields() and the calculation in caseFormulas(), so both switches and
 * the menu text must agree on it. Entries and results pass through the members, which keep their
 * values from one calculation to the next. emfResultScreen() reads nothing but these members and
 * can therefore also show what an interrupted calculation left behind.
 */
#include "sources_heating/electromotive_force.h"

#include <string>
#include <utility>
#include <vector>

#include "sources_heating/shown_results.h"

namespace kapi8 {

using namespace frame;

namespace {

// A value that no band takes leaves its place empty: the line shows only its label.
// The voltage bands do not overlap, so their order does not matter.
const Ladder kVolt{{{atLeast(1000), dividedBy(1000), "####.### kV"},
                    {atLeast(0.001f).below(1), times(1000), "####.### mV"},
                    {atLeast(1E-6f).below(0.001f), times(pow10(6)), "####.### µV"},
                    {atLeast(1).below(1000), unscaled, "####.### V"}},
                   ""};
// 2150 Ω falls into the second band and shows as 2.150 kΩ. Below 0.001 Ω no band applies, so 0 and
// 0.0005 Ω leave only the label.
const Ladder kOhm{{{atLeast(0.001f).below(1000), unscaled, "####.### Ω"},
                   {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### kΩ"},
                   {atLeast(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"}},
                  ""};
// Adjoining bands share one bound, taken by the upper band and excluded by the lower: 1 A stays
// 1.000 A, 0.5 A becomes 500.000 mA. The first band is open upwards, so a current too wide for the
// pattern still lands there, and 24000 A shows as %24000.000 A.
const Ladder kAmpere{{{atLeast(1), unscaled, "####.### A"},
                      {atLeast(0.001f).below(1), times(1000), "####.### mA"},
                      {atLeast(1E-6f).below(0.001f), times(pow10(6)), "####.### µA"}},
                     ""};

// These labels are 25 characters wide. Written at column 25 they end at column 49, which leaves
// one blank before the entry at column 51.
constexpr const char* kEmf = "Klemmenspannung EMK E  V:";
constexpr const char* kInner = "Innenwiderstand    Ri  Ω:";
constexpr const char* kOuter = "Außenwiderstand    Ra  Ω:";
constexpr const char* kLoaded = "Klemmensp. bei Belast. V:";
constexpr const char* kLoadedShort = "Klemmsp. bei Belast.   V:";

}  // namespace

void ElectromotiveForce::emfHeader() {
  screenHeader(con, 2, 20, "  Klemmenspannung und Kurzschlußstrom  ");
}

void ElectromotiveForce::emfLegendPage() {
  emfHeader();
  writeAt(6, 6, "Bei Leerlauf:");
  writeAt(8, 5, "offene Klemmen");
  writeAt(10, 7, "Ra = ∞");
  writeAt(12, 7, "U  = E");
  writeAt(14, 7, "u  = 0");
  writeAt(16, 7, "I  = 0");
  writeAt(6, 26, "bei Kurzschluss:");
  writeAt(10, 27, "Ra = 0");
  writeAt(12, 27, "U  = 0");
  writeAt(14, 27, "u  = E = Ik * Ri");
  // Three writes build the fraction E / Ri: its bar covers columns 32 to 34 of row 17, so the E at
  // column 33 stands over the middle.
  writeAt(16, 33, "E");
  writeAt(17, 27, "Ik = ───");
  writeAt(18, 33, "Ri");
  writeAt(6, 49, "E  = EMK (elektromotorische");
  writeAt(7, 54, "Kraft)");
  writeAt(9, 49, "U  = Klemmenspannung");
  writeAt(10, 54, "(bei Belastung)");
  writeAt(12, 49, "I  = Strom");
  writeAt(14, 49, "Ri = Innenwiderstand");
  writeAt(16, 49, "Ra = Außenwiderstand");
  writeAt(18, 49, "u  = Spannungsverlust am Ri");
  writeAt(20, 49, "k  = Kurzschlußstrom");
  writeAt(20, 7, "Bei offenen Klemmen (ohne Verbraucher)");
  writeAt(21, 7, "ist die Klemmenspannung gleich E M K ");
  anyKeyWait(con, {23, 28, "beliebige Taste drücken"});
  emfFormulaPage();
}

// The row given to draw() is that of the fraction bar, with numerators one row above and
// denominators one below. The formulas at rows 8, 12, 16 and 20 thus fill rows 7 to 21 with a
// blank row between each two, and row 23 stays clear for the prompt.
void ElectromotiveForce::emfFormulaPage() {
  emfHeader();
  FormulaRow()
      .text("U = I * Ra = E - u = E - I * Ri = ")
      .fraction("E * Ra", "Ri + Ra")
      .text(" = ")
      .fraction("u * Ra", "Ri")
      .text(" ;  Ri + Ra = ")
      .fraction("E", "I")
      .draw(con, 8, 8);
  // E is U(Ri + Ra) over Ra, and Ra is E / I less Ri.
  FormulaRow()
      .text("I = ")
      .fraction("U", "Ra")
      .text(" = ")
      .fraction("E", "Ri + Ra")
      .text(" = ")
      .fraction("u", "Ri")
      .text(" = ")
      .fraction("E - U", "Ri")
      .text(" ;  E = U + u = I * (Ri + Ra) = ")
      .fraction("U(Ri + Ra)", "Ra")
      .draw(con, 12, 6);
  FormulaRow()
      .text("Ri = ")
      .fraction("u", "I")
      .text(" = ")
      .fraction("u * Ra", "U")
      .text(" = ")
      .fraction("u(Ri + Ra)", "E")
      .text(" = ")
      .fraction("E - U", "I")
      .text(" = ")
      .fraction("E", "I")
      .text(" - Ra ;  u = ")
      .fraction("E * Ri", "Ri + Ra")
      .draw(con, 16, 9);
  FormulaRow()
      .text("Ra = ")
      .fraction("U", "I")
      .text(" = ")
      .fraction("U * Ri", "u")
      .text(" = ")
      .fraction("U(Ri + Ra)", "E")
      .text(" = ")
      .fraction("E", "I")
      .text(" - Ri ;  Ri + Ra = ")
      .fraction("E", "I")
      .draw(con, 20, 13);
  if (!yesNoPrompt(con, {23, 30, "Berechnung (j/n)"})) returnToMainMenu();
  emfCaseMenu();
}

void ElectromotiveForce::emfCaseMenu() {
  std::vector<SubMenuEntry> cases;
  // k is captured by value because the entries run after the loop has ended; a reference to it
  // would dangle by then.
  for (int k = 1; k <= 9; ++k) cases.push_back({static_cast<char>('0' + k), [this, k] { emfCaseScreen(k); }});
  runSubMenu(con, {.title =
                       [this] {
                         emfHeader();
                         writeAt(6, 32, "berechnen mit ...");
                       },
                   .bars = menuTexts(6, 8, 20, 69,
                                     {{9, "     Klemmenspannung         Klemmenspannung         Innenwiderstand "},
                                      {10, " <1> Innenwiderstand     <4> Außenwiderstand     <7> Spannungverlust "},
                                      {11, "     Außenwiderstand         Kurzschlußstrom         U bei Belastung "},
                                      {13, "     Klemmenspannung         Innenwiderstand         Klemmenspannung "},
                                      {14, " <2> Innenwiderstand     <5> Außenwiderstand     <8> U bei Belastung "},
                                      {15, "     Strom                   Kurzschlußstrom         Strom           "},
                                      {17, "     Klemmenspannung         Innenwiderstand         Klemmenspannung "},
                                      {18, " <3> Innenwiderstand     <6> Außenwiderstand     <9> Außenwiderstand "},
                                      {19, "     U bei Belastung         U bei Belastung         U bei Belastung "}}),
                   .choice = Prompt{23, 31, "wählen Sie aus ...", NormalText},
                   .entries = std::move(cases)});
}

// Gives the three entries of case k, in the order in which they are read into the members. Where a
// quantity serves as a divisor, its range excludes 0, but differences such as E - U can still
// become 0.
Fields<float> ElectromotiveForce::caseFields(int k) {
  // U is asked again while it lies above the E typed in the first field.
  auto aboveE = [this](Real v) { return v > E; };
  switch (k) {
    case 1:
      return {{E, 10, 25, kEmf, 51, positiveUpTo(pow10(4))},
              {Ri, 12, 25, kInner, 51, positiveUpTo(pow10(9))},
              {Ra, 14, 25, kOuter, 51, positiveUpTo(pow10(9))}};
    case 2:
      // Here E may be 0 and an empty entry counts as 0, since E is no divisor in this case. With
      // Ri = 1 and I = 2 that gives U = -2 and Ra = -1, which no band shows.
      return {{E, 10, 25, kEmf, 51, atLeast(0).atMost(pow10(4))},
              {Ri, 12, 25, kInner, 51, positiveUpTo(pow10(9))},
              {I, 14, 25, "Strom               I  A:", 51, positiveUpTo(pow10(4))}};
    case 3:
      return {{E, 10, 25, kEmf, 51, positiveUpTo(pow10(4))},
              {Ri, 12, 25, kInner, 51, positiveUpTo(pow10(9))},
              {U, 14, 25, kLoaded, 51, above(0), Entry::AtInput, aboveE}};
    case 4:
      return {{E, 10, 25, kEmf, 51, positiveUpTo(pow10(4))},
              {Ra, 12, 25, kOuter, 51, positiveUpTo(pow10(9))},
              {Ik, 14, 25, "Kurzschlußstrom    Ik  A:", 51, positiveUpTo(pow10(6))}};
    case 5:
      return {{Ri, 10, 25, kInner, 51, positiveUpTo(pow10(6))},
              {Ra, 12, 25, kOuter, 51, positiveUpTo(pow10(9))},
              {Ik, 14, 25, "Kurzschlußstrom     I  A:", 51, positiveUpTo(pow10(4))}};
    case 6:
      return {{Ri, 10, 25, kInner, 51, positiveUpTo(pow10(4))},
              {Ra, 12, 25, kOuter, 51, positiveUpTo(pow10(6))},
              {U, 14, 25, kLoaded, 51, positiveUpTo(pow10(9))}};
    case 7:
      return {{Ri, 10, 25, "Innenwiderstand     Ri Ω:", 51, positiveUpTo(pow10(9))},
              {u, 12, 25, "Spannungsverlust am Ri Ω:", 51, positiveUpTo(pow10(9))},
              {U, 14, 25, kLoadedShort, 51, positiveUpTo(pow10(6))}};
    case 8:
      return {{E, 10, 25, kEmf, 51, positiveUpTo(pow10(4))},
              {U, 12, 25, kLoadedShort, 51, above(0), Entry::AtInput, aboveE},
              {I, 14, 25, "Strom                  A:", 51, positiveUpTo(pow10(4))}};
    // The menu passes only 1 to 9, so this is case 9.
    default:
      return {{E, 10, 25, "Klemmenspannung  EMK E V:", 51, positiveUpTo(pow10(4))},
              {Ra, 12, 25, "Außenwiderstand     Ra Ω:", 51, positiveUpTo(pow10(9))},
              {U, 14, 25, kLoaded, 51, above(0), Entry::AtInput, aboveE}};
  }
}

// Computes the four quantities that were not entered. The order of the lines matters twice: later
// lines use earlier results, and a division by zero ends the calculation at its line, so the
// quantities not yet reached keep their old values on the result screen.
void ElectromotiveForce::caseFormulas(int k) {
  switch (k) {
    case 1:
      // E = 12, Ri = 0.5 and Ra = 5.5 give U = 12 / 6 * 5.5 = 11, u = 1, I = 2 and Ik = 24.
      U = E / (Ri + Ra) * Ra;
      u = E - U;
      I = U / Ra;
      Ik = E / Ri;
      break;
    case 2:
      U = E - I * Ri;
      Ra = U / I;
      u = E - U;
      Ik = E / Ri;
      break;
    case 3:
      u = E - U;
      Ra = U * Ri / u;
      I = U / Ra;
      Ik = E / Ri;
      break;
    case 4:
      // Ri comes first because the current needs it: 1.5 V and Ik = 3 A give 0.5 Ω, and with Ra =
      // 2.5 Ω then I = 0.5 A.
      Ri = E / Ik;
      I = E / (Ri + Ra);
      U = I * Ra;
      u = E - U;
      break;
    case 5:
      E = Ik * Ri;
      // The loss at Ri is its share of E: Ri = 2000, Ra = 3000 and Ik = 0.005 give E = 10 and u =
      // 10 / 5000 * 2000 = 4.
      u = E / (Ri + Ra) * Ri;
      I = u / Ri;
      U = I * Ra;
      break;
    case 6:
      I = U / Ra;
      E = (Ri + Ra) * I;
      u = E - U;
      Ik = E / Ri;
      break;
    case 7:
      I = u / Ri;
      Ra = U / I;
      // E needs the Ra of the line above: Ri = 4, u = 2 and U = 10 give I = 0.5, Ra = 20 and E =
      // 24 * 0.5 = 12.
      E = (Ri + Ra) * I;
      Ik = E / Ri;
      break;
    case 8:
      // U equal to E gives Ri = 0 here without an error; only Ik, the last line, divides by it, so
      // Ra and u are already new by then.
      Ri = (E - U) / I;
      Ra = U / I;
      u = E - U;
      Ik = E / Ri;
      break;
    default:
      I = U / Ra;
      u = E - U;
      Ri = u / I;
      Ik = E / Ri;
      break;
  }
}

void ElectromotiveForce::emfCaseScreen(int k) {
  const Fields<float> fields = caseFields(k);
  emfHeader();
  writeLabels(fields);
  readFields(fields);
  // This must follow readFields(), which has put the entries into the members that the formulas
  // work on.
  caseFormulas(k);
  emfResultScreen();
}

// Takes no parameter and computes nothing, so it can be entered without a case having run;
// quantities still at 0 then show only their labels.
void ElectromotiveForce::emfResultScreen() {
  emfHeader();
  // Row 14 is the voltage lost at Ri, row 16 the terminal voltage.
  writeShownResults(con, {{E, kVolt, 8, 48, "Klemmenspannung     EMK E :", 20},
                          {Ri, kOhm, 10, 48, "Innenwiderstand        Ri :", 20},
                          {Ra, kOhm, 12, 48, "Außenwiderstand        Ra :", 20},
                          {u, kVolt, 14, 48, "Spannungsverlust am Ri  U :", 20},
                          {U, kVolt, 16, 48, "Klemmensp. bei Belast.  u :", 20},
                          {I, kAmpere, 18, 48, "Strom                   I :", 20},
                          {Ik, kAmpere, 20, 48, "Kurzschlußstrom        Ik :", 20}});
  if (!yesNoPrompt(con, {23, 32, "wiederholen (j/n)"})) returnToMainMenu();
  // The case menu led to this screen, so a plain call would nest a further menu inside it with
  // every repeat.
  jumpTo([this] { emfCaseMenu(); });
}

}  // namespace kapi8
