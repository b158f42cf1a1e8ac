// Capacitive reactance, whose screens write their results in place, driven
// through KAPI_2's menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ac_reactance/kapi2_test_support.h"

namespace kapi2::test {
namespace {

using screentest::expectScreen;

// The key string stops while the page still waits for a key, so the last screen is the page
// itself; the menu test below adds an x to go on from here. The second picture gives colours cell
// by cell: its R cells are 26 wide and three rows high, the title box with its frame.
TEST(Kapi2ReactancePages, InfoPageWithItsFormulas) {
  Kapi2Run r(" 32xxj4");
  r.go();
  expectScreen(r.screen(), R"(

                          ╔════════════════════════╗
                          ║ KAPAZITIVER WIDERSTAND ║
                          ╚════════════════════════╝

           Grundformel:
                                            Xc = Kapazitiver Widerstand
           1        1            159000          in Ω
    Xc = ───── = ───────    Xc = ──────
         w * C   2πf * C         f * C       f = Frequenz in Hz

          1         1                        w = Kreisfrequenz
    C = ────── = ────────
        w * Xc   2πf * Xc                    C = Kapazität in F

             1                               U = Wechselspannung in V
    f = ───────────     I = U * w * C
        2π * c * Xc                          I = Wechselstrom in A

        U         U                      I           I             I
    I = ── ; Xc = ─ ; U = I * Xc ; U = ───── ; C = ───── ; f = ──────────
        Xc        I                    w * C       U * w       U * 2π * C
                          Beliebige Taste drücken)",
               R"(

                          RRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// The last x leaves the formula page for the menu. The upper R band runs over rows 5 to 11, from
// the blank row above the first entry to the one below the third. The choice prompt on row 16
// likewise has a coloured blank row on either side, which the text picture alone could not show.
TEST(Kapi2ReactancePages, MenuOfTheThreeCalculations) {
  Kapi2Run r(" 32xxj4x");
  r.go();
  expectScreen(r.screen(), R"(





               < 1 >   KAPAZITIVER WIDERSTAND  (C,f,Xc)

               < 2 >   Xc AUS SPANNUNGS U. STROMMESSUNG

               < 3 >   KAPAZITÄT AUS SPANNUNG-STROM-FREQUENZ





                              A U S W A H L)",
               R"(




              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                             RRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRR)");
}

// Xc = 10^9 / (50 * 100 * 6.28) = 31847 Ω, in place as 31.85 kΩ.
TEST(Kapi2ReactanceScreens, ReactanceOfHundredNanofaradAtFiftyHertz) {
  Kapi2Run r(std::string(kReactanceMenu) + "1");
  // The empty string leaves the reactance without a value, which makes it the one to calculate;
  // three typed values would end in a message instead.
  r.fields({"100", "50", ""}).go();
  // The last wait of the run is the WEITER prompt, so the input page is fetched from one wait
  // earlier, when 100 and 50 are typed and the third field is still empty.
  expectScreen(r.term.waitFromEnd(2), R"(

                           ╔════════════════════════╗
                           ║ KAPAZITIVER WIDERSTAND ║
                           ╚════════════════════════╝


                               nur zwei Eingaben


                   Kapazität       C (nF):  100


                   Frequenz        f (Hz):  50


                   Kap.Widerstand Xc (Ω) :)",
               R"(

                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The hint and the labels stand where they stood on the input page; the values change to
  // right-aligned numbers with two decimals and a unit. The label still says Ω beside a value in
  // kΩ, since 31847 is above 1000 and is shown divided by 1000. The B cells at the foot are the
  // prompt.
  expectScreen(r.screen(), R"(

                           ╔════════════════════════╗
                           ║ KAPAZITIVER WIDERSTAND ║
                           ╚════════════════════════╝


                               nur zwei Eingaben


                   Kapazität       C (nF):   100.00 nF


                   Frequenz        f (Hz):    50.00 Hz


                   Kap.Widerstand Xc (Ω) :    31.85 kΩ






                                  WEITER (J/N))",
               R"(

                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
}

// Xc = 10 * 1000 / 5 = 2000 Ω.
TEST(Kapi2ReactanceScreens, XcFromTenVoltAndFiveMilliampere) {
  Kapi2Run r(std::string(kReactanceMenu) + "2");
  r.fields({"10", "5", ""}).go();
  // This title has no frame: its text is on row 3, and the coloured rows 2 and 4 around it are
  // blank.
  expectScreen(r.term.waitFromEnd(2), R"(


                       Xc AUS SPANNUNGS - STROMMESSUNG



                              nur zwei Eingaben


                  Wechselspannung  (V):     10


                  Wechselstrom    (mA):     5


                  Kap.Widerstand   (Ω):)",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  expectScreen(r.screen(), R"(


                       Xc AUS SPANNUNGS - STROMMESSUNG



                              nur zwei Eingaben


                  Wechselspannung  (V):       10.00 V


                  Wechselstrom    (mA):        5.00 mA


                  Kap.Widerstand   (Ω):        2.00 kΩ






                               WEITER (J/N))",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)");
}

// C = 10^6 / (6.28 * 50 * 10) * 5 = 1592 nF, in place as 1.59 µF.
TEST(Kapi2ReactanceScreens, CapacitanceFromVoltageCurrentAndFrequency) {
  // This screen has four quantities, so three are typed and one is left empty. Its rows lie two
  // apart, on 10, 12, 14 and 16, where the other two screens use 10, 13 and 16.
  Kapi2Run r(std::string(kReactanceMenu) + "3");
  r.fields({"10", "5", "50", ""}).go();
  expectScreen(r.term.waitFromEnd(2), R"(


                    KAPAZITÄT AUS SPANNUNG-STROM-FREQUENZ



                              nur drei Eingaben


                         Spannung   (V):    10

                         Strom     (mA):    5

                         Frequenz  (Hz):    50

                         Kapazität (nF):)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The colour picture stops after the title and has no B cells for the prompt, unlike the results
  // of the other two calculations. The last test of the file builds on this difference.
  expectScreen(r.screen(), R"(


                    KAPAZITÄT AUS SPANNUNG-STROM-FREQUENZ



                              nur drei Eingaben


                         Spannung   (V):      10.00 V

                         Strom     (mA):       5.00 mA

                         Frequenz  (Hz):      50.00 Hz

                         Kapazität (nF):       1.59 µF






                                WEITER (J/N))",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Each result replaces its typed value behind the label, which keeps its unit.
TEST(Kapi2ReactanceScreens, CapacitanceLadderInPlace) {
  // The band follows from the value: 2200 nF is above 1000 and becomes 2.20 µF, 0.5 nF is below 1
  // and becomes 500 pF. The reactance comes from the values as typed, before scaling: 10^9 / (0.5
  // * 2000000 * 6.28) = 159.24 Ω.
  const std::vector<std::vector<std::string>> cases{
      // C, f typed; C, f, Xc shown from column 45
      {"1", "1000", "   1.00 nF", "1000.00 Hz", " 159.24 kΩ"},
      {"0.5", "2000000", " 500.00 pF", "   2.00 MHz", " 159.24 Ω"},
      {"2200", "50", "   2.20 µF", "  50.00 Hz", "   1.45 kΩ"},
      // Exactly 1000 nF lies in no band.
      {"1000", "50", "1000.00 nF", "  50.00 Hz", "   3.18 kΩ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1]);
    Kapi2Run r(std::string(kReactanceMenu) + "1");
    r.fields({c[0], c[1], ""}).go();
    // Reading from column 20 takes in the label, 23 characters and two blanks up to the value at
    // column 45, and so proves that nF stays in the label even beside a value in pF or µF.
    EXPECT_EQ(r.textFrom(10, 20), "Kapazität       C (nF):  " + c[2]);
    EXPECT_EQ(r.textFrom(13, 45), c[3]);
    EXPECT_EQ(r.textFrom(16, 45), c[4]);
  }
}

// Four strings serve three fields, because the refused 2e9 makes the reactance be asked a second
// time and the 5 answers that repeat. The frequency is the value left out.
TEST(Kapi2ReactanceScreens, ReactanceIsAskedAgainAboveItsBoundWhateverTheCapacitance) {
  Kapi2Run r(std::string(kReactanceMenu) + "1");
  // 10^10 nF is within the capacitance's bound; 2 * 10^9 Ω is not within the reactance's.
  r.fields({"1e10", "", "2e9", "5"}).go();
  // Three cells are read because 2e9 is three characters long: the two blanks after the 5 show
  // that the refused entry was erased.
  EXPECT_EQ(r.term.waitFromEnd(2).textAt(16, 45, 3), "5  ");
  // 10^10 nF / 1000 gives 10000000.00, eleven characters where seven fit. The number is then
  // written in full behind a %, the way BASIC's PRINT USING marks an overflow.
  EXPECT_EQ(r.textFrom(10, 45), "%10000000.00 µF");
  EXPECT_EQ(r.textFrom(16, 45), "   5.00 Ω");
}

// -2 is not above 0, which leaves f and Xc as the two given values. The typed number itself is
// kept: being below 1 it is shown times 1000, and -2000.00 has eight characters where seven fit,
// hence the %.
TEST(Kapi2ReactanceScreens, NegativeCapacitanceCountsAsNotGivenAndTakesThePicofaradBand) {
  Kapi2Run r(std::string(kReactanceMenu) + "1");
  r.fields({"-2", "50", "100"}).go();
  EXPECT_EQ(r.textFrom(10, 45), "%-2000.00 pF");
  EXPECT_EQ(r.textFrom(16, 45), " 100.00 Ω");
}

// The number beside the text is the column where it starts, so a message that has moved fails like
// one with the wrong words. No case gives two values, since those are calculated and bring no
// message.
TEST(Kapi2ReactanceScreens, ReactanceCountRules) {
  const std::vector<std::pair<std::vector<std::string_view>, std::pair<int, std::string>>> cases{
      {{"1", "1", "1"}, {31, "nur zwei Eingaben"}},
      {{"", "", ""}, {31, "Eingaben fehlen"}},
      {{"", "", "1"}, {30, "eine Eingabe fehlt"}},
      {{"", "1", ""}, {30, "eine Eingabe fehlt"}},
      {{"1", "", ""}, {30, "eine Eingabe fehlt"}},
  };
  // Calculations 1 and 2 both take two of three values and share this table; the trace names the
  // entry, as the case alone would not tell them apart.
  for (char entry : {'1', '2'}) {
    for (const auto& [typed, message] : cases) {
      SCOPED_TRACE(std::string(1, entry) + ": " + message.second);
      Kapi2Run r(std::string(kReactanceMenu) + entry);
      r.fields(typed).go();
      EXPECT_EQ(r.textFrom(22, message.first), message.second);
    }
  }
}

// The cases leave out Xc, U or I, so that all three formulas run: 10 * 1000 / 2000 = 5 Ω, 0.1 * 5
// / 1000 = 0.0005 V shown as 500 µV, and 0.5 * 1000 / 200 = 2.5 mA. Typed values are scaled like
// computed ones: 2000 mA becomes 2.00 A.
TEST(Kapi2ReactanceScreens, VoltageAndCurrentLaddersInPlace) {
  const std::vector<std::vector<std::string>> cases{
      // U, I, Xc typed; U, I, Xc shown from column 45
      // Exactly 10^6 Ω lies in no band.
      {"5000", "5", "", "5000.00 V", "   5.00 mA", "%1000000.00 Ω"},
      {"10", "2000", "", "  10.00 V", "   2.00 A", "   5.00 Ω"},
      {"10", "0.5", "", "  10.00 V", " 500.00 µA", "  20.00 kΩ"},
      {"", "5", "0.1", " 500.00 µV", "   5.00 mA", "   0.10 Ω"},
      {"0.5", "", "200", " 500.00 mV", "   2.50 mA", " 200.00 Ω"},
      // The bounds are single-precision values and every test is strict: a voltage
      // computed as exactly the single-precision 0.001 and a current of exactly 1,
      // 1000 or 10^6 mA fall through to the unscaled line.
      {"", "1", "1", "   0.00 V", "   1.00 mA", "   1.00 Ω"},
      {"", "1000", "1", "   1.00 V", "1000.00 mA", "   1.00 Ω"},
      {"", "1e6", "1", "1000.00 V", "%1000000.00 mA", "   1.00 Ω"},
      {"", "0.001", "1000", "   0.00 V", "   0.00 mA", "1000.00 Ω"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1] + "/" + c[2]);
    Kapi2Run r(std::string(kReactanceMenu) + "2");
    r.fields({c[0], c[1], c[2]}).go();
    // The exact comparison covers the leading blanks too: numbers are right-aligned in seven
    // characters, so 1000.00 just fits and 1000000.00 takes the %.
    EXPECT_EQ(r.textFrom(10, 45), c[3]);
    EXPECT_EQ(r.textFrom(13, 45), c[4]);
    EXPECT_EQ(r.textFrom(16, 45), c[5]);
  }
}

// 1592.36 nF is the result for 10 V, 5 mA and 50 Hz. Three cases feed it back with two of those
// values, so the third has to come out as it was.
TEST(Kapi2ReactanceScreens, CapacitanceFromVoltageCurrentAndFrequencyCases) {
  const std::vector<std::vector<std::string>> cases{
      // U, I, f, C typed; U, I, f, C shown from column 45
      // No rule takes a voltage below 1 with I and f: C = 10^6 / (6.28 * 3 * 0.5) * 2
      {"0.5", "2", "3", "", " 500.00 mV", "   2.00 mA", "   3.00 Hz", " 212.31 µF"},
      // I = 10^-6 * 10 * 50 * 1592.36 * 6.28
      {"10", "", "50", "1592.36", "  10.00 V", "   5.00 mA", "  50.00 Hz", "   1.59 µF"},
      // f = 10^6 / (6.28 * 1592.36 * 10) * 5
      {"10", "5", "", "1592.36", "  10.00 V", "   5.00 mA", "  50.00 Hz", "   1.59 µF"},
      // U = 10^6 / (50 * 1592.36 * 6.28) * 5
      {"", "5", "50", "1592.36", "  10.00 V", "   5.00 mA", "  50.00 Hz", "   1.59 µF"},
      // A frequency below 1 Hz with only C beside it escapes the rule that asks f >= 1:
      // U = 10^6 / (0.5 * 5 * 6.28) * 0, then I = 10^-6 * 0 * 0.5 * 5 * 6.28.
      {"", "", "0.5", "5", "   0.00 V", "   0.00 mA", "   0.50 Hz", "   5.00 nF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1] + "/" + c[2] + "/" + c[3]);
    Kapi2Run r(std::string(kReactanceMenu) + "3");
    r.fields({c[0], c[1], c[2], c[3]}).go();
    EXPECT_EQ(r.textFrom(10, 45), c[4]);
    EXPECT_EQ(r.textFrom(12, 45), c[5]);
    EXPECT_EQ(r.textFrom(14, 45), c[6]);
    EXPECT_EQ(r.textFrom(16, 45), c[7]);
  }
}

// Two given values out of four still bring the text for one missing value, as 10 V with 5 mA does.
// The pair f = 2 and C = 5 is stopped here, while the test above gets through with f = 0.5 and the
// same C, because the rule for that pair begins at 1 Hz.
TEST(Kapi2ReactanceScreens, CapacitanceFromVoltageCurrentCountRules) {
  const std::vector<std::pair<std::vector<std::string_view>, std::pair<int, std::string>>> cases{
      {{"", "", "", ""}, {31, "Eingaben fehlen"}},
      {{"1", "1", "1", "1"}, {31, "nur drei Eingaben"}},
      {{"10", "5", "", ""}, {30, "eine Eingabe fehlt"}},
      {{"", "", "2", "5"}, {30, "eine Eingabe fehlt"}},
      {{"", "5", "", "5"}, {30, "eine Eingabe fehlt"}},
      {{"", "", "0.5", ""}, {30, "eine Eingabe fehlt"}},
  };
  for (const auto& [typed, message] : cases) {
    SCOPED_TRACE(message.second);
    Kapi2Run r(std::string(kReactanceMenu) + "3");
    r.fields(typed).go();
    EXPECT_EQ(r.textFrom(22, message.first), message.second);
  }
}

TEST(Kapi2ReactanceScreens, NoAtTheResultPromptLeadsToTheMainMenu) {
  Kapi2Run r(std::string(kReactanceMenu) + "3");
  r.fields({"10", "5", "50", ""}).keys("n").go();
  EXPECT_EQ(r.textFrom(16, 17), "< 3 >       INDUKTIVITÄT  -  KAPAZITÄT");
  // B marks bright cells. The banner takes the colour in force when the menu is drawn, so a B on
  // row 2 would mean that the prompt had left another colour behind.
  EXPECT_EQ(r.screen().colorRow(2).find('B'), std::string::npos) << "the banner in the NormalText the prompt left";
}

}  // namespace
}  // namespace kapi2::test
