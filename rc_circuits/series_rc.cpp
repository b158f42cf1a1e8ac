#include "rc_circuits/series_rc.h"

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
                            {above(1000).atMost(pow10(6)), dividedBy(1000), "####.### kΩ"},
                            {above(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"},
                        },
                        "####.### Ω"};
  return l;
}

const Ladder& frequencyLadder() {
  static const Ladder l{{
                            {below(1), times(1000), "####.### Hz"},
                            {atLeast(1).below(1000), unscaled, "####.### kHz"},
                            {atLeast(1000), dividedBy(1000), "####.### MHz"},
                        },
                        "####.### kHz"};
  return l;
}

const Ladder& capacitanceLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### nF"},
                            {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### µF"},
                            {atLeast(0.001f).below(1), times(1000), "####.### pF"},
                        },
                        "####.### nF"};
  return l;
}

const Ladder& reactanceLadder() {
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### Ω"},
                            {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### kΩ"},
                            {atLeast(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"},
                        },
                        "####.### Ω"};
  return l;
}

}  // namespace

SeriesRC::SeriesRC(Program& program, SharedQuantities& q)
    : Topic(program), R(q.R), C(q.C), f(q.f), U(q.U), Z(q.Z), I(q.I), cosPhi(q.cosPhi) {}

void SeriesRC::header() {
  con.clearScreen();
  con.hideKeyLine();
  std::string blanks(32, ' ');
  reverseBand(con, 1, 24, {blanks, "  KAPAZITÄT UND WIRKWIDERSTAND  ", "        REIHENSCHALTUNG         ", blanks});
}

void SeriesRC::sketch() {
  // The loop of source, capacitor and resistor, and below it the triangle of the
  // resistances: R, the reactance XC at right angles, the impedance Z closing it.
  static const std::pair<int, std::string_view> rows[] = {
      {6, " ┌──────(I)─────┐"},
      {7, " │              │"},
      {8, " o         UC ══╧══ C"},
      {9, " │            ══╤══"},
      {10, "(U) f          ┌┴┐"},
      {11, " │             │R│ UW"},
      {12, " o             └┬┘"},
      {13, " │              │"},
      {14, " └──────────────┘"},
      {16, "───────R────────→"},
      {17, "  \\  Φ          │"},
      {18, "    \\           │"},
      {19, "      \\         │ XC"},
      {20, "     Z  \\       │"},
      {21, "          \\     │"},
      {22, "            \\ δ │"},
      {23, "              \\ ↓"},
  };
  for (const auto& [row, text] : rows) writeAt(row, 5, text);
}

void SeriesRC::legendPage() {
  header();
  sketch();
  static const std::string_view left[] = {"C = Kapazität F",    "R = Wirkwiderstand Ω",  "Z = Scheinwiderstand Ω",
                                          "I = Wechselstrom A", "f = Frequenz",          "U = angel. Spannung V",
                                          "w = Kreisfrequenz"};
  static const std::string_view right[] = {"XC = Kap. Widerstand", "UC = Spannung an C",     "UW = Spannung an R",
                                           "Φ  = Phasenwinkel",    "δ  = Verlustwinkel",     "cosΦ = Leistungsfaktor",
                                           "tanδ = Verlustfaktor"};
  for (int i = 0; i < 7; ++i) writeAt(7 + 2 * i, 30, left[i]);
  for (int i = 0; i < 7; ++i) writeAt(7 + 2 * i, 55, right[i]);
  anyKeyWait(con, {23, 28, "BELIEBIGE TASTE DRÜCKEN", BrightText});
  formulaPage();
}

void SeriesRC::formulaPage() {
  header();
  FormulaRow()
      .text("Z = √R² * XC² = √R² +(")
      .fraction("1", "w * C")
      .text(")²     cosΦ = ")
      .fraction("R", "Z")
      .text("     sinΦ = ")
      .fraction("XC", "Z")
      .draw(con, 10, 13);
  FormulaRow()
      .text("tanδ = ")
      .fraction("XC", "R")
      .text("     tanδ = ")
      .fraction("R", "XC")
      .text(" = w * C * R     I = ")
      .fraction("U", "Z")
      .text("     UC = I * XC")
      .draw(con, 14, 11);
  FormulaRow()
      .text("UW = I * R    U = √UW² + Uc² = ")
      .fraction("UW", "cosΦ")
      .text(" = ")
      .fraction("UC", "sinΦ")
      .draw(con, 18, 20);
  if (!yesNoPrompt(con, {23, 30, "BERECHNUNG (J/N)", BrightText}, "jJnN")) returnToMainMenu();
  caseMenu();
}

void SeriesRC::caseMenu() {
  static const std::string_view leftEntries[] = {
      "  < 1 >  Wirkwiderstand       ", "         Kapazität            ", "         Frequenz             ",
      "         Wechselspannung      ", "  < 2 >  Wirkwiderstand       ", "         Frequenz             ",
      "         Kap.Widerstand       ", "         Spannung an R        ", "  < 3 >  Wirkwiderstand       ",
      "         Kapazität            ", "         Kap.Widerstand       ", "         Spannung an C        "};
  static const std::string_view rightEntries[] = {
      "  < 4 >  Frequenz             ", "         Kap.Widerstand       ", "         Wechselspannung      ",
      "         Wechselstrom         ", "  < 5 >  Wirkwiderstand       ", "         Kapazität            ",
      "         Wechselspannung      ", "         Spannung an R        ", "  < 6 >  Kapazität            ",
      "         Frequenz             ", "         Wechselspannung      ", "         Spannung an C        "};
  static const int entryRows[] = {9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};
  for (;;) {
    header();
    setColors(ReverseText);
    writeAt(7, 31, "  Berechnung mit...");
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

// A failed relation check beeps before its message, whose own Beep follows the key prompt.
void SeriesRC::wrongInputs() {
  con.beep();
  inputError(InputErrorKind::WrongInputs);
}

void SeriesRC::case1() {
  header();
  sketch();
  writeAt(10, 35, "Wirkwiderstand    Ω :");
  writeAt(12, 35, "Kapazität        nF :");
  writeAt(14, 35, "Frequenz        kHz :");
  writeAt(16, 35, "ang.Wechselsp.    V :");
  readField(R, 10, 57, upTo(9));
  readField(C, 12, 57, upTo(6));
  readField(f, 14, 57, upTo(9));
  readField(U, 16, 57, upTo(6));
  XC = 159000 / (C * f);
  Z = squareRoot(power(R, 2) + power(XC, 2));
  I = 1000 * U / Z;
  UC = I * XC / 1000;
  UW = I * R / 1000;
  cosPhi = R / Z;
}

void SeriesRC::case2() {
  header();
  sketch();
  writeAt(10, 35, "Wirkwiderstand    Ω :");
  writeAt(12, 35, "Frequenz        kHz :");
  writeAt(14, 35, "Kap. Widerstand   Ω :");
  writeAt(16, 35, "Spannung an R     V :");
  readField(R, 10, 57, upTo(9));
  readField(f, 12, 57, upTo(6));
  readField(XC, 14, 57, upTo(9));
  readField(UW, 16, 57, upTo(6));
  C = pow10(6) / (f * XC * 6.28f);
  XC = 159000 / (C * f);
  Z = squareRoot(power(R, 2) + power(XC, 2));
  I = UW * 1000 / R;
  U = I * Z / 1000;
  UC = I * XC / 1000;
  cosPhi = R / Z;
}

void SeriesRC::case3() {
  header();
  sketch();
  writeAt(10, 35, "Wirkwiderstand    Ω :");
  writeAt(12, 35, "Kapazität        nF :");
  writeAt(14, 35, "Kap.Widerstand    Ω :");
  writeAt(16, 35, "Spannung an C     V :");
  readField(R, 10, 57, upTo(9));
  readField(C, 12, 57, upTo(6));
  readField(XC, 14, 57, upTo(9));
  readField(UC, 16, 57, upTo(6));
  f = pow10(6) / (XC * C * 6.28f);
  Z = squareRoot(power(R, 2) + power(XC, 2));
  I = UC * 1000 / XC;
  UW = I * R / 1000;
  U = squareRoot(power(UW, 2) + power(UC, 2));
  cosPhi = R / Z;
}

void SeriesRC::case4() {
  for (;;) {
    header();
    writeAt(10, 24, "FREQUENZ       kHz :");
    writeAt(12, 24, "KAP.WIDERSTAND   Ω :");
    writeAt(14, 24, "ANG.WECHSELSP.   V :");
    writeAt(16, 24, "WECHSELSTROM    mA :");
    readField(f, 10, 45, upTo(9));
    readField(XC, 12, 45, upTo(9));
    readField(U, 14, 45, upTo(6));
    readField(I, 16, 45, upTo(6));
    Z = U * 1000 / I;
    C = pow10(6) / (f * XC * 6.28f);
    // The current is too large for the reactance: no resistance would fit.
    if (Z < XC) {
      wrongInputs();
      continue;
    }
    break;
  }
  R = squareRoot(power(Z, 2) - power(XC, 2));
  UW = I * R / 1000;
  cosPhi = R / Z;
  UC = I * XC / 1000;
}

void SeriesRC::case5() {
  header();
  sketch();
  writeAt(10, 35, "Wirkwiderstand    Ω :");
  writeAt(12, 35, "Kapazität        nF :");
  writeAt(14, 35, "ang.Wechselsp.    V :");
  writeAt(16, 35, "Spannung an R     V :");
  readField(R, 10, 57, upTo(9));
  readField(C, 12, 57, upTo(6));
  readField(U, 14, 57, upTo(6));
  for (;;) {
    readField(UW, 16, 57, upTo(6));
    if (UW >= U) {
      wrongInputs();
      continue;
    }
    I = UW * 1000 / R;
    Z = U * 1000 / I;
    // A UW a hair below U can round Z down to R, which leaves no reactance.
    if (Z <= R) {
      wrongInputs();
      continue;
    }
    break;
  }
  cosPhi = R / Z;
  XC = squareRoot(power(Z, 2) - power(R, 2));
  f = pow10(6) / (C * XC * 6.28f);
  UC = I * XC / 1000;
}

void SeriesRC::case6() {
  header();
  sketch();
  writeAt(10, 35, "Kapazität        nF :");
  writeAt(12, 35, "Frequenz        kHz :");
  writeAt(14, 35, "ang.Wechselsp.    V :");
  writeAt(16, 35, "Spannung an C     V :");
  readField(C, 10, 57, upTo(9));
  readField(f, 12, 57, upTo(6));
  readField(U, 14, 57, upTo(6));
  for (;;) {
    readField(UC, 16, 57, upTo(6));
    if (UC >= U) {
      wrongInputs();
      continue;
    }
    XC = pow10(6) / (f * C * 6.28f);
    I = UC * 1000 / XC;
    Z = U * 1000 / I;
    // A UC a hair below U can round Z below XC, which leaves no resistance.
    if (Z < XC) {
      wrongInputs();
      continue;
    }
    break;
  }
  R = squareRoot(power(Z, 2) - power(XC, 2));
  UW = I * R / 1000;
  cosPhi = R / Z;
}

void SeriesRC::resultScreen() {
  con.clearScreen();
  header();
  writeResult(9, 26, R, resistanceLadder());
  writeAt(9, 8, "Wirkwiderstand   :");
  writeResult(13, 26, f, frequencyLadder());
  writeAt(13, 8, "Frequenz         :");
  writeResult(11, 26, C, capacitanceLadder());
  writeAt(11, 8, "Kapazität        :");
  writeResult(15, 26, XC, reactanceLadder());
  writeAt(15, 8, "Kap. Widerstand  :");
  writeResult(17, 26, U, voltageLadder());
  writeAt(17, 8, "ang. Spannung    :");
  writeResult(9, 64, I, currentLadder());
  writeAt(9, 45, "Wechselstrom     :");
  writeResult(11, 64, UW, voltageLadder());
  writeAt(11, 45, "Spannung an R    :");
  writeResult(13, 64, UC, voltageLadder());
  writeAt(13, 45, "Spannung an C    :");
  writeResult(15, 64, Z, reactanceLadder());
  writeAt(15, 45, "Scheinwiderstand :");
  writeAt(17, 45, "Leistungsfaktor  :");
  con.setCursorPosition(17, 64);
  writeFormatted(con, "####.###", cosPhi);
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi5
