#include "rc_circuits/parallel_rc.h"

#include <string>
#include <string_view>
#include <utility>

#include "rc_circuits/formula_row.h"
#include "rc_circuits/rc_ladders.h"

namespace kapi5 {

using namespace frame;

namespace {

const Ladder& resistanceLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### Ω"},
                            {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### kΩ"},
                            {atLeast(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"},
                        },
                        "####.### Ω"};
  return l;
}

const Ladder& capacitanceLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### µF"},
                            {atLeast(0.001f).below(1), times(1000), "####.### nF"},
                            {atLeast(0.000001f).below(0.001f), times(pow10(6)), "####.### pF"},
                        },
                        "####.### µF"};
  return l;
}

const Ladder& frequencyLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### Hz"},
                            {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### kHz"},
                            {atLeast(pow10(6)), dividedBy(pow10(6)), "####.### MHz"},
                        },
                        "####.### Hz"};
  return l;
}

const Ladder& conductanceLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### mS"},
                            {atLeast(1000), dividedBy(1000), "####.### S"},
                            {atLeast(0.001f).below(1), times(1000), "####.### µS"},
                        },
                        "####.### mS"};
  return l;
}

}  // namespace

ParallelRC::ParallelRC(Program& program, SharedQuantities& q)
    : Topic(program), R(q.R), C(q.C), f(q.f), U(q.U), Z(q.Z), I(q.I), cosPhi(q.cosPhi) {}

void ParallelRC::header() {
  con.clearScreen();
  con.hideKeyLine();
  reverseBand(con, 1, 25,
              {"╔════════════════════════════════╗", "║  KAPAZITÄT UND WIRKWIDERSTAND  ║",
               "║       PARALLELSCHALTUNG        ║", "╚════════════════════════════════╝"});
}

void ParallelRC::sketch() {
  // Source, capacitor and resistor side by side between the two wires, and below
  // them the triangle of the conductances: G, the susceptance BC at right angles,
  // the admittance Y closing it.
  static const std::pair<int, std::string_view> rows[] = {
      {6, "o─────┬───(I)────o──────────┐"},
      {7, "      │          │          │"},
      {8, "      │          │ IC       │ IW"},
      {9, "      │          │         ┌┴┐"},
      {10, "f    (U)     C ══╧══       │R│"},
      {11, "      │        ══╤══       └┬┘"},
      {12, "      │          │          │"},
      {13, "      │          │          │"},
      {14, "o─────┴──────────o──────────┘"},
      {16, "              / ↑"},
      {17, "            / δ │"},
      {18, "          /     │"},
      {19, "     Y  /       │ BC"},
      {20, "      /         │"},
      {21, "    /           │"},
      {22, "  /  Φ          │"},
      {23, "───────G────────→"},
  };
  for (const auto& [row, text] : rows) writeAt(row, 5, text);
}

void ParallelRC::legendPage() {
  header();
  sketch();
  writeAt(10, 46, "G  = Wirkleitwert S");
  writeAt(12, 46, "Y  = Scheinleitwert");
  writeAt(14, 46, "IC = Strom durch C");
  writeAt(16, 46, "IW = Strom durch R");
  writeAt(18, 46, "BC = Kapazitiver Leitwert S");
  anyKeyWait(con, {23, 28, "BELIEBIGE TASTE DRÜCKEN", BrightText});
  formulaPage();
}

void ParallelRC::formulaPage() {
  header();
  FormulaRow()
      .text("Y = √G² + BC² = √(")
      .fraction("1", "R²")
      .text(") + (Wc)²     Z = ")
      .fraction("1", "Y")
      .text("     tanδ = ")
      .fraction("1", "wC * R")
      .draw(con, 10, 13);
  FormulaRow()
      .text("cosΦ = ")
      .fraction("G", "Y")
      .text("     I = U * Y     IC = U * BC     IW = U * G")
      .draw(con, 14, 14);
  FormulaRow()
      .text("I = √IW² + IC²     I = ")
      .fraction("IW", "cosΦ")
      .text(" = ")
      .fraction("IC", "sinΦ")
      .text("     R = ")
      .fraction("Z", "cosΦ")
      .draw(con, 18, 17);
  if (!yesNoPrompt(con, {22, 32, "BERECHNUNG (J/N)", BrightText}, "jJnN")) returnToMainMenu();
  caseMenu();
}

void ParallelRC::caseMenu() {
  static const std::string_view leftEntries[] = {
      "  < 1 >  Wirkwiderstand        ", "         Frequenz              ", "         Kapazität             ",
      "         Wechselspannung       ", "  < 2 >  Kapazität             ", "         Frequenz              ",
      "         Wechselspannung       ", "         Wirkleitwert          ", "  < 3 >  Wirkwiderstand        ",
      "         Frequenz              ", "         Kap. Leitwert         ", "         Strom durch R         "};
  static const std::string_view rightEntries[] = {
      "  < 4 >  Wirkwiderstand        ", "         Kapazität             ", "         Kap. Leitwert         ",
      "         Strom durch C         ", "  < 5 >  Kapazität             ", "         Frequenz              ",
      "         Wechselstrom          ", "         Strom durch C         ", "  < 6 >  Kapazität             ",
      "         Wirkleitwert          ", "         Kap. Leitwert         ", "         Strom durch R         "};
  static const int entryRows[] = {9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};
  for (;;) {
    header();
    setColors(ReverseText);
    writeAt(7, 32, " Berechnen mit...");
    for (int i = 0; i < 12; ++i) {
      writeAt(entryRows[i], 7, leftEntries[i]);
      writeAt(entryRows[i], 44, rightEntries[i]);
    }
    setColors(NormalText);
    con.hideCursor();
    switch (subMenuChoice(con, "123456")) {
      case '1': case1(); break;
      case '2': case2(); break;
      case '3': case3(); break;
      case '4': case4(); break;
      case '5': case5(); break;
      default: case6(); break;
    }
    resultScreen();
  }
}

void ParallelRC::caseLayout(std::string_view row10, std::string_view row12, std::string_view row14,
                            std::string_view row16) {
  header();
  sketch();
  writeAt(10, 38, row10);
  writeAt(12, 38, row12);
  writeAt(14, 38, row14);
  writeAt(16, 38, row16);
}

void ParallelRC::case1() {
  caseLayout("Wirkwiderstand   Ω :", "Kapazität       µF :", "Frequenz        Hz :", "Wechselspannung  V :");
  readField(R, 10, 59, upTo(9));
  readField(C, 12, 59, upTo(9));
  readField(f, 14, 59, upTo(9));
  readField(U, 16, 59, upTo(6));
  G = 1000 / R;
  BC = 0.001f * 6.28f * f * C;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  I = U * Y;
  IC = U * BC;
  IW = U * G;
  Z = 1000 / Y;
}

void ParallelRC::case2() {
  caseLayout("Kapazität       µF :", "Frequenz        Hz :", "Wechselspannung  V :", "Wirkleitwert    mS :");
  readField(C, 10, 59, upTo(9));
  readField(f, 12, 59, upTo(9));
  readField(U, 14, 59, upTo(6));
  readField(G, 16, 59, upTo(3));
  BC = 0.001f * 6.28f * C * f;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  Z = 1000 / Y;
  cosPhi = G / Y;
  R = Z / cosPhi;
  I = U * Y;
  IC = U * BC;
  IW = U * G;
}

void ParallelRC::case3() {
  caseLayout("Wirkwiderstand     Ω :", "Frequenz          Hz :", "Kap. Leitwert     mS :",
             "Strom durch R     mA :");
  readField(R, 10, 61, upTo(9));
  readField(f, 12, 61, upTo(9));
  readField(BC, 14, 61, upTo(3));
  readField(IW, 16, 61, upTo(6));
  G = 1000 / R;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  U = IW / G;
  IC = U * BC;
  I = U * Y;
  cosPhi = G / Y;
  Z = 1000 / Y;
  C = 1000 / (6.28f * f * U) * IC;
}

void ParallelRC::case4() {
  caseLayout("Wirkwiderstand     Ω :", "Kapazität         µF :", "Kap. Leitwert     mS :",
             "Strom druch C     mA :");
  readField(R, 10, 61, upTo(9));
  readField(C, 12, 61, upTo(9));
  readField(BC, 14, 61, upTo(3));
  readField(IC, 16, 61, upTo(6));
  G = 1000 / R;
  Y = squareRoot(power(G, 2) + power(BC, 2));
  cosPhi = G / Y;
  U = IC / BC;
  I = U * Y;
  IW = U * G;
  Z = 1000 / Y;
  f = 1000 / (C * 6.28f) * BC;
}

void ParallelRC::case5() {
  for (;;) {
    caseLayout("Kapazität         µF :", "Frequenz          Hz :", "Wechselstrom      mA :",
               "Strom durch C     mA :");
    readField(C, 10, 61, upTo(9));
    readField(f, 12, 61, upTo(9));
    readField(I, 14, 61, upTo(6));
    readField(IC, 16, 61, upTo(6));
    // The branch current cannot reach the total current.
    bool wrong = IC >= I;
    if (!wrong) {
      BC = 0.001f * 6.28f * C * f;
      U = IC / BC;
      Y = I / U;
      // An IC a hair below I can round Y down to BC, which leaves no conductance.
      wrong = Y <= BC;
    }
    if (!wrong) break;
    // Its own Beep before the message, whose Beep follows the key prompt.
    con.beep();
    inputError(InputErrorKind::WrongInputs);
  }
  G = squareRoot(power(Y, 2) - power(BC, 2));
  Z = 1000 / Y;
  cosPhi = G / Y;
  R = Z / cosPhi;
  IW = U * G;
}

void ParallelRC::case6() {
  caseLayout("Kapazität         µF :", "Wirkleitwert      mS :", "Kap. Leitwert     mS :",
             "Strom durch R     mA :");
  readField(C, 10, 61, upTo(9));
  readField(G, 12, 61, upTo(3));
  readField(BC, 14, 61, upTo(3));
  readField(IW, 16, 61, upTo(6));
  Y = squareRoot(power(G, 2) + power(BC, 2));
  U = IW / G;
  I = U * Y;
  IC = U * BC;
  Z = 1000 / Y;
  cosPhi = G / Y;
  R = Z / cosPhi;
  f = 1000 / (C * 6.28f) * BC;
}

void ParallelRC::resultScreen() {
  con.clearScreen();
  header();
  writeResult(9, 26, R, resistanceLadder());
  writeAt(9, 8, "Wirkwiderstand  :");
  writeResult(11, 26, C, capacitanceLadder());
  writeAt(11, 8, "Kapazität       :");
  writeResult(13, 26, f, frequencyLadder());
  writeAt(13, 8, "Frequenz        :");
  writeResult(15, 26, G, conductanceLadder());
  writeAt(15, 8, "Wirkleitwert    :");
  writeResult(17, 26, BC, conductanceLadder());
  writeAt(17, 8, "Kap. Leitwert   :");
  writeResult(19, 26, Y, conductanceLadder());
  writeAt(19, 8, "Scheinleitwert  :");
  writeResult(9, 64, Z, resistanceLadder());
  writeAt(9, 45, "Scheinwiderstand  :");
  writeResult(11, 64, U, voltageLadder());
  writeAt(11, 45, "Wechselspannung   :");
  writeResult(13, 64, I, currentLadder());
  writeAt(13, 45, "Wechselstrom      :");
  writeResult(15, 64, IW, currentLadder());
  writeAt(15, 45, "Strom durch R     :");
  writeResult(17, 64, IC, currentLadder());
  writeAt(17, 45, "Strom durch C     :");
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi5
