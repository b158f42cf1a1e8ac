// A variable capacitor narrowed to a wanted range by a parallel or a series capacitor.
#include <gtest/gtest.h>

#include "resonant_circuits/kapi3_test_support.h"

namespace kapi3 {
namespace {

using screentest::expectScreen;
using screentest::textAt;
using test::after;
using test::Kapi3Run;
using screentest::rowOf;

// The second digit is the entry of the tuning menu, 2 for parallel and 3 for series; the j answers
// the question on the formula page, so the tests start at the first input field.
constexpr std::string_view kParallel = "22j";
constexpr std::string_view kSeries = "23j";

// Three closed fields leave Ce waiting with an empty entry. The values stand left-aligned in one
// common column, whatever their length.
TEST(ParallelCapacitorScreen, FieldsAsTyped) {
  Kapi3Run r(after(kParallel, "520|1600|10|"));
  expectScreen(r.screen(), R"(


                     SCHWINGKREIS MIT PARALLELKONDENSATOR






                   gew. untere Frequenz     fu kHz:  520

                   gew. obere Frequenz      fo kHz:  1600

                   Drehko-Anfangskapazität  Ca  pF:  10

                   Drehko-Endkapazität      Ce  pF:)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Carried on with numbers, 490 / 8.4675 = 57.87, less 10 gives the 47.87 pF shown. fo crosses into
// MHz while fu stays in kHz.
TEST(ParallelCapacitorScreen, ResultPage) {
  // Vc' = (1600 / 520)² = 9.4675; Cp = 490 pF / (Vc' - 1) - 10 pF.
  Kapi3Run r(after(kParallel, "520|1600|10|500|"));
  expectScreen(r.screen(), R"(


                     SCHWINGKREIS MIT PARALLELKONDENSATOR






                   gew. untere Frequenz   :      520.00 kHz

                   gew. obere Frequenz    :        1.60 MHz

                   Drehko-Anfangskapazität:       10.00 pF

                   Drehko-Endkapazität    :      500.00 pF

                   Parallelkapazität      :       47.87 pF

                   Kapazitätsänderung     :      490.00 pF


                                  WEITER J/N))",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBB)");
  // The question at the foot of the result page is asked with the cursor hidden, which the two
  // screen pictures cannot show.
  EXPECT_FALSE(r.screen().cursorVisible());
}

// Both runs need a ratio of 4, since fo is twice fu. The first gives 4000 / 3 - 1000 = 333.33 pF,
// the second 1000 / 3 - 10 = 323.33 pF. The second is chosen so that the change of capacitance is
// exactly 1000, the value at which the two ladders differ.
TEST(ParallelCapacitorScreen, ThousandGoesToTheLargerUnitForTheTypedValuesOnly) {
  Kapi3Run r(after(kParallel, "1000|2000|1000|5000|"));
  EXPECT_EQ(r.screen().rowText(10), rowOf({{20, "gew. untere Frequenz   :        1.00 MHz"}}));
  EXPECT_EQ(r.screen().rowText(14), rowOf({{20, "Drehko-Anfangskapazität:        1.00 nF"}}));
  EXPECT_EQ(r.screen().rowText(18), rowOf({{20, "Parallelkapazität      :      333.33 pF"}}));
  // αC = 1000 pF stays in pF.
  Kapi3Run ok(after(kParallel, "100|200|10|1010|"));
  EXPECT_EQ(ok.screen().rowText(18), rowOf({{20, "Parallelkapazität      :      323.33 pF"}}));
  EXPECT_EQ(ok.screen().rowText(20), rowOf({{20, "Kapazitätsänderung     :     1000.00 pF"}}));
}

// Row 14 still holds its bare label after the first error: Ca has not been asked for yet. The x in
// the last run dismisses the message, and the restarted screen has lost the 520.
TEST(ParallelCapacitorScreen, BrokenRelationsRestartRightAfterTheirField) {
  // fo = fu right after fo; Ce = Ca right after Ce.
  Kapi3Run fo(after(kParallel, "520|520|"));
  EXPECT_EQ(fo.screen().rowText(22), test::wrongInputsRow());
  EXPECT_EQ(fo.screen().rowText(14), rowOf({{20, "Drehko-Anfangskapazität  Ca  pF:"}}));
  Kapi3Run ce(after(kParallel, "520|1600|10|10|"));
  EXPECT_EQ(ce.screen().rowText(22), test::wrongInputsRow());
  Kapi3Run again(after(kParallel, "520|520|x"));
  EXPECT_EQ(again.screen().rowText(10), rowOf({{20, "gew. untere Frequenz     fu kHz:"}}));
}

// 80 is above 10, so both relations hold and all four fields are taken; the refusal comes from Cp
// = 70 / 8.4675 - 10 = -1.73. The typed values remain on the screen next to the message.
TEST(ParallelCapacitorScreen, NegativeParallelCapacitorAfterTheComputation) {
  // Ce / Ca = 8 is below the needed 9.47.
  Kapi3Run r(after(kParallel, "520|1600|10|80|"));
  EXPECT_EQ(r.screen().rowText(16), rowOf({{20, "Drehko-Endkapazität      Ce  pF:  80"}}));
  EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
}

TEST(ParallelCapacitorScreen, BoundsOfItsFields) {
  // fu and Ca up to 10^9 (more is read again); fo and Ce have no upper bound.
  Kapi3Run r(after(kParallel, "1000000128|1000000000|2000000000|1000000128|1|10000000000000|"));
  // A percent sign in front marks a number too wide for its pattern: 1000000 needs seven places
  // where the pattern has four.
  EXPECT_EQ(r.screen().rowText(10), rowOf({{20, "gew. untere Frequenz   :     %1000000.00 MHz"}}));
  EXPECT_EQ(r.screen().rowText(12), rowOf({{20, "gew. obere Frequenz    :     %2000000.00 MHz"}}));
  EXPECT_EQ(r.screen().rowText(14), rowOf({{20, "Drehko-Anfangskapazität:        1.00 pF"}}));
  // Reading a field again is silent; only wrong inputs beep.
  EXPECT_EQ(r.term.beeps, 0);
}

// The labels here are one character shorter than on the parallel page but the entries start in the
// same column, so there is one more blank between them.
TEST(SeriesCapacitorScreen, FieldsAsTyped) {
  Kapi3Run r(after(kSeries, "520|1600|10|"));
  expectScreen(r.screen(), R"(


                      SCHWINGKREIS MIT SERIENKONDENSATOR






                   gew. untere Frequenz    fu kHz:   520

                   gew. obere Frequenz     fo kHz:   1600

                   Drehko-Anfangskapazität Ca  pF:   10

                   Drehko-Endkapazität     Ce  pF:)",
               R"(

                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// In numbers: 8.4675 / 40.5325 · 500 = 104.45 pF.
TEST(SeriesCapacitorScreen, ResultPage) {
  // Cs = (Vc' - 1) / (Vc - Vc') · Ce with Vc = 50, Vc' = 9.4675.
  Kapi3Run r(after(kSeries, "520|1600|10|500|"));
  expectScreen(r.screen(), R"(


                      SCHWINGKREIS MIT SERIENKONDENSATOR






                   gew. untere Frequenz:         520.00 kHz

                   gew. obere Frequenz :           1.60 MHz

                   Anfangskapazität    :          10.00 pF

                   Endkapazität        :         500.00 pF

                   Serienkapazität     :         104.45 pF




                                  WEITER (J/N))",
               R"(

                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
}

TEST(SeriesCapacitorScreen, ThousandStaysInKilohertzAndCapacitancesInPicofarad) {
  Kapi3Run r(after(kSeries, "1000|2000|1000|5000|"));
  EXPECT_EQ(r.screen().rowText(10), rowOf({{20, "gew. untere Frequenz:        1000.00 kHz"}}));
  EXPECT_EQ(r.screen().rowText(12), rowOf({{20, "gew. obere Frequenz :           2.00 MHz"}}));
  EXPECT_EQ(r.screen().rowText(14), rowOf({{20, "Anfangskapazität    :        1000.00 pF"}}));
  EXPECT_EQ(r.screen().rowText(18), rowOf({{20, "Serienkapazität     :        %15000.00 pF"}}));
}

TEST(SeriesCapacitorScreen, RatioOfTheVariableCapacitorNotAboveTheNeededOneIsWrongInputs) {
  // Equal ratios (4 and 4) would divide by zero; a smaller one gives a negative Cs.
  for (std::string_view typed : {"100|200|10|40|", "100|1000|10|50|"}) {
    SCOPED_TRACE(typed);
    Kapi3Run r(after(kSeries, typed));
    EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
    // Cuts the last entry out of the typed keys: the search starts before the closing bar and
    // finds the one in front of Ce. In 100|200|10|40| that is position 10, and the two characters
    // after it are 40. It relies on Ce having two digits in both cases.
    EXPECT_EQ(r.screen().rowText(16),
              rowOf({{20, std::string("Drehko-Endkapazität     Ce  pF:   ") +
                              std::string(typed.substr(typed.rfind('|', typed.size() - 2) + 1, 2))}}));
  }
  // One key dismisses the message and is swallowed; the j after it already lands in the fu field
  // of the restarted screen.
  Kapi3Run again(after(kSeries, "100|200|10|40|xj"));
  EXPECT_EQ(again.screen().rowText(10), rowOf({{20, "gew. untere Frequenz    fu kHz:   j"}}));
}

TEST(SeriesCapacitorScreen, BoundsAndRelationsOfItsFields) {
  // fu and Ca up to 10^6 are read again above it; fo and Ce above 10^7 are WrongInputs.
  Kapi3Run fu(after(kSeries, "1000001|1000000|"));
  EXPECT_EQ(fu.term.snapshots.back().row(), 12);
  Kapi3Run fo(after(kSeries, "100|10000001|"));
  EXPECT_EQ(fo.screen().rowText(22), test::wrongInputsRow());
  Kapi3Run ce(after(kSeries, "100|200|10|10000001|"));
  EXPECT_EQ(ce.screen().rowText(22), test::wrongInputsRow());
  // Each value except fu sits exactly on its upper bound, which is still allowed. Vc = 10^7 / 10^6
  // is then compared with (10^7 / 100)², and it is this comparison that refuses the input.
  Kapi3Run ok(after(kSeries, "100|10000000|1000000|10000000|"));
  EXPECT_EQ(ok.screen().rowText(22), rowOf({{17, "falsche Eingaben (kann nicht berechnet werden)"}}))
      << "Vc = 10 is below the needed 10^10";
  EXPECT_EQ(ok.screen().rowText(16), rowOf({{20, "Drehko-Endkapazität     Ce  pF:   10000000"}}));
}

// Unlike the reception points, a yes here goes straight back to the empty input fields, with no
// option menu in between.
TEST(TrimmingCapacitors, YesStartsTheSameScreenAnewAndNoLeadsToTheMainMenu) {
  Kapi3Run parallel(after(kParallel, "520|1600|10|500|j"));
  EXPECT_EQ(parallel.screen().rowText(10), rowOf({{20, "gew. untere Frequenz     fu kHz:"}}));
  Kapi3Run series(after(kSeries, "520|1600|10|500|n"));
  EXPECT_EQ(textAt(series.screen(), 17, 9, "   < 3 >"), "   < 3 >");
}

}  // namespace
}  // namespace kapi3
