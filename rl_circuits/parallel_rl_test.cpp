// The parallel R-L circuit of KAPI_4, driven by key scripts from the title on.
#include <gtest/gtest.h>

#include "rl_circuits/rl_test_support.h"

namespace kapi4 {
namespace {

using namespace rltest;
using screentest::expectScreen;

// The text has two blanks before the parenthesis, exactly as in the message table of Kapi4; a
// single blank would make the comparisons fail.
const char* const kWrongInputs = "falsche Eingaben  (kann nicht berechnet werden)";

// The blank takes the run past the title, "1" opens the choice of circuit and "2" takes the
// parallel one. No further key follows, so the page is seen while it waits.
TEST(ParallelRL, LegendPageWithItsSketch) {
  ProgramRun<Kapi4> r;
  r.term.keys(" 12");
  r.run();
  // The line after the opening parenthesis is row 1. The second raw string maps the attributes of
  // the same cells: R covers the two title bands, and B the prompt written in BrightText, which
  // has to span exactly its 24 characters.
  expectScreen(r.screen(), R"(

                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                PARALLELSCHALTUNG


    o────o──(I)──o─────┐
         │       │     │
         │       │    ┌┴┐              G  = Wirkleitwert in Siemens
         │       █    │ │
    f   (U)      █ L  │R│              BL = Induktiver Leitwert in S
         │       █    │ │
         │       │    └┬┘              Y  = Scheinleitwert in S
         │       │     │
    o────o───────o─────┘               IL = Strom durch Spule in A

    ───────G───────→                   IW = Strom durch Widerstand in A
      \  Φ         │
        \          │
          \        │ BL
         Y  \      │
              \    │
                \ δ│
                  \↓       irgendeine Taste drücken)",
R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBBB)");
}

// The x stands for an arbitrary key that leaves the legend page. The fractions check the layout of
// FormulaRow: numerators on row 9 and denominators on row 11 around the formula row 10, and
// likewise around rows 14 and 18.
TEST(ParallelRL, FormulaPageAsksForTheCalculation) {
  ProgramRun<Kapi4> r;
  r.term.keys(" 12x");
  r.run();
  expectScreen(r.screen(), R"(

                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                PARALLELSCHALTUNG





                            1     1               1            G
            Y = √G² + B² = √── + (──)²        Z = ─     cosΦ = ─
                            R²    wL              Y            Y

                                                           1
            I = U * Y    IL = U * BL    IW = U * G     G = ─
                                                           R

                                 IW     IL            G         1
           I = √IW² + IL²   I = ──── = ────    tanδ = ──    Y = ─
                                cosΦ   sinΦ           BL        Z



                               BERECHNUNG (J/N))",
R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBBBBBB)");
}

// Esc, 9 and 0 are no entries of this menu and must leave it unchanged on the screen.
TEST(ParallelRL, CaseMenuAnswersOnlyItsSixKeys) {
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '2').press(screentest::esc()).keys("90");
  r.run();
  // Without this check the test could pass although the run had ended before the three keys were
  // read.
  EXPECT_EQ(r.term.keysLeft(), 0u);
  expectScreen(r.screen(), R"(

                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                PARALLELSCHALTUNG



                              Berechnen mit ...

       < 1 >  Wirkwiderstand                < 4 >  Induktivität
              Induktivität                         Wirkleitwert
              Frequenz                             Scheinleitwert
              ang. Spannung                        ang. Spannung

       < 2 >  Induktivität                  < 5 >  Wirkwiderstand
              Frequenz                             Frequenz
              Wirkleitwert                         Ind. Leitwert
              Gesamtstrom                          Gesamtstrom

       < 3 >  Wirkwiderstand                < 6 >  Wirkwiderstand
              Induktivität                         Induktivität
              Scheinleitwert                       Frequenz
              ang. Spannung                        Gesamtstrom)",
R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                             RRRRRRRRRRRRRRRRRRR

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

// Case 1 with the values of the worked example (R 1000 Ω, L 1 H, f 50 Hz, U 10 V).
TEST(ParallelRL, CaseScreenAndResultScreen) {
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '2').keys("1");
  // The last field is typed without its closing key, which is sent on its own in the next
  // statement. That leaves a moment at which all four values stand on the case screen.
  r.term.fields({"1000", "1", "50"}).keys("10");
  r.term.press(frame::Key(1, '\r'));
  r.run();
  // The next check counts back two waits, so a shorter run has to stop the test here.
  ASSERT_GE(r.term.snapshots.size(), 2u);
  // The last wait is the prompt of the result page; the one before it is the wait for the closing
  // key of the voltage field, with the inputs still as typed.
  expectScreen(r.term.waitFromEnd(2), R"(

                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                PARALLELSCHALTUNG


    o────o──(I)──o─────┐
         │       │     │
         │       │    ┌┴┐
         │       █    │ │
    f   (U)      █ L  │R│              Wirkwiderstand   Ω : 1000
         │       █    │ │
         │       │    └┬┘              Induktivität     H : 1
         │       │     │
    o────o───────o─────┘               Frequenz        Hz : 50

    ───────G───────→                   ang. Wechselsp.  V : 10
      \  Φ         │
        \          │
          \        │ BL
         Y  \      │
              \    │
                \ δ│
                  \↓)",
R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // The branch currents are 10 V · 1 mS = 10.000 mA and 10 V · 3.185 mS = 31.847 mA. The total is
  // their root of squares, 33.380 mA, not their sum. The inductance typed as 1 shows the band
  // edge: exactly 1 H prints in mH.
  expectScreen(r.screen(), R"(

                         INDUKTIVITÄT UND WIRKWIDERSTAND
                                PARALLELSCHALTUNG




       Wirkwiderstand   :1000.000 Ω         Scheinwiderstand :  299.578 Ω

       Induktivität     :1000.000 mH        Ang. Spannung     :  10.000 V

       Frequenz         :  50.000 Hz        Gesamtstrom       :  33.380 mA

       Wirkleitwert     :   1.000 mS        Strom durch R     :  10.000 mA

       Ind. Leitwert    :   3.185 mS        Strom durch L     :  31.847 mA

       Scheinleitwert   :   3.338 mS




                                  WEITER (J/N))",
R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
}

// One run of a case: the digit of the menu entry, the field values in the order in which the case
// asks for them, and the expected lines of the result page.
struct ParallelCase {
  char key;
  std::vector<std::string_view> inputs;
  std::vector<std::string> results;  // rows 8 to 18, every other one
};

class ParallelCases : public ::testing::TestWithParam<ParallelCase> {};

// Every quantity on the page is compared with its unit and its column, the four typed ones
// included, since these also pass through the ladders. No beep may sound, which would mean that
// the inputs were refused on the way.
TEST_P(ParallelCases, ResultsToTheCharacter) {
  const ParallelCase& c = GetParam();
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '2').keys(std::string(1, c.key));
  r.term.fields(c.inputs);
  r.run();
  EXPECT_EQ(r.term.beeps, 0);
  // Index 0 is row 8, so the even indices 0 to 10 pick rows 8, 10, 12, 14, 16 and 18. The rows
  // between them are not compared.
  const std::vector<std::string> all = trimmedRows(r.screen(), 8, 18);
  EXPECT_EQ((std::vector<std::string>{all[0], all[2], all[4], all[6], all[8], all[10]}), c.results);
}

// Several inputs are chosen so that the result can be checked by hand. Case 4 with G = 3 and Y = 5
// mS and case 5 with G = 1000 / 250 = 4 and BL = 3 mS both form the triangle 3, 4, 5. Case 6 feeds
// the current found by case 1, 33.38 mA, back in and must reach 10 V again. Case 2 with 10 mA
// gives 10 / 3.338 = 2.996 V. The later entries sit where rounding, cancellation or a missing band
// decides the text.
INSTANTIATE_TEST_SUITE_P(
    EachCase, ParallelCases,
    ::testing::Values(
        ParallelCase{'2',
                     {"1", "50", "1", "10"},
                     {"       Wirkwiderstand   :1000.000 Ω         Scheinwiderstand :  299.578 Ω",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     :   2.996 V",
                      "       Frequenz         :  50.000 Hz        Gesamtstrom       :  10.000 mA",
                      "       Wirkleitwert     :   1.000 mS        Strom durch R     :   2.996 mA",
                      "       Ind. Leitwert    :   3.185 mS        Strom durch L     :   9.541 mA",
                      "       Scheinleitwert   :   3.338 mS"}},
        ParallelCase{'3',
                     {"1000", "1", "5", "10"},
                     {"       Wirkwiderstand   :1000.000 Ω         Scheinwiderstand :  200.000 Ω",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     :  10.000 V",
                      "       Frequenz         :  32.504 Hz        Gesamtstrom       :  50.000 mA",
                      "       Wirkleitwert     :   1.000 mS        Strom durch R     :  10.000 mA",
                      "       Ind. Leitwert    :   4.899 mS        Strom durch L     :  48.990 mA",
                      "       Scheinleitwert   :   5.000 mS"}},
        ParallelCase{'4',
                     {"1", "3", "5", "10"},
                     {"       Wirkwiderstand   : 333.333 Ω         Scheinwiderstand :  200.000 Ω",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     :  10.000 V",
                      "       Frequenz         :  39.809 Hz        Gesamtstrom       :  50.000 mA",
                      "       Wirkleitwert     :   3.000 mS        Strom durch R     :  30.000 mA",
                      "       Ind. Leitwert    :   4.000 mS        Strom durch L     :  40.000 mA",
                      "       Scheinleitwert   :   5.000 mS"}},
        ParallelCase{'5',
                     {"250", "50", "3", "50"},
                     {"       Wirkwiderstand   : 250.000 Ω         Scheinwiderstand :  200.000 Ω",
                      "       Induktivität     :   1.062 H         Ang. Spannung     :  10.000 V",
                      "       Frequenz         :  50.000 Hz        Gesamtstrom       :  50.000 mA",
                      "       Wirkleitwert     :   4.000 mS        Strom durch R     :  40.000 mA",
                      "       Ind. Leitwert    :   3.000 mS        Strom durch L     :  30.000 mA",
                      "       Scheinleitwert   :   5.000 mS"}},
        ParallelCase{'6',
                     {"1000", "1", "50", "33.38"},
                     {"       Wirkwiderstand   :1000.000 Ω         Scheinwiderstand :  299.578 Ω",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     :  10.000 V",
                      "       Frequenz         :  50.000 Hz        Gesamtstrom       :  33.380 mA",
                      "       Wirkleitwert     :   1.000 mS        Strom durch R     :  10.000 mA",
                      "       Ind. Leitwert    :   3.185 mS        Strom durch L     :  31.847 mA",
                      "       Scheinleitwert   :   3.338 mS"}},
        // R from the conductance typed: 1 MΩ within the last place (the difference of the
        // two squares gave about 605 kΩ), and no division by a cancelled root. IL comes
        // out just below 1 mA (1 - 6E-8, as in exact arithmetic) and takes the µA band.
        ParallelCase{'2',
                     {"1", "50", "0.001", "1"},
                     {"       Wirkwiderstand   :1000.000 kΩ        Scheinwiderstand :  314.000 Ω",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     : 314.000 mV",
                      "       Frequenz         :  50.000 Hz        Gesamtstrom       :   1.000 mA",
                      "       Wirkleitwert     :   1.000 µS        Strom durch R     :   0.000 mA",
                      "       Ind. Leitwert    :   3.185 mS        Strom durch L     :1000.000 µA",
                      "       Scheinleitwert   :   3.185 mS"}},
        // G far below BL: R stays 1000 / G, and values below every band are written unscaled.
        ParallelCase{'4',
                     {"1", "1e-4", "0.004", "1"},
                     {"       Wirkwiderstand   :  10.000 MΩ        Scheinwiderstand :  250.000 kΩ",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     :   1.000 V",
                      "       Frequenz         :  39.821 kHz       Gesamtstrom       :   4.000 µA",
                      "       Wirkleitwert     :   0.000 mS        Strom durch R     :   0.000 mA",
                      "       Ind. Leitwert    :   3.999 µS        Strom durch L     :   3.999 µA",
                      "       Scheinleitwert   :   4.000 µS"}},
        // The admittance is one root of the stored terms, not itself rounded before the
        // factor 10^3, which would show 16.056 mS (textbook: 16.0565012 mS).
        ParallelCase{'1',
                     {"485", "1", "10", "1"},
                     {"       Wirkwiderstand   : 485.000 Ω         Scheinwiderstand :   62.280 Ω",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     :   1.000 V",
                      "       Frequenz         :  10.000 Hz        Gesamtstrom       :  16.057 mA",
                      "       Wirkleitwert     :   2.062 mS        Strom durch R     :   2.062 mA",
                      "       Ind. Leitwert    :  15.924 mS        Strom durch L     :  15.924 mA",
                      "       Scheinleitwert   :  16.057 mS"}},
        // The susceptance is one root of the difference of the squares in one statement;
        // squares stored first would cancel to 906.469 µS (exact for the stored Y: 906.4703).
        ParallelCase{'3',
                     {"100", "1", "10.041", "1"},
                     {"       Wirkwiderstand   : 100.000 Ω         Scheinwiderstand :   99.592 Ω",
                      "       Induktivität     :1000.000 mH        Ang. Spannung     :   1.000 V",
                      "       Frequenz         : 175.666 Hz        Gesamtstrom       :  10.041 mA",
                      "       Wirkleitwert     :  10.000 mS        Strom durch R     :  10.000 mA",
                      "       Ind. Leitwert    : 906.470 µS        Strom durch L     : 906.470 µA",
                      "       Scheinleitwert   :  10.041 mS"}}));

// Y below G leaves no susceptance: WrongInputs straight after the Y field, before U.
// Y equal to G passes that test and fails on IL = 0 after U.
TEST(ParallelRL, CaseFourAdmittanceBelowConductance) {
  // L = 1 H, G = 5 mS and Y = 3 mS: the field check of case 4 fires when Y is closed. The x then
  // acknowledges the message.
  ProgramRun<Kapi4> below;
  toCaseMenu(below.term, '2').keys("4");
  below.term.fields({"1", "5", "3"}).keys("x");
  below.run();
  // The screen is taken from the moment of the beep, because after the x the case starts again and
  // the message is gone from the final screen. Exactly one beep also shows that nothing was
  // refused a second time.
  ASSERT_EQ(below.term.beepScreens.size(), 1u);
  // Column 17 is the one given with the message text in the error table.
  EXPECT_EQ(screentest::textAt(below.term.beepScreens[0], 22, 17, kWrongInputs), kWrongInputs);
  // Column 61 of row 16 is where the typed voltage would begin.
  EXPECT_EQ(below.term.beepScreens[0].textAt(16, 61, 5), "     ") << "U not asked yet";
  ProgramRun<Kapi4> equal;
  toCaseMenu(equal.term, '2').keys("4");
  // With G and Y both 5 mS the radicand is 0, so BL and IL are 0 as well. The script needs a
  // fourth value here, as the field check passes.
  equal.term.fields({"1", "5", "5", "10"}).keys("x");
  equal.run();
  ASSERT_EQ(equal.term.beepScreens.size(), 1u);
  // The 10 on the screen at the beep proves that the voltage was read before the inputs were
  // refused.
  EXPECT_EQ(equal.term.beepScreens[0].textAt(16, 61, 2), "10");
}

// R = 1000 Ω gives G = 1 mS, equal to the Y typed. Case 3 has no check between its fields, so all
// four values are read first; Y < G is then false, and it is BL = 0 that refuses the inputs,
// before the frequency is divided out of IL.
TEST(ParallelRL, CaseThreeAdmittanceEqualToConductanceShowsWrongInputs) {
  ProgramRun<Kapi4> r;
  toCaseMenu(r.term, '2').keys("3");
  r.term.fields({"1000", "1", "1", "10"}).keys("x");
  r.run();
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  EXPECT_EQ(screentest::textAt(r.term.beepScreens[0], 22, 17, kWrongInputs), kWrongInputs);
  // After the x the first field of the case is empty, so the case itself was started again with
  // none of the old values left on the screen.
  EXPECT_EQ(r.screen().textAt(10, 61, 5), "     ") << "the case anew";
}

// Case 6 reads I again above 10^5 mA, case 2 only above 10^6 mA; the inductance of
// cases 3, 4 and 6 above 100 H.
TEST(ParallelRL, FieldRanges) {
  // Six entries for four fields: 200 H is above the bound of 100 and is replaced by 1, and 200000
  // mA is above 10^5 and is replaced by 33.38. Had either been accepted, the later values would
  // land in the wrong fields.
  ProgramRun<Kapi4> c6;
  toCaseMenu(c6.term, '2').keys("6");
  c6.term.fields({"1000", "200", "1", "50", "200000", "33.38"});
  c6.run();
  // The total current on the page is the second one typed, so the first was dropped.
  EXPECT_EQ(screentest::textAt(c6.screen(), 12, 64, "  33.380 mA"), "  33.380 mA");
  // Likewise the inductance is the 1 H typed after the refused 200.
  EXPECT_EQ(screentest::textAt(c6.screen(), 10, 26, "1000.000 mH"), "1000.000 mH");
  ProgramRun<Kapi4> c2;
  toCaseMenu(c2.term, '2').keys("2");
  // The same 200000 mA is within the bound of case 2. It is taken at the first attempt and shown
  // in the A band as 200000 / 1000 = 200.000 A.
  c2.term.fields({"1", "50", "1", "200000"});
  c2.run();
  EXPECT_EQ(screentest::textAt(c2.screen(), 12, 64, " 200.000 A"), " 200.000 A");
}

// Both runs compute the same circuit and differ in the answer to the prompt under the results.
TEST(ParallelRL, ResultPromptYesOpensTheCaseMenuAndNoTheMainMenu) {
  ProgramRun<Kapi4> yes;
  toCaseMenu(yes.term, '2').keys("1");
  // The x is no answer to this prompt and must be passed over; the capital J then counts as yes.
  yes.term.fields({"1000", "1", "50", "10"}).keys("xJ");
  yes.run();
  // The heading of the case menu, at the row and column given in its table, identifies the target.
  EXPECT_EQ(yes.screen().textAt(7, 30, 19), " Berechnen mit ... ");
  ProgramRun<Kapi4> no;
  toCaseMenu(no.term, '2').keys("1");
  no.term.fields({"1000", "1", "50", "10"}).keys("N");
  no.run();
  // Row 14 of the main menu carries the second line of its first entry. Searching the row instead
  // of comparing it whole leaves the padding of the bar out of the test.
  EXPECT_NE(no.screen().rowText(14).find("W I R K W I D E R S T A N D"), std::string::npos);
}

}  // namespace
}  // namespace kapi4
