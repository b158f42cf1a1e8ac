/*
 * Leads through formulas, circuits and reference tables to a menu with three capacitance
 * calculations and a jump into a separate reactance object. The pages call one another in turn,
 * and each calculation loops until the prompt after its results leads to the main menu. The plate
 * and series screens leave out one quantity, which stays 0 and is solved from the others, so their
 * checks have to settle which values were given before a formula runs. The parallel screen has no
 * such choice and just adds up.
 */
#include "ac_reactance/capacitance.h"

#include <string>

#include "ac_reactance/input_error_banner.h"

namespace kapi2 {

using namespace frame;
using enum InputErrorKind;

namespace {

const Prompt kNext{23, 32, "WEITER (J/N)"};

}  // namespace

// Passes on to the circuits page after any key; there is no way back to this page from there.
void Capacitance::plateCapacitorInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 20, {"  KAPAZITÄTEN VON PLATTENKONDENSATOREN  "});
  writeAt(6, 7, "Plattenkondensator:");
  FormulaRow().text("C = 0.0884 * ").fraction("A * ε", "a").draw(con, 9, 6);
  writeAt(12, 6, "  bei n Platten:");
  FormulaRow().text("C = 0.0884 * ").fraction("A * ε", "a").text(" (n - 1)").draw(con, 15, 6);
  writeAt(6, 44, "A = Plattenfläche in cm²");
  writeAt(8, 44, "a = Abstand in cm");
  writeAt(10, 44, "ε = Dielektrizitätskonstante");
  writeAt(12, 44, "C = Kapazität in pF");
  // Two plates with their leads; the distance a is marked at the left between them.
  writeRows(con, 14, 44,
            {"        │    A",
             "  ▄▄▄▄▄▄▄▄▄▄▄▄▄",
             "a │",
             "  │",
             "  ▀▀▀▀▀▀▀▀▀▀▀▀▀",
             "        │"});
  writeAt(23, 28, "irgendeine Taste drücken");
  con.waitKey();
  capacitorCircuitsPage();
}

// Uses the same fraction layout as the page before: the row given to draw holds the fraction bar,
// with one row above and one below it.
void Capacitance::capacitorCircuitsPage() {
  con.clearScreen();
  writeHighlighted(con, 2, 35, "KAPAZITÄT");
  writeHighlighted(con, 6, 6, "Kapazitäten in Parallelschaltung");
  writeAt(8, 6, "    Cg = C1 + C2 + C3 + ...");
  writeHighlighted(con, 10, 6, "Kapazitäten in Reihenschaltung");
  FormulaRow()
      .fraction("1", "Cg")
      .text(" = ")
      .fraction("1", "C1")
      .text(" + ")
      .fraction("1", "C2")
      .text(" + ")
      .fraction("1", "C3")
      .text(" + ...")
      .draw(con, 13, 6);
  writeHighlighted(con, 16, 6, "      bei 2 Kapazitäten");
  FormulaRow()
      .text("Cg = ")
      .fraction("C1 * C2", "C1 + C2")
      .text(" ; C1 = ")
      .fraction("C2 * Cg", "C2 - Cg")
      .draw(con, 19, 6);
  // C1 and C2 in parallel, then in series.
  writeRows(con, 5, 47,
            {"o─────┬─────────┐",
             "      │         │",
             "C1  ══╧══  C2 ══╧══",
             "    ══╤══     ══╤══",
             "o─────┴─────────┘"});
  writeRows(con, 12, 47,
            {"     │ │     │ │",
             "o────┤ ├─────┤ ├────o",
             "     │ │C1   │ │C2"});
  writeHighlighted(con, 16, 47, "bei n gleichen Kapazitäten");
  FormulaRow().text("Cg = ").fraction("c", "n").draw(con, 19, 47);
  writeAt(23, 25, "irgendeine Taste drücken");
  con.waitKey();
  capacitanceTablesPage();
}

// Gives reference values for the dielectric constant that plateCapacitorScreen asks for; they are
// not offered there, so the user has to type one in. In the second table a row's unit is expressed
// in the column's unit: 1 nF is 10^3 pF.
void Capacitance::capacitanceTablesPage() {
  con.clearScreen();
  con.hideKeyLine();
  // As wide as the two title rows, so the reversed block has straight edges; the 29 blanks further
  // down do the same for the other title.
  const std::string blank21(21, ' ');
  reverseBand(con, 3, 7, {blank21, "   DIELEKTRIZITÄTS-  ", "      KONSTANTE      ", blank21});
  const char* dielectricRule = "╠═══════════╬═════╣";
  reverseBand(con, 9, 8,
              {"╔═══════════╦═════╗", "║ MATERIAL  ║  ε  ║", dielectricRule, "║ LUFT      ║  1  ║", dielectricRule,
               "║ TROLITUL  ║ 2,2 ║", dielectricRule, "║ GUMMI     ║  3  ║", dielectricRule, "║ GLAS      ║  6  ║",
               dielectricRule, "║ GLIMMER   ║  7  ║", "╚═══════════╩═════╝"});
  const std::string blank29(29, ' ');
  reverseBand(con, 3, 40, {blank29, blank29, "   TEILE DER EINHEIT FARAD   ", blank29, blank29});
  const char* faradRule = "╠═══════╬═══════╬═══════╬═══════╬═══════╣";
  reverseBand(con, 11, 35,
              {"╔═══════╦═══════╦═══════╦═══════╦═══════╗", "║       ║   F   ║   µF  ║   nF  ║   pF  ║", faradRule,
               "║ 1 F = ║   1   ║ 10^6  ║ 10^9  ║ 10^12 ║", faradRule, "║ 1 µF= ║ 10^-6 ║   1   ║ 10^3  ║ 10^6  ║",
               faradRule, "║ 1 nF= ║ 10^-9 ║ 10^-3 ║   1   ║ 10^3  ║", faradRule,
               "║ 1 pF= ║ 10^-12║ 10^-6 ║ 10^-3 ║   1   ║", "╚═══════╩═══════╩═══════╩═══════╩═══════╝"});
  // A no must end in returnToMainMenu without coming back, or the calculation menu would open all
  // the same.
  if (!yesNoPrompt(con, {23, 33, "BERECHNUNG (J/N)"}, "jJnN")) returnToMainMenu();
  capacitanceMenu();
}

// Entry 4 leaves this class: it opens the info page of reactance_, which goes on from there. The
// digits in the bar texts have to match the keys of the entries.
void Capacitance::capacitanceMenu() {
  con.hideKeyLine();
  runSubMenu(con, {.title = [this] { titleBox(con, 2, 30, {" K A P A Z I T Ä T "}); },
                   .bars = menuTexts(17, 7, 15, 48,
                                     {{8, "  < 1 >   Kapazitäten von Plattenkondensatoren  "},
                                      {10, "  < 2 >   Kapazitäten in Reihenschaltung        "},
                                      {12, "  < 3 >   Kapazitäten in Parallelschaltung      "},
                                      {14, "  < 4 >   Kapazitiver Widerstand                "}}),
                   .choiceBand = ChoiceBand{20, 30, "     A U S W A H L    "},
                   .entries = {{'1', [this] { plateCapacitorScreen(); }},
                               {'2', [this] { capacitorsInSeriesScreen(); }},
                               {'3', [this] { capacitorsInParallelScreen(); }},
                               {'4', [this] { reactance_.capacitiveReactanceInfo(); }}}});
}

// Solves C = 0.0884 * ε * A / a for whichever of the four quantities is left blank, with A in cm²,
// a in cm and C in pF.
void Capacitance::plateCapacitorScreen() {
  const Fields<float> fields{{A, 10, 18, "Plattenfläche     in cm²:", 45, atMost(1000)},
                             {a, 13, 18, "Abstand in            cm:", 45, atMost(100)},
                             {eps, 16, 18, "Dielektrizitätskonstante: ", 45, atMost(pow10(4))},
                             {C, 19, 18, "Kapazität in          pF:", 45, atMost(pow10(12))}};
  // The bounds include 0, and a blank field is 0, so it satisfies both atLeast(0) and atMost(0).
  // The rules for a missing input each demand that two or more values are not positive, and
  // together they cover all six pairs. With three positive values, such as A, a and ε, none of
  // them holds.
  static const RangeRules<InputErrorKind> rules{
      {{atLeast(1), atLeast(1), atLeast(1), atLeast(1)}, OnlyThreeInputs},
      {{atMost(0), atMost(0), atMost(0), atMost(0)}, InputsMissing},
      {{atLeast(0), atLeast(0), atMost(0), atMost(0)}, OneInputMissing},
      {{atLeast(0), atMost(0), atMost(0), atLeast(0)}, OneInputMissing},
      {{atMost(0), atLeast(0), atMost(0), atLeast(0)}, OneInputMissing},
      {{atMost(0), atMost(0), atLeast(0), atLeast(0)}, OneInputMissing},
      {{atMost(0), atMost(0), atLeast(0), atMost(0)}, OneInputMissing},
      {{atMost(0), atLeast(0), atLeast(0), atMost(0)}, OneInputMissing},
      {{atLeast(0), atMost(0), atMost(0), atMost(0)}, OneInputMissing},
      {{atLeast(0), atMost(0), atLeast(0), atMost(0)}, OneInputMissing}};
  for (;;) {
    screenHeader(con, 2, 23, "  KAPAZITÄT VON PLATTENKONDENSATOREN  ", KeyLine::Hide);
    writeAt(7, 35, "nur drei Eingaben");
    writeLabels(fields);
    readFields(fields);
    // Protects the divisions below: with two blanks, such as a and C, a formula would divide by 0.
    if (auto kind = firstRuleThatHolds({A, a, eps, C}, rules)) {
      inputError(*kind);
      continue;
    }
    // A = 100, a = 0.1 and ε = 1 give C = 88.4 pF. The three lines after it are the same equation
    // rearranged; with C = 88.4 and ε blank, the last one gives 88.4 / 8.84 * 0.1 = 1.
    if (C == 0) C = 0.0884f * eps * A / a;
    if (A == 0) A = C / (0.0884f * eps) * a;
    if (a == 0) a = 0.0884f * A * eps / C;
    if (eps == 0) eps = C / (A * 0.0884f) * a;
    screenHeader(con, 2, 23, "  KAPAZITÄT VON PLATTENKONDENSATOREN  ", KeyLine::Hide);
    // The labels reach into the value's first columns: the value, written after its
    // label, keeps every digit.
    writeResults<float>(
        {{C, plain("##########.#   pF"), 10, 45, "Kapazität                 :", 20, Order::LabelFirst},
         {a, plain("##########.### cm"), 13, 45, "Plattenabstand            :", 20, Order::LabelFirst},
         {eps, plain("##########.#  "), 16, 45, "Dielektrizitätskonstante  :", 20, Order::LabelFirst},
         {A, plain("##########.### cm²"), 19, 45, "Plattenfläche             :", 20, Order::LabelFirst}});
    nextOrMainMenu(kNext);
  }
}

// Finds the total of two capacitors in series, or the second capacitor needed for a wanted total.
// The three checks run in a fixed order, because each relies on what the ones before it have ruled
// out.
void Capacitance::capacitorsInSeriesScreen() {
  const Fields<float> fields{{C1, 10, 23, "Kondensator   C1 (nF):", 48, atMost(pow10(6))},
                             {C2, 13, 23, "Kondensator   C2 (nF):", 48, atMost(pow10(6))},
                             {Cg, 16, 23, "ges.Kapazität Cg (nF):", 48}};
  // Checked first, since three blanks would also satisfy Cg >= C1 in the next test and be reported
  // as wrong inputs.
  static const CountRules<InputErrorKind> firstRules{{"ggg", OnlyTwoInputs}, {"---", InputsMissing}};
  // Has no pattern for a total given alone: with both capacitors at 0, any positive total has
  // already been refused as wrong inputs.
  static const CountRules<InputErrorKind> lastRules{{"g--", OneInputMissing}, {"-g-", OneInputMissing}};
  for (;;) {
    screenHeader(con, 2, 23, "  KAPAZITÄTEN IN REIHENSCHALTUNG  ", KeyLine::Hide);
    writeAt(7, 32, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = inputCountCheck({{C1}, {C2}, {Cg}}, firstRules)) {
      inputError(*kind);
      continue;
    }
    // A total not below the one capacitor given cannot be made with a second one.
    if ((C2 <= 0 && Cg >= C1) || (C1 <= 0 && Cg >= C2)) {
      // Also keeps the divisors below from becoming 0: C1 = 6 with Cg = 6 would make C1 - Cg zero.
      inputError(WrongInputs);
      continue;
    }
    if (auto kind = inputCountCheck({{C1}, {C2}, {Cg}}, lastRules)) {
      inputError(*kind);
      continue;
    }
    // C2 = 3 and Cg = 2 give C1 = 3 / 1 * 2 = 6. The other way round, C1 = 6 and C2 = 3 give Cg =
    // 6 / 9 * 3 = 2.
    if (C1 == 0) C1 = C2 / (C2 - Cg) * Cg;
    if (C2 == 0) C2 = C1 / (C1 - Cg) * Cg;
    if (Cg == 0) Cg = C1 / (C1 + C2) * C2;
    // A total in series cannot exceed either part. This catches a negative entry that the count
    // rules treat as blank: C1 = 10, C2 = -5 and Cg = 3 pass the checks above and stop here.
    if (Cg > C1 || Cg > C2) {
      inputErrorBanner(con);
      continue;
    }
    screenHeader(con, 2, 20, "  KAPAZITÄTEN IN REIHENSCHALTUNG  ", KeyLine::Hide);
    writeResults<float>(
        {{C1, plain("##########,.### nF"), 10, 38, "KONDENSATOR C1:", 18, Order::LabelFirst},
         {C2, plain("##########,.### nF"), 13, 38, "KONDENSATOR C2:", 18, Order::LabelFirst},
         {Cg, plain("##########,.### nF"), 16, 38, "GESAMTKAPAZITÄT:", 18, Order::LabelFirst}});
    nextOrMainMenu(kNext);
  }
}

// Takes up to five values and needs no count check, because a blank field is 0 and adds nothing to
// the sum.
void Capacitance::capacitorsInParallelScreen() {
  using enum Entry;
  // LabelAsPrompt makes the label part of the entry itself, which is why the entry column is 0 and
  // writeLabels is not called.
  const Fields<float> fields{{C1, 10, 23, "Kondensator (C1 nF):   ", 0, atMost(pow10(9)), LabelAsPrompt},
                             {C2, 12, 23, "Kondensator (C2 nF):   ", 0, atMost(pow10(9)), LabelAsPrompt},
                             {C3, 14, 23, "Kondensator (C3 nF):   ", 0, atMost(pow10(9)), LabelAsPrompt},
                             {C4, 16, 23, "Kondensator (C4 nF):   ", 0, atMost(pow10(9)), LabelAsPrompt},
                             {C5, 18, 23, "Kondensator (C5 nF):   ", 0, atMost(pow10(9)), LabelAsPrompt}};
  for (;;) {
    screenHeader(con, 2, 23, "  KAPAZITÄTEN IN PARALLELSCHALTUNG  ", KeyLine::Hide);
    readFields(fields);
    Cg = C1 + C2 + C3 + C4 + C5;
    // Written on row 20 below the entries without a new header, so the summands stay visible
    // beside the total: 10, 22 and three blanks show 32.000 nF.
    writeResults<float>(
        {{Cg, plain("##########,.### nF"), 20, 40, "Gesamtkapazität:", 23, Order::LabelFirst}});
    nextOrMainMenu({23, 32, "(WEITER (J/N)"});
  }
}

}  // namespace kapi2
