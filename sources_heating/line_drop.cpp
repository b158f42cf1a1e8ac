/*
 * Explains the voltage drop of a supply line on two text pages, then reads five values, calculates
 * the drop and its percentage, and shows them on a result page. Control runs from lineDropInfo to
 * lineDropScreen, which repeats until the user declines and the main menu takes over. Values pass
 * between the methods through the members; of these, l, I, u and pu refer to quantities that other
 * topics also write.
 */
#include "sources_heating/line_drop.h"

#include "sources_heating/shown_results.h"

namespace kapi8 {

using namespace frame;

namespace {

constexpr const char* kBand = "  Spannungsabfall von Leitungen  ";

}  // namespace

void LineDrop::lineDropHeader() { screenHeader(con, 2, 22, "  Spannungsabfall einer Leitung  "); }

void LineDrop::lineDropInfo() {
  lineDropHeader();
  writeRows(con, 7, 3,
            {"Jede Leitung hat einen Eigenwiderstand, der vom Leitermaterial, von der",
             "Verlegungslänge und vom Querschnitt der Leitung abhängt. Dieser Widerstand",
             "liegt mit dem Verbraucher in Reihe, so daß an ihm ein Teil der Spannung",
             "abfällt. Diesen Teil der Spannung nennt man den Spannungsabfall u der",
             "Leitung.",
             "",
             "Der Spannungsabfall u ist dem Strom I und dem Leitungswiderstand R",
             "proportional und kann nach folgender Formel berechnet werden. τ = Gamma"});
  // The colour stays in force for what is written next, so normal text has to be set again after
  // the formula.
  setColors(BrightText);
  FormulaRow().text("u = I * R = I * ").fraction("2 * l", "τ * A").text(" = ").fraction("2 * I * l", "τ * A").draw(con, 17, 15);
  setColors(NormalText);
  writeAt(20, 3, "l ist die einfache Verlegungs- oder Trassenlänge der Leitung; sie wird");
  writeAt(21, 3, "daher doppelt genommen (Hin- und Rückleitung).");
  anyKeyWait(con, {23, 26, "irgendeine Taste drücken ..."});

  con.clearScreen();
  writeRows(con, 4, 3,
            {"Der Spannungsabfall u ist ein Teil der Netzspannung U. Die Spannung U1 am",
             "Verbraucher ist daher um u kleiner als die Netzspannung:  U1 = U - u.",
             "",
             "Mit einem genügend großen Querschnitt der Leitung kann der Spannungsabfall",
             "klein gehalten werden; sehr große Querschnitte sind jedoch unwirtschaftlich.",
             "",
             "Die Elektrizitätswerke schreiben deshalb den höchstzulässigen Spannungsabfall",
             "in Prozent der Netzspannung vor.",
             "",
             "",
             "Der Spannungsabfall pu in % von der Netzspannung U wird wie folgt berechnet."});
  setColors(BrightText);
  FormulaRow().text("pu = ").fraction("u", "U").text(" * 100 %").draw(con, 18, 30);
  setColors(NormalText);
  // Declining must leave the topic inside returnToMainMenu, since the next statement opens the
  // entry screen.
  if (!yesNoPrompt(con, {24, 30, "berechnen (j/n)"})) returnToMainMenu();
  lineDropScreen();
}

// Fixed text to the right of the entry column 40. Nothing is picked from it: the user types the
// chosen figure into the gamma field.
void LineDrop::conductivityList() {
  writeAt(8, 56, "    Gammawerte ");
  writeRows(con, 10, 56,
            {"Silber       = 62.5", "Kupfer       = 56", "Gold         = 43,5", "Aluminium    = 33",
             "Zink         = 15.9", "Staku        = 14.9", "Messing      = 13.5", "Eisen        =  7.7",
             "Zinn         =  5.9", "Blei         =  4.8"});
}

// The limits set with above and below exclude the limit itself, those set with atMost include it:
// a cross-section of 1000 is taken, a gamma of 2 is not. The loop has no exit of its own and ends
// through returnToMainMenu.
void LineDrop::lineDropScreen() {
  // U may stay empty or be negative: then it is not given.
  const Fields<float> fields{{l, 10, 10, "Länge der Leitung         m :", 40, above(0).below(pow10(9))},
                             {I, 12, 10, "Stromstärke               A :", 40, above(0).atMost(pow10(5))},
                             {A, 14, 10, "Querschnitt der Leitung mm² :", 40, above(0).atMost(1000)},
                             {gamma, 16, 10, "Leitungsmaterial (Gamma)  τ :", 40, above(2).atMost(100)},
                             {U, 18, 10, "Eingangsspannung          V :", 40, atMost(pow10(7))}};
  for (;;) {
    con.clearScreen();
    conductivityList();
    titleBand(con, 2, 22, kBand);
    writeLabels(fields);
    readFields(fields);

    // A above 0 and gamma above 2 keep the divisor positive. With l = 100, I = 10, A = 1.5 and
    // gamma = 56 this is 2 / 84 * 10 * 100 = 23.81 V.
    u = 2 / (A * gamma) * I * l;
    // 23.81 V of 230 V gives 10.352 %. Without a positive U, pu keeps whatever it held before,
    // perhaps a value from another topic.
    if (U > 0) pu = u * 100 / U;

    resultPage();
    if (!yesNoPrompt(con, {23, 32, "wiederholen  (j/n) "})) returnToMainMenu();
  }
}

// Only displays what lineDropScreen has left in the members, so it has to run after the
// calculation.
void LineDrop::resultPage() {
  screenHeader(con, 2, 22, kBand);
  writeShownResults(con, {{l, plain("#########.### m"), 8, kRightAfterLabel, "Länge der Leitung            : ", 15, Order::LabelFirst},
                          {I, plain("#########.### A"), 10, kRightAfterLabel, "Stromstärke                  : ", 15, Order::LabelFirst},
                          {A, plain("#########.### mm²"), 12, kRightAfterLabel, "Querschnitt der Leitung      : ", 15, Order::LabelFirst},
                          {gamma, plain("#########.### τ"), 14, kRightAfterLabel, "Leitungsmaterial             : ", 15, Order::LabelFirst},
                          {u, plain("#########.### V"), 16, kRightAfterLabel, "Spannungsabfall              : ", 15, Order::LabelFirst}});
  // Without a feeding voltage there is no percentage: the line keeps only its label.
  writeAt(18, 15, "Spannungsabfall in %         : ");
  // This must stay the same condition as the one guarding the calculation of pu, otherwise an old
  // value would appear as the percentage.
  if (U > 0) {
    // No line end, so that the warning can follow directly behind the per cent sign.
    writeFormatted(con, "#########.### %", pu, LineEnd::No);
    // Exactly 1000 % still passes without the warning; 0.01 V as the feeding voltage gives about
    // 238095 % and brings it up.
    if (pu > 1000) {
      setColors(BlinkingText);
      con.writeText("   Angaben ?");
      setColors(NormalText);
    }
  }
  // The voltage is shown even when it counts as not given: an entry of -5 appears as -5.000 V.
  writeShownResults(con, {{U, plain("#########.### V"), 20, kRightAfterLabel, "Eingangsspannung             : ", 15, Order::LabelFirst}});
}

}  // namespace kapi8
