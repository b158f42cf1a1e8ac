/*
 * Designs mains transformers with one primary winding, with two, or with two on each side. The
 * legend page leads to the formula page and on to the method menu, which opens one of three input
 * screens. Each input screen reads its fields into member variables, computes the rest and calls
 * its own result screen, which only displays those members. All three results end in goOn(), back
 * to the method menu or to the main menu. The order of the computing steps matters: the power
 * comes first, then the core cross-section and the currents, then turns and wire diameters.
 */
#include "transformers/mains_transformer.h"

#include <vector>

#include "transformers/mains_transformer_sketch.h"
#include "transformers/transformer_headers.h"
#include "transformers/transformer_ladders.h"
#include "transformers/whole_turns.h"

namespace kapi6 {

using namespace frame;

void MainsTransformer::mainsLegendPage() {
  mainsTransformerHeader(con);
  mainsTransformerSketch(con);
  writeRows(con, 9, 45,
            {"P  = Leistung", "Ps = sek. Leistung", "Np = prim. Windungen", "Ns = sek.  Windungen",
             "Ae = Eisenquerschnitt", "Up = prim. Spannung", "Us = sek.  Spannung", "Ip = prim. Strom",
             "Is = sek.  Strom", "B  = magn. Flussdichte in", "     Wb/cm² = 10000 Gauß"});
  // The key only ends the wait; there is no way back to the main menu from this page, only from
  // the question on the next one.
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken", NormalText});
  mainsFormulaPage();
}

void MainsTransformer::mainsFormulaPage() {
  mainsTransformerHeader(con);
  writeAt(6, 6, "     Nennleistung");
  writeAt(8, 6, "P = Ps1 + Ps2 + Ps3 + ...");
  writeAt(10, 6, "  = Summe aller Leistungen");
  writeAt(12, 6, "   Eisenquerschnitt");
  writeAt(14, 6, "Ae = ≈ 1.2 √P cm², W");
  writeAt(16, 6, "  Sekundärwindungszahl");
  writeRows(con, 18, 6,
            {"            Us                   P",
             "Ns = 40 * ─────  V, cm²   Ip = ────",
             "            Ae                  Up"});
  writeAt(6, 50, "    Windungszahl");
  writeRows(con, 8, 50,
            {"             U",
             "N  = ─────────────────",
             "     4.44 * B * f * Ae"});
  writeAt(12, 50, "bei 50 Hz und 1.2 Tesla;");
  writeAt(14, 50, "  Prim. Windungszahl");
  // 37.5 follows from the general formula above it with 50 Hz and 1.2 Tesla, which is 0.00012
  // Wb/cm²: 1 / (4.44 · 0.00012 · 50) = 37.54. The factor 40 for Ns gives the secondary about 6.7
  // % more turns per volt. The computing methods below use the same two factors, so page and code
  // must change together.
  writeRows(con, 16, 50,
            {"            Up",
             "Np = 37.5 * ──   V, cm²",
             "            Ae"});
  if (!yesNoPrompt(con, {23, 30, "BERECHNUNG (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  mainsMethodMenu();
}

void MainsTransformer::mainsMethodMenu() {
  // The heading is the first element, and addMenuTexts() gets the same vector to add the entries
  // to it. Rows 13 and 18 have no text and separate the three methods.
  std::vector<MenuText> bars{{6, 32, " BERECHNEN MIT... "}};
  addMenuTexts(bars, 25, 9, 23, 33,
                     {{10, "  < 1 >  SPANNUNG PRIMÄR         "},
                      {11, "         SPANNUNG SEKUNDÄR       "},
                      {12, "         STROM SEKUNDÄR          "},
                      {14, "  < 2 >  2* SPANNUNG PRIMÄR      "},
                      {15, "         SPANNUNG SEKUNDÄR       "},
                      {16, "         STROM SEKUNDÄR          "},
                      {17, "         EISENQUERSCHNITT        "},
                      {19, "  < 3 >  2* SPANNUNG PRIMÄR      "},
                      {20, "         2* SPANNUNG SEKUNDÄR    "},
                      {21, "         2* STROM SEKUNDÄR       "},
                      {22, "         EISENQUERSCHNITT        "}});
  // bars is moved into the menu and must not be used after this call.
  runSubMenu(con, {.title = [this] { mainsTransformerHeader(con); },
                   .bars = std::move(bars),
                   .choice = std::nullopt,
                   .hideCursor = true,
                   .entries = {{'1', [this] { onePrimaryMainsScreen(); }},
                               {'2', [this] { twoPrimaryMainsScreen(); }},
                               {'3', [this] { fourWindingMainsScreen(); }}}});
}

void MainsTransformer::onePrimaryMainsScreen() {
  // Voltages and the current must be above 0, so P / Up cannot divide by zero. Ae alone may be 0
  // or negative, as the sign that it is to be worked out.
  const Fields<float> fields{{Up, 10, 25, "Spannung primär   Up V:", 50, above(0).atMost(pow10(4))},
                             {Us, 13, 25, "Spannung sekundär Us V:", 50, above(0).atMost(pow10(6))},
                             {Is, 16, 25, "Strom sekundär    Is A:", 50, above(0).atMost(pow10(6))},
                             // 0 or below: the cross-section is computed.
                             {Ae, 19, 25, "Eisenquerschnitt   cm²:", 50, atMost(100)}};
  mainsTransformerHeader(con);
  writeLabels(fields);
  readFields(fields);

  // Example with Up = 200 V, Us = 10 V, Is = 10 A and Ae = 0: P = 100 W, Ae = 1.2 · √100 = 12 cm²,
  // Ip = 0.5 A. Np comes from 37.5 · 200 / 12 = 625 and Ns from 40 · 10 / 12 = 33.3, each passed
  // through wholeTurns().
  P = Us * Is;
  if (Ae <= 0) Ae = squareRoot(P) * 1.2f;
  Ip = P / Up;
  // Wire diameter in mm from the current in A: 2 A give √1 = 1 mm, 0.5 A give 0.5 mm. That amounts
  // to about 2.55 A per mm² of wire at every current. Ip must already be set.
  dp = squareRoot(0.5f * Ip);
  ds = squareRoot(0.5f * Is);
  Np = wholeTurns(37.5f * Up / Ae);
  Ns = wholeTurns(40 * Us / Ae);

  onePrimaryMainsResultScreen();
}

// Also the screen where Kapi6 resumes after a division by zero, from whatever topic. It therefore
// relies on nothing computed earlier: it draws the whole screen and reads all its inputs anew.
void MainsTransformer::twoPrimaryMainsScreen() {
  const Fields<float> fields{{Up1, 10, 25, "Spannung 1 prim.  Up1 V:", 50, above(0).atMost(pow10(6))},
                             {Up2, 12, 25, "Spannung 2 prim.  Up2 V:", 50, above(0).atMost(pow10(6))},
                             {Us, 14, 25, "Spannung sek.     Us  V:", 50, above(0).atMost(pow10(6))},
                             {Is, 16, 25, "Strom sekundär    IS  A:", 50, above(0).atMost(pow10(3))},
                             {Ae, 18, 25, "Eisenquerschnitt    cm²:", 50, below(100)}};
  mainsTransformerHeader(con);
  writeLabels(fields);
  readFields(fields);

  P = Us * Is;
  if (Ae <= 0) Ae = squareRoot(P) * 1.2f;
  // Each primary is sized for the whole power, not for a share of it: 230 W need 2 A at 115 V and
  // 1 A at 230 V.
  Ip1 = P / Up1;
  Ip2 = P / Up2;
  // All windings share one Ae, so before wholeTurns() the turns of the two primaries stand in the
  // ratio of their voltages. Ae must have its final value by now, as a 0 from the input would be a
  // divisor here.
  Np1 = wholeTurns(37.5f * Up1 / Ae);
  Np2 = wholeTurns(37.5f * Up2 / Ae);
  Ns = wholeTurns(40 * Us / Ae);
  dp1 = squareRoot(0.5f * Ip1);
  dp2 = squareRoot(0.5f * Ip2);
  ds = squareRoot(0.5f * Is);

  twoPrimaryMainsResultScreen();
}

void MainsTransformer::fourWindingMainsScreen() {
  const Fields<float> fields{{Up1, 8, 25, "Spannung 1 prim.  Up1 V:", 50, above(0).atMost(pow10(6))},
                             {Up2, 10, 25, "Spannung 2 prim.  Up2 V:", 50, above(0).atMost(pow10(6))},
                             {Us1, 12, 25, "Spannung 1 sek.   Us1 V:", 50, above(0).atMost(pow10(6))},
                             {Is1, 14, 25, "Strom 1 sek.      Is1 A:", 50, above(0).atMost(pow10(3))},
                             {Us2, 16, 25, "Spannung 2 sek.   Us2 V:", 50, above(0).atMost(pow10(6))},
                             {Is2, 18, 25, "Strom 2 sek.      IS2 A:", 50, above(0).atMost(pow10(3))},
                             {Ae, 20, 25, "Eisenquerschnitt    cm²:", 50, atMost(100)}};
  mainsTransformerHeader(con);
  writeLabels(fields);
  readFields(fields);

  // The core has to carry both secondaries together, so their powers are added before anything
  // else is derived. Example: 12 V · 2 A + 20 V · 2 A = 64 W, and with Ae left at 0 the
  // cross-section becomes √64 = 8 cm².
  Ps1 = Us1 * Is1;
  Ps2 = Us2 * Is2;
  P = Ps1 + Ps2;
  // Without the factor 1.2 of the other two variants.
  if (Ae <= 0) Ae = squareRoot(P);
  // As with the two-primary variant, each primary current is based on the full sum P.
  Ip1 = P / Up1;
  Ip2 = P / Up2;
  Np1 = wholeTurns(37.5f * Up1 / Ae);
  Np2 = wholeTurns(37.5f * Up2 / Ae);
  // With the 8 cm² of the example, 12 V lead to 40 · 12 / 8 = 60 turns and 20 V to 100.
  Ns1 = wholeTurns(40 * Us1 / Ae);
  Ns2 = wholeTurns(40 * Us2 / Ae);
  dp1 = squareRoot(0.5f * Ip1);
  dp2 = squareRoot(0.5f * Ip2);
  ds1 = squareRoot(0.5f * Is1);
  ds2 = squareRoot(0.5f * Is2);

  fourWindingMainsResultScreen();
}

void MainsTransformer::onePrimaryMainsResultScreen() {
  mainsTransformerHeader(con);
  // Each entry names the value, its format, the row and column of the number, then the label and
  // its column. Primary values stand on the left from column 5, secondary ones on the right from
  // column 46; a ladder picks the unit by size, while plain() keeps one fixed format.
  writeResults<float>({{Up, voltageLadder(), 10, 26, "Spannung     prim. :", 5},
                       {Ip, currentDownToMicroLadder(), 12, 26, "Strom        prim. :", 5},
                       {Np, plain("#####.#  Wdg"), 14, 25, "Windungen    prim. :", 5},
                       {dp, plain("###.## mm"), 16, 27, "Drahtstärke  prim. :", 5},
                       {P, plain("####.## W"), 18, 26, "Nennleistung       :", 5},
                       {Us, voltageLadder(), 10, 66, "Spannung     sek. :", 46},
                       {Is, currentDownToMicroLadder(), 12, 66, "Strom        sek. :", 46},
                       {Ns, plain("#####.#  Wdg"), 14, 65, "Windungszahl sek. :", 46},
                       {ds, plain("###.## mm"), 16, 67, "Drahtstärke  sek. :", 46},
                       {Ae, plain("###.#  cm²"), 18, 67, "Eisenquerschnitt  :", 46}});
  goOn("WEITER J/N)");
}

void MainsTransformer::twoPrimaryMainsResultScreen() {
  mainsTransformerHeader(con);
  // Up1 and Up2 go through different ladders here, so equal voltages need not look alike on the
  // two lines.
  writeResults<float>({{Up1, voltageLadder(), 10, 28, "Spannung    prim. 1 :", 5},
                       {Ip1, currentDownToMicroLadder(), 11, 28, "Strom       prim. 1 :", 5},
                       {Np1, plain("#####.## Wdg "), 12, 27, "Windungen   prim. 1 :", 5},
                       {dp1, plain("####.## mm"), 13, 28, "Drahtstärke prim. 1 :", 5},
                       {Up2, voltageWithoutKiloLadder(), 15, 28, "Spannung    prim. 2 :", 5},
                       {Ip2, currentDownToMicroLadder(), 16, 28, "Strom       prim. 2 :", 5},
                       {Np2, plain("#####.## Wdg"), 17, 27, "Windungen   prim. 2 :", 5},
                       {dp2, plain("###.## mm"), 18, 29, "Drahtstärke prim. 2 :", 5},
                       {Us, voltageLadder(), 10, 66, "Spannung      sek. :", 44},
                       {Is, currentDownToMicroLadder(), 11, 66, "Strom         sek. :", 44},
                       {Ns, plain("#####.## Wdg"), 12, 65, "Windungszahl  sek. :", 44},
                       {ds, plain("#####.## mm"), 13, 65, "Drahtstärke   sek. :", 44},
                       {P, powerLadder(), 16, 66, "Nennleistung       :", 44},
                       {Ae, plain("#####.## cm²"), 18, 65, "Eisenquerschnitt   :", 44}});
  goOn("WEITER (J/N)");
}

void MainsTransformer::fourWindingMainsResultScreen() {
  mainsTransformerHeader(con);
  // The four currents use currentDownToMilliLadder(), not the micro ladder of the other two result
  // screens. A change to one ladder therefore does not reach all three screens.
  writeResults<float>({{Up1, voltageLadder(), 9, 28, "Spannung     prim. 1 :", 5},
                       {Ip1, currentDownToMilliLadder(), 10, 28, "Strom        prim. 1 :", 5},
                       {Np1, plain("#####.## Wdg"), 11, 27, "Windungen    prim. 1 :", 5},
                       {dp1, plain("#####.## mm"), 12, 27, "Drahtstärke  prim. 1 :", 5},
                       {Up2, voltageLadder(), 14, 28, "Spannung     prim. 2 :", 5},
                       {Ip2, currentDownToMilliLadder(), 15, 28, "Strom        prim. 2 :", 5},
                       {Np2, plain("#####.## Wdg"), 16, 27, "Windungen    prim. 2 :", 5},
                       {dp2, plain("#####.## mm"), 17, 27, "Drahtstärke  prim. 2 :", 5},
                       {P, powerLadder(), 19, 28, "Nennleistung         :", 5},
                       {Us1, voltageLadder(), 9, 65, "Spannung    sek. 1 :", 44},
                       {Is1, currentDownToMilliLadder(), 10, 65, "Strom       sek. 1 :", 44},
                       {Ns1, plain("#####.## Wdg"), 11, 64, "Windungen   sek. 1 :", 44},
                       {ds1, plain("#####.## mm"), 12, 64, "Drahtstärke sek. 1 :", 44},
                       {Us2, voltageLadder(), 14, 65, "Spannung    sek. 2 :", 44},
                       {Is2, currentDownToMilliLadder(), 15, 65, "Strom       sek. 2 :", 44},
                       {Ns2, plain("#####.## Wdg"), 16, 64, "Windungen   sek. 2 :", 44},
                       {ds2, plain("#####.## mm"), 17, 64, "Drahtstärke sek. 2 :", 44},
                       {Ae, plain("#####.#  cm²"), 19, 64, "Eisenquerschnitt   :", 44}});
  goOn("WEITER (J/N)");
}

// Shared end of the three result screens, which differ only in the text of the question. No goes
// to the main menu; yes goes to the method menu, skipping the legend and formula pages, where the
// topic with losses goes back to its formula page.
void MainsTransformer::goOn(std::string_view question) {
  if (!yesNoPrompt(con, {23, 35, question, BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  jumpTo([this] { mainsMethodMenu(); });
}

}  // namespace kapi6
