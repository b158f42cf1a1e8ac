/*
 * Plays scripted keys and field entries through the circuit menu, the explanation pages and both
 * calculations, then compares cells and colours of the screen where the input ran out. Keys queued
 * first lead to a calculation; the entries given to fields() then answer its fields in order.
 * Since a refused value is asked again, a list longer than the number of fields shows which
 * entries were turned down. Colours are compared as letters, such as 'N' for normal text.
 */
#include <gtest/gtest.h>

#include <string>

#include "sources_heating/kapi8_test_support.h"

namespace kapi8 {
namespace {

using namespace frame;
using namespace screentest;
using test::Kapi8Run;
using test::runToTheEnd;

// The space passes the title, 3 picks the source circuits in the main menu, 1 or 2 picks the
// circuit, and j accepts the offer to calculate.
constexpr const char* kToSeries = " 31j";
constexpr const char* kToParallel = " 32j";

// The second 3 and Esc belong to no entry, so the menu must still stand unchanged and no change to
// another program may have been attempted.
TEST(SourceCircuitMenu, TwoEntriesAndOnlyTheirKeys) {
  Kapi8Run r;
  r.term.keys(" 3").keys("3").press(esc());
  runToTheEnd(r);
  const std::string blank(34, ' ');
  ExpectedScreen e;
  e.titleBand(2, 22, "  Schaltung von Spannungsquellen  ");
  e.put(8, 22, blank, 'R').put(9, 22, "     < 1 >   Reihenschaltung      ", 'R').put(10, 22, blank, 'R');
  e.put(11, 22, blank, 'R').put(12, 22, "     < 2 >   Parallelschaltung    ", 'R').put(13, 22, blank, 'R');
  e.put(23, 30, "wählen Sie aus ...", 'B');
  e.expectOn(r.screen());
  EXPECT_EQ(r.term.chainAttempts.size(), 0u);
}

// A title band is three rows high and named by its top row, so a header placed in row 2 has its
// text in row 3.
TEST(SeriesSources, InfoPage) {
  Kapi8Run r;
  r.term.keys(" 31");
  runToTheEnd(r);
  EXPECT_EQ(textAt(r.screen(), 3, 20, "  Spannungsquellen in Reihenschaltung  "), "  Spannungsquellen in Reihenschaltung  ");
  EXPECT_EQ(colorsAt(r.screen(), 2, 20, 39), letters(39, 'R'));
  EXPECT_EQ(textAt(r.screen(), 13, 5, "fließen von der Größe I = "), "fließen von der Größe I = ");
  // The bar is 11 cells long, the width of the longer part of the fraction, "Ra + n * Ri".
  EXPECT_EQ(textAt(r.screen(), 17, 45, "I = ───────────"), "I = ───────────");
  EXPECT_EQ(textAt(r.screen(), 23, 32, "berechnen (j/n)"), "berechnen (j/n)");
  EXPECT_EQ(colorsAt(r.screen(), 23, 32, 15), letters(15, 'B'));
}

// Builds the finished series screen. The values come in as shown, with padding, rounding and unit,
// so a test states the picture as well as the number. The current joins its label without a gap,
// because its line is written right after the label.
ExpectedScreen seriesScreen(const std::string& current, const std::string& n, const std::string& E,
                            const std::string& Ri, const std::string& Ra) {
  ExpectedScreen e;
  e.titleBand(2, 20, "  Reihenschaltung von Elementen  ");
  e.put(10, 15, " Anzahl der Elemente           n :", 'N').put(10, 50, n, 'N');
  e.put(12, 15, " Spannung je Element           V :", 'N').put(12, 50, E, 'N');
  e.put(14, 15, " Innenwiderstand je Element Ri Ω :", 'N').put(14, 50, Ri, 'N');
  e.put(16, 15, " Außenwiderstand               Ω :", 'N').put(16, 50, Ra, 'N');
  e.put(18, 15, " Stromstärke                     :" + current, 'N');
  e.put(23, 34, "wiederholen (j/n)", 'N');
  return e;
}

// I = n / (n * Ri + Ra) * E.
TEST(SeriesSources, CurrentAndTheInputsRewritten) {
  // The resistances add up to 4 * 0.5 + 10 = 12 Ω, so 4 / 12 * 1.5 = 0.5 A.
  Kapi8Run r;
  r.term.keys(kToSeries);
  r.fields({"4", "1.5", "0.5", "10"});
  runToTheEnd(r);
  seriesScreen("      0.50000 A", "     4 Stk.", "     1.5   V", "     0.5   Ω", "    10.0   Ω").expectOn(r.screen());
}

TEST(SeriesSources, WithoutAnExternalResistanceTheShortCircuitCurrentFlows) {
  Kapi8Run r;
  r.term.keys(kToSeries);
  // The empty last entry is read as Ra = 0, which leaves the inner resistance of 2 Ω: 4 / 2 * 1.5
  // = 3 A.
  r.fields({"4", "1.5", "0.5", ""});
  runToTheEnd(r);
  seriesScreen("      3.00000 A", "     4 Stk.", "     1.5   V", "     0.5   Ω", "     0.0   Ω").expectOn(r.screen());
}

// A count is not required to be whole; it is written rounded and used as typed.
TEST(SeriesSources, BoundsAndAFractionalCount) {
  Kapi8Run r;
  r.term.keys(kToSeries);
  // Seven entries for four fields: 100 is refused for n, 61 for E and 101 for Ri, and the entry
  // after each of them answers the same field.
  r.fields({"100", "2.5", "61", "1", "101", "1", "-3"});
  runToTheEnd(r);
  // I = 2.5 / (2.5 * 1 - 3) * 1 = -5 A; a negative Ra is taken as typed.
  seriesScreen("     -5.00000 A", "     3 Stk.", "     1.0   V", "     1.0   Ω", "    -3.0   Ω").expectOn(r.screen());
}

// An external resistance of -n * Ri divides by zero: the EMF results then show E,
// Ri and Ra of this screen.
TEST(SeriesSources, ExternalResistanceOfMinusNTimesRiEndsOnTheEmfResults) {
  Kapi8Run r;
  r.term.keys(kToSeries);
  // Here 4 * 0.5 - 2 is exactly 0 in floating point too, so the division by zero is certain to
  // occur.
  r.fields({"4", "1.5", "0.5", "-2"});
  r.term.keys("k");
  runToTheEnd(r);
  // Waits are counted back from the last one: the final wait is on the EMF results, and the one
  // before it is the message that k answers.
  test::expectDivisionMessage(r.term.waitFromEnd(2));
  test::emfResults({"   1.500 V", "   0.500 Ω", "", "", "", "", ""}).expectOn(r.screen());
}

TEST(SeriesSources, RepeatAndNo) {
  Kapi8Run r;
  r.term.keys(kToSeries);
  r.fields({"4", "1.5", "0.5", "10"});
  // The repeat prompt ignores x and takes j, which starts a new pass.
  r.term.keys("xj");
  runToTheEnd(r);
  EXPECT_EQ(r.screen().textAt(18, 15, 12), "            ") << "the screen anew, without results";
  EXPECT_EQ(textAt(r.screen(), 10, 15, " Anzahl der Elemente"), " Anzahl der Elemente");
  // A no on the explanation page must lead to the main menu, recognised here by its third entry in
  // row 14.
  Kapi8Run no;
  no.term.keys(" 31n");
  runToTheEnd(no);
  EXPECT_EQ(textAt(no.screen(), 14, 11, "    < 3 >"), "    < 3 >");
}

TEST(ParallelSources, InfoPage) {
  Kapi8Run r;
  r.term.keys(" 32");
  runToTheEnd(r);
  EXPECT_EQ(textAt(r.screen(), 2, 20, "  Spannungsquellen in Parallelschaltung  "),
            "  Spannungsquellen in Parallelschaltung  ");
  // The band of this page begins in row 1, one row higher than on the series page; rows 1 and 3
  // are its blank edges around the title.
  EXPECT_EQ(colorsAt(r.screen(), 1, 20, 41), letters(41, 'R'));
  EXPECT_EQ(colorsAt(r.screen(), 3, 20, 41), letters(41, 'R'));
  EXPECT_EQ(textAt(r.screen(), 14, 5, "ein Strom von der Größe I ="), "ein Strom von der Größe I =");
  EXPECT_EQ(textAt(r.screen(), 23, 32, "berechnen j/n"), "berechnen j/n");
  EXPECT_EQ(colorsAt(r.screen(), 23, 32, 13), letters(13, 'B'));
}

// I = E / (Ri / m + Ra).
TEST(ParallelSources, CurrentAndTheInputsRewritten) {
  // Three cells of 0.3 Ω act as 0.1 Ω, so 1.5 V drive 1.5 / (0.1 + 1.4) = 1 A.
  Kapi8Run r;
  r.term.keys(kToParallel);
  r.fields({"3", "1.5", "0.3", "1.4"});
  runToTheEnd(r);
  ExpectedScreen e;
  e.titleBand(2, 23, "  Parallelschaltung von Elementen  ");
  e.put(10, 15, "Anzahl der Elemente           m :", 'N').put(10, 50, "     3    Stk", 'N');
  e.put(12, 15, "Spannung je Element           E :", 'N').put(12, 50, "     1.50 V", 'N');
  e.put(14, 15, "Innenwiderstand je Element   Ri :", 'N').put(14, 50, "     0.3  Ω", 'N');
  e.put(16, 15, "Außenwiderstand              Ra :", 'N').put(16, 50, "     1.4  Ω", 'N');
  e.put(18, 15, "Stromstärke                   I :       1.00000 A", 'N');
  e.put(23, 30, "wiederholen (j/n)", 'N');
  e.expectOn(r.screen());
}

TEST(ParallelSources, AHundredCellsAreTakenAndAnEmptyRaIsAskedAgain) {
  Kapi8Run r;
  r.term.keys(kToParallel);
  // 101 is refused for m and the limit 100 is taken. Ra is asked three times: empty counts as 0,
  // which is not above 0, and 1E10 exceeds 10^9.
  r.fields({"101", "100", "2", "50", "", "1E10", "1"});
  runToTheEnd(r);
  // The textbook: I = E / (Ri / m + Ra) = 2 / (0.5 + 1).
  EXPECT_EQ(r.screen().textAt(18, 48, 16), "       1.33333 A");
  EXPECT_EQ(r.screen().textAt(10, 50, 13), "   100    Stk");
}

}  // namespace
}  // namespace kapi8
