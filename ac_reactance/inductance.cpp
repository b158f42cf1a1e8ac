/*
 * Shows formulas, symbols and a unit table for inductance page by page, then a menu with five
 * calculations. The pages call one another in a fixed chain; on the last one J opens the menu and
 * N leads to the main menu. The calculations read their fields into members, redraw the page with
 * the results, ask whether to go on, and loop. Four of them take all but one value, refuse wrong
 * counts through a table of range rules and compute the member left at 0. The members are shared,
 * so their units depend on the screen: L is in H or in µH.
 */
#include "ac_reactance/inductance.h"

#include <string>


namespace kapi2 {

using namespace frame;
using enum InputErrorKind;

namespace {

// The result pages need this prompt at column 35 or 32, so the caller chooses the column while
// row, text and colour stay the same.
Prompt next(int col) { return {23, col, "WEITER (J/N)", NormalText}; }

// Drawn twice per round, for the input page and for the results, so that both get the same title.
// The blank rows and both texts are 39 characters wide, counted as characters: Ä is one column on
// the screen but two bytes in UTF-8.
void xlFromVoltageCurrentHeader(TextConsole& con) {
  const std::string blank(39, ' ');
  screenHeader(con, 3, 20,
               {blank, "  IND.WIDERSTAND AUS STROM - SPANNUNG  ", "     WIRKWIDERSTAND VERNACHLÄSSIGT     ", blank},
               KeyLine::Hide);
}

// Built the same way with 37 columns; a title of another length needs a new blank width as well.
void inductanceFromVoltageCurrentHeader(TextConsole& con) {
  const std::string blank(37, ' ');
  screenHeader(con, 3, 20,
               {blank, "  INDUKTIVITÄT AUS STROM - SPANNUNG  ", "    WIRKWIDERSTAND VERNACHLÄSSIGT    ", blank},
               KeyLine::Hide);
}

}  // namespace

// Solves XL = 6.28 * f * L for the member that is 0. For f = 50 and XL = 314, L becomes 314 / (50
// * 6.28) = 1. The callers must stop L = 0 together with f = 0 beforehand, or the first line would
// divide by 0. H with Hz and µH with MHz both work, since the factors 10^-6 and 10^6 cancel.
void Inductance::reactanceFromTheOtherTwo() {
  if (L == 0) L = XL / (f * 6.28f);
  if (f == 0) f = XL / (L * 6.28f);
  if (XL == 0) XL = 6.28f * L * f;
}

void Inductance::inductanceFormulaPage() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 30, {" INDUKTIVITÄT "});
  // This fraction is set by hand on rows 6 to 8. Its bar begins 19 characters after column 6, at
  // column 25, and is 11 long like the numerator, so a change to the text before the bar moves all
  // three parts.
  writeAt(6, 25, "µr * µo * A");
  writeAt(7, 6, "L = n² * La = N² * ───────────");
  writeAt(8, 29, "l");
  writeRows(con, 10, 6,
            {"La kann als konstanter Wert der", "Spule angesehen werden, durch den",
             "ihre Form und ihr Eisenkern", "berücksichtigt werden."});
  FormulaRow().text("N = √").fraction("L", "La").draw(con, 16, 6);
  writeAt(19, 6, "Reihenschaltung von Induktivitäten:");
  writeAt(21, 6, "   Lg = L1 + L2 + L3 + ...");
  writeAt(23, 27, "irgendeine Taste drücken");
  writeAt(7, 46, "Parallelschaltung von Spulen");
  FormulaRow()
      .fraction("1", "LG")
      .text(" = ")
      .fraction("1", "L1")
      .text(" + ")
      .fraction("1", "L2")
      .text(" + ")
      .fraction("1", "L3")
      .text(" + ...")
      .draw(con, 10, 46);
  writeAt(13, 46, "bei zwei Induktivitäten");
  FormulaRow()
      .text("Lg = ")
      .fraction("L1 * L2", "L1 + L2")
      .text(" ; L1 = ")
      .fraction("L2 * Lg", "L2 - Lg")
      .draw(con, 16, 46);
  FormulaRow().text("bei n gleichen Ind.  Lg = ").fraction("L", "n").draw(con, 20, 46);
  // Without this wait the page would vanish at once, as the next call clears it.
  con.waitKey();
  // The legend page does not clear the screen itself, so the formulas have to go here.
  con.clearScreen();
  inductanceLegendPage();
}

void Inductance::inductanceLegendPage() {
  writeHighlighted(con, 2, 32, "INDUKTIVITÄT");
  writeAt(4, 6, "   Reihenschaltung ohne");
  writeAt(5, 6, "   gegenseitige Kopplung");
  // Two coils on one line.
  writeRows(con, 7, 6,
            {"        L1         L2",
             "      ┌────┐     ┌────┐",
             "o─────┤████├─────┤████├─────o",
             "      └────┘     └────┘"});
  writeAt(12, 6, "  Parallelschaltung ohne");
  writeAt(13, 6, "  gegenseitige Kopplung");
  // Two coils side by side; the conductors meet in the junction below.
  writeRows(con, 15, 6,
            {"o─────────┬──────────┐",
             "          │          │",
             "         ┌┴┐        ┌┴┐",
             "      L1 │█│     L2 │█│",
             "         └┬┘        └┬┘",
             "          │          │",
             "o─────────o──────────┘"});
  writeAt(4, 40, "L = Induktivität in Henry");
  writeAt(6, 40, "N = Windungszahl");
  writeAt(8, 40, "La  (Lambda) = magnetischer Leitwert");
  writeAt(10, 40, "µr  (mü-r)   = relative Permeabilität");
  writeAt(11, 40, "               bei Luftspule = 1");
  // The coil calculation uses this constant: 4π / 10 * 10^-8 H/cm is about 1.256 * 10^-8 H/cm, or
  // 0.01256 µH/cm.
  writeRows(con, 13, 40,
            {"      4π",
             "uo = ──── * 10^-8 H/cm = absolute",
             "      10             Permeabilität"});
  writeAt(17, 40, "A = Querschnitt in cm²");
  writeAt(19, 40, "l = mittlere Feldlinienlänge in cm");
  writeAt(23, 32, "irgendeine Taste drücken");
  con.waitKey();
  henryTablePage();
}

void Inductance::henryTablePage() {
  screenHeader(con, 3, 27, "  TEILE DER EINHEIT HENRY  ", KeyLine::Hide);
  // Four of the eleven table rows are this same line. Each value row gives the unit at its left in
  // the four units above: 1 mH is 10^-3 H and 10^3 µH.
  const char* rule = "╠═══════╬═══════╬═══════╬═══════╬═══════╣";
  reverseBand(con, 9, 20,
              {"╔═══════╦═══════╦═══════╦═══════╦═══════╗", "║       ║   H   ║   mH  ║   µH  ║   nH  ║", rule,
               "║ 1 H = ║   1   ║ 10^3  ║ 10^6  ║ 10^9  ║", rule, "║ 1mH = ║ 10^-3 ║   1   ║ 10^3  ║ 10^6  ║", rule,
               "║ 1µH = ║ 10^-6 ║ 10^-3 ║   1   ║ 10^3  ║", rule, "║ 1nH = ║ 10^-9 ║ 10^-6 ║ 10^-3 ║   1   ║",
               "╚═══════╩═══════╩═══════╩═══════╩═══════╝"});
  // The prompt's colours stay in force: the main menu after N shows its banner bright.
  setColors(BrightText);
  writeAt(23, 33, "BERECHNUNG (J/N)");
  const char answer = subMenuChoice(con, "jJnN");
  // returnToMainMenu must not come back, for nothing else keeps the answer N from running into
  // inductanceMenu. The other keys asked for, j and J, go straight there.
  if (answer == 'n' || answer == 'N') returnToMainMenu();
  inductanceMenu();
}

// The bars are padded to 41 characters, and an entry of two lines is two bars with a row each. The
// digit in a bar and the key in entries are matched by hand, so a new calculation needs both.
void Inductance::inductanceMenu() {
  con.hideKeyLine();
  runSubMenu(con, {.title = [this] { titleBand(con, 3, 29, "  I N U K T I V I T Ä T  "); },
                   .bars = menuTexts(20, 8, 21, 41,
                                     {{9, "  < 1 >  Induktivität von Spulen         "},
                                      {11, "  < 2 >  Induktiver Widerstand           "},
                                      {12, "         bei Netz und Tonfrequenz        "},
                                      {14, "  < 3 >  Induktiver Widerstand           "},
                                      {15, "         bei Hochfrequenz                "},
                                      {17, "  < 4 >  XL aus Strom Spannung (Wirk-    "},
                                      {18, "         widerstand wird vernachlässigt) "},
                                      {20, "  < 5 >  Induktivität aus Strom und      "},
                                      {21, "         Spannung (Wirkwid. vernachl.)   "}}),
                   .choice = Prompt{23, 32, "  A U S W A H L  ", ReverseText},
                   .entries = {{'1', [this] { coilInductanceScreen(); }},
                               {'2', [this] { mainsReactanceScreen(); }},
                               {'3', [this] { hfReactanceScreen(); }},
                               {'4', [this] { xlFromVoltageCurrentScreen(); }},
                               {'5', [this] { inductanceFromVoltageCurrentScreen(); }}}});
}

void Inductance::coilInductanceScreen() {
  // Every value is required: an empty field is asked again like one beyond its bound.
  const Fields<float> fields{{N, 10, 20, "Windungszahl       N:", 45, above(0).below(pow10(6))},
                             {mur, 12, 20, "rel.Permeabilität µr:", 45, above(0).atMost(pow10(6))},
                             {A, 14, 20, "Querschnitt    A cm²:", 45, above(0).below(pow10(4))},
                             {l, 16, 20, "Feldlinienlänge l cm:", 45, above(0).below(pow10(4))}};
  // The loop goes on when nextOrMainMenu returns, with a new input page.
  for (;;) {
    screenHeader(con, 3, 25, "  INDUKTIVITÄT VON SPULEN  ", KeyLine::Hide);
    writeLabels(fields);
    readFields(fields);
    // Within the bounds of the fields X is at most 10^18 and X * A stays below 10^22, far inside
    // the range of float.
    X = power(N, 2) * mur;
    // The factor is in µH/cm, so cm² and cm give L in µH: N = 100, µr = 1, A = 2 and l = 10 give
    // 10000 * 2 * 0.01256 / 10 = 25.12 µH. The bound above(0) keeps the divisor l from being 0.
    L = X * A * 0.01256f / l;
    screenHeader(con, 3, 25, "  INDUKTIVITÄT VON SPULEN  ");
    writeResults<float>({{L, plain("##########,.# µH"), 10, 42, "Induktivität      :", 18, Order::LabelFirst},
                         {N, plain("##########,.#   Windungen"), 12, 42, "Windungszahl      :", 18, Order::LabelFirst},
                         {mur, plain("##########,.#"), 14, 42, "rel. Permeabilität:", 18, Order::LabelFirst},
                         {A, plain("##########,.# cm²"), 16, 42, "Querschnitt       :", 18, Order::LabelFirst},
                         {l, plain("##########,.# cm"), 18, 42, "Feldlinienlänge   :", 18, Order::LabelFirst}});
    nextOrMainMenu(next(35));
  }
}

void Inductance::mainsReactanceScreen() {
  // The fields refer to members, so the list is built anew at each call; a static one would stay
  // tied to the object of the first call.
  const Fields<float> fields{{L, 10, 20, "Induktivität   (H):", 45, atMost(100)},
                             {f, 13, 20, "Frequenz      (Hz):", 45, atMost(pow10(9))},
                             {XL, 16, 20, "ind.Widerstand (Ω):", 45, atMost(pow10(6))}};
  // The first row that fits decides. Three values at most 0 are tested before the row with either
  // in its third place, so empty fields give InputsMissing and a lone XL gives OneInputMissing.
  // The rows refer to no member, so the table can be static.
  static const RangeRules<InputErrorKind> rules{{{above(1), above(1), above(1)}, OnlyTwoInputs},
                                                {{atMost(0), atMost(0), atMost(0)}, InputsMissing},
                                                {{above(1), atMost(0), atMost(0)}, OneInputMissing},
                                                {{atMost(0), above(1), atMost(0)}, OneInputMissing},
                                                {{atMost(0), atMost(0), either}, OneInputMissing}};
  for (;;) {
    screenHeader(con, 3, 17, "  INDUKTIVER WIDERSTAND BEI NETZ UND TONFREQUENZ  ", KeyLine::Hide);
    writeAt(7, 30, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    // The values must come in the order of the rule columns, or one would be tested against
    // another's range. After the message, continue draws the page again and has all three fields
    // read afresh.
    if (auto kind = firstRuleThatHolds({L, f, XL}, rules)) {
      inputError(*kind);
      continue;
    }
    // L = 2 H and f = 50 Hz give XL = 6.28 * 2 * 50 = 628 Ω. The upper bounds of the fields apply
    // to typed values; a computed one is not tested again.
    reactanceFromTheOtherTwo();
    screenHeader(con, 3, 17, "  INDUKTIVER WIDERSTAND BEI NETZ UND TONFREQUENZ  ", KeyLine::Hide);
    writeResults<float>({{L, plain("##########,.# H"), 10, 45, "Induktivität  :", 20, Order::LabelFirst},
                         {f, plain("##########,.# Hz"), 13, 45, "Frequenz      :", 20, Order::LabelFirst},
                         {XL, plain("##########,.# Ω"), 16, 45, "ind.Widerstand:", 20, Order::LabelFirst}});
    nextOrMainMenu(next(35));
  }
}

// Here L holds µH and f holds MHz: 100 µH at 10 MHz give 6280 Ω. The mains screen uses the same
// members in H and Hz, so the fields have to be read before anything is computed.
void Inductance::hfReactanceScreen() {
  const Fields<float> fields{{L, 10, 20, "Induktivität  (µH):", 48, atMost(pow10(9))},
                             {f, 13, 20, "Frequenz     (MHz):", 48, atMost(pow10(9))},
                             {XL, 16, 20, "ind.Widerstand (Ω):", 48, atMost(pow10(9))}};
  // The rows with OneInputMissing may change places among themselves, as they give the same
  // message; the InputsMissing row stays ahead of them.
  static const RangeRules<InputErrorKind> rules{{{above(1), above(1), above(1)}, OnlyTwoInputs},
                                                {{atMost(0), atMost(0), atMost(0)}, InputsMissing},
                                                {{atMost(0), atMost(0), either}, OneInputMissing},
                                                {{above(1), atMost(0), atMost(0)}, OneInputMissing},
                                                {{atMost(0), above(1), atMost(0)}, OneInputMissing}};
  for (;;) {
    screenHeader(con, 3, 20, "  INDUKTIVER WIDERSTAND BEI HOCHFREQUENZ  ", KeyLine::Hide);
    writeAt(8, 30, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = firstRuleThatHolds({L, f, XL}, rules)) {
      inputError(*kind);
      continue;
    }
    // µH times MHz gives Ω.
    reactanceFromTheOtherTwo();
    screenHeader(con, 3, 20, "  INDUKTIVER WIDERSTAND BEI HOCHFREQUENZ  ", KeyLine::Hide);
    writeResults<float>({{L, plain("##########,.### µH"), 10, 43, "Induktivität    :", 20, Order::LabelFirst},
                         {f, plain("##########,.### MHz"), 13, 43, "Frequenz        :", 20, Order::LabelFirst},
                         {XL, plain("##########,.#   Ω"), 16, 43, "Ind. Widerstand :", 20, Order::LabelFirst}});
    nextOrMainMenu(next(32));
  }
}

void Inductance::xlFromVoltageCurrentScreen() {
  const Fields<float> fields{{U, 10, 20, "Wechselspannung  (V):", 48, atMost(pow10(6))},
                             {I, 13, 20, "Wechselstrom    (mA):", 48, atMost(pow10(6))},
                             {XL, 16, 20, "ind. Widerstand  (Ω):", 48, atMost(pow10(6))}};
  // Current and reactance count as given from just above 0 in the first row, while the voltage has
  // to exceed 1: 2 V, 0.5 mA and 100 Ω together are refused as one value too many.
  static const RangeRules<InputErrorKind> rules{{{above(1), above(0), above(0)}, OnlyTwoInputs},
                                                {{atMost(0), atMost(0), atMost(0)}, InputsMissing},
                                                {{atMost(0), atMost(0), either}, OneInputMissing},
                                                {{above(1), atMost(0), atMost(0)}, OneInputMissing},
                                                {{atMost(0), above(1), atMost(0)}, OneInputMissing}};
  for (;;) {
    xlFromVoltageCurrentHeader(con);
    writeAt(8, 30, "nur zwei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = firstRuleThatHolds({U, I, XL}, rules)) {
      inputError(*kind);
      continue;
    }
    // The current is in mA, which brings in the factor 1000: 2000 Ω * 5 mA / 1000 = 10 V, and back
    // again 10 V * 1000 / 5 mA = 2000 Ω. A value filled in by one line counts as given for the
    // lines after it.
    if (U == 0) U = XL * I / 1000;
    if (I == 0) I = U * 1000 / XL;
    if (XL == 0) XL = U * 1000 / I;
    xlFromVoltageCurrentHeader(con);
    writeResults<float>({{U, plain("##########,.### V"), 10, 39, "Wechselspannung :", 20, Order::LabelFirst},
                         {I, plain("##########,.### mA"), 13, 39, "Wechselstrom    :", 20, Order::LabelFirst},
                         {XL, plain("##########,.##  Ω"), 16, 39, "ind. Widerstand :", 20, Order::LabelFirst}});
    nextOrMainMenu(next(32));
  }
}

void Inductance::inductanceFromVoltageCurrentScreen() {
  const Fields<float> fields{{U, 10, 20, "Spannung     (V):", 45, atMost(pow10(6))},
                             {I, 13, 20, "Strom       (mA):", 45, atMost(pow10(6))},
                             {f, 16, 20, "Frequenz    (Hz):", 45, atMost(pow10(8))},
                             {L, 19, 20, "Induktivität (H):", 45, atMost(100)}};
  // The row with four values at most 0 has to come first: the seventh row, atLeast(0) twice and
  // atMost(0) twice, fits four zeros as well and would report OneInputMissing. That message also
  // covers more than one missing value: U = 10 alone fits the fourth row.
  static const RangeRules<InputErrorKind> rules{
      {{atMost(0), atMost(0), atMost(0), atMost(0)}, InputsMissing},
      {{above(1), above(1), above(1), above(1)}, OnlyThreeInputs},
      {{above(1), above(1), atMost(0), atMost(0)}, OneInputMissing},
      {{above(1), atMost(0), atMost(0), atLeast(0)}, OneInputMissing},
      {{atMost(0), atLeast(0), atMost(0), above(1)}, OneInputMissing},
      {{atMost(0), atMost(0), above(1), above(1)}, OneInputMissing},
      {{atLeast(0), atLeast(0), atMost(0), atMost(0)}, OneInputMissing},
      {{atMost(0), atMost(0), above(1), atMost(0)}, OneInputMissing},
      {{atMost(0), above(1), above(1), atMost(0)}, OneInputMissing},
      {{above(1), atMost(0), atMost(0), atMost(0)}, OneInputMissing},
      {{above(1), atMost(0), above(1), atMost(0)}, OneInputMissing}};
  for (;;) {
    inductanceFromVoltageCurrentHeader(con);
    writeAt(8, 32, "nur drei Eingaben");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = firstRuleThatHolds({U, I, f, L}, rules)) {
      inputError(*kind);
      continue;
    }
    if (U == 0) U = f * 6.28f * I * L / 1000;
    if (I == 0) I = U / (6.28f * L * f) * 1000;
    if (f == 0) f = U / (L * 6.28f * I) * 1000;
    if (L == 0) L = U / (I * 6.28f * f) * 1000;
    inductanceFromVoltageCurrentHeader(con);
    writeResults<float>({{U, plain("##########,.### V"), 10, 37, "Spannung    :", 20, Order::LabelFirst},
                         {I, plain("##########,.### mA"), 13, 37, "Strom       :", 20, Order::LabelFirst},
                         {f, plain("##########,.#   Hz"), 16, 37, "Frequenz    :", 20, Order::LabelFirst},
                         {L, plain("##########,.### H"), 19, 37, "Induktivität:", 20, Order::LabelFirst}});
    nextOrMainMenu(next(32));
  }
}

}  // namespace kapi2
