/*
 * Runs the electric power topic from scripted keys and typed field values, then compares what
 * stands on the screen. Whole-screen tests give two pictures, first the text and then the colours:
 * B marks bright text, R the title boxes and menu bars, K the blinking label, and normal text is
 * left blank. Table tests cover results, input messages and the errors that reach a screen's own
 * handler. In the key strings the leading blank passes the title, 3 opens the topic, j accepts the
 * formula page and the last digit picks the calculation.
 */
#include <gtest/gtest.h>

#include <string>

#include "dc_basics/kapi1_test_support.h"

namespace kapi1::test {
namespace {

using namespace frame;
using screentest::expectScreen;

// The colour picture pins the switch back to normal text: the basic formula on rows 6 to 8 is
// bright, while the legend and the rearranged formulas below it are not.
TEST(ElectricPowerInfo, FormulasLegendAndPrompt) {
  Kapi1Run r;
  r.keys(" 3");
  expectScreen(r.last(), R"(

                           ╔════════════════════════╗
                           ║  ELEKTRISCHE LEISTUNG  ║
                           ╚════════════════════════╝

                                                         U²
                     GRUNDFORMELN: P = U * I = I² * R = ───
                                                         R


                   P = LEISTUNG             P       P
                                       I = ─── = √ ───
                                            U       R
                   U = SPANNUNG
                                            P
                                       U = ─── = √ P * R
                   I = STROM                I

                                            P     U²
                   R = WIDERSTAND      R = ─── = ───
                                            I²    P

                               BERECHNUNG (J/N)

)", R"(

                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR

                                                         BB
                     BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
                                                         B















)");
}

// 5, 0 and Esc have no entry in the menu, so after all three the same menu must still be showing.
TEST(ElectricPowerMenu, FourCalculationsAndOnlyTheirKeys) {
  Kapi1Run r;
  r.keys(" 3j50").press(screentest::esc());
  expectScreen(r.last(), R"(

                             ╔══════════════╗
                             ║              ║
                             ║  BERECHNUNG  ║
                             ║              ║
                             ╚══════════════╝



                        < 1 >  L E I S T U N G


                        < 2 >  S P A N N U N G


                        < 3 >  S T R O M


                        < 4 >  W I D E R S T A N D


                                 AUSWAHL:


)", R"(

                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR


                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                                 BBBBBBBB

)");
  // The blank, 3, j, 5, 0 and Esc make six keys; the seventh snapshot is the menu still waiting,
  // so the keys without an entry led to no further screen.
  EXPECT_EQ(r.term.snapshots.size(), 7u);
}

// 1 V times 1 A is exactly 1, which is not below 1, so the result stays in W and does not become
// 1000.000 mW. The single K at row 10, column 13 is the P in the meter's lead.
TEST(ElectricPowerScreen, VoltageAndCurrentGiveThePowerBlinkingInTheSketch) {
  Kapi1Run r;
  r.keys(" 3j1").fields({"1", "1"});
  expectScreen(r.last(), R"(



                              L E I S T U N G
                           =====================

            ┌───┐
            │   │
            └───┘
      ┌───  P  ───o─── (I) ──┐              SPANNUNG  (U) V: 1
      │     │     │          │
      │     │     │          │
      │     │     │         ┌┴┐
     ═╧═    │               │ │             STROM     (I) A: 1
     ─┬─    │    (U)        │R│
      │     │               └┬┘
      │     │     │          │
      │     │     │          │
      └─────o─────o──────────┘    Die Leistung beträgt:    1.000 W
                                 ===================================


                               WEITER J/N

)", R"(



                             BBBBBBBBBBBBBBBBB
                           BBBBBBBBBBBBBBBBBBBBB




            K













)");
}

// Voltage comes first in each pair, then current. 100 * 10 is exactly 1000 and stays in W, 230 *
// 10 = 2300 is divided to 2.300 kW, and 0.5 * 1 is multiplied to 500.000 mW.
TEST(ElectricPowerScreen, ResultsThroughTheLadder) {
  expectResults("3j1", 19, 35,
                {{{"100", "10"}, "Die Leistung beträgt: 1000.000 W"},
                 {{"0.5", "1"}, "Die Leistung beträgt:  500.000 mW"},
                 {{"230", "10"}, "Die Leistung beträgt:    2.300 kW"},
                 {{"12", "0.5"}, "Die Leistung beträgt:    6.000 W"}});
}

// The empty resistance counts as 0 and selects P / I: 2 / 4 = 0.5 V lies between 0.001 and 1 and
// is shown as 500.000 mV. All three cells of "(U)" blink, the parentheses included.
TEST(PowerVoltageScreen, PowerAndCurrentGiveTheVoltage) {
  Kapi1Run r;
  r.keys(" 3j2").fields({"2", "4", ""});
  expectScreen(r.last(), R"(



                              S P A N N U N G
                           =====================

            ┌───┐            nur zwei Eingaben
            │   │
            └───┘
      ┌───  P  ───o─── (I) ──┐              LEISTUNG    (P) W:  2
      │     │     │          │
      │     │     │          │
      │     │     │         ┌┴┐             STROM       (I) A:  4
     ═╧═    │               │ │
     ─┬─    │    (U)        │R│
      │     │               └┬┘             WIDERSTAND  (R) Ω:
      │     │     │          │
      │     │     │          │
      └─────o─────o──────────┘    Die Spannung beträgt:  500.000 mV
                                 ===================================


                               WEITER (J/N)

)", R"(



                             BBBBBBBBBBBBBBBBB
                           BBBBBBBBBBBBBBBBBBBBB









                 KKK








)");
}

// The entries are power, current and resistance. 1 V sits on a limit and keeps plain volts,
// 0.000002 is multiplied by 10^6 to 2.000 µV, and 0.0000005 lies under the lowest step, so its
// digits vanish in the three decimals of the V format.
TEST(PowerVoltageScreen, ResultsThroughTheLadder) {
  expectResults("3j2", 19, 35,
                {{{"100", "", "1"}, "Die Spannung beträgt:   10.000 V"},  // √(P · R)
                 {{"", "2", "5"}, "Die Spannung beträgt:   10.000 V"},    // I · R
                 {{"1", "1", ""}, "Die Spannung beträgt:    1.000 V"},
                 {{"1000000", "1", ""}, "Die Spannung beträgt: 1000.000 kV"},
                 {{"0.001", "1", ""}, "Die Spannung beträgt:    0.001 V"},  // the constant 0.001 itself
                 {{"0.000002", "1", ""}, "Die Spannung beträgt:    2.000 µV"},
                 {{"0.0000005", "1", ""}, "Die Spannung beträgt:    0.000 V"}});
}

// -1 and -2 fill two fields, yet none of the three values is above 0, so the message is the one
// for an empty screen.
TEST(PowerVoltageScreen, ChecksBeforeAndInsideTheFormulas) {
  expectMessages("3j2", {{{"1", "1", "1"}, 29, "nur zwei Eingaben "},
                         {{"", "", ""}, 31, "Eingaben fehlen"},
                         {{"-1", "", "-2"}, 31, "Eingaben fehlen"},
                         // U = 0 / 2, then the power is found missing
                         {{"", "2", ""}, 31, "Eingaben fehlen"},
                         // mend: values between 0 and 1 pass the check, but no formula applies
                         {{"0.5", "0.5", "0.5"}, 17, "falsche Eingaben (kann nicht berechnet werden)"}});
}

// One error that a screen's own handler must take. The menu keys leave out the title's key, the
// typed values follow the order of the fields, col is where the message starts on row 22, and
// inputCol is where the first typed value stands on row 10.
struct HandlerCase {
  std::string menuKeys;
  std::vector<std::string> typed;
  int col;
  std::string prompt;
  int inputCol;
};

// The handler's message over the filled screen, its key prompt, the Beep after the
// prompt, one key, and the screen anew with every field empty.
void expectHandler(const HandlerCase& c) {
  Kapi1Run r;
  r.keys(kTitle).keys(c.menuKeys);
  r.fields(c.typed);
  // This key answers the handler's prompt; without it the screen would not be started anew and the
  // last picture would still be the message.
  r.keys("x");
  const ScreenModel& fresh = r.last();
  // Counted from the end, the second wait is the handler waiting for its key, one before the fresh
  // screen.
  const ScreenModel& message = r.term.waitFromEnd(2);
  EXPECT_EQ(screentest::textAt(message, 22, c.col, "eine Eingabe fehlt"), "eine Eingabe fehlt");
  // The text is 18 cells long and must be in normal colours, although the heading and the blinking
  // label were drawn on the same screen before it.
  EXPECT_EQ(screentest::colorsAt(message, 22, c.col, 18), std::string(18, 'N'));
  // 25 blanks put the prompt at column 26, and the padding fills the row to 80 cells, so leftover
  // text anywhere on row 23 fails the comparison. Cells are counted, not bytes, because the ü
  // takes more than one byte in UTF-8.
  const std::string promptRow =
      std::string(25, ' ') + c.prompt + std::string(static_cast<std::size_t>(55 - screentest::cellsOf(c.prompt)), ' ');
  EXPECT_EQ(message.rowText(23), promptRow);
  // The first entry must still be readable: the message is written over the filled screen, which
  // is not cleared first.
  EXPECT_EQ(screentest::textAt(message, 10, c.inputCol, c.typed[0]), c.typed[0]);
  // ASSERT stops the function here if no beep was recorded, since the next line reads element 0.
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  // Row 23 already holds the key prompt at the moment of the beep, which pins
  // BeepAt::AfterKeyPrompt.
  EXPECT_EQ(r.term.beepScreens[0].rowText(23), message.rowText(23));
  // The restarted screen must have lost the message, and without a result it must not be asking
  // whether to go on.
  EXPECT_EQ(fresh.rowText(22), std::string(80, ' '));
  EXPECT_EQ(fresh.rowText(23).find("WEITER"), std::string::npos);
}

// 5 W alone leads to 5 / 0. In the second case the resistance of 1 is above 0, so the input check
// lets it pass, and the root of -4 * 1 raises the error.
TEST(PowerVoltageScreen, OnlyThePowerOrASquareRootOfANegativeValueGoesToItsHandler) {
  expectHandler({"3j2", {"5", "", ""}, 30, "beliebige Taste drücken... ", 65});
  expectHandler({"3j2", {"-4", "", "1"}, 30, "beliebige Taste drücken... ", 65});
}

// No result line or rule appears beside and below the sketch, because the division raises before
// anything is written there. The sketch, the entry and the blinking label stay as they were.
TEST(PowerVoltageScreen, TheHandlerMessageScreen) {
  Kapi1Run r;
  r.keys(" 3j2").fields({"5", "", ""});
  expectScreen(r.last(), R"(



                              S P A N N U N G
                           =====================

            ┌───┐            nur zwei Eingaben
            │   │
            └───┘
      ┌───  P  ───o─── (I) ──┐              LEISTUNG    (P) W:  5
      │     │     │          │
      │     │     │          │
      │     │     │         ┌┴┐             STROM       (I) A:
     ═╧═    │               │ │
     ─┬─    │    (U)        │R│
      │     │               └┬┘             WIDERSTAND  (R) Ω:
      │     │     │          │
      │     │     │          │
      └─────o─────o──────────┘


                             eine Eingabe fehlt
                         beliebige Taste drücken...

)", R"(



                             BBBBBBBBBBBBBBBBB
                           BBBBBBBBBBBBBBBBBBBBB









                 KKK








)");
}

// A current of exactly 1 is neither above nor below 1, so the ladder's closing format shows it in
// A. The blinking cells are now the "(I)" in the top conductor.
TEST(PowerCurrentScreen, PowerAndVoltageGiveTheCurrent) {
  Kapi1Run r;
  r.keys(" 3j3").fields({"1", "1", ""});
  expectScreen(r.last(), R"(



                                S T R O M
                             ===============

            ┌───┐           nur zwei Eingaben
            │   │
            └───┘
      ┌───  P  ───o─── (I) ──┐              LEISTUNG    (P) W:  1
      │     │     │          │
      │     │     │          │
      │     │     │         ┌┴┐             SPANNUNG    (U) V:  1
     ═╧═    │               │ │
     ─┬─    │    (U)        │R│
      │     │               └┬┘             WIDERSTAND  (R) Ω:
      │     │     │          │
      │     │     │          │
      └─────o─────o──────────┘       Der Strom beträgt:    1.000 A
                                    ===============================


                               WEITER (J/N)

)", R"(



                               BBBBBBBBBBB
                             BBBBBBBBBBBBBBB




                       KKK













)");
}

// The entries are power, voltage and resistance. 0.001 / 1 must land in the mA step, √(100 / 4) =
// 5 stays in A, 1 / 1000000 is multiplied by 10^6 to 1.000 µA, and 60 / 230 = 0.26087 becomes
// 260.870 mA.
TEST(PowerCurrentScreen, ResultsThroughTheLadder) {
  expectResults("3j3", 19, 38,
                {{{"0.001", "1", ""}, "Der Strom beträgt:   1.000 mA"},
                 {{"100", "", "4"}, "Der Strom beträgt:    5.000 A"},  // √(P / R)
                 {{"", "1", "1000000"}, "Der Strom beträgt:    1.000 µA"},
                 {{"", "10", "2"}, "Der Strom beträgt:    5.000 A"},
                 {{"60", "230", ""}, "Der Strom beträgt: 260.870 mA"}});
}

// The resistance alone is refused by the pattern "--g". -1, 2 and 5 match none of the patterns and
// are stopped by the separate test that no value is 0.
TEST(PowerCurrentScreen, CountCheck) {
  expectMessages("3j3", {{{"1", "1", "1"}, 29, "nur zwei Eingaben "},
                         {{"", "", ""}, 31, "Eingaben fehlen"},
                         {{"", "", "5"}, 17, "falsche Eingaben (kann nicht berechnet werden)"},
                         {{"-1", "2", "5"}, 17, "falsche Eingaben (kann nicht berechnet werden)"}});
}

// The three cases fail in three different formulas: 5 W alone in P / U, 5 V alone in U / R after P
// / U has yielded 0, and 4 W with -1 Ω in the root of P / R.
TEST(PowerCurrentScreen, OnlyThePowerOnlyTheVoltageOrANegativeRootGoToItsHandler) {
  expectHandler({"3j3", {"5", "", ""}, 29, "beliebige Taste drücken...", 65});
  expectHandler({"3j3", {"", "5", ""}, 29, "beliebige Taste drücken...", 65});
  expectHandler({"3j3", {"4", "", "-1"}, 29, "beliebige Taste drücken...", 65});
}

// 100 / 10² = 1 Ω. This is the one sketch that shows the power as "(P)", and the blinking cell is
// the R inside the resistor.
TEST(PowerResistanceScreen, PowerAndCurrentGiveTheResistance) {
  Kapi1Run r;
  r.keys(" 3j4").fields({"100", "", "10"});
  expectScreen(r.last(), R"(



                              W I D E R S T A N D
                            =======================

            ┌───┐              nur zwei Eingaben
            │   │
            └───┘
      ┌─── (P) ───o─── (I) ──┐              LEISTUNG   (P) W: 100
      │     │     │          │
      │     │     │          │
      │     │     │         ┌┴┐             SPANNUNG   (U) V:
     ═╧═    │               │ │
     ─┬─    │    (U)        │R│
      │     │               └┬┘             STROM      (I) A: 10
      │     │     │          │
      │     │     │          │
      └─────o─────o──────────┘     Der Widerstand beträgt:   1.000 Ω
                                  ====================================


                               WEITER (J/N)

)", R"(



                             BBBBBBBBBBBBBBBBBBBBB
                            BBBBBBBBBBBBBBBBBBBBBBB









                             K








)");
}

// The entries are power, voltage and current. 5000 / 5 is exactly 1000 and stays in Ω, 10² / 50 =
// 2, 230² / 23 = 2300 becomes 2.300 kΩ, and 1000000 / 0.5 becomes 2.000 MΩ.
TEST(PowerResistanceScreen, ResultsThroughTheLadder) {
  expectResults("3j4", 19, 36,
                {{{"", "5000", "5"}, "Der Widerstand beträgt:1000.000 Ω"},
                 {{"50", "10", ""}, "Der Widerstand beträgt:   2.000 Ω"},  // U² / P
                 {{"23", "230", ""}, "Der Widerstand beträgt:   2.300 kΩ"},
                 {{"", "1000000", "0.5"}, "Der Widerstand beträgt:   2.000 MΩ"}});
}

// -5 V with 2 A passes the first check because the current is above 0. The formula then yields
// -2.5, and the test of the voltage after it reports the input as missing.
TEST(PowerResistanceScreen, ChecksBeforeAndInsideTheFormulas) {
  expectMessages("3j4", {{{"1", "1", "1"}, 29, "nur zwei Eingaben "},
                         {{"", "", ""}, 31, "Eingaben fehlen"},
                         {{"", "-5", "2"}, 31, "Eingaben fehlen"},
                         {{"0.5", "0.5", "0.5"}, 17, "falsche Eingaben (kann nicht berechnet werden)"}});
}

// 5 W alone divides by 0², 5 V alone divides 5² by a power of 0. The typed value is looked for at
// column 63, where this screen's fields begin, not at 65.
TEST(PowerResistanceScreen, OnlyThePowerOrOnlyTheVoltageGoToItsHandler) {
  expectHandler({"3j4", {"5", "", ""}, 29, "beliebige Taste drücken...", 63});
  expectHandler({"3j4", {"", "5", ""}, 29, "beliebige Taste drücken...", 63});
}

}  // namespace
}  // namespace kapi1::test
