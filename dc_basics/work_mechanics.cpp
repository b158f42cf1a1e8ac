#include "dc_basics/work_mechanics.h"

#include "dc_basics/kapi1_screen_parts.h"

namespace kapi1 {

using namespace frame;

namespace {

// Kilograms to newtons: 9.81 N/kg, held as 9.810001, one step above the nearest
// single-precision value to 9.81; large masses show the difference.
constexpr float kNewtonPerKilogram = 9.810001f;

const Prompt kBerechnung{23, 32, "BERECHNUNG (J/N)", NormalText};
const Prompt kWeiter{23, 32, "WEITER (J/N)", NormalText};

}  // namespace

void WorkMechanics::workEnergyInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 30, {" ARBEIT - ENERGIE "});
  setColors(BrightText);
  writeAt(6, 38, "P * t");
  writeAt(7, 20, "GRUNDFORMEL: A = ─────── = U * I * t");
  writeAt(8, 40, "A");
  setColors(NormalText);
  writeAt(10, 34, "K = A * PR");
  writeHighlighted(con, 13, 15, "EINHEITEN:");
  writeAt(15, 13, "1 WATTSEKUNDE = 1Ws = 1J");
  writeAt(17, 13, "1 JOULE = 1J = 1Ws");
  writeAt(19, 13, "1 WATTSTUNDE = 1Wh");
  writeAt(21, 13, "1 KILOWATTSTUNDE = 1kWh");
  writeHighlighted(con, 11, 52, "MECHANISCHE ARBEIT");
  writeAt(13, 50, "1 PS = 1PSh");
  writeAt(15, 50, "1 KILOPONDMETER = 1kpm");
  writeHighlighted(con, 17, 52, "WÄRMEEINHEIT");
  writeAt(19, 50, "1 KALORIE =1cal");
  writeAt(21, 50, "1 KILOKALORIE =1kcal");
  if (!yesNoPrompt(con, kBerechnung)) returnToMainMenu();
  workEnergyMenu();
}

void WorkMechanics::workEnergyMenu() {
  runSubMenu(con, {.title = calcMenuTitle(con, " BERECHNUNG "),
                   .bars = menuTexts(22, 10, 20, 29,
                                     {{11, " < 1 >  ELEKTRISCHE ARBEIT   "},
                                      {13, " < 2 >  MECHANISCHE ARBEIT   "},
                                      {15, " < 3 >  MECHANISCHE LEISTUNG "},
                                      {17, " < 4 >  DREHMOMENT           "},
                                      {19, " < 5 >  ARBEIT               "}}),
                   .choice = Prompt{22, 33, "AUSWAHL:"},
                   .entries = {{'1', [this] { energyCostInfo(); }},
                               {'2', [this] { weightForceInfo(); }},
                               {'3', [this] { mechanicalPowerInfo(); }},
                               {'4', [this] { torqueInfo(); }},
                               {'5', [this] { mechanicalWorkInfo(); }}}});
}

void WorkMechanics::energyCostInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 30, {" ELEKTRISCHE ARBEIT "});
  writeHighlighted(con, 9, 36, "UMRECHNUNG:");
  writeAt(9, 15, "W = ARBEIT ");
  writeAt(11, 15, "P = LEISTUNG");
  writeAt(13, 15, "t = ZEIT");
  writeAt(9, 48, "3600000 Wattsekunden (Ws)");
  writeAt(11, 48, " = 1000 Wattstunden  (Wh)");
  writeAt(13, 48, " = 1 Kilowattstunde  (kWh)");
  writeHighlighted(con, 15, 36, "W = P * t");
  writeAt(19, 20, "Die Einheit (Ws) wird JOULE (J) genannt");
  anyKeyWait(con, {23, 30, "irgendeine Taste drücken", NormalText});
  energyCostScreen();
}

// The meter with its terminals at the upper left, the source in the left conductor,
// the load on the right.
void WorkMechanics::energyMeterSketch() {
  writeRows(con, 8, 7,
            {"┌─────────┐",
             "│   Wh    │",
             "└─o──o──o─┘"});
  writeAt(11, 6, "┌──┘  │  └───────(W)─────(A)──┐");
  writeRows(con, 12, 6, {"│     │                       │", "│     │                       │",
                         "│     │                       │", "│     │                       │"});
  writeAt(16, 6, "│     │                      ┌┴┐");
  writeAt(17, 5, "═╧═    │     Spannung         │ │");
  writeAt(18, 5, "─┬─    │     U   (V)          │ │");
  writeAt(19, 6, "│     │                      └┬┘");
  writeRows(con, 20, 6, {"│     │                       │", "│     │                       │"});
  writeAt(22, 6, "└─────┴───────────────────────┘");
}

void WorkMechanics::energyCostScreen() {
  static const Ladder kWorkLadder{{{above(1000), dividedBy(1000), "####.### kWh"}}, "####.## Wh"};
  const Fields<float> fields{{P, 9, 49, "LEISTUNG       W: ", 67, positiveUpTo(pow10(9))},
                             {h, 11, 49, "ZEIT         Std: ", 67, positiveUpTo(24)},
                             {d, 13, 49, "DAUER       TAGE: ", 67, positiveUpTo(365)},
                             {k, 15, 49, "STROMPREIS     S: ", 67, positiveUpTo(100)}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    underlinedHeading(con, 2, 30, "ELEKTRISCHE ARBEIT", 28, 22);
    energyMeterSketch();
    writeAt(6, 8, "Arbeit");
    writeAt(7, 10, "A");
    writeAt(6, 21, "Leistung");
    writeAt(7, 24, "P");
    writeAt(10, 30, "Strom I");
    writeLabels(fields);
    readFields(fields);
    A = P * h * d;
    K = A * k / 1000;
    writeResults<float>({{A, kWorkLadder, 20, 67, "Arbeit       :", 49, Order::LabelFirst},
                         {K, plain("#######.## S"), 18, 64, "Arbeitskosten:", 49, Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 49, "WEITER (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  }
}

void WorkMechanics::weightForceInfo() {
  con.clearScreen();
  titleBox(con, 2, 30, {" MECHANISCHE ARBEIT "});
  writeRows(con, 7, 5,
            {"Jeder Körper hat eine Masse.Die Einheit der Masse ist das Kilogramm (kg).",
             "Die Erde zieht jede Masse mit ihrer Gewichtskraft an.",
             "Kräfte werden in Newton (N) gemessen.",
             "1 N ist die Kraft, die einer Masse von 1 kg in 1 s",
             "eine Geschwindigkeitszunahme von 1 m/s erteilt.",
             "Die Gewichtskraft einer Masse an der Erdoberfläche erhält man,",
             "wenn man die Masse in Kilogramm angibt und",
             "man sie mit dem Faktor g = 9,81 N/kg ≈ 10 N/kg malnimmt."});
  writeAt(16, 10, "M   D R E H M O M E N T            M = F * r");
  writeAt(18, 10, "F   K R A F T");
  writeAt(20, 10, "r   H E B E L A R M");
  if (!yesNoPrompt(con, {23, 32, "BERECHNUNG (J/N)", NormalText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  weightForceScreen();
}

void WorkMechanics::weightForceScreen() {
  const Fields<float> fields{
      {m, 11, 30, "MASSE (kg)   :", 0, above(0).below(pow10(9)), Entry::LabelAsPrompt}};
  for (;;) {
    con.clearScreen();
    underlinedHeading(con, 4, 30, "MECHANISCHE ARBEIT", 28, 22);
    readFields(fields);
    writeAt(14, 30, "GEWICHTSKRAFT:9,81");
    F = m * kNewtonPerKilogram;
    writeResults<float>({{F, plain("###########.## NEWTON"), 18, kRightAfterLabel,
                          "Die Gewichtskraft an der Erdoberfläche beträgt:", 7, Order::LabelFirst}});
    ruleRow(con, 19, 5, 72);
    if (!yesNoPrompt(con, {22, 32, "WEITER (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  }
}

void WorkMechanics::torqueInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 30, {" DREHMOMENT "});
  writeAt(8, 5, "Eine Kraft, die einen Körper um eine Achse zu drehen sucht, übt auf ihn");
  writeAt(10, 5, "ein Drehmoment aus. Das Drehmoment ist umso größer, je größer die Kraft");
  writeAt(12, 5, "und je länger der Hebelarm ist, der senkrecht zur Richtung der Kraft");
  writeAt(14, 5, "steht.");
  writeAt(16, 15, "M  DREHMOMENT");
  writeAt(18, 15, "F  KRAFT         (M) = N * m = Nm   M = F * r");
  writeAt(20, 15, "r  HEBELARM");
  if (!yesNoPrompt(con, {23, 30, "BERECHNUNG (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  torqueScreen();
}

// The force has no upper bound: a product beyond single precision is an Overflow
// that no handler of this screen takes.
void WorkMechanics::torqueScreen() {
  const Fields<float> fields{{F, 8, 25, "KRAFT      (N):", 45},
                             {r, 10, 25, "HEBELARM   (m):", 45, atMost(10)},
                             {M, 12, 25, "DREHMOMENT(Nm):", 45, atMost(pow10(6))}};
  for (;;) {
    con.clearScreen();
    underlinedHeading(con, 2, 31, "DREHMOMENT", 29, 14);
    writeAt(5, 28, "nur zwei Eingaben ");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = inputCountCheck({{F}, {r}, {M}}, twoOfThree())) {
      inputError(*kind);
      continue;
    }
    if (M == 0) M = F * r;
    if (F == 0) F = M / r;
    if (r == 0) r = M / F;
    writeResults<float>({{M, plain("#####.## Nm"), 15, 45, "Das Drehmoment beträgt:", 20, Order::LabelFirst},
                         {F, plain("#####.## N"), 17, 45, "Die Kraft beträgt:", 20, Order::LabelFirst},
                         {r, plain("#####.## m"), 19, 45, "Der Hebelarm beträgt:", 20, Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 30, "WEITER (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  }
}

void WorkMechanics::mechanicalWorkInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 36, {" ARBEIT "});
  writeRows(con, 7, 5,
            {"Wird ein Körper durch eine Kraft bewegt, so wird Arbeit verrichtet,",
             "zum Beispiel beim Heben oder Ziehen einer Last. Die Arbeit ist umso",
             "größer, je größer die Kraft in Wegrichtung und je länger der Weg ist.",
             "Arbeit = Kraft mal Weg."});
  writeAt(12, 15, "W  ARBEIT");
  writeAt(14, 15, "F  KRAFT IN WEGRICHTUNG      W = F * S");
  writeAt(16, 15, "S  WEG");
  writeRows(con, 18, 5,
            {"Die Einheit der Arbeit ist das Newtonmeter (Nm), die Wattsekunde (Ws)",
             "oder das JOULE (J).   1 Nm = 1 Ws = 1 J.",
             "Auch das Drehmoment hat die Einheit Nm, es ist aber keine Arbeit,",
             "denn seine Kraft wirkt senkrecht zum Hebelarm",
             "und nicht entlang eines Weges."});
  if (!yesNoPrompt(con, kBerechnung, "jJnN")) returnToMainMenu();
  mechanicalWorkScreen();
}

void WorkMechanics::mechanicalWorkScreen() {
  const Fields<float> fields{{F, 10, 25, "KRAFT (kg): ", 45, positiveUpTo(pow10(9))},
                             {s, 13, 25, "WEG    (m): ", 45, positiveUpTo(1000)}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    titleBox(con, 2, 34, {" ARBEIT "});
    writeLabels(fields);
    readFields(fields);
    W = F * kNewtonPerKilogram * s;
    writeAt(19, 15, "DIE ARBEIT BETRÄGT:");
    writeFormatted(con, "##########.## Nm", W, LineEnd::No);
    con.writeText(" ");
    con.writeText("=");
    writeFormatted(con, "##########.## Ws", W);
    ruleRow(con, 20, 13, 57);
    if (!yesNoPrompt(con, kWeiter, "jJnN")) returnToMainMenu();
  }
}

void WorkMechanics::mechanicalPowerInfo() {
  con.clearScreen();
  con.hideKeyLine();
  con.hideCursor();
  titleBox(con, 2, 30, {" MECHANISCHE LEISTUNG "});
  writeAt(6, 5, "Der Quotient aus Arbeit durch Zeit ist die Leistung.");
  writeAt(7, 5, "Die Leistung gibt also an, welche Arbeit in einer Sekunde vollbracht wird.");
  writeAt(9, 15, "P  LEISTUNG");
  writeHighlighted(con, 10, 5, "<1>", BlinkingText);
  writeAt(10, 15, "W  ARBEIT    (P) = Nm/s = Ws/s = W");
  writeAt(11, 15, "t  ZEIT");
  writeRows(con, 13, 5,
            {"Die Leistung wird in Nm/s, Ws/s oder J/s angegeben: 1 Nm/s = 1 Ws/s = 1 W.",
             "Früher gab man die mechanische Leistung in Pferdestärken (PS) an.",
             "1 PS = 736 W    Die Einheit für die mechanische Leistung ist das Watt."});
  writeRows(con, 17, 5,
            {"Bei Drehbewegungen, wie bei Motoren, ergibt sich die mechanische Leistung",
             "aus dem Drehmoment und der Winkelgeschwindigkeit OMEGA:   P = M * w"});
  writeAt(20, 15, "P  LEISTUNG");
  writeAt(21, 15, "M  DREHMOMENT");
  writeHighlighted(con, 21, 5, "<2>", BlinkingText);
  writeAt(22, 15, "w  WINKELGESCHWINDIGKEIT   Winkelgeschwindigkeit=2π*Drehzahl");
  writeAt(23, 3, "AUSWAHL: <1>  <2>");
  if (subMenuChoice(con, "12") == '1') mechanicalPowerScreen();
  rotaryPowerScreen();
}

void WorkMechanics::mechanicalPowerScreen() {
  static const Ladder kPowerLadder{{{above(1000), dividedBy(1000), "######.### kW"}}, "####.### W"};
  const Fields<float> fields{{m, 10, 28, "KRAFT (kg):  ", 45, positiveUpTo(pow10(6))},
                             {s, 14, 28, "METER:       ", 45, positiveUpTo(1000)},
                             {t, 16, 28, "ZEIT (SEK):  ", 45, positiveUpTo(1000)}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    underlinedHeading(con, 4, 30, "MECHANISCHE LEISTUNG", 28, 24);
    writeLabels(fields);
    writeAt(12, 28, "NEWTON:      ");
    frame::readField(con, fields[0]);
    writeAt(12, 45, "9.81");
    frame::readField(con, fields[1]);
    frame::readField(con, fields[2]);
    F = m * kNewtonPerKilogram;
    W = F * s;
    P = W / t;
    writeResults<float>(
        {{P, kPowerLadder, 19, kRightAfterLabel, "Die mechanische Leistung beträgt:", 15, Order::LabelFirst}});
    ruleRow(con, 20, 13, 50);
    if (!yesNoPrompt(con, kWeiter, "jJnN")) returnToMainMenu();
  }
}

void WorkMechanics::rotaryPowerScreen() {
  static const Ladder kPowerLadder{{{below(1), times(1000), "##########.### mW"}}, "##########.### W"};
  const Fields<float> fields{{n, 12, 28, "UMDREHUNGEN   :  ", 45, positiveUpTo(pow10(5))},
                             {M, 15, 28, "DREHMOMENT Ncm:  ", 45, positiveUpTo(pow10(6))}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    underlinedHeading(con, 4, 20, "MECH. LEISTUNG MIT WINKELGESCHWINDIGKEIT", 18, 44);
    writeLabels(fields);
    readFields(fields);
    omega = 6.28f * n / 60;
    P = M * omega / 100;
    writeResults<float>(
        {{P, kPowerLadder, 19, kRightAfterLabel, "Die mechanische Leistung beträgt:", 17, Order::LabelFirst}});
    ruleRow(con, 20, 15, 54);
    if (!yesNoPrompt(con, kWeiter, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi1
