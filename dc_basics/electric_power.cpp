#include "dc_basics/electric_power.h"

#include <optional>

#include "frame/calc_error_handler.h"
#include "dc_basics/kapi1_screen_parts.h"

namespace kapi1 {

using namespace frame;

namespace {

// The first text starts at row 22, column 30, one column further right than for the two handlers
// below, and the tests look for it exactly there.
const CalcErrorMessage kVoltageHandler{22, 30, "eine Eingabe fehlt", "beliebige Taste drücken... ",
                                       BeepAt::AfterKeyPrompt};
const CalcErrorMessage kCurrentHandler{22, 29, "eine Eingabe fehlt", "beliebige Taste drücken...",
                                       BeepAt::AfterKeyPrompt};
const CalcErrorMessage kResistanceHandler{22, 29, "eine Eingabe fehlt", "beliebige Taste drücken...",
                                          BeepAt::AfterKeyPrompt};

// Shared by the voltage, current and resistance screens; the power screen writes its own prompt
// without the parentheses.
const Prompt kWeiter{23, 32, "WEITER (J/N)", NormalText};

// The checks of the voltage and resistance screens, in this order: all three at
// least 1, none above 0, then none 0 (negative entries, or all three between 0 and
// 1: no formula applies).
std::optional<InputErrorKind> twoOfThreeCheck(Real a, Real b, Real c) {
  // One pattern character stands for each value, in order, with g where the value meets its limit.
  // With a limit of 1, the entries 0.5, 2 and 3 miss "ggg" and are caught by the test for zeros
  // instead.
  static const CountRules<InputErrorKind> allAtLeastOne{{"ggg", InputErrorKind::OnlyTwoInputs}};
  static const CountRules<InputErrorKind> noneGiven{{"---", InputErrorKind::InputsMissing}};
  if (auto kind = inputCountCheck({{a, atLeast(1)}, {b, atLeast(1)}, {c, atLeast(1)}}, allAtLeastOne)) return kind;
  if (auto kind = inputCountCheck({{a}, {b}, {c}}, noneGiven)) return kind;
  // Past this line at least one value is exactly 0 and at least one is above 0, and the formula
  // branches of both callers count on that. Entries of -1, 2 and 0 get through, so the callers
  // still have to look at signs.
  if (a != 0 && b != 0 && c != 0) return InputErrorKind::WrongInputs;
  return std::nullopt;
}

}  // namespace

void ElectricPower::electricPowerInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 28, {"  ELEKTRISCHE LEISTUNG  "});
  setColors(BrightText);
  // The fraction bar on row 7 covers columns 57 to 59, so U² and R at column 58 sit over and under
  // it; shifting one of the three means shifting all.
  writeAt(6, 58, "U²");
  writeAt(7, 22, "GRUNDFORMELN: P = U * I = I² * R = ───");
  writeAt(8, 58, "R");
  setColors(NormalText);
  writeAt(11, 20, "P = LEISTUNG");
  writeAt(14, 20, "U = SPANNUNG");
  writeAt(17, 20, "I = STROM");
  writeAt(20, 20, "R = WIDERSTAND");
  writeRows(con, 11, 40,
            {"     P       P",
             "I = ─── = √ ───",
             "     U       R"});
  writeRows(con, 15, 40,
            {"     P",
             "U = ─── = √ P * R",
             "     I"});
  writeRows(con, 19, 40,
            {"     P     U²",
             "R = ─── = ───",
             "     I²    P"});
  // The method is declared noreturn, so neither returnToMainMenu nor the menu call after it may
  // come back here.
  if (!yesNoPrompt(con, {23, 32, "BERECHNUNG (J/N)", NormalText})) returnToMainMenu();
  electricPowerMenu();
}

void ElectricPower::electricPowerMenu() {
  runSubMenu(con, {.title = calcMenuTitle(con, "  BERECHNUNG  "),
                   .bars = menuTexts(23, 9, 20, 30,
                                     {{10, "  < 1 >  L E I S T U N G      "},
                                      {13, "  < 2 >  S P A N N U N G      "},
                                      {16, "  < 3 >  S T R O M            "},
                                      {19, "  < 4 >  W I D E R S T A N D  "}}),
                   .choice = kChoiceLabel,
                   .entries = {{'1', [this] { electricPowerScreen(); }},
                               {'2', [this] { powerVoltageScreen(); }},
                               {'3', [this] { powerCurrentScreen(); }},
                               {'4', [this] { powerResistanceScreen(); }}}});
}

// A meter in the top conductor, its lead and the voltage lead down to the bottom
// conductor, the resistor on the right.
void ElectricPower::powerCircuitSketch(Sought sought) {
  writeRows(con, 7, 13,
            {"┌───┐",
             "│   │",
             "└───┘"});
  // Columns 11 to 15 and 23 to 27 stay open for the labels of P and I, and the voltage lead breaks
  // off on rows 14 to 16 for U. The labels go into these gaps last, so that no line is drawn over
  // them.
  writeAt(10, 7, "┌───     ───o───     ──┐");
  writeRows(con, 11, 7, {"│     │     │          │", "│     │     │          │"});
  writeAt(13, 7, "│     │     │         ┌┴┐");
  writeAt(14, 6, "═╧═    │               │ │");
  writeAt(15, 6, "─┬─    │               │ │");
  writeAt(16, 7, "│     │               └┬┘");
  writeRows(con, 17, 7, {"│     │     │          │", "│     │     │          │"});
  writeAt(19, 7, "└─────o─────o──────────┘");
  // "(P)" from column 12 and the bare "P" at column 13 put the letter in the same cell.
  if (sought == Sought::R) {
    sketchLabel(con, 10, 12, "(P)", false);
  } else {
    sketchLabel(con, 10, 13, "P", sought == Sought::P);
  }
  sketchLabel(con, 10, 24, "(I)", sought == Sought::I);
  sketchLabel(con, 15, 18, "(U)", sought == Sought::U);
  sketchLabel(con, 15, 30, "R", sought == Sought::R);
}

void ElectricPower::electricPowerScreen() {
  // Both limits are exclusive: a power of exactly 1 or 1000 matches neither step and is shown
  // unscaled in W.
  static const Ladder kPowerLadder{
      {{above(1000), dividedBy(1000), "#####.### kW"}, {below(1), times(1000), "#####.### mW"}}, "#####.### W"};
  const Fields<float> fields{{U, 10, 45, "SPANNUNG  (U) V:", 62, positiveUpTo(pow10(6))},
                             {I, 14, 45, "STROM     (I) A:", 62, positiveUpTo(pow10(4))}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    underlinedHeading(con, 4, 30, " L E I S T U N G ", 28, 21);
    powerCircuitSketch(Sought::P);
    writeLabels(fields);
    readFields(fields);
    // A product needs no division and no root, and the field limits cap it at 10^10 W, so this
    // screen runs without a handler of its own.
    P = U * I;
    writeResults<float>({{P, kPowerLadder, 19, kRightAfterLabel, "Die Leistung beträgt:", 35, Order::LabelFirst}});
    ruleRow(con, 20, 34, 35);
    con.hideCursor();
    if (!yesNoPrompt(con, {23, 32, "WEITER J/N", NormalText})) returnToMainMenu();
  }
}

// Power given without current and resistance: P / 0, taken by the screen's handler.
void ElectricPower::powerVoltageScreen() {
  // Values of exactly 0.001, 1 or 1000 match no step and fall through to plain volts. So does
  // everything up to 0.000001, which three decimals then show as 0.000 V.
  static const Ladder kVoltLadder{{{above(0.000001f).below(0.001f), times(pow10(6)), "#####.### µV"},
                                   {above(0.001f).below(1), times(pow10(3)), "#####.### mV"},
                                   {above(1).below(1000), unscaled, "#####.### V"},
                                   {above(1000), dividedBy(1000), "#####.### kV"}},
                                  "#####.### V"};
  const Fields<float> fields{{P, 10, 45, "LEISTUNG    (P) W:", 65, atMost(pow10(12))},
                             {I, 13, 45, "STROM       (I) A:", 65, atMost(pow10(4))},
                             {R, 16, 45, "WIDERSTAND  (R) Ω: ", 65, atMost(pow10(9))}};
  // The first lambda is where the handler restarts after an error, the second is the screen
  // itself. The second captures the local fields by reference, so it must run before this call
  // ends.
  runArmed(program_, kVoltageHandler, [this] { powerVoltageScreen(); }, [&] {
    for (;;) {
      con.clearScreen();
      con.hideKeyLine();
      underlinedHeading(con, 4, 30, " S P A N N U N G ", 28, 21);
      writeAt(7, 30, "nur zwei Eingaben ");
      powerCircuitSketch(Sought::U);
      writeLabels(fields);
      if (readFields(fields) == FieldsRead::RestartScreen) continue;
      if (auto kind = twoOfThreeCheck(P, I, R)) {
        inputError(*kind);
        continue;
      }
      // The formula comes before the test of P on purpose of order: with only the power given, P /
      // 0 has to raise here and reach the handler. With only the current given, 0 / 2 yields 0 and
      // the test then reports the missing input.
      if (R == 0) {
        U = P / I;
        if (P <= 0) {
          inputError(InputErrorKind::InputsMissing);
          continue;
        }
      }
      if (I == 0) {
        U = squareRoot(P * R);
        if (P <= 0) {
          inputError(InputErrorKind::InputsMissing);
          continue;
        }
      }
      if (P == 0) {
        U = I * R;
        if (I <= 0) {
          inputError(InputErrorKind::InputsMissing);
          continue;
        }
      }
      writeResults<float>({{U, kVoltLadder, 19, kRightAfterLabel, "Die Spannung beträgt:", 35, Order::LabelFirst}});
      ruleRow(con, 20, 34, 35);
      if (!yesNoPrompt(con, kWeiter, "jJnN")) returnToMainMenu();
    }
  });
}

// Only the power (P / 0) or only the voltage (U / 0) given: the screen's handler.
void ElectricPower::powerCurrentScreen() {
  // The limit pow10(-3) is not interchangeable with the voltage ladder's 0.001f: a typed 0.001 at
  // 1 V shows as 1.000 mA, while the same value stays in plain volts there.
  static const Ladder kCurrentLadder{{{above(1), unscaled, "#####.### A"},
                                      {above(pow10(-3)).below(1), times(pow10(3)), "####.### mA"},
                                      {below(pow10(-3)), times(pow10(6)), "#####.### µA"}},
                                     "#####.### A"};
  const Fields<float> fields{{P, 10, 45, "LEISTUNG    (P) W: ", 65, atMost(pow10(9))},
                             {U, 13, 45, "SPANNUNG    (U) V: ", 65, atMost(pow10(6))},
                             {R, 16, 45, "WIDERSTAND  (R) Ω: ", 65}};
  // Without a limit of its own a value counts as g when it is above 0. "--g" is the resistance
  // alone, which fits no formula.
  static const CountRules<InputErrorKind> rules{{"ggg", InputErrorKind::OnlyTwoInputs},
                                                {"---", InputErrorKind::InputsMissing},
                                                {"--g", InputErrorKind::WrongInputs}};
  runArmed(program_, kCurrentHandler, [this] { powerCurrentScreen(); }, [&] {
    for (;;) {
      con.clearScreen();
      con.hideKeyLine();
      underlinedHeading(con, 4, 32, " S T R O M ", 30, 15);
      writeAt(7, 29, "nur zwei Eingaben ");
      powerCircuitSketch(Sought::I);
      writeLabels(fields);
      if (readFields(fields) == FieldsRead::RestartScreen) continue;
      if (auto kind = inputCountCheck({{P}, {U}, {R}}, rules)) {
        inputError(*kind);
        continue;
      }
      // A negative entry passes the check but leaves every formula out.
      if (R != 0 && U != 0 && P != 0) {
        inputError(InputErrorKind::WrongInputs);
        continue;
      }
      // These tests are not exclusive, and the last one that holds sets I. With only the voltage
      // given, P / U first yields 0, then U / R divides by zero and goes to the handler.
      if (R == 0) I = P / U;
      if (U == 0) I = squareRoot(P / R);
      if (P == 0) I = U / R;
      writeResults<float>({{I, kCurrentLadder, 19, kRightAfterLabel, "Der Strom beträgt:", 38, Order::LabelFirst}});
      ruleRow(con, 20, 37, 31);
      if (!yesNoPrompt(con, kWeiter, "jJnN")) returnToMainMenu();
    }
  });
}

// Only the power (P / 0²) or only the voltage (U² / 0) given: the screen's handler.
void ElectricPower::powerResistanceScreen() {
  const Fields<float> fields{{P, 10, 45, "LEISTUNG   (P) W: ", 63, atMost(pow10(9))},
                             {U, 13, 45, "SPANNUNG   (U) V: ", 63, atMost(pow10(6))},
                             {I, 16, 45, "STROM      (I) A: ", 63, atMost(pow10(6))}};
  runArmed(program_, kResistanceHandler, [this] { powerResistanceScreen(); }, [&] {
    for (;;) {
      con.clearScreen();
      con.hideKeyLine();
      underlinedHeading(con, 4, 30, " W I D E R S T A N D ", 29, 23);
      writeAt(7, 32, "nur zwei Eingaben ");
      powerCircuitSketch(Sought::R);
      writeLabels(fields);
      if (readFields(fields) == FieldsRead::RestartScreen) continue;
      if (auto kind = twoOfThreeCheck(P, U, I)) {
        inputError(*kind);
        continue;
      }
      // Only the power given means P / 0² and an error before the test; only the current given
      // yields 0 and is reported as missing.
      if (U == 0) {
        R = P / power(I, 2);
        if (P <= 0) {
          inputError(InputErrorKind::InputsMissing);
          continue;
        }
      }
      // Squaring hides the sign, so the test looks at U and not at R: -10 V and 50 W would
      // otherwise pass as 2 Ω.
      if (I == 0) {
        R = power(U, 2) / P;
        if (U <= 0) {
          inputError(InputErrorKind::InputsMissing);
          continue;
        }
      }
      if (P == 0) {
        R = U / I;
        if (U <= 0) {
          inputError(InputErrorKind::InputsMissing);
          continue;
        }
      }
      writeResults<float>(
          {{R, kResistanceLadder, 19, kRightAfterLabel, "Der Widerstand beträgt:", 36, Order::LabelFirst}});
      ruleRow(con, 20, 35, 36);
      if (!yesNoPrompt(con, kWeiter)) returnToMainMenu();
    }
  });
}

}  // namespace kapi1
