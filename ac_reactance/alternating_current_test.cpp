// Alternating voltage, frequency and wavelength, driven through KAPI_2's menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ac_reactance/kapi2_test_support.h"

namespace kapi2::test {
namespace {

using screentest::expectScreen;

// Compares the whole page twice, once as text and once as a picture of the attributes, in which R
// marks the reversed cells of the title box and B the key prompt.
TEST(Kapi2AcPages, InfoPageWithItsFormulasAndLegend) {
  // The script stops right after the key that opens the topic, so the run ends with the info page
  // waiting for a key.
  Kapi2Run r(" 1");
  r.go();
  expectScreen(r.screen(), R"(

                         ╔══════════════════════════════╗
                         ║ WECHSELSTROMKURVE - FREQUENZ ║
                         ╚══════════════════════════════╝

          GRUNDFORMELN
                                      Y      1
    Um = U * √2 = 1,414 * U     T = ────── = ─     U = Effektivspannung Ueff
                                    300000   f
                                                   Um= Maximalspannung  Umax
        Um                                    w
    U = ── = 0,707 * Um         w = 2πf;  f = ──   Y = Wellenlänge in km
        √2                                    2π
                                                   f = Frequenz in Hz
        300000
    Y = ────── = 300000 * T                        T = Schwingungsdauer in s
          f
                                                   w = Kreisfrequenz = 2πf
        300000   1
    f = ────── = ─           300000 km/s ist die Ausbreitungsgeschwindigkeit
          Y      T                                       elektrischer Wellen

                           irgendeine Taste drücken)",
               R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBBB)");
}

// Also covers the way from the info page to the table. The attribute picture checks that the
// 21-column table is reversed as one block, including its rules, and that the prompt below is not.
TEST(Kapi2AcPages, WavelengthTableInReverseText) {
  // The x stands for any key that leaves the info page; it is not an answer to the prompt on the
  // table page.
  Kapi2Run r(" 1x");
  r.go();
  expectScreen(r.screen(), R"(


                 WICHTIGE WERTE FÜR FREQUENZ UND WELLENLÄNGE



                          ╔════════╦══════════╗
                          ║ 1000 m ║  300 kHz ║
                          ╟────────╫──────────╢
                          ║  300 m ║ 1000 kHz ║
                          ╟────────╫──────────╢
                          ║  100 m ║    3 MHz ║
                          ╟────────╫──────────╢
                          ║   30 m ║   10 MHz ║
                          ╟────────╫──────────╢
                          ║   10 m ║   30 MHz ║
                          ╟────────╫──────────╢
                          ║    3 m ║  100 MHz ║
                          ╟────────╫──────────╢
                          ║    1 m ║  300 MHz ║
                          ╚════════╩══════════╝

                             Berechnung (J/N))",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRR)");
}

// The attribute picture shows what the text cannot: the padding. The bars form one block of 16
// rows by 52 columns, rows 6 to 21, although only six of those rows carry text, and the prompt is
// reversed over 18 columns with its blanks.
TEST(Kapi2AcPages, MenuOfTheFiveCalculations) {
  // The j answers the question under the table in lower case and leads on to the menu.
  Kapi2Run r(" 1xj");
  r.go();
  expectScreen(r.screen(), R"(


                         WECHSELSTROMKURVE - FREQUENZ



               < 1 >  Effektiv und Maximalspannung bei Sinusform


               < 2 >  Frequenz und Kreisfrequenz bei Wechselstrom


               < 3 >  Frequenz - Wellenlänge und Schwingungsdauer
                            ( Tonfrequenz und Langwelle )


               < 4 >  Mittel und Kurzwelle


               < 5 >  Meterwelle ( UKW ) und Dezimeterwelle


                                  A U S W A H L)",
               R"(

                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                               RRRRRRRRRRRRRRRRRR)");
}

// Um = 10 V gives U = 7.07 V.
TEST(Kapi2AcScreens, PeakVoltageFromThePeakValue) {
  // kAcMenu brings the run to the menu, and the digit after it opens one calculation; the other
  // screen tests start the same way.
  Kapi2Run r(std::string(kAcMenu) + "1");
  // One string per field, in the order the screen asks for them. An empty string leaves its field
  // blank, so here only the peak value is given.
  r.fields({"", "10"}).go();
  // The last wait is the prompt under the results, so the second from the end is the entry page at
  // its last field, with the typed values still visible.
  expectScreen(r.term.waitFromEnd(2), R"(


                  Effektiv und Maximalspannung bei Sinusform




                             nur eine Eingabe



                      Effektivspannung Ueff V:


                      Maximalspannung  Umax V: 10)",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The result page puts its title in capitals, which tells the two pages apart even though the
  // bands have the same size.
  expectScreen(r.screen(), R"(


                  EFFEKTIV UND MAXIMALSPANNUNG BEI SINUSFORM







                 Effektivspannung Ueff:           7.07 V



                 Maximalspannung  Umax:          10.00 V







                               WEITER (J/N))",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// w = 6.28 * 50 = 314.
TEST(Kapi2AcScreens, AngularFrequencyOfFiftyHertz) {
  // Pins the constant as well as the formula: 50 times 6.28 is exactly 314.00, where a finer value
  // of 2π would show 314.16.
  Kapi2Run r(std::string(kAcMenu) + "2");
  r.fields({"50", ""}).go();
  // The run waits at the second field here, which stays blank because the frequency was the one
  // value given.
  expectScreen(r.term.waitFromEnd(2), R"(


                  FREQUENZ UND KREISFREQUENZ BEI WECHSELSTROM




                             nur eine Eingabe




                        Frequenz   f (Hz):  50


                        Kreisfrequenz   w:)",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // Both values show two decimals but reach the page differently: 50.00 Hz is chosen by the
  // frequency ladder, while w has a fixed format.
  expectScreen(r.screen(), R"(


                  FREQUENZ UND KREISFREQUENZ BEI WECHSELSTROM






                        Frequenz     :       50.00 Hz



                        Kreisfrequenz:      314.00 w








                               WEITER (J/N))",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// T = 20 µs: f = 50 kHz, λ = 6000 m.
TEST(Kapi2AcScreens, AudioWaveFromThePeriod) {
  // Gives the last of the three fields, the case that depends on the order of the formulas, since
  // the frequency has to be found before the wavelength.
  Kapi2Run r(std::string(kAcMenu) + "3");
  r.fields({"", "", "20"}).go();
  // The band is four rows high on this screen because its title takes two rows, so the attribute
  // picture has one R row more than on the others.
  expectScreen(r.term.waitFromEnd(2), R"(


                  FREQUENZ - WELLENLÄNGE - SCHWINGUNGSDAUER
                      ( TONFREQUENZ UND LANGWELLEN )



                               nur eine Eingabe


                        Wellenlänge         m:


                        Frequenz        f kHz:


                        Schwingungsdauer t µs: 20)",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The result rows stand two apart here and start at row 12. The comma in 6,000.000 comes from
  // the number format.
  expectScreen(r.screen(), R"(


                  FREQUENZ - WELLENLÄNGE - SCHWINGUNGSDAUER
                      ( TONFREQUENZ UND LANGWELLEN )







                 Wellenlänge     :           6,000.000 m

                 Frequenz        :              50.000 kHz

                 Schwingungsdauer:              20.000 µs






                               WEITER (J/N))",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// f = 1000 kHz: λ = 300 m, T = 1 µs.
TEST(Kapi2AcScreens, MediumWaveFromTheFrequency) {
  // Fills the middle field, so the wavelength and the period both have to be derived from it:
  // 300000 / 1000 and 1000 / 1000.
  Kapi2Run r(std::string(kAcMenu) + "4");
  r.fields({"", "1000", ""}).go();
  expectScreen(r.term.waitFromEnd(2), R"(


                          MITTEL UND KURZWELLEN



                             nur eine Eingabe


                   Wellenlänge       m:


                   Frequrnz        kHz:     1000


                   Schwingungsdauer µs:)",
               R"(

                        RRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The results list the frequency first, while the entry page asks for the wavelength first; a
  // change to one order does not carry over to the other.
  expectScreen(r.screen(), R"(


                          MITTEL UND KURZWELLEN






                 Frequenz        :         1,000.000 kHz


                 Wellenlänge     :           300.000 m


                 Schwingungsdauer:             1.000 µs






                               WEITER (J/N))",
               R"(

                        RRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// T = 0.01 µs: λ = 3 m, then f = 100 MHz.
TEST(Kapi2AcScreens, VhfFromThePeriod) {
  // The period is the value farthest from the others here: the frequency is not taken from it
  // directly but from the wavelength found before, 300 / 3.
  Kapi2Run r(std::string(kAcMenu) + "5");
  r.fields({"", "", "0.01"}).go();
  expectScreen(r.term.waitFromEnd(2), R"(


                     METERWELLEN (UKW) UND DEZIMETERWELLEN



                                nur eine Eingabe


                     Wellenlänge       m:


                     Frequenz        MHz:


                     Schwingungsdauer µs:   0.01)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // Three decimals are shown, so the small error of 0.01 in single precision does not reach the
  // page.
  expectScreen(r.screen(), R"(


                     METERWELLEN (UKW) UND DEZIMETERWELLEN






                     Frequenz        :        100.000 MHz


                     Wellenlänge     :          3.000 m


                     Schwingungsdauer:          0.010 µs






                               WEITER (J/N))",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Three values lead to the banner on this screen, while two lead to the message that one input is
// allowed.
TEST(Kapi2AcScreens, AllThreeWavesGivenShowTheInputErrorBanner) {
  Kapi2Run r(std::string(kAcMenu) + "4");
  // No key follows the three entries, so the run ends while the banner waits.
  r.fields({"1", "1", "1"}).go();
  // The banner is written over row 23 of the entry page, and the typed values stay visible above
  // it. Only its first 14 columns, the word with its colon, are reversed.
  expectScreen(r.screen(), R"(


                          MITTEL UND KURZWELLEN



                             nur eine Eingabe


                   Wellenlänge       m:     1


                   Frequrnz        kHz:     1


                   Schwingungsdauer µs:     1





         EINGABEFEHLER:       BELIEBIGE TASTE DRÜCKEN)",
               R"(

                        RRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRR

















         RRRRRRRRRRRRRR)");
}

// Leaves both fields blank, which fits the rule "--". The calculation is not reached, so no zeros
// are shown as results.
TEST(Kapi2AcScreens, NoVoltageGivenShowsInputsMissing) {
  Kapi2Run r(std::string(kAcMenu) + "1");
  r.fields({"", ""}).go();
  // The message takes rows 22 and 23 below the fields and leaves the entry page standing; it has
  // no reversed cells, unlike the banner.
  expectScreen(r.screen(), R"(


                  Effektiv und Maximalspannung bei Sinusform




                             nur eine Eingabe



                      Effektivspannung Ueff V:


                      Maximalspannung  Umax V:






                              Eingaben fehlen
                         irgendeine Taste drücken...)",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// One row of the ladder test: what is typed into the two fields, with an empty string for a blank
// one, and the exact text expected for each result.
struct PeakCase {
  const char* U;
  const char* Um;
  // The shown texts keep their leading blanks, because the comparison also checks where the number
  // stands.
  const char* shownU;
  const char* shownUm;
};

// Each band of the voltage ladder, and the values on its bounds that fall through to V.
TEST(Kapi2AcScreens, PeakVoltageLadder) {
  // The typed value and the computed one can fall into different bands. 1000 sits on a bound and
  // stays in V, while 1.414 times it, 1414 V, is shown as 1.41 kV. 0.001 falls through to 0.00 V,
  // while 0.001414 V is shown as 1.41 mV.
  const std::vector<PeakCase> cases{
      {"0.0005", "", "   500.00 µV", "   707.00 µV"},
      {"1", "", "     1.00 V", "     1.41 V"},
      {"1000", "", "  1000.00 V", "     1.41 kV"},
      {"", "0.5", "   353.50 mV", "   500.00 mV"},
      {"0.001", "", "     0.00 V", "     1.41 mV"},
  };
  for (const PeakCase& c : cases) {
    // Names the typed pair in a failure report, since all cases share the same checks.
    SCOPED_TRACE(std::string(c.U) + "/" + c.Um);
    // A new run for each case, so no value from the case before can remain in the quantities.
    Kapi2Run r(std::string(kAcMenu) + "1");
    r.fields({c.U, c.Um}).go();
    // Reads from column 46, two before the value's own column 48, so every expected text begins
    // with at least two blanks.
    EXPECT_EQ(r.textFrom(11, 46), c.shownU);
    EXPECT_EQ(r.textFrom(15, 46), c.shownUm);
  }
}

TEST(Kapi2AcScreens, PeakVoltageTakesOnlyOneValue) {
  Kapi2Run r(std::string(kAcMenu) + "1");
  // The x answers the message, which makes the screen start over; without it the run would end at
  // the message.
  r.fields({"1", "2"}).keys("x").go();
  // The message is the wait before the last one, and its text starts at row 22, column 31.
  EXPECT_EQ(r.term.waitFromEnd(2).textAt(22, 31, 16), "nur eine Eingabe");
  // After the message's key the screen starts again with empty fields.
  EXPECT_EQ(r.textFrom(12, 23), "Effektivspannung Ueff V:");
}

TEST(Kapi2AcScreens, FieldAboveItsBoundIsAskedAgainInPlace) {
  Kapi2Run r(std::string(kAcMenu) + "1");
  // 2e8 exceeds the bound of 10^8, so the first field asks again and takes the 5; the empty string
  // is then left for the second field. Three entries thus serve two fields.
  r.fields({"2e8", "5", ""}).go();
  // The refused entry is blanked before the second one is typed.
  EXPECT_EQ(r.term.waitFromEnd(2).textAt(12, 48, 3), "5  ");
  // The result comes from the second entry alone: 5 V, and 1.414 * 5 = 7.07 V.
  EXPECT_EQ(r.textFrom(11, 46), "     5.00 V");
  EXPECT_EQ(r.textFrom(15, 46), "     7.07 V");
}

TEST(Kapi2AcScreens, FrequencyLadderOfTheAngularFrequency) {
  // 1000 sits on the bound between the first two bands and stays in Hz; 2000 lies inside the kHz
  // band. For w the products with 6.28 are 6280 and 12560.
  const std::vector<std::vector<std::string>> cases{
      // f, w typed; f and w shown
      {"1000", "", "1000.00 Hz", "6,280.00 w"},
      // 6280000 / 6.28 lies just below 10^6 in single precision: kHz, rounded up.
      {"", "6280000", "1000.00 kHz", "6,280,000.00 w"},
      {"2000", "", "   2.00 kHz", "12,560.00 w"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1]);
    Kapi2Run r(std::string(kAcMenu) + "2");
    r.fields({c[0], c[1]}).go();
    EXPECT_EQ(r.textFrom(10, 44), c[2]);
    // Compares only the right end of the 14-column value, so the expected text needs no leading
    // blanks. It must not be longer than 14 characters: the subtraction is unsigned and would
    // wrap, and substr would throw.
    EXPECT_EQ(r.text(14, 39, 14).substr(14 - c[3].size()), c[3]);
  }
}

TEST(Kapi2AcScreens, AudioAndLongWaveFromEachValue) {
  // From 1000 m follow 300000 / 1000 = 300 kHz and 1000 / 300 = 3.333 µs. In the last case only
  // the wavelength counts as given, so the number of inputs is accepted.
  const std::vector<std::vector<std::string>> cases{
      // λ, f, T typed; λ, f, T shown from column 38
      {"1000", "", "", "        1,000.000 m", "          300.000 kHz", "            3.333 µs"},
      {"", "50", "", "        6,000.000 m", "           50.000 kHz", "           20.000 µs"},
      // A negative period counts as not given and stays as typed.
      {"1000", "", "-5", "        1,000.000 m", "          300.000 kHz", "           -5.000 µs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1] + "/" + c[2]);
    Kapi2Run r(std::string(kAcMenu) + "3");
    r.fields({c[0], c[1], c[2]}).go();
    // Column 38 is where the values start, so the texts include the blanks that align the decimal
    // points.
    EXPECT_EQ(r.textFrom(12, 38), c[3]);
    EXPECT_EQ(r.textFrom(14, 38), c[4]);
    EXPECT_EQ(r.textFrom(16, 38), c[5]);
  }
}

// Covers each pair of fields and then all three. Unlike the medium wave screen, this one answers
// three values with the same message as two.
TEST(Kapi2AcScreens, AudioWaveRulesTakeOneValueOnly) {
  for (const std::vector<std::string_view>& typed :
       std::vector<std::vector<std::string_view>>{{"1", "1", ""}, {"", "1", "1"}, {"1", "", "1"}, {"1", "1", "1"}}) {
    // The views point at string literals, which outlive the loop. No key follows the entries, so
    // the message is the final screen.
    Kapi2Run r(std::string(kAcMenu) + "3");
    r.term.line(typed[0]).line(typed[1]).line(typed[2]);
    r.go();
    EXPECT_EQ(r.text(22, 31, 16), "nur eine Eingabe");
  }
}

// The period field of this screen has no upper bound, so 1e20 is taken at the first try.
TEST(Kapi2AcScreens, MediumWavePeriodTakesAnySize) {
  Kapi2Run r(std::string(kAcMenu) + "4");
  r.fields({"", "", "1e20"}).go();
  // The frequency is 1000 / 1e20, about 1e-17: too small for three decimals but not 0, so the
  // wavelength can still be divided by it.
  EXPECT_EQ(r.textFrom(10, 38), "          0.000 kHz");
  // About 3e22 m does not fit the format, which then shows a percent sign and an exponent. The
  // digits after the first 3 come from single precision, so computing in another order or type can
  // change this text.
  EXPECT_EQ(r.textFrom(13, 38), "% 3000000158.639E+13 m");
}

TEST(Kapi2AcScreens, ResultPromptTakesOnlyItsKeysAndYesRepeatsTheScreen) {
  Kapi2Run r(std::string(kAcMenu) + "5");
  // A lone wavelength leads to the results. The x, the 5 and F1 are keys the prompt does not take,
  // and the capital J then repeats the screen.
  r.fields({"3", "", ""}).keys("x5").press(frame::extendedKey(frame::scan::F1)).keys("J").go();
  const auto& waits = r.term.snapshots;
  // Guards the indices below: with fewer snapshots the unsigned subtraction would wrap. ASSERT
  // ends the test here, where EXPECT would go on.
  ASSERT_GE(waits.size(), 4u);
  // The last snapshot is the entry page opened by J. The one before it shows the prompt just
  // before J, and it must equal the one taken two waits earlier.
  EXPECT_EQ(waits[waits.size() - 2].dump(), waits[waits.size() - 4].dump()) << "keys outside jJnN change nothing";
  EXPECT_EQ(r.textFrom(10, 22), "Wellenlänge       m:");
  // The 3 typed in the first round must be gone from the field when the screen starts again.
  EXPECT_EQ(r.text(10, 45, 4), "    ");
}

}  // namespace
}  // namespace kapi2::test
