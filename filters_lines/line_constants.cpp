/*
 * Leads the user from a legend through the formulas to a two-entry menu, and from there to the
 * calculation for a twin or a coaxial line. The pages call each other forward and do not return. A
 * calculation screen repeats until its closing question is answered no, or until a zero logarithm
 * ends the round in an error message and the main menu. Inputs and results are kept in the
 * object's fields, so the check on one input can use a value read just before it, which makes the
 * order of the input tables binding.
 */
#include "filters_lines/line_constants.h"

#include "frame/input_count_check.h"

namespace kapi7 {

using namespace frame;

void LineConstants::lineBand() { titleBand(con, 2, 18, "  Induktivität und Kapazität von Leitungen  "); }

void LineConstants::lineLegendPage() {
  con.clearScreen();
  lineBand();
  writeAt(7, 10, "a = Abstand in mm");
  writeAt(9, 10, "d = Durchmesser in mm");
  writeAt(11, 10, "l = Länge in m");
  writeAt(13, 10, "L = Induktivität in µH");
  writeAt(15, 10, "C = Kapazität in pF");
  writeAt(17, 10, "d = Durchmesser des");
  writeAt(18, 10, "    Innenleiters");
  writeAt(20, 10, "D = Durchmesser des");
  writeAt(21, 10, "    Aussenleiters");
  writeAt(7, 37, "µr = relative Permeabilität (Luft:µr=1)");
  writeAt(9, 37, "ε  = Dielektrizitätskonstante (Luft:ε=1)");
  writeAt(11, 37, "ln = natürliche Logarithmus ");
  writeAt(13, 37, "     ln a = 2.3026 * lg a");
  writeAt(15, 37, "lg = dekadische Logarithmus");
  writeAt(17, 37, "     lg a = 0.4343 * ln a");
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken"});
  lineFormulaPage();
}

// Shows both line types on one page, the twin line on the left and the coaxial line on the right;
// the calculation screens use the ln forms shown here.
void LineConstants::lineFormulaPage() {
  con.clearScreen();
  writeHighlighted(con, 3, 22, "Induktivität und Kapazität von Leitungen");

  writeAt(5, 7, "    Doppelleitung:");
  writeAt(6, 7, "    Induktivität");
  FormulaRow().text("    L = 0.4 · µr · l · ln ").fraction("2 · a", "d").draw(con, 9, 7);
  // Since ln x = 2.3026 · lg x, the factor 0.4 becomes 0.4 · 2.3026 = 0.921, shown as 0.92.
  FormulaRow().text("      = 0.92 · µr · l · lg ").fraction("2 · a", "d").draw(con, 12, 7);
  writeAt(15, 7, "    Kapazität:");
  writeRows(con, 17, 7,
            {"         27.6 · ε · l",
             "    C = ──────────────",
             "              2 · a",
             "           ln ─────",
             "                d"});

  writeAt(5, 50, "Koaxialleitung:");
  writeAt(6, 50, " Induktivität:");
  writeRows(con, 7, 47,
            {"                       D",
             "L = 0.2 · µr · l · ln ───",
             "                       d",
             "                        D",
             "  = 0.46 · µr · l · lg ───",
             "                        d"});
  writeAt(14, 50, "Kapazität:");
  // Here the logarithm stands in the denominator, so the factor is divided for the lg form: 55.3 /
  // 2.3026 = 24.02, shown as 24.
  writeRows(con, 16, 45,
            {"    55.3 · ε · l     24 · ε · l",
             "C = ──────────── = ────────────",
             "           D              D",
             "        ln ───         lg ───",
             "           d              d"});

  // A no does not come back from returnToMainMenu, so the menu call below is reached after a yes.
  if (!yesNoPrompt(con, {23, 32, "Berechnung (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  lineTypeMenu();
}

void LineConstants::lineTypeMenu() {
  runSubMenu(con, {.title = [this] { lineBand(); },
                   .bars = menuTexts(18, 10, 17, 44,
                                     {{12, "          < 1 >   Doppelleitung"}, {15, "          < 2 >   Koaxialleitung"}}),
                   .choice = Prompt{20, 35, " Auswahl: ", ReverseText},
                   .entries = {{'1', [this] { twinLineScreen(); }}, {'2', [this] { coaxLineScreen(); }}}});
}

// The table must read d before a, because the check on a uses d. With d = 4 a spacing of 1.9 is
// refused (3.8 < 4), while 2 passes: touching wires get through to the calculation.
void LineConstants::twinLineScreen() {
  // Wires that would overlap are not a line: the spacing is asked again.
  const Fields<double> fields{{d, 8, 15, "Drahtdurchmesser      d mm:", 44, above(0).atMost(20)},
                              {a, 10, 15, "Drahtabstand          a mm:", 44, above(0).atMost(1000), Entry::AtInput,
                               [this](Real v) { return 2 * v < d; }},
                              {l, 12, 15, "Länge                 l  m:", 44, above(0).atMost(pow10(6))},
                              {mur, 14, 15, "Permeabilität           µr:", 44, above(0).atMost(100)},
                              {eps, 16, 15, "Dielektrizitätskonstante ε:", 44, above(0).atMost(10)}};
  for (;;) {
    screenHeader(con, 2, 30, "    Doppelleitung   ");
    writeLabels(fields);
    readFields(fields);

    // Touching wires (2a = d) make the logarithm 0: the capacitance divides by it.
    L = naturalLog(2 * a / d) * 0.4f * mur * l;
    // For d = 1, a = 5 and the rest 1 this is 27.6 / ln 10 = 11.99 pF. The float constant shows in
    // large results: 27.6f is really 27.60000038, so d = 20, a = 1000, l = 10^6 gives 5993263.93
    // and not 5993263.85. The screen test expects the former.
    C = 27.6f / naturalLog(2 * a / d) * eps * l;

    // The inputs go back in their pattern onto the rows and column where they were typed. L and C
    // bring their labels along, so rows 18 and 20 stay blank until there is a result.
    writeResults<double>({{eps, plain("########.## ε"), 16, 44, {}},
                          {mur, plain("########.## µr"), 14, 44, {}},
                          {l, plain("########.## m"), 12, 44, {}},
                          {a, plain("########.## mm"), 10, 44, {}},
                          {d, plain("########.## mm"), 8, 44, {}},
                          {L, plain("########.## µH"), 18, 44, "Induktivität            µH:", 15, Order::LabelFirst},
                          {C, plain("########.## pF"), 20, 44, "Kapazität               pF:", 15, Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LineConstants::coaxLineScreen() {
  // d has no upper limit of its own; the comparison with D, read just before it, holds it to 20 at
  // most. Equal diameters pass this check.
  const Fields<double> fields{{D, 8, 12, "Drahtdurchmesser des Außenleiters  mm:", 51, above(0).atMost(20)},
                              {d, 10, 12, "Drahtdurchmesser des Innenleiters  mm:", 51, above(0), Entry::AtInput,
                               [this](Real v) { return v > D; }},
                              {l, 12, 12, "Länge                               m:", 51, above(0).atMost(pow10(10))},
                              {mur, 14, 12, "Permeabilität                      µr:", 51, above(0).atMost(100)},
                              {eps, 16, 12, "Dielektrizitätskonstante            ε:", 51, above(0).atMost(100)}};
  for (;;) {
    screenHeader(con, 2, 30, "  Koaxialleitung  ");
    writeLabels(fields);
    readFields(fields);

    // Equal diameters make the logarithm 0: the capacitance divides by it.
    L = naturalLog(D / d) * 0.2f * mur * l;
    // D = 4.4 and d = 1.5 give ln 2.933 = 1.076, and with l and ε at 1 the capacitance is 55.3 /
    // 1.076 = 51.39 pF.
    C = 55.3f / naturalLog(D / d) * eps * l;

    writeResults<double>({{D, plain("########.## mm"), 8, 51, {}},
                          {d, plain("########.## mm"), 10, 51, {}},
                          {l, plain("########.## m"), 12, 51, {}},
                          {mur, plain("########.## µr"), 14, 51, {}},
                          {eps, plain("########.## ε"), 16, 51, {}},
                          {L, plain("########.## µH"), 18, 51, "Induktivität:", 12, Order::LabelFirst},
                          {C, plain("########.## pF"), 20, 51, "Kapazität:", 12, Order::LabelFirst}});
    // A yes falls through to the next round, where the header and labels are drawn again and all
    // five values are read anew.
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi7
