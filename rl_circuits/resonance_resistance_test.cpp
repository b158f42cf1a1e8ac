// The resonance-resistance topic of KAPI_44, driven by key scripts from its menu on.
#include <gtest/gtest.h>

#include "rl_circuits/rl_test_support.h"

namespace kapi4 {
namespace {

using namespace rltest;
using screentest::esc;
using screentest::expectScreen;

// Recognises the main menu by its entry for this topic in row 10. The topic's own titles carry the
// word in row 2 or 3 and its menu has it in row 14, so these are not mistaken for the main menu.
bool onMainMenu(const frame::ScreenModel& s) { return s.rowText(10).find("RESONANZWIDERSTAND") != std::string::npos; }

// The script ends after key 2, so screen() holds the legend page while it waits for a key.
// expectScreen compares two drawings: the characters, and a map in which R marks the bar of the
// title. The prompt in row 23 is normal text and therefore absent from the map.
TEST(ResonanceResistance, SeriesLegendPage) {
  ProgramRun<Kapi44> r;
  r.term.keys("2");
  r.run();
  expectScreen(r.screen(), R"(

                  RESONANZWIDERSTAND VON SERIENSCHWINGKREISEN


     b = Bandbreite des Schwingkreises      C = Schwingkreiskapazität

     Q = Gütefaktor                         L = Schwingkreisinduktivität

           ┌───────┐                        R = Verlustwiderstand in Ω
          ┌┴┐      │
          │R│      │                        Rres = Resonanzwiderstand
          └┬┘      │
           │       o                        fres = Resonanzfrequenz
           █ L     U
           █ UL        Serienwiderstand     Ires = Resonanzstrom
           │       o
           │ C     │                        UC   = Spannung an C
          ═══      │
           │ UC    │                        UL   = Spannung an L
           └───────┘


                           beliebige Taste drücken)",
R"(
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// The x stands for any key and releases the legend page. The drawing pins how the fractions line
// up: the formulas drawn at row 6 have their bars there, and the double fraction runs from row 9
// to row 13 beside a formula that shares its first three rows.
TEST(ResonanceResistance, SeriesFormulaPage) {
  ProgramRun<Kapi44> r;
  r.term.keys("2x");
  r.run();
  expectScreen(r.screen(), R"(

                  RESONANZWIDERSTAND VON SERIENSCHWINGKREISEN


           XL   XC                 wL         fres          wL   in Ω,kHz,mH
    Rres = ── = ──   XC = XL   Q = ──     Q = ────   Rres = ──
           Q    Q                  R           b            Q       Ω,MHz,µH

           w * L            w * L * b             in Ω,mH,kHz
    Rres = ─────     Rres = ───────── = 2π * L * b   Ω,µH,MHz
           w * L              fres
           ─────
             R

               b             b
    Rres = ───────── = ──────────────     UC = UL = Q * U ;  UC = I * XC
           wC * fres   2π * C * f²res

                          U       U
    UL = I * XL    Ires = ─ = ──────────
                          R   2π * L * b

                           irgendeine Taste drücken)",
R"(
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Two key presses lead past the legend and the series formulas. This is the first page under the
// parallel title, whose bar lies one row lower and starts one column further left, so the map
// begins with an empty row.
TEST(ResonanceResistance, LossResistancePage) {
  ProgramRun<Kapi44> r;
  r.term.keys("2xx");
  r.run();
  expectScreen(r.screen(), R"(


                 RESONANZWIDERSTAND VON PARALLELSCHWINGKREISEN



                                  Der Verlustwiderstand R fasst alle Verluste
             L  IL
           ┌██████┐               des Schwingkreises zusammen: die Verluste
           │      │
          ┌┴┐  C  │               des Kondensators und die der Spule.
          │R│     │
          └┬┘ ││  │               Den größten Anteil hat der ohmsche
           o──┤├──o
           │  ││  │               Widerstand der Spule; ihm gegenüber
           │  IC  │
         I ↑      │               können die übrigen Verluste oft
           │      │
           o  U   o               vernachlässigt werden.



                           irgendeine Taste drücken)",
R"(

               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// The last explanation page asks a question instead of waiting for any key. Its map holds the
// title bar alone, so the question must be in normal text, unlike the bright WEITER prompt of the
// result screens.
TEST(ResonanceResistance, ParallelFormulaPageAsksInNormalText) {
  ProgramRun<Kapi44> r;
  r.term.keys("2xxx");
  r.run();
  expectScreen(r.screen(), R"(


                 RESONANZWIDERSTAND VON PARALLELSCHWINGKREISEN


    Rres = Q * XL = Q * XC                                   Q
                                          Rres = Q * w * L = ──
           wL                                                wC
           ──
           R      L                    L * 10^3
    Rres = ── = ─────     Rres in kΩ = ──────── in µH,pF,Ω
           wC   C * R                   C * R

           fres   1      1                  159000
    Rres = ──── * ── = ──────   Rres (kΩ) = ────── kΩ,pF    Ures = I * Rres
            b     wC   2π*b*C               b * C

           wL * fres   2πL * f²res                          U         U
    Rres = ───────── = ───────────   IC = IL = Q * I;  IL = ── ; IL = ──
               b            b                               Xc        XL


                               Berechnung (J/N))",
R"(

               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // The fourth x meets the J/N prompt, which must ignore it and wait for the N. Had it been taken
  // for a Yes, the topic's menu would be on the screen instead of the main menu.
  ProgramRun<Kapi44> no;
  no.term.keys("2xxxxN");
  no.run();
  EXPECT_TRUE(onMainMenu(no.screen()));
}

// Escape, 5 and 0 have no entry in this menu. No keys left shows that they were read, and the
// unchanged screen that none of them opened or closed anything. The map also fixes the entries'
// background as one block from row 7 to row 18, with the choice band apart from it in rows 20 to
// 22.
TEST(ResonanceResistance, MenuOfTheTwoCircuitsAndTheirBandwidths) {
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).press(esc()).keys("50");
  r.run();
  EXPECT_EQ(r.term.keysLeft(), 0u);
  expectScreen(r.screen(), R"(

                       R E S O N A N Z W I D E R S T A N D





                   < 1 >   RESONANZ VON SERIEN-SCHWINGKREISEN


                   < 2 >   SERIEN-SCHWINGKREIS


                   < 3 >   RESONANZWIDERSTAND PAR.SCHWKR.


                   < 4 >   PARALLELSCHWINGKREIS



                                 A U S W A H L)",
R"(
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                               RRRRRRRRRRRRRRRRR
                               RRRRRRRRRRRRRRRRR
                               RRRRRRRRRRRRRRRRR)");
}

// Feeds the series case menu Escape and 5, neither of which it knows; the script must be used up
// and the menu still stand. The map shows each column as two bars of five rows, with row 16 plain
// between them.
TEST(ResonanceResistance, CircuitMenus) {
  ProgramRun<Kapi44> series;
  toResistanceMenu(series.term).keys("1").press(esc()).keys("5");
  series.run();
  EXPECT_EQ(series.term.keysLeft(), 0u);
  expectScreen(series.screen(), R"(

                  RESONANZWIDERSTAND VON SERIENSCHWINGKREISEN





                               Berechnen mit ???



              Kapazität                                  Kapazität
       < 1 >  Induktivität                        < 3 >  Res.Frequenz
              Gütefaktor                                 Res.Widerstand



              Kapazität                                  Induktivität
       < 2 >  Res.Frequenz                        < 4 >  Res.Frequenz
              Gütefaktor                                 Res.Widerstand)",
R"(
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                              RRRRRRRRRRRRRRRRRRR


      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR)");
  // The bars are in the same places as in the series menu, but the texts inside start one column
  // further right and the title sits one row lower. The case names are the same, so only such
  // positions and the title tell the two menus apart.
  ProgramRun<Kapi44> parallel;
  toResistanceMenu(parallel.term).keys("3");
  parallel.run();
  expectScreen(parallel.screen(), R"(


                 RESONANZWIDERSTAND VON PARALLELSCHWINGKREISEN




                               Berechnen mit ???



               Kapazität                                  Kapazität
        < 1 >  Induktivität                        < 3 >  Res.Frequenz
               Gütefaktor                                 Res.Widerstand



               Kapazität                                  Induktivität
        < 2 >  Res.Frequenz                        < 4 >  Res.Frequenz
               Gütefaktor                                 Res.Widerstand)",
R"(

               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                              RRRRRRRRRRRRRRRRRRR


      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRR                   RRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Series 1 with C = 100 pF, L = 100 µH and Q = 100.
TEST(ResonanceResistance, SeriesCaseScreenAndResult) {
  // The keys 11 pick the series circuit and then its first case. The third number is sent as plain
  // keys with its carriage return apart, so that there is a wait at which all three numbers are
  // visible but the entry is not finished.
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys("11");
  r.term.fields({"100", "100"}).keys("100").press(frame::Key(1, '\r'));
  r.run();
  // The last wait is at the result prompt and the one before it at the third field. The assertion
  // ends the test here if there are fewer than two snapshots, before one is read that was never
  // taken.
  ASSERT_GE(r.term.snapshots.size(), 2u);
  expectScreen(r.term.waitFromEnd(2), R"(

                  RESONANZWIDERSTAND VON SERIENSCHWINGKREISEN






           ┌───────┐
          ┌┴┐      │              Kapazität    pF: 100
          │R│      │
          └┬┘      │
           │       o              Induktivität µH: 100
           █ L     U
           █ UL
           │       o              Gütefaktor     : 100
           │ C     │
          ═══      │
           │ UC    │
           └───────┘)",
R"(
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // The result screen keeps the title but drops the sketch. 1590 kHz is past the limit of 1000 and
  // shows as 1.59 MHz, while 10 Ω stays unscaled. The decimal points share one column although
  // Gütefaktor has a shorter mask, and the B row marks the prompt as bright.
  expectScreen(r.screen(), R"(

                  RESONANZWIDERSTAND VON SERIENSCHWINGKREISEN







                       Kapazität           :   100.00 pF

                       Induktivität        :   100.00 µH

                       Gütefaktor          :   100.00

                       Resonanzfrequenz    :     1.59 MHz

                       Resonanzwiderstand  :    10.00 Ω




                                  WEITER (J/N))",
R"(
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



















                                  BBBBBBBBBBBB)");
}

// Parallel 1 with C = 100 pF, L = 1 mH and Q = 100.
TEST(ResonanceResistance, ParallelCaseScreenAndResult) {
  // The same path through the parallel circuit, again caught before the final carriage return. L
  // is typed in mH here, so this 1 is the inductance that a series screen would take as 1000.
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys("31");
  r.term.fields({"100", "1"}).keys("100").press(frame::Key(1, '\r'));
  r.run();
  ASSERT_GE(r.term.snapshots.size(), 2u);
  expectScreen(r.term.waitFromEnd(2), R"(


                 RESONANZWIDERSTAND VON PARALLELSCHWINGKREISEN




             L  IL
           ┌██████┐
           │      │               Kapazität      pF: 100
          ┌┴┐  C  │
          │R│     │
          └┬┘ ││  │               Induktivität   mH: 1
           o──┤├──o
           │  ││  │
           │  IC  │               Gütefaktor       : 100
         I ↑      │
           │      │
           o  U   o)",
R"(

               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // Three decimals show more of the rounding than the series screen does: 0.001 * 6.28 * 503.3 * 1
  // * 100 is 316.0724, written as 316.072. The inductance stays in mH because the µH band ends
  // below 1.
  expectScreen(r.screen(), R"(


                 RESONANZWIDERSTAND VON PARALLELSCHWINGKREISEN






                      Kapazität            : 100.000 pF

                      Induktivität         :   1.000 mH

                      Gütefaktor           : 100.000

                      Resonanzfrequenz     : 503.300 kHz

                      Resonanzwiderstand   : 316.072 kΩ




                                 WEITER (J/N))",
R"(

               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
               RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                 BBBBBBBBBBBB)");
}

// One calculation from typed input to displayed result. The inputs must stand in the order in
// which the case asks for them. The results are complete rows, leading blanks included, so a
// shifted column fails just as a wrong digit does.
struct ResonanceCase {
  std::string_view keys;  // the circuit and the case
  std::vector<std::string_view> inputs;
  std::vector<std::string> results;  // rows 10 to 18, every other one
};

class ResonanceCases : public ::testing::TestWithParam<ResonanceCase> {};

TEST_P(ResonanceCases, ResultsToTheCharacter) {
  const ResonanceCase& c = GetParam();
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys(c.keys);
  r.term.fields(c.inputs);
  r.run();
  // Index 0 is row 10 and index 8 is row 18. The results sit at the even indexes because the
  // screen leaves a row between them; the rows between are not compared. Blanks at the end are
  // trimmed, so the one that closes the mask of the quality does not appear in the table.
  const std::vector<std::string> all = trimmedRows(r.screen(), 10, 18);
  EXPECT_EQ((std::vector<std::string>{all[0], all[2], all[4], all[6], all[8]}), c.results);
}

// The first three entries describe nearly the same series circuit from different given quantities,
// yet differ in the last places: the inductance is 100.30 from case 2 and 100.15 from case 3,
// because the formulas use differently rounded constants. These differences are part of the
// expected values, so bringing the formulas into one common form would fail here. The entries 32
// to 34 do the same around 503.3 kHz, where the quality comes out as 99.902 in one and 100.000 in
// another.
INSTANTIATE_TEST_SUITE_P(
    EachCase, ResonanceCases,
    ::testing::Values(
        ResonanceCase{"12",
                      {"100", "1590", "100"},
                      {"                       Kapazität           :   100.00 pF",
                       "                       Induktivität        :   100.30 µH",
                       "                       Gütefaktor          :   100.00",
                       "                       Resonanzfrequenz    :     1.59 MHz",
                       "                       Resonanzwiderstand  :    10.01 Ω"}},
        ResonanceCase{"13",
                      {"100", "1590", "10"},
                      {"                       Kapazität           :   100.00 pF",
                       "                       Induktivität        :   100.15 µH",
                       "                       Gütefaktor          :   100.00",
                       "                       Resonanzfrequenz    :     1.59 MHz",
                       "                       Resonanzwiderstand  :    10.00 Ω"}},
        ResonanceCase{"14",
                      {"100", "1590", "10"},
                      {"                       Kapazität           :   100.30 pF",
                       "                       Induktivität        :   100.00 µH",
                       "                       Gütefaktor          :    99.85",
                       "                       Resonanzfrequenz    :     1.59 MHz",
                       "                       Resonanzwiderstand  :    10.00 Ω"}},
        // 1000 pF in nF, 1000 µH stays in µH, 1000 Ω is written in kΩ.
        ResonanceCase{"11",
                      {"1000", "1000", "1"},
                      {"                       Kapazität           :     1.00 nF",
                       "                       Induktivität        :  1000.00 µH",
                       "                       Gütefaktor          :     1.00",
                       "                       Resonanzfrequenz    :   159.00 kHz",
                       "                       Resonanzwiderstand  :     1.00 kΩ"}},
        ResonanceCase{"32",
                      {"100", "503.3", "100"},
                      {"                      Kapazität            : 100.000 pF",
                       "                      Induktivität         : 999.957 µH",
                       "                      Gütefaktor           : 100.000",
                       "                      Resonanzfrequenz     : 503.300 kHz",
                       "                      Resonanzwiderstand   : 316.383 kΩ"}},
        ResonanceCase{"33",
                      {"100", "503.3", "316.072"},
                      {"                      Kapazität            : 100.000 pF",
                       "                      Induktivität         : 999.957 µH",
                       "                      Gütefaktor           :  99.902",
                       "                      Resonanzfrequenz     : 503.300 kHz",
                       "                      Resonanzwiderstand   : 316.072 kΩ"}},
        ResonanceCase{"34",
                      {"1", "503.3", "316.072"},
                      {"                      Kapazität            :  99.996 pF",
                       "                      Induktivität         :   1.000 mH",
                       "                      Gütefaktor           : 100.000",
                       "                      Resonanzfrequenz     : 503.300 kHz",
                       "                      Resonanzwiderstand   : 316.072 kΩ"}},
        // 1000 pF lies in no band, 1000 mH is written in H.
        ResonanceCase{"31",
                      {"1000", "1000", "10"},
                      {"                      Kapazität            :1000.000 pF",
                       "                      Induktivität         :   1.000 H",
                       "                      Gütefaktor           :  10.000",
                       "                      Resonanzfrequenz     :   5.033 kHz",
                       "                      Resonanzwiderstand   : 316.072 kΩ"}}));

TEST(ResonanceResistance, FieldsAreReadAgainWhileNotPositiveOrAboveTheirBound) {
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys("11");
  // C refuses 0 and also 2e10, which is above its bound of 10^10, then takes 100. L refuses -1 and
  // takes 100. Q refuses 1001, one over its bound, and takes the last 100.
  r.term.fields({"0", "2e10", "100", "-1", "100", "1001", "100"});
  r.run();
  // Rres depends on all three inputs, so this one value reveals a refused number that was stored
  // or a later one that slipped into the wrong field. With 100 in each field it is 10 * 100 / 100
  // = 10 Ω.
  EXPECT_EQ(screentest::textAt(r.screen(), 18, 46, "   10.00 Ω"), "   10.00 Ω");
}

TEST(ResonanceResistance, ResultPromptsYesOpenTheCircuitMenuAndNoTheMainMenu) {
  ProgramRun<Kapi44> series;
  toResistanceMenu(series.term).keys("11");
  // Neither x nor 1 answers the J/N prompt. The 1 makes the check sharper, as it is a valid choice
  // in the case menu: had the x already closed the result, the 1 would have opened the entry
  // screen again.
  series.term.fields({"100", "100", "100"}).keys("x1j");
  series.run();
  // The heading is the same in both case menus, so the position of the title tells which circuit
  // the Yes led back to: row 2, column 19 for series and row 3, column 18 for parallel.
  EXPECT_EQ(series.screen().textAt(8, 31, 19), " Berechnen mit ??? ");
  EXPECT_EQ(series.screen().textAt(2, 19, 18), "RESONANZWIDERSTAND");
  ProgramRun<Kapi44> parallel;
  toResistanceMenu(parallel.term).keys("31");
  // The capital J has to work like the small one above.
  parallel.term.fields({"100", "1", "100"}).keys("xJ");
  parallel.run();
  EXPECT_EQ(parallel.screen().textAt(8, 31, 19), " Berechnen mit ??? ");
  EXPECT_EQ(parallel.screen().textAt(3, 18, 18), "RESONANZWIDERSTAND");
  ProgramRun<Kapi44> no;
  toResistanceMenu(no.term).keys("31");
  // A No leaves the whole topic for the main menu, not just the result for the case menu. The
  // small n complements the capital N tried on the formula page.
  no.term.fields({"100", "1", "100"}).keys("n");
  no.run();
  EXPECT_TRUE(onMainMenu(no.screen()));
}

}  // namespace
}  // namespace kapi4
