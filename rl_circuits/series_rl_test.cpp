// The series R-L circuit of KAPI_4, driven by key scripts from the title on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "rl_circuits/rl_test_support.h"

namespace kapi4 {
namespace {

using namespace rltest;
using screentest::esc;
using screentest::expectScreen;

// Serves twice in the checks below: as the expected text and as the argument that tells textAt how
// much of the row to read.
const char* const kWrongInputs = "falsche Eingaben  (kann nicht berechnet werden)";

// The first key script leads from the title to the topic menu. Escape, Ctrl+Enter, 3 and 0 then
// have to be swallowed without effect.
TEST(RlTopicMenu, OffersBothCircuitsAndIgnoresEveryOtherKey) {
  ProgramRun<Kapi4> r;
  r.term.keys(" 1").press(esc()).press(screentest::ctrlEnter()).keys("30");
  r.run();
  // An empty key queue shows that the unwanted keys were really consumed. Without this check the
  // unchanged screen below could also mean that the program had stopped reading early.
  EXPECT_EQ(r.term.keysLeft(), 0u);
  // The first block is the text of the screen and the second marks the colour of each cell, with
  // the first line after the opening bracket standing for row 1. Both blocks depend on exact
  // spacing.
  expectScreen(r.screen(), R"(


                          INDUKTIVITÄT UND WIRKWIDERSTAND






                             < 1 >  REIHENSCHALTUNG


                             < 2 >  PARALLELSCHALTUNG






                                  A U S W A H L)",
R"(

                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                                RRRRRRRRRRRRRRRRR
                                RRRRRRRRRRRRRRRRR
                                RRRRRRRRRRRRRRRRR)");
}

// One key after the topic menu opens the legend, and the script ends there, so the program is
// still waiting at the prompt in row 23 when the screen is compared.
TEST(SeriesRL, LegendPageWithItsSketch) {
  ProgramRun<Kapi4> r;
  r.term.keys(" 11");
  r.run();
  expectScreen(r.screen(), R"(


                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                 REIHENSCHALTUNG

         ┌──(I)──┐
         │       │
         o       █        L = Induktivität H        Uw= Spannung an R
         │       █ Ul
         o       █        R = Wirkwiderstand Ω      XL= Induktiver Widerstand
    f Hz(U)      │
         o      ┌┴┐       Z = Scheinwiderstand Ω    Φ = Phasenwinkel
         │      │R│ Uw
         o      │ │       I = Wechselstrom A        δ = Verlustwinkel
         │      └┬┘
         └───────┘        U = Wechselspannung V     cosΦ = Leistungsfaktor
                  /↑
                /  │      Ul= Spannung an L         tanδ = Verlustfaktor
              /  δ │
        Z  /       │XL    w = Kreisfrequenz         f = Frequenz
         /         │
      /   Φ        │
    ───────R───────→       irgendeine Taste drücken)",
R"(

                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

















                           BBBBBBBBBBBBBBBBBBBBBBBB)");
}

// The x answers the any-key prompt of the legend. Numerators and denominators are expected one row
// above and below rows 9, 13 and 17, where the formulas themselves are drawn.
TEST(SeriesRL, FormulaPageAsksForTheCalculation) {
  ProgramRun<Kapi4> r;
  r.term.keys(" 11x");
  r.run();
  expectScreen(r.screen(), R"(


                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                 REIHENSCHALTUNG



                                                             R
                  Z = √R² + XL² = √R² + (wL)²         cosΦ = ─
                                                             Z

                     XL                    XL          R    R
              sinΦ = ──   XL = wL   tanΦ = ──   tanδ = ── = ──
                     Z                     R           XL   wL

           U                                                UW     UL
       I = ─   UL = I * XL   UW = I * R   U = √UW² + UL² = ──── = ────
           Z                                               cosΦ   sinΦ




                             BERECHNUNG (J/N))",
R"(

                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

















                             BBBBBBBBBBBBBBBB)");
}

// Escape and a are not among the four accepted answers and must be passed over. The capital N then
// counts as a no, and the main menu is recognised by its spaced-out heading in row 14.
TEST(SeriesRL, FormulaPageNoLeadsToTheMainMenu) {
  ProgramRun<Kapi4> r;
  r.term.keys(" 11x").press(esc()).keys("aN");
  r.run();
  EXPECT_EQ(r.term.keysLeft(), 0u);
  EXPECT_NE(r.screen().rowText(14).find("W I R K W I D E R S T A N D"), std::string::npos);
}

// 7 and 0 lie just outside the range of 1 to 6 and Escape is no digit at all, so the menu has to
// stay as it was.
TEST(SeriesRL, CaseMenuAnswersOnlyItsSixKeys) {
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '1').press(esc()).keys("70");
  r.run();
  EXPECT_EQ(r.term.keysLeft(), 0u);
  expectScreen(r.screen(), R"(


                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                 REIHENSCHALTUNG


                             Berechnen mit...

       < 1 >  Wirkwiderstand                < 4 >  Wirkwiderstand
              Induktivität                         Induktivität
              Frequenz                             Ind. Widerstand
              ang.Wechselspannung                  ang.Wechselspannung

       < 2 >  Wirkwiderstand                < 5 >  Induktivität
              Induktivität                         Spannung an R
              Frequenz                             ind. Widerstand
              Wechselstrom                         Scheinwiderstand

       < 3 >  Wirkwiderstand                < 6 >  Wirkwiderstand
              Frequenz                             Frequenz
              Scheinwiderstand                     Ind. Widerstand
              ang.Wechselspannung                  Wechselstrom)",
R"(

                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                             RRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Case 2 with the values of the worked example, as the last field is typed and
// on the result screen.
TEST(SeriesRL, CaseScreenAndResultScreen) {
  // With R = 3 Ω, L = 1 mH, f = 0.5 kHz and I = 1000 mA the reactance is 6.28 * 0.5 * 1 = 3.14 Ω
  // and the impedance √(9 + 9.86) = 4.343 Ω. One ampere flows, so each voltage in V equals the
  // matching resistance in Ω, which makes the expected screen easy to check by eye.
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '1').keys("2");
  // The last value is typed with keys rather than fields, which leaves its Enter as a separate
  // press. That gives a moment at which all four entries are visible and the case has not yet been
  // computed.
  r.term.fields({"3", "1", "0.5"}).keys("1000");
  r.term.press(frame::Key(1, '\r'));
  r.run();
  // Has to stop the test here, because the next line looks back two waits and needs that many
  // snapshots.
  ASSERT_GE(r.term.snapshots.size(), 2u);
  // The screen before the final Enter: sketch on the left, labels from column 35, and the value
  // 1000 still open in its field.
  expectScreen(r.term.waitFromEnd(2), R"(


                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                 REIHENSCHALTUNG

         ┌──(I)──┐
         │       │
         o       █
         │       █ Ul
         o       █                Wirkwiderstand  Ω : 3
    f Hz(U)      │
         o      ┌┴┐               Induktivität   mH : 1
         │      │R│ Uw
         o      │ │               Frequenz      kHz : 0.5
         │      └┬┘
         └───────┘                Wechselstrom   mA : 1000
                  /↑
                /  │
              /  δ │
        Z  /       │XL
         /         │
      /   Φ        │
    ───────R───────→)",
R"(

                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // The result screen replaces the sketch. Two entries change their unit on the way: 1 mH is
  // written as 1000.000 µH and 0.5 kHz as 500.000 Hz, while 1000 mA stays in mA.
  expectScreen(r.screen(), R"(


                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                 REIHENSCHALTUNG





       Wirkwiderstand   :   3.000 Ω          Leistungsfaktor  :   0.691

       Induktivität     :1000.000 µH         Ang. Spannung    :   4.343 V

       Frequenz         : 500.000 Hz         Wechselstrom     :1000.000 mA

       Ind. Widerstand  :   3.140 Ω          Spannung am R    :   3.000 V

       Scheinwiderstand :   4.343 Ω          Spannung an L    :   3.140 V




                                  WEITER (J/N))",
R"(

                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

















                                  BBBBBBBBBBBB)");
}

// One run of a case: the menu key, the four entries in the order of the case's fields, and the
// five printed rows that must come out.
struct SeriesCase {
  char key;
  std::vector<std::string_view> inputs;
  std::vector<std::string> results;  // rows 10, 12, 14, 16 and 18
};

// Gives the parameterised test a suite of its own, so that each SeriesCase runs and fails
// separately.
class SeriesCases : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesCases, ResultsToTheCharacter) {
  const SeriesCase& c = GetParam();
  ProgramRun<Kapi4> r;
  // A fresh program is taken to the case menu for every parameter, so no quantity is left over
  // from another case.
  toCaseMenu(r.term, '1').keys(std::string(1, c.key));
  r.term.fields(c.inputs);
  r.run();
  // Rows 10 to 18 give nine strings. The results stand in every second row, hence the even
  // indices, and the odd ones are not compared.
  const std::vector<std::string> all = trimmedRows(r.screen(), 10, 18);
  EXPECT_EQ((std::vector<std::string>{all[0], all[2], all[4], all[6], all[8]}), c.results);
}

// Cases 3 to 6 all arrive at the triangle 300, 400 and 500 Ω from different givens, so the power
// factor is 0.600 each time. At 10 mA the voltages are 3, 4 and 5 V; case 3 has 20 mA and
// therefore 6, 8 and 10 V. The quantity worked out with 6.28 differs, for instance 400 / (2 *
// 6.28) = 31.847 mH in case 6. Case 2 is absent here because CaseScreenAndResultScreen checks it.
INSTANTIATE_TEST_SUITE_P(
    EachCase, SeriesCases,
    ::testing::Values(
        SeriesCase{'1',
                   {"1000", "100", "1", "10"},
                   {"       Wirkwiderstand   :   1.000 kΩ         Leistungsfaktor  :   0.847",
                    "       Induktivität     : 100.000 mH         Ang. Spannung    :  10.000 V",
                    "       Frequenz         :   1.000 kHz        Wechselstrom     :   8.469 mA",
                    "       Ind. Widerstand  : 628.000 Ω          Spannung am R    :   8.469 V",
                    "       Scheinwiderstand :   1.181 kΩ         Spannung an L    :   5.318 V"}},
        SeriesCase{'3',
                   {"300", "1", "10", "500"},
                   {"       Wirkwiderstand   : 300.000 Ω          Leistungsfaktor  :   0.600",
                    "       Induktivität     :  63.694 mH         Ang. Spannung    :  10.000 V",
                    "       Frequenz         :   1.000 kHz        Wechselstrom     :  20.000 mA",
                    "       Ind. Widerstand  : 400.000 Ω          Spannung am R    :   6.000 V",
                    "       Scheinwiderstand : 500.000 Ω          Spannung an L    :   8.000 V"}},
        SeriesCase{'4',
                   {"300", "10", "400", "5"},
                   {"       Wirkwiderstand   : 300.000 Ω          Leistungsfaktor  :   0.600",
                    "       Induktivität     :  10.000 mH         Ang. Spannung    :   5.000 V",
                    "       Frequenz         :   6.369 kHz        Wechselstrom     :  10.000 mA",
                    "       Ind. Widerstand  : 400.000 Ω          Spannung am R    :   3.000 V",
                    "       Scheinwiderstand : 500.000 Ω          Spannung an L    :   4.000 V"}},
        SeriesCase{'5',
                   {"10", "3", "400", "500"},
                   {"       Wirkwiderstand   : 300.000 Ω          Leistungsfaktor  :   0.600",
                    "       Induktivität     :  10.000 mH         Ang. Spannung    :   5.000 V",
                    "       Frequenz         :   6.369 kHz        Wechselstrom     :  10.000 mA",
                    "       Ind. Widerstand  : 400.000 Ω          Spannung am R    :   3.000 V",
                    "       Scheinwiderstand : 500.000 Ω          Spannung an L    :   4.000 V"}},
        SeriesCase{'6',
                   {"300", "2", "400", "10"},
                   {"       Wirkwiderstand   : 300.000 Ω          Leistungsfaktor  :   0.600",
                    "       Induktivität     :  31.847 mH         Ang. Spannung    :   5.000 V",
                    "       Frequenz         :   2.000 kHz        Wechselstrom     :  10.000 mA",
                    "       Ind. Widerstand  : 400.000 Ω          Spannung am R    :   3.000 V",
                    "       Scheinwiderstand : 500.000 Ω          Spannung an L    :   4.000 V"}},
        // The edges of the ladders: R of 10^6 Ω lies in no band and overflows the pattern,
        // Z of 10^6 Ω stays in kΩ; 1000 mH stays in mH; 0.001 V is written in µV, the
        // earlier band; values below every band are written unscaled.
        SeriesCase{'1',
                   {"1000000", "1000", "0.001", "0.001"},
                   {"       Wirkwiderstand   :%1000000.000 Ω      Leistungsfaktor  :   1.000",
                    "       Induktivität     :1000.000 mH         Ang. Spannung    :1000.000 µV",
                    "       Frequenz         :   1.000 Hz         Wechselstrom     :   0.000 mA",
                    "       Ind. Widerstand  :   6.280 Ω          Spannung am R    :   0.001 V",
                    "       Scheinwiderstand :1000.000 kΩ         Spannung an L    :   0.000 V"}}));

// The values against the textbook formulas: XL = 2πfL (with 6.28), Z = √(R² + XL²),
// I = U / Z, each in the unit of its line.
TEST(SeriesRL, CaseOneAgainstTheTextbook) {
  // The expected values are computed in double, independently of the program, from the same four
  // numbers that are typed below. They come to about XL = 649.352 Ω, I = 11.473 mA, a power factor
  // of 0.784 and 7.450 V at the coil. All four are printed unscaled, so they can be compared as
  // they are. Z, at about 1046 Ω, would be written in kΩ and is not compared.
  const double R = 820, L = 47, f = 2.2, U = 12;
  const double XL = 6.28 * L * f, Z = std::sqrt(R * R + XL * XL), I = 1000 * U / Z;
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '1').keys("1");
  r.term.fields({"820", "47", "2.2", "12"});
  r.run();
  char want[16];
  // A width of 8 with three decimals matches the pattern ####.###, including the leading blanks,
  // so the text read from the screen has to agree in alignment too.
  std::snprintf(want, sizeof want, "%8.3f", XL);
  EXPECT_EQ(r.screen().textAt(16, 26, 8), want);
  std::snprintf(want, sizeof want, "%8.3f", I);
  EXPECT_EQ(r.screen().textAt(14, 64, 8), want);
  std::snprintf(want, sizeof want, "%8.3f", R / Z);
  EXPECT_EQ(r.screen().textAt(10, 64, 8), want);
  std::snprintf(want, sizeof want, "%8.3f", I * XL / 1000);
  EXPECT_EQ(r.screen().textAt(18, 64, 8), want);
}

// Z no larger than R (case 3) or than XL (case 5) leaves no triangle: WrongInputs
// over the fields, and after a key the case from its header.
TEST(SeriesRL, RelationChecksShowWrongInputsAndStartTheCaseAnew) {
  // inputCol is the column where the entries of the case begin: 56 in case 3 and 55 in case 5, as
  // in their field tables.
  struct Check {
    char key;
    int inputCol;
    std::vector<std::string_view> inputs;
  };
  // Each case is tried once with equality and once with a smaller Z. The equal pair, 500 and 500
  // or 400 and 400, would slip through if the comparison were < instead of <=.
  for (const Check& c : {Check{'3', 56, {"500", "1", "10", "500"}}, Check{'3', 56, {"500", "1", "10", "400"}},
                         Check{'5', 55, {"10", "3", "400", "400"}}, Check{'5', 55, {"10", "3", "400", "300"}}}) {
    ProgramRun<Kapi4> r;
    toCaseMenu(r.term, '1').keys(std::string(1, c.key));
    r.term.fields(c.inputs);
    // Answers the message, which waits for a key before the case starts again.
    r.term.keys("x");
    r.run();
    // One beep means one message. The check also has to stop the test, since the next line takes
    // the first recorded screen.
    ASSERT_EQ(r.term.beepScreens.size(), 1u) << c.key << " " << c.inputs[3];
    // The screen as it stood at the beep, before the x cleared the message away. The final screen
    // could no longer show it.
    const frame::ScreenModel& message = r.term.beepScreens[0];
    EXPECT_EQ(screentest::textAt(message, 22, 17, kWrongInputs), kWrongInputs);
    EXPECT_EQ(screentest::textAt(message, 23, 26, "irgendeine Taste drücken..."), "irgendeine Taste drücken...");
    EXPECT_EQ(screentest::textAt(message, 16, c.inputCol, c.inputs[3]), c.inputs[3]) << "written over the fields";
    // Anew: the case as it opens, its fields empty.
    ProgramRun<Kapi4> fresh;
    // A second program that only opens the same case provides the expected screen. Comparing all
    // 25 rows shows that neither the message nor an old entry is left behind.
    toCaseMenu(fresh.term, '1').keys(std::string(1, c.key));
    fresh.run();
    EXPECT_EQ(trimmedRows(r.screen(), 1, 25), trimmedRows(fresh.screen(), 1, 25));
  }
}

// Case 4: U of 0 or less writes the labels again and starts the entry at R, over
// the screen as it stands; U above 10^6 is read again in its own place.
TEST(SeriesRL, CaseFourVoltageOfZeroStartsTheEntryAgainAtTheFirstField) {
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '1').keys("4");
  // The 0 is accepted by the field and sends the entry back to R. The 2 that follows is typed
  // without Enter, so the screen below shows where the cursor had gone.
  r.term.fields({"300", "10", "400", "0"}).keys("2");
  r.run();
  // Going back to the first field is silent, unlike the message for wrong inputs, which beeps.
  EXPECT_EQ(r.term.beeps, 0);
  // R shows the new 2, while 10, 400 and 0 are still there from the first round, because the
  // screen is not cleared for this kind of restart.
  expectScreen(r.screen(), R"(


                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                 REIHENSCHALTUNG

         ┌──(I)──┐
         │       │
         o       █
         │       █ Ul
         o       █                Wirkwiderstand  Ω : 2
    f Hz(U)      │
         o      ┌┴┐               Induktivität   mH : 10
         │      │R│ Uw
         o      │ │               Ind.Widerstand  Ω : 400
         │      └┬┘
         └───────┘                ang.Wechselsp.  V : 0
                  /↑
                /  │
              /  δ │
        Z  /       │XL
         /         │
      /   Φ        │
    ───────R───────→)",
R"(

                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  ProgramRun<Kapi4> again;
  toCaseMenu(again.term, '1').keys("4");
  // 2000000 V is above the limit of 10^6, so the 5 must land in the same voltage field. Had the
  // entry gone back to R, the 5 would have been taken as a resistance and the case would still be
  // waiting for more.
  again.term.fields({"300", "10", "400", "2000000", "5"});
  again.run();
  // 5 V across the 500 Ω that follow from 300 and 400 Ω gives 10 mA.
  EXPECT_EQ(again.screen().textAt(14, 64, 8), "  10.000");
}

TEST(SeriesRL, FieldsOutsideTheirRangeAreReadAgainInPlace) {
  // Case 1 takes R above 10^9; case 3 reads it again above 10^8; L of 0, negative or
  // above 10^4 mH is read again.
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '1').keys("1");
  // 2e9 is taken for R at once. 0, -1 and 20000 are each turned down for L until 100 fits, and the
  // last two entries are the frequency and the voltage.
  r.term.fields({"2e9", "0", "-1", "20000", "100", "1", "10"});
  r.run();
  // 2e9 Ω divided by 10^6 is written as 2000.000 MΩ, which shows that case 1 took the large
  // resistance as it was typed.
  EXPECT_EQ(screentest::textAt(r.screen(), 10, 26, "2000.000 MΩ"), "2000.000 MΩ");
  EXPECT_EQ(screentest::textAt(r.screen(), 12, 26, " 100.000 mH"), " 100.000 mH");
  ProgramRun<Kapi4> c3;
  toCaseMenu(c3.term, '1').keys("3");
  // 2e8 is above the limit of 10^8 in case 3. The 7 is typed without Enter, so the field is caught
  // while it is being filled again.
  c3.term.fields({"2e8"}).keys("7");
  c3.run();
  // Still at the R field: the old entry blanked, the new one typed in its place.
  EXPECT_EQ(screentest::textAt(c3.screen(), 10, 35, "Wirkwiderstand   Ω : 7e8"), "Wirkwiderstand   Ω : 7  ");
  EXPECT_EQ(c3.screen().textAt(12, 55, 10), std::string(10, ' ')) << "the next field not reached";
}

// A result that underflows to 0 fails the check of positive results.
TEST(SeriesRL, ResultOfZeroShowsWrongInputs) {
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '1').keys("1");
  // The current would be 1000 * 1e-40 / 1e30, about 1e-67 mA, which is far below the smallest
  // float and becomes 0. The four entries pass their own range checks, so it is the check of the
  // results that has to catch this. The x then dismisses the message.
  r.term.fields({"1e30", "1", "1", "1e-40"}).keys("x");
  r.run();
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  EXPECT_EQ(screentest::textAt(r.term.beepScreens[0], 22, 17, kWrongInputs), kWrongInputs);
  // The blank field at R shows that the case was opened from the start and the old entry is gone.
  EXPECT_EQ(r.screen().textAt(10, 55, 10), std::string(10, ' ')) << "the case anew";
}

// Both runs use the values of case 2 to reach the result screen. The x sent ahead of j is a key
// the prompt must pass over.
TEST(SeriesRL, ResultPromptYesOpensTheCaseMenuAndNoTheMainMenu) {
  ProgramRun<Kapi4> yes;
  toCaseMenu(yes.term, '1').keys("2");
  yes.term.fields({"3", "1", "0.5", "1000"}).keys("xj");
  yes.run();
  // The heading in row 7 identifies the case menu of this circuit, so a yes skips the legend and
  // the formulas.
  EXPECT_EQ(yes.screen().textAt(7, 30, 16), "Berechnen mit...");
  ProgramRun<Kapi4> no;
  toCaseMenu(no.term, '1').keys("2");
  // A small n is enough for a no, and the script needs no further key to arrive at the main menu.
  no.term.fields({"3", "1", "0.5", "1000"}).keys("n");
  no.run();
  EXPECT_NE(no.screen().rowText(14).find("W I R K W I D E R S T A N D"), std::string::npos);
}

}  // namespace
}  // namespace kapi4
