/*
 * Offers cells in series or in parallel from a small menu, explains the chosen circuit on a page
 * of its own and then computes the current through an external resistance. Control goes one way:
 * the menu calls an explanation page, the page calls its calculation screen, and the screen loops
 * until its prompt is declined. None of these functions returns to its caller; they leave through
 * returnToMainMenu. The quantities are references into the program's shared set, so typed and
 * computed values outlive the screen.
 */
#include "sources_heating/source_circuits.h"

#include "sources_heating/shown_results.h"

namespace kapi8 {

using namespace frame;

// The bars fill rows 8 to 13, 34 cells wide from column 22. Rows without a text stay blank bars,
// and both texts are padded to the full 34 cells, so a changed text must keep that width.
void SourceCircuits::sourceCircuitMenu() {
  runSubMenu(con, {.title = [this] { titleBand(con, 2, 22, "  Schaltung von Spannungsquellen  "); },
                   .bars = menuTexts(22, 8, 13, 34,
                                     {{9, "     < 1 >   Reihenschaltung      "}, {12, "     < 2 >   Parallelschaltung    "}}),
                   .choice = Prompt{23, 30, "wählen Sie aus ..."},
                   .entries = {{'1', [this] { seriesSourcesInfo(); }}, {'2', [this] { parallelSourcesInfo(); }}}});
}

void SourceCircuits::seriesSourcesInfo() {
  screenHeader(con, 2, 20, "  Spannungsquellen in Reihenschaltung  ");
  writeRows(con, 6, 5,
            {"Spannungsquellen (Elemente) werden in Reihe geschaltet, indem man den",
             "Minuspol des einen Elementes mit dem Pluspol des nächsten verbindet.",
             "Bei n gleichen Elementen mit der EMK E beträgt die EMK der Batterie n * E,",
             "ihr Innenwiderstand ist n * Ri.",
             "",
             "Wird an die Batterie ein Widerstand Ra angeschlossen, so wird durch den",
             "Stromkreis ein Strom",
             "fließen von der Größe I = "});
  writeRows(con, 15, 10,
            {"   +   │ │   │ │   │ │   │ │   -",
             "  ┌────┤ ├───┤ ├───┤ ├───┤ ├────┐",
             "  │    │ │   │ │   │ │   │ │    │",
             "  │   E, Ri                     │",
             "  │         ┌──────┐            │",
             "  o─────────┤  Ra  ├────────────o",
             "  +         └──────┘            -"});
  // Row 17 is the row of the fraction bar, so the formula takes rows 16 to 18. The drawing to its
  // left ends in column 42, which leaves column 45 free.
  FormulaRow().text("I = ").fraction("n * E", "Ra + n * Ri").draw(con, 17, 45);
  // returnToMainMenu does not come back, so the calculation below is reached after a yes and needs
  // no else.
  if (!yesNoPrompt(con, {23, 32, "berechnen (j/n)"})) returnToMainMenu();
  seriesSourcesScreen();
}

// n must stay below 100, so 100 is refused, while the limits of E (60) and Ri (100) are themselves
// accepted. A refused entry is asked again before the next field is read.
void SourceCircuits::seriesSourcesScreen() {
  // Ra takes any value: empty is a short circuit, a negative one is taken as typed.
  const Fields<float> fields{{n, 10, 15, " Anzahl der Elemente           n :", 50, above(0).below(100)},
                             {E, 12, 15, " Spannung je Element           V :", 50, above(0).atMost(60)},
                             {Ri, 14, 15, " Innenwiderstand je Element Ri Ω :", 50, above(0).atMost(100)},
                             {Ra, 16, 15, " Außenwiderstand               Ω :", 50}};
  // Redrawing the screen in each pass removes the results of the previous one before new values
  // are typed.
  for (;;) {
    screenHeader(con, 2, 20, "  Reihenschaltung von Elementen  ");
    writeLabels(fields);
    readFields(fields);

    // Four cells of 1.5 V and 0.5 Ω on 10 Ω give 4 / (2 + 10) * 1.5 = 0.5 A. A negative Ra can
    // bring the divisor to zero, as in 4 * 0.5 - 2; the program then leaves this screen with its
    // division message, and the inputs stay in the shared quantities.
    I = n / (n * Ri + Ra) * E;

    writeShownResults(con, {{I, plain("#######.##### A"), 18, kRightAfterLabel, " Stromstärke                     :", 15, Order::LabelFirst},
                            {n, plain("###### Stk."), 10, 50, ""},
                            {E, plain("######.#   V"), 12, 50, ""},
                            {Ri, plain("######.#   Ω"), 14, 50, ""},
                            {Ra, plain("######.#   Ω"), 16, 50, ""}});
    if (!yesNoPrompt(con, {23, 34, "wiederholen (j/n)", NormalText})) returnToMainMenu();
  }
}

void SourceCircuits::parallelSourcesInfo() {
  screenHeader(con, 1, 20, "  Spannungsquellen in Parallelschaltung  ");
  writeRows(con, 5, 5,
            {"Bei der Parallelschaltung werden alle Pluspole und alle Minuspole der",
             "Elemente miteinander verbunden. Es dürfen nur Elemente gleicher EMK",
             "parallel geschaltet werden, da sonst das Element mit der kleineren EMK",
             "für das Element mit der größeren EMK eine Belastung darstellt.",
             "Die EMK der Batterie ist gleich der EMK E eines Elementes, der Gesamtstrom",
             "ist gleich der Summe der Zweigströme.",
             "m Elemente mit dem Innenwiderstand Ri haben zusammen den Innenwiderstand",
             "Ri / m. Wird an die Batterie ein Widerstand Ra angeschlossen, so fließt",
             "durch den Stromkreis",
             "ein Strom von der Größe I ="});
  writeRows(con, 16, 10,
            {"-  o───────o───────o────────┐",
             "   │       │       │       ┌┴┐",
             "  ─┴─E,Ri ─┴─      ─┴─     │ │",
             "   ─       ─       ─       │ │ Ra",
             "   │       │       │       └┬┘",
             "+  o───────o───────o────────┘"});
  // This formula has a second fraction, Ri / m, in its denominator and is set as five literal
  // rows, 17 to 21, to the right of the circuit.
  writeRows(con, 17, 50,
            {"          E",
             "I = ────────────",
             "          Ri",
             "     Ra + ──",
             "          m"});
  if (!yesNoPrompt(con, {23, 32, "berechnen j/n"})) returnToMainMenu();
  parallelSourcesScreen();
}

// Unlike in the series screen, 100 elements are accepted and Ra must be above 0, so an empty Ra is
// asked again. With Ri, m and Ra all positive, the divisor of the current stays above zero.
void SourceCircuits::parallelSourcesScreen() {
  const Fields<float> fields{{m, 10, 15, "Anzahl der Elemente           m :", 50, above(0).atMost(100)},
                             {E, 12, 15, "Spannung je Element           E :", 50, above(0).atMost(60)},
                             {Ri, 14, 15, "Innenwiderstand je Element   Ri :", 50, above(0).atMost(100)},
                             {Ra, 16, 15, "Außenwiderstand              Ra :", 50, above(0).atMost(pow10(9))}};
  for (;;) {
    screenHeader(con, 2, 23, "  Parallelschaltung von Elementen  ");
    writeLabels(fields);
    readFields(fields);

    // The m inner resistances act as one of Ri / m. Two cells of 6 V and 1 Ω on 2.5 Ω give 6 /
    // (0.5 + 2.5) = 2 A, the total current through Ra.
    I = E / (Ri / m + Ra);

    writeShownResults(con, {{I, plain("########.##### A"), 18, kRightAfterLabel, "Stromstärke                   I :", 15, Order::LabelFirst},
                            {m, plain("######    Stk"), 10, 50, ""},
                            {E, plain("######.## V"), 12, 50, ""},
                            {Ri, plain("######.#  Ω"), 14, 50, ""},
                            {Ra, plain("######.#  Ω"), 16, 50, ""}});
    if (!yesNoPrompt(con, {23, 30, "wiederholen (j/n)", NormalText})) returnToMainMenu();
  }
}

}  // namespace kapi8
