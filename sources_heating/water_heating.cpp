/*
 * Explains electric work and heat on two pages, then offers three calculations: work and heat from
 * power and time, the time a heater needs for an amount of water, and the power it needs for a
 * given time. A calculation screen reads its fields, computes, writes the results and repeats
 * until the prompt is declined, which leads to the main menu. The screens share members but not
 * units: the first works in kW and kWh, the two water screens in W and Wh. This holds together
 * because a screen reads or computes a quantity anew before using it.
 */
#include "sources_heating/water_heating.h"

#include "sources_heating/shown_results.h"

namespace kapi8 {

using namespace frame;

namespace {

// The work screen is filled down to row 14 and asks in row 23; the water screens write down to row
// 21 and ask in row 24.
const Prompt kRepeatBelowFields{23, 32, "wiederholen (j/n)"};
const Prompt kRepeat{24, 32, "wiederholen (j/n)"};

}  // namespace

// Two pages in sequence: a key press leads from the first to the second, and a yes there leads to
// the menu.
void WaterHeating::heatingInfo() {
  screenHeader(con, 2, 22, "  Elektrische Arbeit und Wärme  ");
  writeRows(con, 6, 5,
            {"Eine Wassermenge von m kg mit der Temperatur Θk °C befindet sich in einem",
             "mit Glaswolle isolierten Gefäß. Sie wird durch einen Tauchsieder mit dem",
             "Widerstand R erwärmt, durch den der Strom I fließt. Nach t Sekunden hat",
             "das Wasser die Temperatur Θw °C erreicht, wenn keine Wärme verloren geht."});
  writeHighlighted(con, 12, 28, "Θ = Theta   δ = Delta");
  writeAt(14, 5, "Die vom elektrischen Strom I im Widerstand R verrichtete Arbeit ist");
  // The colour set here holds for all that is written until the next setColors, so it has to be
  // set back before the running text goes on.
  setColors(BrightText);
  // The fraction bar lies in row 17, so the formula covers rows 16 to 18 and fits between the
  // sentences in rows 14 and 20.
  FormulaRow().text("W = I² * R * t = ").fraction("U²", "R").text(" * t = U * I * t in Ws,").draw(con, 17, 18);
  setColors(NormalText);
  writeAt(20, 12, " die vom Wasser (c = 1) aufgenommenen Wärmemenge ist");
  setColors(BrightText);
  writeAt(22, 20, " Q = m * δΘ = m * (Θw - Θk) in kcal.");
  anyKeyWait(con, {24, 22, "weiter mit irgendeiner Taste ..."});

  // The second page has no title band, so the screen is cleared directly instead of through
  // screenHeader.
  con.clearScreen();
  setColors(BrightText);
  writeAt(2, 10, "Das Joulsche Gesetz besagt, daß die erzeugte Wärmemenge der");
  writeAt(3, 10, "verrichteten elektrischen Arbeit verhältisgleich ist.");
  FormulaRow()
      .text("Q = ")
      .fraction("0.239", "1000")
      .text(" * W          (1 Ws = ")
      .fraction("0.239", "1000")
      .text(" kcal)")
      .draw(con, 6, 15);
  setColors(NormalText);
  writeRows(con, 9, 8,
            {"Man erhält Q in kcal, wenn man W in Ws einsetzt. Mit 1 h = 3600 s und",
             "1 kWh = 3600 * 1000 Ws kann das Joulsche Gesetz in der für die Praxis",
             "brauchbaren Form"});
  // writeHighlighted does not leave its colour behind: the sentence in row 16 appears in normal
  // text without another setColors.
  writeHighlighted(con, 14, 20, "Q = 860 * W            (1kWh = 860 kcal)");
  writeAt(16, 10, "geschrieben werden, wenn man Q in kcal und W in kWh einsetzt.");
  setColors(BrightText);
  // 1000 / 860 is 1.1628; the page rounds it to 1.16, and both water screens calculate with this
  // rounded factor.
  FormulaRow()
      .text("1 kWh = 860 kcal    1kcal = ")
      .fraction("1", "860")
      .text(" kWh = ")
      .fraction("1000", "860")
      .text(" Wh = 1.16 Wh")
      .draw(con, 19, 13);
  writeAt(22, 5, "                  W = 1.16 Q      W in Wh    Q in kcal");
  if (!yesNoPrompt(con, {24, 32, "berechnen (j/n)"})) returnToMainMenu();
  heatingMenu();
}

// The menu and the three calculation screens start with this header. It also clears the screen, so
// a repeated calculation begins without the old results.
void WaterHeating::heatingHeader() { screenHeader(con, 1, 22, "  Elektrische Arbeit und Wärme  "); }

// The bars fill rows 6 to 23 with 57 cells from column 10, which leaves row 24 for the choice. A
// text names inputs on the left and results on the right, and must keep the full width. An entry
// spans several rows but is chosen by the digit in its first one.
void WaterHeating::heatingMenu() {
  runSubMenu(con, {.title = [this] { heatingHeader(); },
                   .bars = menuTexts(10, 6, 23, 57,
                                     {{7, "            Eingabe:                  Ausgabe:           "},
                                      {9, "   < 1 >  Leistungsaufnahme       Elektr. Arbeit         "},
                                      {10, "          Zeit                    Wärmemenge             "},
                                      {12, "   < 2 >  Leistungsaufnahme       Erz. Wärmemenge        "},
                                      {13, "          Wassermenge             Elektr. Arbeit         "},
                                      {14, "          Temperatur von          Erforderliche Zeit     "},
                                      {15, "          Temperatur bis                                 "},
                                      {16, "          Wirkungsgrad                                   "},
                                      {18, "   < 3 >  Wassermenge             Wärmemenge             "},
                                      {19, "          Erforderliche Zeit      Elektr. Arbeit         "},
                                      {20, "          Temperatur von          Elektr. Leistung       "},
                                      {21, "          Temperatur bis                                 "},
                                      {22, "          Wirkungsgrad                                   "}}),
                   .choice = Prompt{24, 32, "Ihre Wahl ..."},
                   .entries = {{'1', [this] { workAndHeatScreen(); }},
                               {'2', [this] { heatingTimeScreen(); }},
                               {'3', [this] { heaterPowerScreen(); }}}});
}

void WaterHeating::workAndHeatScreen() {
  // The bands are chosen by the value in kW and meet without a gap: 0.5 shows as 500.000 W,
  // exactly 1 as 1000.000 W, exactly 1000 still in kW, and 1500 as 1.500 MW.
  static const Ladder kPower{{{atMost(1), times(1000), "######.### W"},
                              {above(1).atMost(1000), unscaled, "######.### kW"},
                              {above(1000), dividedBy(1000), "######.### MW"}},
                             ""};
  // The same limits apply to the work in kWh, so 0.0005 shows as 0.500 Wh and 3000 as 3.000 MWh.
  static const Ladder kWork{{{atMost(1), times(1000), "########.### Wh"},
                             {above(1).atMost(1000), unscaled, "########.### kWh"},
                             {above(1000), dividedBy(1000), "########.### MWh"}},
                            ""};
  // With at most 10^6 kW over 1000 h the work reaches 10^9 kWh, shown as 1000000.000 MWh, which
  // fits the eight places of its picture.
  const Fields<float> fields{{P, 8, 18, "Leistungsaufnahme     kW :", 46, above(0).atMost(pow10(6))},
                             {t, 10, 18, "Zeitspanne             h :", 46, above(0).atMost(1000)}};
  for (;;) {
    heatingHeader();
    writeLabels(fields);
    readFields(fields);

    // The factor 860 is kcal per kWh, so W must be in kWh when Q is computed: 2 kW over 3 h give 6
    // kWh and 5160 kcal.
    W = P * t;
    Q = 860 * W;

    writeShownResults(con, {{W, kWork, 12, kRightAfterLabel, "Elektrische Arbeit       :", 18, Order::LabelFirst},
                            {Q, plain("###########  kcal"), 14, kRightAfterLabel, "Wärmemenge               :", 18, Order::LabelFirst},
                            {P, kPower, 8, 46, ""},
                            {t, plain("######.#   Std."), 10, 46, ""}});
    if (!yesNoPrompt(con, kRepeatBelowFields)) returnToMainMenu();
  }
}

void WaterHeating::heatingTimeScreen() {
  // Exactly 10^6 W falls between the kW and the MW band and is shown in W.
  static const Ladder kPower{{{atLeast(1).below(1000), unscaled, "########.## W"},
                              {atLeast(1000).below(pow10(6)), dividedBy(1000), "########.## kW"},
                              {above(pow10(6)), dividedBy(pow10(6)), "########.## MW"}},
                             "########.## W"};
  // Everything up to and including 1000 Wh stays in Wh, and so does negative work of whatever
  // size, since the one band asks for more than 1000.
  static const Ladder kWork{{{above(1000), dividedBy(1000), "#########.## kWh"}}, "#########.## Wh"};
  // P and eta must be above 0 because both are divisors below. The two temperatures are checked
  // one by one, not against each other: an end colder than the start is accepted and gives
  // negative heat, work and time.
  const Fields<float> fields{{P, 7, 18, "Leistungsaufnahme      W :", 45, above(0).atMost(pow10(9))},
                             {l, 9, 18, "Wassermenge            l :", 45, above(0).atMost(pow10(9))},
                             {theta1, 11, 18, "Temperatur von ...    °C :", 45, above(0).below(100)},
                             {theta2, 13, 18, "Temperatur bis ...    °C :", 45, above(0).below(100)},
                             {eta, 15, 18, "Wirkungsgrad           % :", 45, above(0).atMost(99.9f)}};
  for (;;) {
    heatingHeader();
    writeLabels(fields);
    readFields(fields);

    // One litre counts as 1 kg with c = 1. 10 l from 15 to 85 °C take 70 * 10 = 700 kcal. At 90 %
    // the heater must supply 1.16 * 700 * 100 / 90 = 902.22 Wh, which 2000 W deliver in 0.451 h or
    // 27.07 min. The order matters, as each step uses the one before.
    Q = (theta2 - theta1) * l;
    W = 1.16f * Q * 100 / eta;
    t = W / P;
    minutes = t * 60;

    writeShownResults(con, {{P, kPower, 7, 45, ""},
                            {l, plain("#######,.## l"), 9, 45, ""},
                            {theta1, plain("########.## °C"), 11, 45, ""},
                            {theta2, plain("########.## °C"), 13, 45, ""},
                            {eta, plain("########.## %"), 15, 45, ""},
                            {Q, plain("########,.## kcal"), 17, kRightAfterLabel, "Erzeugte Wärmemenge      :", 18, Order::LabelFirst},
                            {W, kWork, 19, kRightAfterLabel, "Elektrische Arbeit       :", 18, Order::LabelFirst},
                            {t, plain("#########.## h"), 21, kRightAfterLabel, "Erforderliche Zeit       :", 18, Order::LabelFirst}});
    // The hours end in column 57. The minutes have an empty label and are placed right after it,
    // so they start where this " = " ends, in column 63; it must be written before them.
    writeAt(21, 60, " = ");
    writeShownResults(con, {{minutes, plain("####.## min"), 21, kRightAfterLabel, ""}});
    if (!yesNoPrompt(con, kRepeat)) returnToMainMenu();
  }
}

// The reverse of heatingTimeScreen: the time is given and the power follows. The amount of water
// goes into m here, not l, so the two screens do not overwrite each other's entry.
void WaterHeating::heaterPowerScreen() {
  // Both ladders switch above 1000, so exactly 1000 stays in Wh or W. The work has one decimal:
  // 1031.1 Wh shows as 1.0 kWh.
  static const Ladder kWork{{{above(1000), dividedBy(1000), "##########.#  kWh"}}, "##########.#  Wh"};
  static const Ladder kPower{{{above(1000), dividedBy(1000), "##########.## kW"}}, "##########.## W"};
  // The limits differ from those of the heating-time screen: the start must be below 99 and the
  // end may be 100 itself. t is above 0 because the power is divided by it.
  const Fields<float> fields{{t, 7, 18, "Erforderliche Zeit      h :", 47, above(0).atMost(1000)},
                             {m, 9, 18, "Wassermenge             l :", 47, above(0).atMost(pow10(6))},
                             {theta1, 11, 18, "Temperatur von ...     °C :", 47, above(0).below(99)},
                             {theta2, 13, 18, "Temperatur bis ...     °C :", 47, above(0).atMost(100)},
                             {eta, 15, 18, "Wirkungsgrad            % :", 47, above(0).atMost(99.9f)}};
  for (;;) {
    heatingHeader();
    writeLabels(fields);
    readFields(fields);

    // For the same 10 l, 15 to 85 °C and 90 %, half an hour asks for 902.2 / 0.5 = 1804 W, shown
    // as 1.80 kW. P itself stays in W.
    Q = (theta2 - theta1) * m;
    W = 1.16f * Q * 100 / eta;
    P = W / t;

    writeShownResults(con, {{t, plain("########.## Std."), 7, 47, ""},
                            {m, plain("########.## l"), 9, 47, ""},
                            {theta1, plain("########.#  °C"), 11, 47, ""},
                            {theta2, plain("########.#  °C"), 13, 47, ""},
                            {eta, plain("########.#  %"), 15, 47, ""},
                            {Q, plain("##########.#  kcal"), 17, kRightAfterLabel, "Wärmemenge                :", 18, Order::LabelFirst},
                            {W, kWork, 19, kRightAfterLabel, "Elektrische Arbeit        :", 18, Order::LabelFirst},
                            {P, kPower, 21, kRightAfterLabel, "Elektrische Leistung      :", 18, Order::LabelFirst}});
    if (!yesNoPrompt(con, kRepeat)) returnToMainMenu();
  }
}

}  // namespace kapi8
