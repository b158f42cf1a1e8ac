/*
 * Shows the circuits and formulas of T and π attenuator pads and calculates their resistors from
 * input voltage, output voltage and matching resistance. The menu leads to an information page,
 * the page to its calculation screen, and from there the way goes round the same screen or back to
 * the main menu, never back up to the caller. Both screens fill the same members through shared
 * field descriptions, form the ratio d first and derive the resistors from it. The ladders above
 * them only choose unit and scaling for the display; the members stay in mV and Ω.
 */
#include "filters_lines/attenuator_pads.h"

namespace kapi7 {

using namespace frame;

namespace {

// Voltages in mV. The input voltage of the T pad tests its two outer bands the
// other way round; they do not overlap, so both orders pick the same band.
const Ladder& tPadInputVoltage() {
  // A value that no band takes falls back to the last format, unscaled in mV, so 0.0005 mV appears
  // as 0.00 mV. Each lower bound belongs to its band and each upper one doesn't: 999 stays in mV,
  // 1000 becomes 1.00 V.
  static const Ladder ladder{{{atLeast(1).below(1000), unscaled, "####.## mV"},
                              {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.## V"},
                              {atLeast(0.001f).below(1), times(1000), "####.## µV"},
                              {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## kV"}},
                             "####.## mV"};
  return ladder;
}

const Ladder& voltage() {
  // Serves the T pad's output voltage and both voltages of the π pad. 0.5 mV is multiplied by 1000
  // and shown as 500.00 µV, and 2000000 mV is divided by 10^6 and shown as 2.00 kV.
  static const Ladder ladder{{{atLeast(1).below(1000), unscaled, "####.## mV"},
                              {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.## V"},
                              {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## kV"},
                              {atLeast(0.001f).below(1), times(1000), "####.## µV"}},
                             "####.## mV"};
  return ladder;
}

// Resistances in Ω.
const Ladder& resistance() {
  // There is no band below 1 Ω, so 0.3 Ω reaches the fallback and is still written as 0.30 Ω. The
  // MΩ band is open upwards: 2.499 * 10^9 Ω appears as 2499.00 MΩ.
  static const Ladder ladder{{{atLeast(1).below(1000), unscaled, "####.## Ω"},
                              {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.## kΩ"},
                              {atLeast(pow10(6)), dividedBy(pow10(6)), "####.## MΩ"}},
                             "####.## Ω"};
  return ladder;
}

}  // namespace

// Both entries lead to pages that don't return, so nothing after a chosen entry is run here.
void AttenuatorPads::padMenu() {
  runSubMenu(con, {.title = [this] { titleBand(con, 2, 30, "  Dämpfungsglieder  "); },
                   .bars = menuTexts(12, 10, 15, 55,
                                     {{11, "   < 1 >   Symmetrisches - Unsymmetrisches T _ Glied"},
                                      {14, "   < 2 >   Symmetrisches - Unsymmetrisches π - Glied"}}),
                   .choice = Prompt{23, 32, " A U S W A H L ", ReverseText},
                   .entries = {{'1', [this] { tPadInfo(); }},
                               {'2',
                                [this] {
                                  // piPadInfo writes its circuit straight after clearing and sets
                                  // a colour itself only before the key prompt, so the text
                                  // colours have to be chosen before it starts.
                                  setColors(NormalText);
                                  piPadInfo();
                                }}}});
}

void AttenuatorPads::padHeader() { screenHeader(con, 1, 30, "  Dämpfungsglieder  "); }

void AttenuatorPads::piPadHeader() { screenHeader(con, 2, 18, "  Symmetrisches - Unsymmetrisches π - Glied  "); }

// Shows two circuits on one page. The unsymmetric pad is drawn in full, and after a key just the
// parts that differ are written over it, so the later positions depend on the exact columns of the
// first drawing.
void AttenuatorPads::tPadInfo() {
  con.clearScreen();
  padHeader();
  writeAt(5, 7, "                                     Ue");
  writeAt(6, 7, "Die Spannung wird im Verhältnis d = ──── herabgesetzt, ohne die Anpassung");
  writeAt(7, 7, "                                     Ua");
  writeAt(8, 7, "zu verändern: Eingangs- und Ausgangswiderstand bleiben gleich Z.");

  // The unsymmetric T pad between source and load.
  writeAt(11, 29, "┌──────┐        ┌──────┐");
  writeAt(12, 20, "┌────────┤  R1  ├───o────┤  R1  ├───────┐");
  writeAt(13, 20, "│        └──────┘   │    └──────┘       │");
  writeAt(14, 18, "┌─┴─┐               ┌─┴─┐               ┌─┴─┐");
  writeAt(15, 18, "│   │               │   │               │   │");
  writeAt(16, 15, "Ue │ Z │               │   │ R2            │ Z │ Ua");
  writeAt(17, 18, "│   │               │   │               │   │");
  writeAt(18, 18, "└─┬─┘               └─┬─┘               └─┬─┘");
  writeAt(19, 20, "│                   │                   │");
  writeAt(20, 20, "└───────────────────o───────────────────┘");
  writeAt(21, 25, "   Unsymmetrisches T - Glied");

  // With Ue = 1000 mV, Ua = 100 mV and Z = 50 Ω, d is 10, R1 = 50 * 9 / 11 = 40.91 Ω and R2 = 50 *
  // 20 / 99 = 10.10 Ω.
  writeAt(10, 4, "         d - 1");
  writeAt(11, 4, "R1 = Z · ─────");
  writeAt(12, 4, "         d + 1");
  writeAt(20, 4, "           2d");
  writeAt(21, 4, "R2 = Z · ──────");
  writeAt(22, 4, "         d² - 1");
  // The inverse of R1 = Z · (d - 1) / (d + 1).
  writeAt(20, 69, "    Z + R1");
  writeAt(21, 69, "d = ──────");
  writeAt(22, 69, "    Z - R1");
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken"});

  // The symmetric pad splits R1 over both lines.
  writeAt(19, 23, "      ┌──────┐   │    ┌──────┐     ");
  // These 35 characters fill columns 23 to 57 and leave the corners at columns 20 and 60 standing.
  // The row below covers the old caption in row 21, which is why the new one moves to row 22.
  writeAt(20, 23, "──────┤ R1/2 ├───o────┤ R1/2 ├─────");
  writeAt(21, 23, "      └──────┘        └──────┘     ");
  writeAt(12, 31, "R1/2");
  writeAt(12, 47, "R1/2");
  writeAt(22, 23, "       Symmetrisches T - Glied");
  // The blanks around the question make it wide enough to cover the key prompt at the same place.
  if (!yesNoPrompt(con, {23, 28, "     Berechnung (j/n)      "})) returnToMainMenu();
  tPadScreen();
}

// Works like the T page in the opposite order: the symmetric circuit comes first, and the lower
// resistor is then replaced by a plain line.
void AttenuatorPads::piPadInfo() {
  con.clearScreen();
  // The symmetric π pad between source and load.
  writeAt(6, 36, "┌───────┐");
  writeAt(7, 20, "┌───────o───────┤  R3/2 ├───────o───────┐");
  writeAt(8, 20, "│       │       └───────┘       │       │");
  writeAt(9, 18, "┌─┴─┐   ┌─┴─┐                   ┌─┴─┐   ┌─┴─┐");
  writeAt(10, 18, "│   │   │   │                   │   │   │   │");
  writeAt(11, 15, "Ue │ Z │   │   │ R4             R4 │   │   │ Z │ Ua");
  writeAt(12, 18, "│   │   │   │                   │   │   │   │");
  writeAt(13, 18, "└─┬─┘   └─┬─┘                   └─┬─┘   └─┬─┘");
  writeAt(14, 20, "│       │       ┌───────┐       │       │");
  writeAt(15, 20, "└───────o───────┤  R3/2 ├───────o───────┘");
  writeAt(16, 36, "└───────┘");

  writeAt(18, 10, "         d² - 1");
  writeAt(19, 10, "R3 = Z · ──────");
  writeAt(20, 10, "           2d");
  writeAt(18, 33, "         d + 1");
  writeAt(19, 33, "R4 = Z · ─────");
  writeAt(20, 33, "         d - 1");
  writeAt(18, 60, "    R4 + Z");
  writeAt(19, 60, "d = ──────");
  writeAt(20, 60, "    R4 - Z");
  setColors(BrightText);
  writeAt(23, 28, "irgendeine Taste drücken");
  titleBand(con, 2, 27, "   Symmetrisches π - Glied   ");
  con.waitKey();

  // The unsymmetric pad carries the whole series resistor in the upper line.
  writeAt(14, 30, "                 ");
  // The blanks in rows 14 and 16 and this line together remove the box in columns 36 to 44. The
  // title written below has the same width as the first, so nothing of that one remains.
  writeAt(15, 30, "────────────────");
  writeAt(16, 30, "                 ");
  writeAt(7, 37, "   R3  ");
  titleBand(con, 2, 27, "  Unsymmetrisches π - Glied  ");
  if (!yesNoPrompt(con, {23, 28, "    Berechnung (j/n)      "})) returnToMainMenu();
  piPadScreen();
}

// Both pads read the same three fields, at their own column and up to their own bound.
Fields<double> AttenuatorPads::padFields(int col, int powerOfTen) {
  // A negative output voltage would only give negative resistors; 0 is left to
  // the division below, which reports it.
  return {{Ue, 8, 22, "Eingangsspannung    Ue mV:", col, above(0).atMost(pow10(powerOfTen))},
          {Ua, 10, 22, "Ausgangsspannung    Ua mV:", col, atLeast(0), Entry::AtInput,
           [this](Real v) { return v >= Ue; }},
          {Z, 12, 22, "Anpassungswiderstand    Ω:", col, above(0).atMost(pow10(powerOfTen))}};
}

void AttenuatorPads::tPadScreen() {
  // The descriptions are built once and serve each round. Ue must be read before Ua, because the
  // check on Ua compares with the Ue just entered; refusing Ua >= Ue keeps d above 1 and the
  // resistors positive.
  const Fields<double> fields = padFields(52, 9);
  for (;;) {
    screenHeader(con, 2, 18, "  Symmetrisches - Unsymmetrisches T - Glied  ");
    writeLabels(fields);
    readFields(fields);

    // The one division that an accepted entry can turn into a division by zero, with Ua = 0. It
    // stands before the output, so a reported fault leaves the result rows empty.
    d = Ue / Ua;
    R1 = (d - 1) / (d + 1) * Z;
    R1half = R1 / 2;
    R2 = Z / (power(d, 2) - 1) * d * 2;

    // The labels are written again because those of the fields name mV, while the unit now depends
    // on the band.
    writeResults<double>({{Ue, tPadInputVoltage(), 8, 50, "Eingangsspannung      Ue :", 22},
                          {Ua, voltage(), 10, 50, "Ausgangsspannung      Ua :", 22},
                          {Z, resistance(), 12, 50, "Anpassungswiderstand   Z :", 22},
                          {d, plain("####.## "), 14, 50, "Dämpfung                 :", 22, Order::LabelFirst},
                          {R1, resistance(), 16, 50, "Widerstand            R1 :", 22},
                          {R1half, resistance(), 18, 50, "Widerstand          R1/2 :", 22},
                          {R2, resistance(), 20, 50, "Widerstand            R2 :", 22}});
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void AttenuatorPads::piPadScreen() {
  // The π pad accepts Ue and Z up to 10^8, a tenth of the T pad's bound, and has its entries at
  // column 49.
  const Fields<double> fields = padFields(49, 8);
  for (;;) {
    piPadHeader();
    writeLabels(fields);
    readFields(fields);

    d = Ue / Ua;
    // For d = 10 and Z = 50 Ω, R3 = 99 / 20 * 50 = 247.50 Ω and R4 = 11 / 9 * 50 = 61.11 Ω. R3
    // grows with d, while R4 falls towards Z.
    R3 = (power(d, 2) - 1) / (d * 2) * Z;
    R3half = R3 / 2;
    R4 = (d + 1) / (d - 1) * Z;

    writeResults<double>({{Ue, voltage(), 8, 49, "Eingangsspannung      Ue :", 22},
                          {Ua, voltage(), 10, 49, "Ausgangsspannung      Ua :", 22},
                          {Z, resistance(), 12, 49, "Anpassungswiderstand   Z :", 22},
                          {d, plain("####.## "), 14, 49, "Dämpfung                 :", 22, Order::LabelFirst},
                          {R3, resistance(), 16, 49, "Widerstand            R3 :", 22},
                          {R3half, resistance(), 18, 49, "Widerstand          R3/2 :", 22},
                          {R4, resistance(), 20, 49, "Widerstand            R4 :", 22}});
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

}  // namespace kapi7
