/*
 * Offers three calculations of wave impedance, each reached through a menu entry and a page with
 * its formulas. Control passes forward from menu to page to screen and leaves for the main menu
 * when a question is answered no. The line screen takes two of three values and works out the
 * missing one, so it has a count check that can send the user back to the inputs. The two cable
 * screens need all their inputs and compute Z alone. All three write their results over the typed
 * values and then ask whether to go on.
 */
#include "filters_lines/wave_impedance.h"

#include "frame/input_count_check.h"

namespace kapi7 {

using namespace frame;

namespace {

// The question under all three formula pages, kept in one place so that it looks the same on each.
const Prompt kCalculate{23, 32, "Berechnung (j/n)"};

}  // namespace

void WaveImpedance::waveImpedanceMenu() {
  // Each entry opens a formula page; the calculation screen comes after a yes there.
  runSubMenu(con, {.title = [this] { titleBand(con, 2, 22, "  W E L L E N W I D E R S T A N D  "); },
                   .bars = menuTexts(15, 8, 18, 50,
                                     {{10, "  < 1 >  Wellenwiderstand von Leitungen"},
                                      {13, "  < 2 >  Wellenwiderstand von Koaxialkabeln"},
                                      {16, "  < 3 >  Wellenwiderstand von Flachkabeln"}}),
                   .choice = Prompt{23, 30, " Auswahl: ", ReverseText},
                   .entries = {{'1', [this] { lineImpedanceInfo(); }},
                               {'2', [this] { coaxImpedanceInfo(); }},
                               {'3', [this] { flatCableImpedanceInfo(); }}}});
}

void WaveImpedance::lineImpedanceInfo() {
  con.clearScreen();
  writeHighlighted(con, 3, 27, "Wellenwiderstand von Leitungen");
  writeAt(5, 6, "Der Wellenwiderstand z in Ω ist ein Kennwert der Leitung, der von ihrer");
  writeAt(6, 6, "Kapazität und Induktivität je Längeneinheit abhängt.");
  writeHighlighted(con, 8, 27, "Wellenwiderstand von Leitungen");
  // The factor 1000 on the right comes from the units: µH over pF is 10^-6 / 10^-12 = 10^6, and
  // its root is 1000.
  writeRows(con, 10, 6,
            {"      L'                                   L'",
             "Z = √────   in Ω,H,F            Z = 1000 √────   in Ω,µH,pF",
             "      C'                                   C'"});
  // These are the same equation solved for L' and C'; 10^6 is the square of the 1000 above.
  writeRows(con, 14, 6,
            {"      Z² · C'                        10^6 · L'",
             "L' = ────────                   C' = ───────────",
             "       10^6                              Z²"});
  writeAt(18, 6, "    Z = Wellenwiderstand in Ω   L'= Leitungsinduktivität (m) in µH");
  writeAt(20, 6, "    c'= Leitungskapazität je m Länge in pF");
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  lineImpedanceScreen();
}

void WaveImpedance::coaxImpedanceInfo() {
  con.clearScreen();
  writeHighlighted(con, 3, 28, "Wellenwiderstand von Koaxialkabeln");
  writeRows(con, 9, 10,
            {"     138       D",
             "Z = ──── · lg ───",
             "     √ε        d"});
  writeAt(8, 30, "d = Durchmesser des Innenleiters in mm");
  writeAt(10, 30, "D = Durchmesser des Aussenleiters in mm");
  writeAt(12, 30, "ε = Dielektrizitätskonstante (Luft = 1)");
  writeAt(14, 30, "µr= 1 (kein magn. Material Verwendet");
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  coaxImpedanceScreen();
}

void WaveImpedance::flatCableImpedanceInfo() {
  con.clearScreen();
  writeHighlighted(con, 3, 25, "Wellenwiderstand von Flachkabeln");
  writeRows(con, 9, 20,
            {"     276      2 · a",
             "Z = ───── · lg ─────",
             "     √ε         d"});
  writeAt(10, 45, "d = Leiterdurchmesser in mm");
  writeAt(12, 45, "a = Leuterabstand in mm");
  writeAt(15, 18, "µr = 1 (kein magnetisches Material verwendet.");
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  flatCableImpedanceScreen();
}

void WaveImpedance::lineImpedanceScreen() {
  // There is no lower bound, unlike on the other screens: an empty or negative entry must pass,
  // because it marks the value to be computed.
  const Fields<double> fields{{Lm, 10, 18, "Induktivität pro m µH:", 42, atMost(pow10(8))},
                              {Cm, 13, 18, "Kapazität pro m    pF:", 42, atMost(pow10(9))},
                              {Z, 16, 18, "Wellenwiderstand    Ω:", 42, atMost(pow10(10))}};
  for (;;) {
    screenHeader(con, 2, 20, "  Wellenwiderstand von Leitungen  ");
    writeHighlighted(con, 6, 28, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);

    // Past this check exactly two of the values are above 0, which the three steps below rely on.
    // On an error the message is shown and all three fields are asked again.
    if (auto failed = inputCountCheck({{Lm}, {Cm}, {Z}}, twoOfThree())) {
      inputError(*failed);
      continue;
    }

    // Each step runs on what the ones before it stored.
    if (Lm > 0 && Cm > 0) Z = squareRoot(Lm / Cm) * 1000;
    // With Lm = 0.25 and Cm = 100 the step above gives Z = √0.0025 · 1000 = 50. This step then
    // works Lm out again as 2500 / 10^6 · 100 = 0.25, so the given value comes back unchanged. If
    // Lm is the missing one, the step above is skipped and this one fills it in.
    if (Cm > 0 && Z > 0) Lm = power(Z, 2) / pow10(6) * Cm;
    // For a missing Cm both steps above are skipped and this one does the work: 10^6 / 2500 · 0.25
    // = 100.
    if (Z > 0 && Lm > 0) Cm = pow10(6) / power(Z, 2) * Lm;

    // The pattern has eight places before the point. The limits allow more, and a wider number is
    // then printed whole with a % in front.
    writeResults<double>({{Lm, plain("########.## µH"), 10, 42, {}},
                          {Cm, plain("########.## pF"), 13, 42, {}},
                          {Z, plain("########.## Ω"), 16, 42, {}}});
    if (!yesNoPrompt(con, {23, 33, " weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void WaveImpedance::coaxImpedanceScreen() {
  // d has two limits, 20 and the D read before it, so D must stay first in the table.
  const Fields<double> fields{
      {D, 9, 12, "Innendurchmesser Aussenleiter mm:", 47, above(0).atMost(100)},
      {d, 11, 12, "Durchmesser Innenleiter       mm:", 47, above(0).atMost(20), Entry::AtInput,
       [this](Real v) { return v > D; }},
      {eps, 13, 12, "Dielektrizitätskonstante       ε:", 47, above(0).atMost(20)}};
  for (;;) {
    screenHeader(con, 2, 19, "  Wellenwiderstand von Koaxialkabeln  ");
    writeLabels(fields);
    readFields(fields);

    // Dividing by ln 10 turns the natural logarithm into the lg of the formula page. D = 7.25, d =
    // 2, ε = 2.3 give lg 3.625 = 0.5593 and Z = 138 · 0.5593 / 1.5166 = 50.89. The logarithm is
    // not a divisor here, so equal diameters simply give 0; ε above 0 keeps the root from being 0.
    Z = naturalLog(D / d) / (squareRoot(eps) * naturalLog(10)) * 138;

    writeResults<double>({{D, plain("########.## mm"), 9, 47, {}},
                          {d, plain("########.## mm"), 11, 47, {}},
                          {eps, plain("########.## ε"), 13, 47, {}},
                          {Z, plain("########.## Ω"), 15, 47, "Wellenwiderstand               Ω:", 12,
                           Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  }
}

// As on the coaxial screen, the first diameter is needed for the check on the next field: d = 4
// refuses a = 1.99 and takes a = 2.
void WaveImpedance::flatCableImpedanceScreen() {
  // Wires that would overlap are not a cable: the spacing is asked again.
  const Fields<double> fields{{d, 9, 15, "Leiterdurchmesser    in mm:", 44, above(0).atMost(50)},
                              {a, 11, 15, "Leiterabstand        in mm:", 44, above(0).atMost(300), Entry::AtInput,
                               [this](Real v) { return 2 * v < d; }},
                              {eps, 13, 15, "Dielektrizitätskonstante ε:", 44, above(0).atMost(20)}};
  for (;;) {
    screenHeader(con, 2, 20, "  Wellenwiderstand von Flachkabeln  ");
    writeLabels(fields);
    readFields(fields);

    // d = 1, a = 5 and ε = 1 make lg 10 = 1, so Z is the bare factor 276. Touching wires give lg 1
    // = 0 and thus Z = 0.
    Z = naturalLog(2 * a / d) / (squareRoot(eps) * naturalLog(10)) * 276;

    writeResults<double>({{d, plain("########.## mm"), 9, 44, {}},
                          {a, plain("########.## mm"), 11, 44, {}},
                          {eps, plain("########.## ε"), 13, 44, {}},
                          {Z, plain("########.## Ω"), 15, 44, "Wellenwiderstand         Ω:", 15, Order::LabelFirst}});
    // No colour is named for this question; the screen test still finds it bright, as on the other
    // two screens.
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)"})) returnToMainMenu();
  }
}

}  // namespace kapi7
