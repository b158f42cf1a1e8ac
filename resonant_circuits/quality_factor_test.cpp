// Quality factor of a coil and of a resonant circuit, and quality factor with bandwidth.
#include <gtest/gtest.h>

#include "resonant_circuits/kapi3_test_support.h"

namespace kapi3 {
namespace {

using screentest::expectScreen;
using screentest::textAt;
using test::after;
using test::Kapi3Run;

// From the main menu to each CalcScreen of the topic.
constexpr std::string_view kCoil = "1xj1";
// The leading keys: 1 picks the topic in the main menu, x leaves the legend, j answers the formula
// page with yes, and the last digit picks the screen in the submenu. A new page on that path would
// change all three constants.
constexpr std::string_view kCircuit = "1xj2";
constexpr std::string_view kBandwidth = "1xj3";

// What a script shows at a row from the screen's value column.
struct Shown {
  // Keys typed after the lead; each | ends one field, so two in a row leave a field empty.
  std::string_view typed;
  int row;
  std::string_view shown;
};

// Every case starts a fresh run from the main menu, so no value carries over from the case before.
// The trace names the typed keys when one fails.
void expectShown(std::string_view lead, int col, std::initializer_list<Shown> cases) {
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(lead, c.typed));
    EXPECT_EQ(textAt(r.screen(), c.row, col, c.shown), c.shown);
  }
}

// Compares the whole screen, text first and then attributes. In the second picture R covers the
// title box on rows 2 to 4 and B the bright prompt. The inputs also come back formatted with
// units, not as typed.
TEST(CoilQuality, QualityFromFrequencyInductanceAndResistanceInPlace) {
  Kapi3Run r(after(kCoil, "1000|100|10||"));
  // 2π · 1 MHz · 100 µH / 10 Ω is 62.83; KAPI_3 uses 6.28 for 2π.
  expectScreen(r.screen(), R"(


                                    SPULENGÜTE



                                 nur drei Eingaben


                      Resonanzfrequenz    kHz:1000.00 kHz

                      Induktivität         µH: 100.00 µH

                      Verlustwiderstand     Ω:  10.00 Ω

                      Gütefaktor             :  62.80






                                   WEITER (J/N))",
               R"(

                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR


















                                   BBBBBBBBBBBB)");
  // The closing prompt asks for a hidden cursor.
  EXPECT_FALSE(r.screen().cursorVisible());
}

// The first four cases leave out f, L, R and Q in turn. The last computes an inductance that is
// not round: 1000 / (455 · 6.28) · 5 · 100 = 174.98 µH.
TEST(CoilQuality, EachMissingQuantityFromTheOtherThree) {
  expectShown(kCoil, 47,
              {{"|100|10|62.8|", 10, "1000.00 kHz"}, {"1000||10|62.8|", 12, " 100.00 µH"},
               {"1000|100||62.8|", 14, "  10.00 Ω"}, {"455|200|15||", 16, "  38.10"},
               {"455||5|100|", 12, " 174.98 µH"}});
}

// Walks values through the ladders, including those exactly on a border. 1 kHz, 1000 µH and
// 1000000 Ω lie in no band and keep the base unit. The last has more digits than the four places
// of its format and is printed with a leading %.
TEST(CoilQuality, UnitBandsOfTheResults) {
  expectShown(kCoil, 47,
              {{"1|100|10||", 10, "   1.00 kHz"}, {"0.5|100|10||", 10, " 500.00 Hz"},
               {"0.001|100|10||", 10, "   0.00 kHz"}, {"1500|100|10||", 10, "   1.50 MHz"},
               {"1|1000|10||", 12, "1000.00 µH"}, {"1|1000.5|10||", 12, "   1.00 mH"},
               {"1|2000000|10||", 12, "   2.00 H"}, {"1|10|1000000||", 14, "%1000000.00 Ω"},
               {"1|10|2500||", 14, "   2.50 kΩ"}, {"1|10|2500000||", 14, "   2.50 MΩ"}});
}

// The count check takes -5 as not given, so the other three satisfy it. The calculation only
// replaces a 0, so -5 stays and is printed, and the other values are unchanged.
TEST(CoilQuality, NegativeQualityIsNeitherGivenNorComputed) {
  Kapi3Run r(after(kCoil, "1000|100|10|-5|"));
  EXPECT_EQ(textAt(r.screen(), 16, 47, "  -5.00"), "  -5.00");
  EXPECT_EQ(textAt(r.screen(), 10, 47, "1000.00 kHz"), "1000.00 kHz");
}

// 1000.5 is refused and the same field takes 1000, which shows that the upper bound itself is
// allowed. R then is 0.001 · 6.28 · 100 · 1000 / 1000 = 0.628. The refusal makes no sound, in
// contrast to a wrong count of inputs.
TEST(CoilQuality, QualityAboveItsBoundIsReadAgainInPlace) {
  Kapi3Run r(after(kCoil, "1000|100||1000.5|1000|"));
  EXPECT_EQ(textAt(r.screen(), 14, 47, "   0.63 Ω"), "   0.63 Ω");
  EXPECT_EQ(textAt(r.screen(), 16, 47, "1000.00"), "1000.00");
  EXPECT_EQ(r.term.beeps, 0);
}

TEST(CoilQuality, YesStartsTheScreenAnewAndNoLeadsToTheMainMenu) {
  Kapi3Run yes(after(kCoil, "1000|100|10||j"));
  // The row holds the label alone, so neither the old entry nor the old result survives the
  // restart.
  EXPECT_EQ(yes.screen().rowText(10), screentest::rowOf({{23, "Resonanzfrequenz    kHz:"}}));
  Kapi3Run no(after(kCoil, "1000|100|10||n"));
  EXPECT_EQ(textAt(no.screen(), 13, 9, "   < 1 >  S C H W I N G K R E I S G Ü T E"),
            "   < 1 >  S C H W I N G K R E I S G Ü T E");
}

// The cases of the InputCountCheck, in the order of the coil screen's f, L, R, Q.
TEST(CoilQuality, ExactlyThreeOfTheFourValues) {
  struct Case {
    std::string_view typed;
    int col;
    std::string_view message;
  };
  // The first twelve cases go through the patterns of the count table in its order. The last one
  // shows that a negative number counts like an empty field: -1 and 0 leave two values above 0,
  // hence one missing.
  for (const Case& c : {Case{"||||", 31, "Eingaben fehlen"}, Case{"1|1|1|1|", 31, "nur drei Eingaben"},
                        Case{"1|1|||", 30, "eine Eingabe fehlt"}, Case{"1|||1|", 30, "eine Eingabe fehlt"},
                        Case{"|1||1|", 30, "eine Eingabe fehlt"}, Case{"||1|1|", 30, "eine Eingabe fehlt"},
                        Case{"||1||", 30, "zwei Eingaben fehlen"}, Case{"|1|1||", 30, "eine Eingabe fehlt"},
                        Case{"1||||", 30, "zwei Eingaben fehlen"}, Case{"1||1||", 30, "eine Eingabe fehlt"},
                        Case{"|||1|", 30, "zwei Eingaben fehlen"}, Case{"|1|||", 30, "zwei Eingaben fehlen"},
                        Case{"-1|1|1|0|", 30, "eine Eingabe fehlt"}}) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kCoil, c.typed));
    // The whole row is compared, so the message must stand alone on it, at its own column.
    EXPECT_EQ(r.screen().rowText(22), screentest::rowOf({{c.col, c.message}}));
    EXPECT_EQ(textAt(r.screen(), 23, 26, "irgendeine Taste drücken..."), "irgendeine Taste drücken...");
  }
}

TEST(CoilQuality, TwoInputsMissingBeepsRightAfterItsMessageAndAKeyStartsTheScreenAnew) {
  // Only Q is given; the x is the key that dismisses the message.
  Kapi3Run r(after(kCoil, "|||5|x"));
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  // This is the screen kept at the moment of the beep. It has the message on row 22 but not yet
  // the key prompt on row 23, which fixes the order message, beep, prompt.
  expectScreen(r.term.beepScreens[0], R"(


                                    SPULENGÜTE



                                 nur drei Eingaben


                      Resonanzfrequenz    kHz:

                      Induktivität         µH:

                      Verlustwiderstand     Ω:

                      Gütefaktor             :  5





                             zwei Eingaben fehlen)",
               R"(

                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR)");
  // Anew: every field empty again, the first one waiting.
  EXPECT_EQ(r.screen().rowText(16), screentest::rowOf({{23, "Gütefaktor             :"}}));
  EXPECT_EQ(r.screen().rowText(22), std::string(80, ' '));
  // The cursor is back at the start of the frequency entry, the first field of the coil screen.
  EXPECT_EQ(r.screen().row(), 10);
  EXPECT_EQ(r.screen().writeColumn(), 49);
}

// The script ends after three fields, so the screen is caught while the fourth waits: entries
// still stand as typed, without decimals or units.
TEST(CircuitQuality, FieldsAsTyped) {
  Kapi3Run r(after(kCircuit, "100|100|10|"));
  expectScreen(r.screen(), R"(


                               SCHWINGKREISGÜTE



                              nur drei Eingaben


                      Spulen-Induktivität    µH:  100

                      Schwingkreiskapazität  pF:  100

                      Verlustwiderstand       Ω:  10

                      Gütefaktor               :)",
               R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR)");
}

TEST(CircuitQuality, ResultPageWithTheRatio) {
  // Q = (1 / 10 Ω) · √(100 µH / 100 pF) = 100.
  Kapi3Run r(after(kCircuit, "100|100|10||"));
  // A new page: the line about three inputs is gone, the labels are reworded and start at column
  // 20, and the ratio has a row of its own.
  expectScreen(r.screen(), R"(


                               SCHWINGKREISGÜTE






                   Spuleninduktivität    :   100.00 µH

                   Schwingkreiskapazität :   100.00 pF

                   Verlustwiderstand     :    10.00 Ω

                   Gütefaktor            :   100.00

                   Verhältnis L/C        :     1.00




                                 WEITER (J/N))",
               R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR


















                                 BBBBBBBBBBBB)");
}

// The ratio is formed from the numbers in µH and pF, whatever units the rows show. 2000 µH prints
// as 2.00 mH, yet the ratio is 2000 / 500 = 4.00. For 10 / 2000000 the two decimals leave only
// 0.00.
TEST(CircuitQuality, EachMissingQuantityAndTheRatioOfTheNumbersBeforeScaling) {
  // L = (Q · R / 1000)² · C; C = L / (Q · R / 1000)²; R = 1000 / (Q / √(L / C)).
  expectShown(kCircuit, 45,
              {{"|100|10|100|", 10, " 100.00 µH"}, {"100||10|100|", 12, " 100.00 pF"},
               {"100|100||100|", 14, "  10.00 Ω"}, {"2000|500|20||", 16, " 100.00"},
               {"2000|500|20||", 18, "   4.00 "}, {"2000|500|20||", 10, "   2.00 mH"},
               {"10|2000000|1||", 12, "   2.00 µF"}, {"10|2000000|1||", 18, "   0.00 "}});
}

// Samples one case with too few and one with too many values; the coil test above covers the full
// table.
TEST(CircuitQuality, TheCircuitScreenHasTheSameCountCheck) {
  Kapi3Run r(after(kCircuit, "|1|||"));
  EXPECT_EQ(textAt(r.screen(), 22, 30, "zwei Eingaben fehlen"), "zwei Eingaben fehlen");
  Kapi3Run all(after(kCircuit, "1|1|1|1|"));
  EXPECT_EQ(textAt(all.screen(), 22, 31, "nur drei Eingaben"), "nur drei Eingaben");
}

// Stops while the third field waits, before anything is counted or computed.
TEST(Bandwidth, FieldsAsTyped) {
  Kapi3Run r(after(kBandwidth, "455|9|"));
  expectScreen(r.screen(), R"(


                          GÜTEFAKTOR UND BANDBREITE



                               nur zwei Eingaben


                        Resonanzfrequenz  kHz:  455


                        Bandbreite        kHz:  9


                        Gütefaktor           :)",
               R"(

                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// 455 / 9 = 50.56. The results are on a page of their own, further left than the input fields.
TEST(Bandwidth, QualityFromResonanceFrequencyAndBandwidth) {
  Kapi3Run r(after(kBandwidth, "455|9||"));
  expectScreen(r.screen(), R"(


                          GÜTEFAKTOR UND BANDBREITE






                   Resonanzfrequenz :    455.00 kHz


                   Bandbreite       :      9.00 kHz


                   Gütefaktor       :     50.56






                                WEITER (J/N))",
               R"(

                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)");
}

// 10700 / 50 = 214 kHz and 50 · 9 = 450 kHz. The frequency of 10700 kHz moves up to MHz while the
// bandwidth beside it stays in kHz, as each value picks its unit by itself.
TEST(Bandwidth, BandwidthOrFrequencyFromTheOtherTwo) {
  Kapi3Run b(after(kBandwidth, "10700||50|"));
  EXPECT_EQ(textAt(b.screen(), 10, 41, "  10.70 MHz"), "  10.70 MHz");
  EXPECT_EQ(textAt(b.screen(), 13, 41, " 214.00 kHz"), " 214.00 kHz");
  Kapi3Run f(after(kBandwidth, "|9|50|"));
  EXPECT_EQ(textAt(f.screen(), 10, 41, " 450.00 kHz"), " 450.00 kHz");
}

// Covers every count other than two: none, all three, and each value alone.
TEST(Bandwidth, ExactlyTwoOfTheThreeValues) {
  struct Case {
    std::string_view typed;
    int col;
    std::string_view message;
  };
  for (const Case& c : {Case{"|||", 31, "Eingaben fehlen"}, Case{"1|1|1|", 29, "nur zwei Eingaben"},
                        Case{"||1|", 30, "eine Eingabe fehlt"}, Case{"|1||", 30, "eine Eingabe fehlt"},
                        Case{"1|||", 30, "eine Eingabe fehlt"}}) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kBandwidth, c.typed));
    EXPECT_EQ(textAt(r.screen(), 22, c.col, c.message), c.message);
  }
}

// A result written where a longer entry was typed leaves nothing of that entry; an
// empty field's place is written as it stands.
TEST(CoilQuality, AResultOverALongerEntryLeavesNothingOfIt) {
  // The entry 57.148 fills columns 49 to 54, but the result 57.15 ends at column 53. Without
  // blanking, the 8 would remain behind it. R is 285.74 / 57.148 = 5.00.
  Kapi3Run quality(after(kCoil, "455|100||57.148|"));
  expectScreen(quality.screen(), R"(


                                    SPULENGÜTE



                                 nur drei Eingaben


                      Resonanzfrequenz    kHz: 455.00 kHz

                      Induktivität         µH: 100.00 µH

                      Verlustwiderstand     Ω:   5.00 Ω

                      Gütefaktor             :  57.15






                                   WEITER (J/N))",
               R"(

                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR


















                                   BBBBBBBBBBBB)");
  // The entry of eight digits reaches column 56 and its result, 10.00 H, only column 55. The
  // computed Q is not held to the bound of 1000 for typed values, so it appears in full with a
  // leading %.
  Kapi3Run inductance(after(kCoil, "455|10000000|10||"));
  expectScreen(inductance.screen(), R"(


                                    SPULENGÜTE



                                 nur drei Eingaben


                      Resonanzfrequenz    kHz: 455.00 kHz

                      Induktivität         µH:  10.00 H

                      Verlustwiderstand     Ω:  10.00 Ω

                      Gütefaktor             :%2857400.00






                                   WEITER (J/N))",
               R"(

                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR


















                                   BBBBBBBBBBBB)");
}

// A number that cannot be stored is refused and the field read again at its place,
// blank: the screen as the next field waits.
TEST(CoilQuality, AnUnstorableEntryIsBlankedBeforeTheFieldIsReadAgain) {
  // 455 appears on the frequency row and the inductance row is empty, so the same field was read
  // twice. Without blanking, the last two digits of 1E999 would still follow 455.
  Kapi3Run r(after(kCoil, "1E999|455|"));
  expectScreen(r.screen(), R"(


                                    SPULENGÜTE



                                 nur drei Eingaben


                      Resonanzfrequenz    kHz:  455

                      Induktivität         µH:

                      Verlustwiderstand     Ω:

                      Gütefaktor             :)",
               R"(

                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR
                                  RRRRRRRRRRRRRR)");
}

}  // namespace
}  // namespace kapi3
