/*
 * Shows two formula pages on connecting n consumers to an antenna line, then a menu with one
 * calculation for symmetric and one for unsymmetric π sections. Each calculation screen loops over
 * reading, computing and writing until the answer "n" leads to the main menu. Both share
 * readInputs() and writeInputsAndResults(), which pass everything through the members, so d, Ua,
 * R1 and R2 must be set before the results are written. A division by zero leaves the loop before
 * that, and the EMF result screen follows instead.
 */
#include "sources_heating/antenna_distribution.h"

#include "sources_heating/shown_results.h"

namespace kapi8 {

using namespace frame;

void AntennaDistribution::antennaHeader() {
  screenHeader(con, 2, 13, "  Antennenverteiler  (unsymmetrisch und symmetrisch)  ");
}

void AntennaDistribution::antennaInfo() {
  antennaHeader();
  writeHighlighted(con, 6, 14, " Symmetrische π-Glieder");
  writeRows(con, 7, 7,
            {"│  │     ┌─────┐",
             "│  o─────┤ R 1 ├─────o────────┐",
             "│  │     └─────┘     │        │",
             "│  │                ┌┴┐      ┌┴┐",
             "│  │                │ │      │ │",
             "│Ue│            R 2 │ │  Ua  │ │ Z",
             "│  │                └┬┘      └┬┘",
             "│  │     ┌─────┐     │        │",
             "│  o─────┤ R 1 ├─────o────────┘",
             "│  │     └─────┘",
             "  Z          usw n-mal"});
  writeRows(con, 19, 6,
            {"Anschluß von n Verbrauchern mit dem", "Widerstand Z an eine Verteilerleitung",
             "mit dem gleichen Widerstand Z ohne", "Veränderung der Anpassung."});
  writeHighlighted(con, 6, 50, "     Dämpfung:");
  // With n = 4 the attenuation d is 7, and (7 + 1) / 2 gives the 4 back; 1000 mV at the input
  // leave 142.86 mV.
  FormulaRow().text("d = ").fraction("Ue", "Ua").text(" = 2 n - 1;   n = ").fraction("d + 1", "2").draw(con, 9, 47);
  writeHighlighted(con, 12, 50, "  Längswiderstandwert R1:");
  // The three forms of R1 are equal: for n = 4 and d = 7 they give 12 / 7, 12 / 7 and 48 / 28 of
  // Z.
  FormulaRow().text("R1 = Z * ").fraction("n (n - 1)", "2 n - 1").text(" = Z * ").fraction("n² - n", "d").draw(con, 15, 47);
  FormulaRow().text("   = Z * ").fraction("d² - 1", "4 d").draw(con, 19, 47);
  anyKeyWait(con, {24, 28, "irgendeine Taste drücken ..."});

  antennaHeader();
  writeHighlighted(con, 6, 14, "  Unsymmetrische π-Glieder");
  writeRows(con, 8, 7,
            {"│  │     ┌────────┐",
             "│  o─────┤ 2 * R1 ├────o────────┐",
             "│  │     └────────┘    │        │",
             "│  │                  ┌┴┐      ┌┴┐",
             "│Ue│              R 2 │ │  Ua  │ │ Z",
             "│  │                  └┬┘      └┬┘",
             "│  │                   │        │",
             "│  o───────────────────o────────┘",
             "  Z"});
  writeHighlighted(con, 6, 47, "     Querwiderstand R2:");
  FormulaRow().text("R2 = Z * ").fraction("n", "n - 1").text(" = Z * ").fraction("2n", "d - 1").draw(con, 9, 47);
  FormulaRow().text("   = Z * ").fraction("d + 1", "d - 1").text(";  d = ").fraction("R2 + Z", "R2 - Z").draw(con, 13, 47);
  writeHighlighted(con, 18, 17, "Längswiderstand bei unsymmetrischen π-Gliedern");
  FormulaRow()
      .text("2 * R1 = 2 Z * ")
      .fraction("n(n -1)", "2n - 1")
      .text(" = 2 Z * ")
      .fraction("n² - n", "d")
      .text(" = Z * ")
      .fraction("d² - 1", "2d")
      .draw(con, 21, 14);
  // The menu is meant for "j" alone, so this relies on returnToMainMenu() not coming back.
  if (!yesNoPrompt(con, {24, 32, "berechnen (j/n)"})) returnToMainMenu();
  antennaMenu();
}

void AntennaDistribution::antennaMenu() {
  runSubMenu(con, {.title = [this] { antennaHeader(); },
                   .bars = menuTexts(22, 9, 13, 35,
                                     {{10, "  < 1 >  Symmestrische π-GLieder   "}, {12, "  < 2 >  Unsymmetrische π-GLieder  "}}),
                   .choice = Prompt{17, 32, "Ihre Wahl ..."},
                   .entries = {{'1', [this] { symmetricPiScreen(); }}, {'2', [this] { unsymmetricPiScreen(); }}}});
}

// Reads Z, n and Ue for both calculations; the caller chooses the band, the label of Z and the
// range of Ue. The range of n lets 0.5 and 1 through, which make d = 0 and d - 1 = 0, so the
// callers have to reckon with both divisors.
void AntennaDistribution::readInputs(std::string_view band, int bandCol, std::string_view impedanceLabel,
                                     Range ueKeeps) {
  const Fields<float> fields{{Z, 8, 20, impedanceLabel, 46, above(0).atMost(pow10(4))},
                             {n, 10, 20, "Verbraucher           n :", 46, above(0).atMost(30)},
                             {Ue, 12, 20, "Eingangsspannung     mV :", 46, ueKeeps}};
  screenHeader(con, 2, bandCol, band);
  writeLabels(fields);
  readFields(fields);
}

void AntennaDistribution::writeInputsAndResults() {
  // The inputs are written again at column 46, where they were typed. The results follow their
  // 25-character labels from column 45 with one more digit place, which puts the decimal points of
  // both groups in column 53.
  writeShownResults(con, {{Z, plain("#######.#  Ω"), 8, 46, ""},
                          {n, plain("#######    Stk."), 10, 46, ""},
                          {Ue, plain("#######.## mV"), 12, 46, ""},
                          {d, plain("########.# "), 14, kRightAfterLabel, "Dämpfung                :", 20, Order::LabelFirst},
                          {Ua, plain("########.## mV"), 16, kRightAfterLabel, "Ausgangsspannung        :", 20, Order::LabelFirst},
                          {R1, plain("########.#  Ω"), 18, kRightAfterLabel, "Widerstand R1           :", 20, Order::LabelFirst},
                          {R2, plain("########.#  Ω"), 20, kRightAfterLabel, "Widerstand R2           :", 20, Order::LabelFirst}});
}

void AntennaDistribution::symmetricPiScreen() {
  for (;;) {
    readInputs("  symmestrische π-Glieder  ", 27, "Widerstand  Z         Ω :", above(0).atMost(pow10(6)));

    d = 2 * n - 1;
    Ua = Ue / d;
    // For Z = 75 and n = 4, d is 7 and R1 is 48 / 28 * 75 = 128.6 Ω.
    R1 = (power(d, 2) - 1) / (d * 4) * Z;
    // n = 1 gives d = 1, and the division by zero happens here, after Ua and R1 have been set.
    R2 = (d + 1) / (d - 1) * Z;

    writeInputsAndResults();
    if (!yesNoPrompt(con, {24, 32, "wiederholen (j/n)"})) returnToMainMenu();
  }
}

void AntennaDistribution::unsymmetricPiScreen() {
  for (;;) {
    // An empty Ue is taken: the output voltage is then 0 or below.
    readInputs("  Unsymmetrische π-Glieder  ", 26, "Widerstand   Z        Ω :", atMost(pow10(6)));

    d = 2 * n - 1;
    // A divisor of 0 is a division by zero whatever Ue is, also an empty one.
    if (d == 0) raise(ErrorCode::DivisionByZero);
    Ua = Ue / d;
    // R1 stands for the element 2 · R1 here.
    R1 = (power(d, 2) - 1) / (d * 2) * Z;
    // The check of d above does not cover n = 1: there d is 1 and this divisor is 0.
    R2 = (d + 1) / (d - 1) * Z;

    writeInputsAndResults();
    if (!yesNoPrompt(con, {24, 32, "wiederholen (j/n)"})) returnToMainMenu();
  }
}

}  // namespace kapi8
