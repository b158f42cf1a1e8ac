/*
 * Runs the Ohm's law topic: a formula page leads to a menu, and the menu to one screen each for
 * voltage, current, resistance and conductance. Each calculation screen loops: it draws, reads the
 * entries, computes, prints the result through a unit ladder and asks whether to go on. Zero
 * stands for an empty field, so the voltage and conductance screens choose their formula by which
 * quantity is zero. The loops have no exit of their own and rely on returnToMainMenu not coming
 * back.
 */
#include "dc_basics/ohms_law.h"

#include "frame/calc_error_handler.h"
#include "dc_basics/kapi1_screen_parts.h"

namespace kapi1 {

using namespace frame;

namespace {

// Between 1 and 1000 the last format is used: 2500 gives 2.500 kV, 0.5 gives 500.000 mV, 12 stays
// in V. The two blanks before V keep that format as wide as the others, twelve characters.
const Ladder kVoltLadder{{{above(1000), dividedBy(1000), "#####.### kV"}, {below(1), times(1000), "#####.### mV"}},
                         "#####.###  V"};
const Ladder kCurrentLadder{{{above(1), unscaled, "#####.### A"}, {below(1), times(1000), "#####.### mA"}},
                            "#####.### A"};

// Same message and column as Kapi1's OneInputMissing, so a missing entry found by a failed
// division looks like one found by the count check.
const CalcErrorMessage kConductanceHandler{22, 29, "eine Eingabe fehlt", "irgendeine Taste drücken...",
                                           BeepAt::AfterMessage};

const Prompt kWeiter{23, 32, "WEITER (J/N)", NormalText};

}  // namespace

void OhmsLaw::ohmsLawInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 30, {"  OHMSCHES GESETZ  "});
  writeHighlighted(con, 6, 29, "GRUNDFORMEL:  U = I * R");
  writeAt(10, 12, "U = SPANNUNG");
  writeAt(12, 12, "I = STROM");
  writeAt(14, 12, "R = WIDERSTAND");
  writeAt(16, 12, "G = LEITWERT");
  writeRows(con, 9, 38,
            {"     U",
             "R = ───",
             "     I"});
  writeAt(10, 57, "I = U * G");
  writeRows(con, 13, 38,
            {"     U",
             "I = ───",
             "     R"});
  writeRows(con, 13, 57,
            {"     I",
             "G = ───",
             "     U"});
  writeRows(con, 17, 38,
            {"     1",
             "G = ───",
             "     R"});
  writeRows(con, 17, 57,
            {"     I",
             "U = ───",
             "     G"});
  // A no must leave through returnToMainMenu; if that call came back, the menu below would open
  // all the same.
  if (!yesNoPrompt(con, {22, 33, "BERECHNUNG (J/N)", NormalText})) returnToMainMenu();
  ohmsLawMenu();
}

void OhmsLaw::ohmsLawMenu() {
  runSubMenu(con, {.title = calcMenuTitle(con, "  BERECHNUNG  "),
                   .bars = menuTexts(27, 9, 17, 22,
                                     {{10, "   < 1 >  SPANNUNG    "},
                                      {12, "   < 2 >  STROM       "},
                                      {14, "   < 3 >  WIDERSTAND  "},
                                      {16, "   < 4 >  LEITWERT    "}}),
                   .choice = kChoiceLabel,
                   .entries = {{'1', [this] { ohmVoltageScreen(); }},
                               {'2', [this] { ohmCurrentScreen(); }},
                               {'3', [this] { ohmResistanceScreen(); }},
                               {'4', [this] { conductanceScreen(); }},
                               {EscChar, [this] { jumpTo(startUpAgain_); }}}});
}

// The source on the left, the resistor on the right, a terminal pair between them,
// and G = 1/R beside the resistor.
void OhmsLaw::ohmSketch(Sought sought) {
  writeAt(9, 7, "┌────o──     ───┐");
  writeRows(con, 10, 7, {"│               │", "│               │"});
  writeAt(12, 7, "│              ┌┴┐");
  writeAt(13, 6, "═╧═             │ │");
  writeAt(14, 6, "─┬─             │ │");
  writeAt(15, 7, "│              │ │");
  writeAt(16, 7, "│              └┬┘");
  writeRows(con, 17, 7, {"│               │", "│               │"});
  writeAt(19, 7, "└────o──────────┘");
  writeAt(13, 30, "1");
  writeAt(14, 26, "G = -");
  writeAt(15, 30, "R");
  // The labels come after the lines because the rows above hold blanks in their places: (I) fills
  // the gap at columns 16 to 18, and R stands between the resistor's strokes at 22 and 24.
  sketchLabel(con, 14, 11, "(U)", sought == Sought::U);
  sketchLabel(con, 9, 16, "(I)", sought == Sought::I);
  sketchLabel(con, 14, 23, "R", sought == Sought::R);
  // The formula has already put a plain G here, so it is written again only to make it blink.
  if (sought == Sought::G) sketchLabel(con, 14, 26, "G", true);
}

void OhmsLaw::ohmVoltageScreen() {
  const Fields<float> fields{{I, 10, 45, "STROM      (I) A:", 63, atMost(1000)},
                             {R, 13, 45, "WIDERSTAND (R) Ω:", 63, atMost(pow10(9))},
                             {G, 16, 45, "LEITWERT   (G) S:", 63, atMost(pow10(9))}};
  // Patterns are in the order I, R, G. The two left out, gg- and g-g, are the ones that can be
  // calculated; R with G is refused because neither formula works without the current.
  static const CountRules<InputErrorKind> rules{{"ggg", InputErrorKind::OnlyTwoInputs},
                                                {"-gg", InputErrorKind::WrongInputs},
                                                {"---", InputErrorKind::InputsMissing},
                                                {"--g", InputErrorKind::OneInputMissing},
                                                {"-g-", InputErrorKind::OneInputMissing},
                                                {"g--", InputErrorKind::OneInputMissing}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    underlinedHeading(con, 4, 30, " S P A N N U N G ", 29, 19);
    writeAt(7, 30, "nur zwei Eingaben");
    ohmSketch(Sought::U);
    writeLabels(fields);
    if (readFields(fields) == FieldsRead::RestartScreen) continue;
    if (auto kind = inputCountCheck({{I}, {R}, {G}}, rules)) {
      inputError(*kind);
      continue;
    }
    // A negative entry passes the check but leaves both formulas out.
    if (G != 0 && R != 0) {
      // For example I = 2, R = 5, G = -1 matches gg-, and neither test for zero below would hold.
      inputError(InputErrorKind::WrongInputs);
      continue;
    }
    // Exactly one of G and R is zero here, so one formula runs and its divisor is not zero: I = 2
    // with R = 5 gives 10 V, with G = 0.5 it gives 4 V.
    if (G == 0) U = I * R;
    if (R == 0) U = I / G;
    writeResults<float>({{U, kVoltLadder, 19, kRightAfterLabel, "Die Spannung (U) beträgt:", 30, Order::LabelFirst}});
    ruleRow(con, 20, 29, 39);
    if (!yesNoPrompt(con, kWeiter)) returnToMainMenu();
  }
}

void OhmsLaw::ohmCurrentScreen() {
  // Both entries are needed, so the limits are positiveUpTo instead of atMost and no count check
  // follows.
  const Fields<float> fields{{U, 10, 45, "SPANNUNG   (U) V: ", 63, positiveUpTo(pow10(6))},
                             {R, 14, 45, "WIDERSTAND (R) Ω: ", 63, positiveUpTo(pow10(9))}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    underlinedHeading(con, 4, 30, " S T R O M ", 28, 15);
    ohmSketch(Sought::I);
    writeLabels(fields);
    readFields(fields);
    // 12 V across 480 Ω give 0.025 A, which the ladder shows as 25.000 mA.
    I = U / R;
    writeResults<float>({{I, kCurrentLadder, 19, kRightAfterLabel, "Der Strom (I) beträgt:", 36, Order::LabelFirst}});
    ruleRow(con, 20, 35, 36);
    if (!yesNoPrompt(con, {23, 30, "WEITER (J/N)", NormalText})) returnToMainMenu();
  }
}

void OhmsLaw::ohmResistanceScreen() {
  const Fields<float> fields{{U, 10, 45, "SPANNUNG (U) V:", 62, positiveUpTo(pow10(6))},
                             {I, 13, 45, "STROM    (I) A:", 62, positiveUpTo(pow10(5))}};
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    underlinedHeading(con, 4, 30, " W I D E R S T A N D ", 29, 23);
    ohmSketch(Sought::R);
    writeLabels(fields);
    readFields(fields);
    R = U / I;
    writeResults<float>(
        {{R, kResistanceLadder, 19, kRightAfterLabel, "Der Widerstand (R) beträgt:", 36, Order::LabelFirst}});
    ruleRow(con, 20, 35, 40);
    if (!yesNoPrompt(con, kWeiter)) returnToMainMenu();
  }
}

// Only the voltage, or only the current, given: the formulas divide by zero, and
// the screen's own handler reports the missing input.
void OhmsLaw::conductanceScreen() {
  // 0.02 S is shown as 20.000 mS, and 0.0005 S as 500.000 µS.
  static const Ladder kConductanceLadder{{{above(pow10(-3)).below(1), times(pow10(3)), "#####.### mS"},
                                          {above(1), unscaled, "######.### S"},
                                          {below(pow10(-3)), times(pow10(6)), "#####.### µS"}},
                                         "######.### S"};
  const Fields<float> fields{{U, 10, 45, "SPANNUNG   (U) V: ", 64, atMost(pow10(6))},
                             {I, 13, 45, "STROM      (I) A: ", 64, atMost(pow10(5))},
                             {R, 16, 45, "WIDERSTAND (R) Ω: ", 64, atMost(pow10(9))}};
  static const CountRules<InputErrorKind> rules{{"ggg", InputErrorKind::OnlyTwoInputs},
                                                {"---", InputErrorKind::InputsMissing},
                                                {"--g", InputErrorKind::OneInputMissing}};
  runArmed(program_, kConductanceHandler, [this] { conductanceScreen(); }, [&] {
    for (;;) {
      con.clearScreen();
      con.hideKeyLine();
      underlinedHeading(con, 4, 30, " L E I T W E R T ", 29, 19);
      writeAt(7, 30, "nur zwei Eingaben ");
      ohmSketch(Sought::G);
      writeLabels(fields);
      if (readFields(fields) == FieldsRead::RestartScreen) continue;
      if (auto kind = inputCountCheck({{U}, {I}, {R}}, rules)) {
        inputError(*kind);
        continue;
      }
      // A negative entry passes the check but leaves every formula out.
      if (R != 0 && U != 0 && I != 0) {
        inputError(InputErrorKind::WrongInputs);
        continue;
      }
      if (R == 0) G = I / U;
      if (U == 0) G = 1 / R;
      if (I == 0) G = 1 / R;
      writeResults<float>(
          {{G, kConductanceLadder, 19, kRightAfterLabel, "Der Leitwert (G) beträgt:", 35, Order::LabelFirst}});
      ruleRow(con, 20, 34, 39);
      if (!yesNoPrompt(con, kWeiter)) returnToMainMenu();
    }
  });
}

}  // namespace kapi1
