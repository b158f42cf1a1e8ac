#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dc_basics/kapi1_test_support.h"

namespace kapi1::test {
namespace {

using namespace frame;
using screentest::esc;
using screentest::expectScreen;

TEST(OhmsLawInfo, FormulasLegendAndPrompt) {
  Kapi1Run r;
  r.keys(" 2");
  expectScreen(r.last(), R"(

                             ╔═══════════════════╗
                             ║  OHMSCHES GESETZ  ║
                             ╚═══════════════════╝

                            GRUNDFORMEL:  U = I * R


                                          U
           U = SPANNUNG              R = ───            I = U * G
                                          I
           I = STROM
                                          U                  I
           R = WIDERSTAND            I = ───            G = ───
                                          R                  U
           G = LEITWERT
                                          1                  I
                                     G = ───            U = ───
                                          R                  G


                                BERECHNUNG (J/N)


)", R"(

                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR

                            BBBBBBBBBBBBBBBBBBBBBBB

















)");
}

TEST(OhmsLawInfo, NoLeadsBackToTheMainMenu) {
  Kapi1Run r;
  r.keys(" 2xn");
  EXPECT_EQ(screentest::textAt(r.last(), 2, 20, "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║"), "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║");
}

TEST(OhmsLawMenu, FourCalculations) {
  Kapi1Run r;
  r.keys(" 2j");
  expectScreen(r.last(), R"(

                             ╔══════════════╗
                             ║              ║
                             ║  BERECHNUNG  ║
                             ║              ║
                             ╚══════════════╝



                             < 1 >  SPANNUNG

                             < 2 >  STROM

                             < 3 >  WIDERSTAND

                             < 4 >  LEITWERT





                                 AUSWAHL:


)", R"(

                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR


                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRR




                                 BBBBBBBB

)");
}

TEST(OhmsLawMenu, OtherKeysAndCtrlEnterAreIgnored) {
  Kapi1Run r;
  r.keys(" 2j509").press(screentest::ctrlEnter());
  r.last();
  EXPECT_EQ(r.term.snapshots.size(), 8u);
  EXPECT_EQ(r.textLike(4, 30, "║  BERECHNUNG  ║"), "║  BERECHNUNG  ║");
}

TEST(OhmsLawMenu, EscRunsTheWholeStartUpAgain) {
  Kapi1Run r;
  r.keys(" 2j").press(esc()).keys("x");
  const ScreenModel& menu = r.last();
  const ScreenModel& title = r.term.waitFromEnd(2);
  EXPECT_EQ(screentest::textAt(title, 21, 37, "1.Teil"), "1.Teil");
  EXPECT_EQ(screentest::textAt(title, 19, 34, "Version  1.5 "), "Version  1.5 ");
  EXPECT_EQ(screentest::textAt(menu, 2, 20, "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║"), "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║");
}

TEST(OhmVoltageScreen, CurrentAndResistanceGiveTheVoltageBlinkingInTheSketch) {
  Kapi1Run r;
  r.keys(" 2j1").fields({"2", "500", ""});
  expectScreen(r.last(), R"(



                              S P A N N U N G
                            ===================

                             nur zwei Eingaben

      ┌────o── (I) ───┐
      │               │                     STROM      (I) A: 2
      │               │
      │              ┌┴┐
     ═╧═             │ │     1              WIDERSTAND (R) Ω: 500
     ─┬─  (U)        │R│ G = -
      │              │ │     R
      │              └┬┘                    LEITWERT   (G) S:
      │               │
      │               │
      └────o──────────┘      Die Spannung (U) beträgt: 1000.000  V
                            =======================================


                               WEITER (J/N)

)", R"(



                             BBBBBBBBBBBBBBBBB
                            BBBBBBBBBBBBBBBBBBB








          KKK









)");
}

TEST(OhmVoltageScreen, ResultsThroughTheLadder) {
  expectResults("2j1", 19, 30,
                {{{"2", "501", ""}, "Die Spannung (U) beträgt:    1.002 kV"},
                 {{"0.5", "1", ""}, "Die Spannung (U) beträgt:  500.000 mV"},
                 {{"2", "", "4"}, "Die Spannung (U) beträgt:  500.000 mV"},   // U = I / G
                 {{"3", "", "0.5"}, "Die Spannung (U) beträgt:    6.000  V"},
                 {{"1000", "1000000", ""}, "Die Spannung (U) beträgt:%1000000.000 kV"},
                 {{"0.001", "1", ""}, "Die Spannung (U) beträgt:    1.000 mV"}});
}

TEST(OhmVoltageScreen, CountCheckMessagesRestartTheScreen) {
  expectMessages("2j1", {{{"1", "2", "3"}, 29, "nur zwei Eingaben "},
                         {{"", "5", "3"}, 17, "falsche Eingaben (kann nicht berechnet werden)"},
                         {{"", "", ""}, 31, "Eingaben fehlen"},
                         {{"", "", "3"}, 29, "eine Eingabe fehlt"},
                         {{"", "5", ""}, 29, "eine Eingabe fehlt"},
                         {{"2", "", ""}, 29, "eine Eingabe fehlt"}});
}

// Mend: a negative entry leaves both formulas out; the voltage of the calculation
// before must not be shown as its result.
TEST(OhmVoltageScreen, ANegativeEntryGetsWrongInputsNotTheEarlierResult) {
  Kapi1Run r;
  r.keys(" 2j1").fields({"2", "500", ""}).keys("j").fields({"2", "-5", "3"}).keys("x");
  const ScreenModel& fresh = r.last();
  const ScreenModel& message = r.term.waitFromEnd(2);
  const std::string wrong = "falsche Eingaben (kann nicht berechnet werden)";
  EXPECT_EQ(screentest::textAt(message, 22, 17, wrong), wrong);
  EXPECT_EQ(message.rowText(19).find("beträgt"), std::string::npos);
  EXPECT_EQ(screentest::textAt(fresh, 10, 45, "STROM      (I) A:" + std::string(19, ' ')), "STROM      (I) A:" + std::string(19, ' '));
}

TEST(OhmVoltageScreen, AValueAboveItsBoundIsAskedAgainInPlace) {
  Kapi1Run r;
  r.keys(" 2j1").fields({"2000", "2", "500", ""});
  r.last();
  // The refused entry is blanked before the shorter one is typed.
  EXPECT_EQ(r.textLike(10, 63, "2000"), "2   ");
  EXPECT_EQ(r.textLike(13, 63, "500"), "500");
  EXPECT_EQ(r.textLike(19, 30, "Die Spannung (U) beträgt: 1000.000  V"), "Die Spannung (U) beträgt: 1000.000  V");
}

TEST(OhmVoltageScreen, YesStartsTheScreenAnewNoLeadsToTheMainMenu) {
  Kapi1Run r;
  r.keys(" 2j1").fields({"2", "500", ""}).keys("xj");
  r.last();
  EXPECT_EQ(r.textLike(10, 45, "STROM      (I) A:" + std::string(19, ' ')), "STROM      (I) A:" + std::string(19, ' '));
  Kapi1Run n;
  n.keys(" 2j1").fields({"2", "500", ""}).keys("N");
  EXPECT_EQ(screentest::textAt(n.last(), 2, 20, "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║"), "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║");
}

TEST(OhmCurrentScreen, VoltageAndResistanceGiveTheCurrent) {
  Kapi1Run r;
  r.keys(" 2j2").fields({"5", "5"});
  expectScreen(r.last(), R"(



                              S T R O M
                           ===============



      ┌────o── (I) ───┐
      │               │                     SPANNUNG   (U) V: 5
      │               │
      │              ┌┴┐
     ═╧═             │ │     1
     ─┬─  (U)        │R│ G = -              WIDERSTAND (R) Ω: 5
      │              │ │     R
      │              └┬┘
      │               │
      │               │
      └────o──────────┘            Der Strom (I) beträgt:    1.000 A
                                  ====================================


                             WEITER (J/N)

)", R"(



                             BBBBBBBBBBB
                           BBBBBBBBBBBBBBB



               KKK














)");
}

TEST(OhmCurrentScreen, ResultsThroughTheLadder) {
  expectResults("2j2", 19, 36,
                {{{"1", "4"}, "Der Strom (I) beträgt:  250.000 mA"},
                 {{"12", "4"}, "Der Strom (I) beträgt:    3.000 A"},
                 {{"1000000", "1"}, "Der Strom (I) beträgt:%1000000.000 A"},
                 // empty and negative entries are asked again
                 {{"", "-1", "10", "0", "1000"}, "Der Strom (I) beträgt:   10.000 mA"}});
}

TEST(OhmResistanceScreen, VoltageAndCurrentGiveTheResistance) {
  Kapi1Run r;
  r.keys(" 2j3").fields({"1000", "1"});
  expectScreen(r.last(), R"(



                              W I D E R S T A N D
                            =======================



      ┌────o── (I) ───┐
      │               │                     SPANNUNG (U) V:  1000
      │               │
      │              ┌┴┐
     ═╧═             │ │     1              STROM    (I) A:  1
     ─┬─  (U)        │R│ G = -
      │              │ │     R
      │              └┬┘
      │               │
      │               │
      └────o──────────┘            Der Widerstand (R) beträgt:1000.000 Ω
                                  ========================================


                               WEITER (J/N)

)", R"(



                             BBBBBBBBBBBBBBBBBBBBB
                            BBBBBBBBBBBBBBBBBBBBBBB








                      K









)");
}

TEST(OhmResistanceScreen, ResultsThroughTheLadder) {
  expectResults("2j3", 19, 36,
                {{{"1", "2"}, "Der Widerstand (R) beträgt:   0.500 Ω"},
                 {{"10", "0.002"}, "Der Widerstand (R) beträgt:   5.000 kΩ"},
                 {{"1000", "0.0005"}, "Der Widerstand (R) beträgt:   2.000 MΩ"},
                 {{"1000000", "1"}, "Der Widerstand (R) beträgt:%1000000.000 Ω"},
                 {{"230", "0.1"}, "Der Widerstand (R) beträgt:   2.300 kΩ"}});
}

TEST(ConductanceScreen, VoltageAndResistanceGiveTheConductance) {
  Kapi1Run r;
  r.keys(" 2j4").fields({"10", "", "200"});
  expectScreen(r.last(), R"(



                              L E I T W E R T
                            ===================

                             nur zwei Eingaben

      ┌────o── (I) ───┐
      │               │                     SPANNUNG   (U) V:  10
      │               │
      │              ┌┴┐
     ═╧═             │ │     1              STROM      (I) A:
     ─┬─  (U)        │R│ G = -
      │              │ │     R
      │              └┬┘                    WIDERSTAND (R) Ω:  200
      │               │
      │               │
      └────o──────────┘           Der Leitwert (G) beträgt:    5.000 mS
                                 =======================================


                               WEITER (J/N)

)", R"(



                             BBBBBBBBBBBBBBBBB
                            BBBBBBBBBBBBBBBBBBB








                         K









)");
}

TEST(ConductanceScreen, ResultsThroughTheLadder) {
  expectResults("2j4", 19, 35,
                {{{"", "3", "100"}, "Der Leitwert (G) beträgt:   10.000 mS"},  // the current plays no part
                 {{"4", "2", ""}, "Der Leitwert (G) beträgt:  500.000 mS"},   // G = I / U
                 {{"5", "", "1"}, "Der Leitwert (G) beträgt:     1.000 S"},
                 {{"1", "", "0.25"}, "Der Leitwert (G) beträgt:     4.000 S"},
                 {{"1", "", "1000000"}, "Der Leitwert (G) beträgt:    1.000 µS"},
                 // a single-precision 0.001 lies above 10^-3
                 {{"1", "0.001", ""}, "Der Leitwert (G) beträgt:    1.000 mS"}});
}

TEST(ConductanceScreen, OnlyTheResistanceIsTheCheckNotTheHandler) {
  expectMessages("2j4", {{{"1", "2", "3"}, 29, "nur zwei Eingaben "},
                         {{"", "", ""}, 31, "Eingaben fehlen"},
                         {{"", "", "100"}, 29, "eine Eingabe fehlt"},
                         // mend: negative entries leave every formula out
                         {{"-5", "3", "100"}, 17, "falsche Eingaben (kann nicht berechnet werden)"}});
}

TEST(ConductanceScreen, OnlyTheVoltageDividesByZeroAndItsHandlerStartsTheScreenAnew) {
  Kapi1Run r;
  r.keys(" 2j4").fields({"10", "", ""}).keys("x");
  const ScreenModel& fresh = r.last();
  expectScreen(r.term.waitFromEnd(2), R"(



                              L E I T W E R T
                            ===================

                             nur zwei Eingaben

      ┌────o── (I) ───┐
      │               │                     SPANNUNG   (U) V:  10
      │               │
      │              ┌┴┐
     ═╧═             │ │     1              STROM      (I) A:
     ─┬─  (U)        │R│ G = -
      │              │ │     R
      │              └┬┘                    WIDERSTAND (R) Ω:
      │               │
      │               │
      └────o──────────┘


                            eine Eingabe fehlt
                         irgendeine Taste drücken...

)", R"(



                             BBBBBBBBBBBBBBBBB
                            BBBBBBBBBBBBBBBBBBB








                         K









)");
  // The Beep right after the message, before the key prompt.
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  EXPECT_EQ(r.term.beepScreens[0].rowText(23), std::string(80, ' '));
  EXPECT_EQ(screentest::textAt(fresh, 10, 45, "SPANNUNG   (U) V: " + std::string(18, ' ')), "SPANNUNG   (U) V: " + std::string(18, ' '));
  EXPECT_EQ(fresh.rowText(22), std::string(80, ' '));
}

TEST(ConductanceScreen, OnlyTheCurrentToo) {
  Kapi1Run r;
  r.keys(" 2j4").fields({"", "3", ""});
  r.last();
  EXPECT_EQ(r.textLike(22, 29, "eine Eingabe fehlt"), "eine Eingabe fehlt");
  EXPECT_EQ(r.textLike(23, 26, "irgendeine Taste drücken..."), "irgendeine Taste drücken...");
}

}  // namespace
}  // namespace kapi1::test
