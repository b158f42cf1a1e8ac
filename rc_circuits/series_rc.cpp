/*
 * Shows the legend and the formulas of the series circuit, then works out the whole circuit from
 * four given quantities. legendPage leads to formulaPage and that to the menu, whose key selects a
 * case through runCase. A case reads its fields straight into the members, derives the others and
 * leaves them there for resultScreen, so each case has to set all ten before it ends. Values are
 * held in Ω, nF, kHz, V and mA, which is where the factors 1000 and 10^6 in the formulas come
 * from.
 */
#include "rc_circuits/series_rc.h"

#include <string>
#include <string_view>
#include <utility>

#include "frame/formula_row.h"
#include "rc_circuits/rc_ladders.h"

namespace kapi5 {

using namespace frame;

namespace {

// 1000 Ω itself lies in no band, 10^6 Ω still in kΩ.
const Ladder& resistanceLadder() {
  // The last entry catches what no band takes: 0.5 is written as 0.500 Ω and exactly 1000 as
  // 1000.000 Ω, whereas 1000.5 already goes to kΩ.
  static const Ladder l{{
                            {atLeast(1).below(1000), unscaled, "####.### Ω"},
                            {above(1000).atMost(pow10(6)), dividedBy(1000), "####.### kΩ"},
                            {above(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"},
                        },
                        "####.### Ω"};
  return l;
}

const Ladder& frequencyLadder() {
  // The value is in kHz, so 0.5 becomes 500.000 Hz and 5000 becomes 5.000 MHz. The lowest band has
  // no lower end, unlike that of stepEachWay, so even 0.0005 is still scaled, to 0.500 Hz.
  static const Ladder l{{
                            {below(1), times(1000), "####.### Hz"},
                            {atLeast(1).below(1000), unscaled, "####.### kHz"},
                            {atLeast(1000), dividedBy(1000), "####.### MHz"},
                        },
                        "####.### kHz"};
  return l;
}

const Ladder& capacitanceLadder() {
  // The value is in nF: 0.001 shows as 1.000 pF and 2000 as 2.000 µF. From 10^6 nF on it stays
  // unscaled in nF.
  static const Ladder l = stepEachWay("####.### nF", "####.### µF", "####.### pF", pow10(6));
  return l;
}

// The digits in these texts must agree with the switch in runCase, and the quantities named under
// a digit with the fields that case reads. Each text is padded with blanks to the 30 columns given
// as the width.
const CaseMenuTexts kCaseMenu{
    .heading = {7, 31, "  Berechnung mit..."},
    .width = 30,
    .blankRows = {},
    .columns = {{7,
                 {{9, {"  < 1 >  Wirkwiderstand       ",
                       "         Kapazität            ",
                       "         Frequenz             ",
                       "         Wechselspannung      "}},
                  {14, {"  < 2 >  Wirkwiderstand       ",
                        "         Frequenz             ",
                        "         Kap.Widerstand       ",
                        "         Spannung an R        "}},
                  {19, {"  < 3 >  Wirkwiderstand       ",
                        "         Kapazität            ",
                        "         Kap.Widerstand       ",
                        "         Spannung an C        "}}}},
                {44,
                 {{9, {"  < 4 >  Frequenz             ",
                       "         Kap.Widerstand       ",
                       "         Wechselspannung      ",
                       "         Wechselstrom         "}},
                  {14, {"  < 5 >  Wirkwiderstand       ",
                        "         Kapazität            ",
                        "         Wechselspannung      ",
                        "         Spannung an R        "}},
                  {19, {"  < 6 >  Kapazität            ",
                        "         Frequenz             ",
                        "         Wechselspannung      ",
                        "         Spannung an C        "}}}}}};

// Labels and fields beside the sketch; case 4 draws no sketch and stands further left.
constexpr int kBesideLabel = 35, kBesideInput = 57;
// Labels are 21 columns wide beside the sketch and 20 here, so either way one blank column
// separates label and input; a longer label would run into the field.
constexpr int kAloneLabel = 24, kAloneInput = 45;

}  // namespace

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
  // Every row starts at column 5, and the blanks inside the strings do the aligning, so a change
  // to one string must keep its characters in their columns. Row 15 stays empty between loop and
  // triangle.
  for (const auto& [row, text] : rows) writeAt(row, 5, text);
}

void SeriesRC::legendPage() {
  header();
  sketch();
  static const std::string_view left[] = {"C = Kapazität F",    "R = Wirkwiderstand Ω", "Z = Scheinwiderstand Ω",
                                          "I = Wechselstrom A", "f = Frequenz",         "U = angel. Spannung V",
                                          "w = Kreisfrequenz"};
  static const std::string_view right[] = {"XC = Kap. Widerstand", "UC = Spannung an C", "UW = Spannung an R",
                                           "Φ  = Phasenwinkel",    "δ  = Verlustwinkel", "cosΦ = Leistungsfaktor",
                                           "tanδ = Verlustfaktor"};
  // Both lists need exactly seven entries, which land on the odd rows 7 to 19, to the right of the
  // sketch.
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
  // A yes falls through to the case menu; a no leaves for the main menu.
  if (!yesNoPrompt(con, {23, 30, "BERECHNUNG (J/N)", BrightText}, "jJnN")) returnToMainMenu();
  caseMenu(kCaseMenu);
}

// A k outside 1 to 6 matches no case and leaves all quantities as they were.
void SeriesRC::runCase(int k) {
  switch (k) {
    case 1: return case1();
    case 2: return case2();
    case 3: return case3();
    case 4: return case4();
    case 5: return case5();
    case 6: return case6();
  }
}

void SeriesRC::case1() {
  caseScreen(Sketch::Beside, {{R, 10, kBesideLabel, "Wirkwiderstand    Ω :", kBesideInput, positiveUpTo(pow10(9))},
                              {C, 12, kBesideLabel, "Kapazität        nF :", kBesideInput, positiveUpTo(pow10(6))},
                              {f, 14, kBesideLabel, "Frequenz        kHz :", kBesideInput, positiveUpTo(pow10(9))},
                              {U, 16, kBesideLabel, "ang.Wechselsp.    V :", kBesideInput, positiveUpTo(pow10(6))}});
  // 10^6 / 2π is rounded to 159000 here. With 100 nF at 1 kHz, XC becomes 1590 Ω; 1000 Ω in series
  // makes Z about 1878 Ω, and 10 V then drive 5.324 mA.
  XC = 159000 / (C * f);
  Z = squareRoot(power(R, 2) + power(XC, 2));
  I = 1000 * U / Z;
  UC = I * XC / 1000;
  UW = I * R / 1000;
  cosPhi = R / Z;
}

void SeriesRC::case2() {
  caseScreen(Sketch::Beside, {{R, 10, kBesideLabel, "Wirkwiderstand    Ω :", kBesideInput, positiveUpTo(pow10(9))},
                              {f, 12, kBesideLabel, "Frequenz        kHz :", kBesideInput, positiveUpTo(pow10(6))},
                              {XC, 14, kBesideLabel, "Kap. Widerstand   Ω :", kBesideInput, positiveUpTo(pow10(9))},
                              {UW, 16, kBesideLabel, "Spannung an R     V :", kBesideInput, positiveUpTo(pow10(6))}});
  // C has to come first, while XC still holds the typed value.
  C = pow10(6) / (f * XC * 6.28f);
  // This replaces the typed reactance by one computed back from C. As 6.28 and 159000 are rounded
  // differently, a typed 1000 Ω turns into 998.520 Ω, and Z, UC and cosPhi below follow the new
  // value.
  XC = 159000 / (C * f);
  Z = squareRoot(power(R, 2) + power(XC, 2));
  // The same current flows through both parts, so the voltage at R alone gives it: 5 V at 1000 Ω
  // are 5 mA.
  I = UW * 1000 / R;
  U = I * Z / 1000;
  UC = I * XC / 1000;
  cosPhi = R / Z;
}

void SeriesRC::case3() {
  caseScreen(Sketch::Beside, {{R, 10, kBesideLabel, "Wirkwiderstand    Ω :", kBesideInput, positiveUpTo(pow10(9))},
                              {C, 12, kBesideLabel, "Kapazität        nF :", kBesideInput, positiveUpTo(pow10(6))},
                              {XC, 14, kBesideLabel, "Kap.Widerstand    Ω :", kBesideInput, positiveUpTo(pow10(9))},
                              {UC, 16, kBesideLabel, "Spannung an C     V :", kBesideInput, positiveUpTo(pow10(6))}});
  // 400 Ω at 10 nF give 39.809 kHz. The typed XC is kept here and used for everything below.
  f = pow10(6) / (XC * C * 6.28f);
  Z = squareRoot(power(R, 2) + power(XC, 2));
  I = UC * 1000 / XC;
  UW = I * R / 1000;
  // The two part voltages are at right angles, so they add as squares: 6 V and 8 V make 10 V, not
  // 14 V.
  U = squareRoot(power(UW, 2) + power(UC, 2));
  cosPhi = R / Z;
}

void SeriesRC::case4() {
  caseScreen(Sketch::None,
             {{f, 10, kAloneLabel, "FREQUENZ       kHz :", kAloneInput, positiveUpTo(pow10(9))},
              {XC, 12, kAloneLabel, "KAP.WIDERSTAND   Ω :", kAloneInput, positiveUpTo(pow10(9))},
              {U, 14, kAloneLabel, "ANG.WECHSELSP.   V :", kAloneInput, positiveUpTo(pow10(6))},
              {I, 16, kAloneLabel, "WECHSELSTROM    mA :", kAloneInput, positiveUpTo(pow10(6))}},
             {relationCheck(
                 [this] {
                   // Z and C are members, so what the check computes remains for the lines after
                   // caseScreen and is not worked out again there.
                   Z = U * 1000 / I;
                   C = pow10(6) / (f * XC * 6.28f);
                   // The current is too large for the reactance: no resistance would fit.
                   return Z < XC;
                 },
                 OnBreak::RestartScreen)});
  // The check has ensured that Z is not below XC, so the root is never taken of a negative number.
  // Z 500 Ω and XC 400 Ω give R 300 Ω; equal values give R 0 and a power factor of 0.
  R = squareRoot(power(Z, 2) - power(XC, 2));
  UW = I * R / 1000;
  cosPhi = R / Z;
  UC = I * XC / 1000;
}

void SeriesRC::case5() {
  caseScreen(Sketch::Beside,
             {{R, 10, kBesideLabel, "Wirkwiderstand    Ω :", kBesideInput, positiveUpTo(pow10(9))},
              {C, 12, kBesideLabel, "Kapazität        nF :", kBesideInput, positiveUpTo(pow10(6))},
              {U, 14, kBesideLabel, "ang.Wechselsp.    V :", kBesideInput, positiveUpTo(pow10(6))},
              {UW, 16, kBesideLabel, "Spannung an R     V :", kBesideInput, positiveUpTo(pow10(6))}},
             {relationCheck(
                 [this] {
                   if (UW >= U) return true;
                   I = UW * 1000 / R;
                   // With 6 V at 300 Ω the current is 20 mA, and 10 V across the circuit then make
                   // Z 500 Ω.
                   Z = U * 1000 / I;
                   // A UW a hair below U can round Z down to R, which leaves no reactance.
                   return Z <= R;
                 },
                 OnBreak::ReadFieldAgain)});
  cosPhi = R / Z;
  // Z is strictly above R after the check, because the next line divides by XC. Z 500 Ω and R 300
  // Ω give 400 Ω.
  XC = squareRoot(power(Z, 2) - power(R, 2));
  f = pow10(6) / (C * XC * 6.28f);
  UC = I * XC / 1000;
}

void SeriesRC::case6() {
  caseScreen(Sketch::Beside,
             {{C, 10, kBesideLabel, "Kapazität        nF :", kBesideInput, positiveUpTo(pow10(9))},
              {f, 12, kBesideLabel, "Frequenz        kHz :", kBesideInput, positiveUpTo(pow10(6))},
              {U, 14, kBesideLabel, "ang.Wechselsp.    V :", kBesideInput, positiveUpTo(pow10(6))},
              {UC, 16, kBesideLabel, "Spannung an C     V :", kBesideInput, positiveUpTo(pow10(6))}},
             {relationCheck(
                 [this] {
                   if (UC >= U) return true;
                   XC = pow10(6) / (f * C * 6.28f);
                   I = UC * 1000 / XC;
                   Z = U * 1000 / I;
                   // A UC a hair below U can round Z below XC, which leaves no resistance.
                   return Z < XC;
                 },
                 OnBreak::ReadFieldAgain)});
  // Unlike in case 5, equality passes the check, since R is not divided by afterwards and may come
  // out as 0.
  R = squareRoot(power(Z, 2) - power(XC, 2));
  UW = I * R / 1000;
  cosPhi = R / Z;
}

void SeriesRC::resultScreen() {
  // Each value is scaled by its own ladder, so neighbouring lines can differ in unit, such as
  // 600.000 mV beside 1.000 V. The members themselves keep their field units.
  resultLines({
      {R, resistanceLadder(), 9, kLeftValue, "Wirkwiderstand   :", kLeftLabel},
      {f, frequencyLadder(), 13, kLeftValue, "Frequenz         :", kLeftLabel},
      {C, capacitanceLadder(), 11, kLeftValue, "Kapazität        :", kLeftLabel},
      {XC, ohmLadder(), 15, kLeftValue, "Kap. Widerstand  :", kLeftLabel},
      {U, voltageLadder(), 17, kLeftValue, "ang. Spannung    :", kLeftLabel},
      {I, currentLadder(), 9, kRightValue, "Wechselstrom     :", kRightLabel},
      {UW, voltageLadder(), 11, kRightValue, "Spannung an R    :", kRightLabel},
      {UC, voltageLadder(), 13, kRightValue, "Spannung an C    :", kRightLabel},
      {Z, ohmLadder(), 15, kRightValue, "Scheinwiderstand :", kRightLabel},
  });
  // The power factor has no ladder, and its label comes first.
  writeAt(17, 45, "Leistungsfaktor  :");
  con.setCursorPosition(17, 64);
  writeFormatted(con, "####.###", cosPhi);
  goOnPrompt();
}

}  // namespace kapi5
