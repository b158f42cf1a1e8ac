/*
 * Drives the antenna topic by typed keys from the title screen on and compares the screens that
 * result. Every test prepares a Kapi8Run with its keys and field entries, lets it run to the end
 * of the input, and then looks at the last screen or at an earlier recorded wait. The keys must
 * therefore match the order of the prompts exactly, since one key too few or too many shifts all
 * that follow. header() and piScreen() build the expected screens that the tests compare with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sources_heating/kapi8_test_support.h"

namespace kapi8 {
namespace {

using namespace frame;
using namespace screentest;
using test::Kapi8Run;
using test::runToTheEnd;

// Title, MainMenu key 5, the first page's key, "j" on the second.
constexpr const char* kToMenu = " 5xj";

ExpectedScreen header() {
  ExpectedScreen e;
  return e.titleBand(2, 13, "  Antennenverteiler  (unsymmetrisch und symmetrisch)  ");
}

TEST(AntennaInfo, PagesAndTheirPrompts) {
  Kapi8Run r;
  r.term.keys(" 5x");
  runToTheEnd(r);
  // The waits are recorded in order: 0 is the title, 1 the main menu, 2 the first page. The second
  // page is where the keys run out, so it is the current screen.
  const ScreenModel& first = r.term.snapshots[2];
  EXPECT_EQ(colorsAt(first, 3, 13, 54), letters(54, 'R'));
  EXPECT_EQ(textAt(first, 6, 14, " Symmetrische π-Glieder"), " Symmetrische π-Glieder");
  EXPECT_EQ(colorsAt(first, 6, 50, 14), letters(14, 'B'));
  // The four rows of text start at row 19, so this last one stands in row 22.
  EXPECT_EQ(textAt(first, 22, 6, "Veränderung der Anpassung."), "Veränderung der Anpassung.");
  EXPECT_EQ(textAt(first, 24, 28, "irgendeine Taste drücken ..."), "irgendeine Taste drücken ...");
  const ScreenModel& second = r.screen();
  EXPECT_EQ(textAt(second, 6, 14, "  Unsymmetrische π-Glieder"), "  Unsymmetrische π-Glieder");
  EXPECT_EQ(textAt(second, 18, 17, "Längswiderstand bei unsymmetrischen π-Gliedern"),
            "Längswiderstand bei unsymmetrischen π-Gliedern");
  EXPECT_EQ(textAt(second, 24, 32, "berechnen (j/n)"), "berechnen (j/n)");
  EXPECT_EQ(colorsAt(second, 24, 32, 15), letters(15, 'B'));
}

TEST(AntennaMenu, TwoEntries) {
  Kapi8Run r;
  // The key 3 belongs to no entry and must leave the menu as it was.
  r.term.keys(kToMenu).keys("3");
  runToTheEnd(r);
  ExpectedScreen e = header();
  const std::string blank(35, ' ');
  e.put(9, 22, blank, 'R').put(10, 22, "  < 1 >  Symmestrische π-GLieder   ", 'R').put(11, 22, blank, 'R');
  e.put(12, 22, "  < 2 >  Unsymmetrische π-GLieder  ", 'R').put(13, 22, blank, 'R');
  e.put(17, 32, "Ihre Wahl ...", 'B');
  e.expectOn(r.screen());
}

// The expected screen for Z = 75, n = 4 and Ue = 1000, which both calculations use. d = 7, Ua =
// 1000 / 7 = 142.86 and R2 = 8 / 6 * 75 = 100 are the same for both; only the band, the label of Z
// and R1 differ and come as parameters.
ExpectedScreen piScreen(const std::string& band, int bandCol, const std::string& impedanceLabel, const std::string& R1) {
  ExpectedScreen e;
  e.titleBand(2, bandCol, band);
  e.put(8, 20, impedanceLabel, 'N').put(8, 46, "     75.0  Ω", 'N');
  e.put(10, 20, "Verbraucher           n :", 'N').put(10, 46, "      4    Stk.", 'N');
  e.put(12, 20, "Eingangsspannung     mV :", 'N').put(12, 46, "   1000.00 mV", 'N');
  e.put(14, 20, "Dämpfung                :       7.0 ", 'N');
  e.put(16, 20, "Ausgangsspannung        :     142.86 mV", 'N');
  e.put(18, 20, "Widerstand R1           :" + R1, 'N');
  e.put(20, 20, "Widerstand R2           :     100.0  Ω", 'N');
  e.put(24, 32, "wiederholen (j/n)", 'B');
  return e;
}

// d = 2 * n - 1; Ua = Ue / d; R1 = (d² - 1) / (d * 4) * Z; R2 = (d + 1) / (d - 1) * Z.
TEST(SymmetricPi, Section) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("1");
  r.fields({"75", "4", "1000"});
  runToTheEnd(r);
  piScreen("  symmestrische π-Glieder  ", 27, "Widerstand  Z         Ω :", "     128.6  Ω").expectOn(r.screen());
  // The textbook: R1 = Z * n (n - 1) / (2 n - 1) = 75 * 12 / 7.
  EXPECT_NEAR(std::stod(r.screen().textAt(18, 45, 11)), 75.0 * 12 / 7, 0.05);
}

// The unsymmetric section's R1 line is the element 2 · R1.
TEST(UnsymmetricPi, Section) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("2");
  r.fields({"75", "4", "1000"});
  runToTheEnd(r);
  piScreen("  Unsymmetrische π-Glieder  ", 26, "Widerstand   Z        Ω :", "     257.1  Ω").expectOn(r.screen());
}

TEST(SymmetricPi, BoundsAreAskedAgainInPlace) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("1");
  // 10001, 31, both zeros are refused and 1E4, 30, 1E6 taken, so each upper bound belongs to its
  // range. n = 30 then gives d = 59.
  r.fields({"10001", "1E4", "31", "0", "30", "0", "1E6"});
  runToTheEnd(r);
  EXPECT_EQ(r.screen().textAt(8, 46, 12), "  10000.0  Ω");
  EXPECT_EQ(r.screen().textAt(10, 46, 15), "     30    Stk.");
  EXPECT_EQ(r.screen().textAt(14, 45, 11), "      59.0 ");
  EXPECT_EQ(r.term.beeps, 0);
}

// On the unsymmetric screen an empty input voltage is taken.
TEST(UnsymmetricPi, AnEmptyInputVoltageGivesNoOutputVoltage) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("2");
  r.fields({"75", "4", ""});
  runToTheEnd(r);
  EXPECT_EQ(r.screen().textAt(16, 45, 14), "       0.00 mV");
}

// n = 1 (R2 divides by d - 1 = 0) on either screen, n = 0.5 (Ua divides by d = 0),
// on the unsymmetric screen with an empty Ue too: the handler's message and the EMF
// results.
TEST(AntennaDistribution, DivisionsEndOnTheEmfResults) {
  // Each run lists the menu key, Z, n and Ue.
  const std::vector<std::vector<std::string>> runs{
      {"1", "75", "1", "1000"}, {"2", "75", "1", "1000"}, {"1", "75", "0.5", "1000"}, {"2", "75", "0.5", ""}};
  for (const std::vector<std::string>& run : runs) {
    SCOPED_TRACE(run[0] + " n = " + run[2] + " Ue = " + run[3]);
    Kapi8Run r;
    r.term.keys(kToMenu).keys(run[0]);
    r.fields({run[1], run[2], run[3]});
    // This key leaves the error message; without it the run would end there and not on the EMF
    // results.
    r.term.keys("k");
    runToTheEnd(r);
    test::expectDivisionMessage(r.term.waitFromEnd(2));
    EXPECT_EQ(r.term.beeps, 1);
    // No EMF calculation ran before, so all seven lines show only their labels.
    test::emfResults({}).expectOn(r.screen());
  }
}

// The EMF results' prompt leads on as always: yes to the EMF case menu.
TEST(AntennaDistribution, AfterTheDivisionYesLeadsToTheEmfCaseMenu) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("1");
  r.fields({"75", "1", "1000"});
  // The k answers the message, the j the prompt below the EMF results.
  r.term.keys("kj");
  runToTheEnd(r);
  EXPECT_EQ(textAt(r.screen(), 6, 32, "berechnen mit ..."), "berechnen mit ...");
}

TEST(AntennaDistribution, RepeatAndNo) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("2");
  r.fields({"75", "4", "1000"});
  // The x is no answer and is passed over; the j starts the same calculation again.
  r.term.keys("xj");
  runToTheEnd(r);
  EXPECT_EQ(textAt(r.screen(), 3, 26, "  Unsymmetrische π-Glieder  "), "  Unsymmetrische π-Glieder  ");
  // The label of d stood here, so blanks show that the old results are gone before new values are
  // typed.
  EXPECT_EQ(r.screen().textAt(14, 20, 8), "        ");
  Kapi8Run no;
  no.term.keys(kToMenu).keys("1");
  no.fields({"75", "4", "1000"});
  no.term.keys("n");
  runToTheEnd(no);
  EXPECT_EQ(textAt(no.screen(), 18, 11, "    < 5 >"), "    < 5 >");
}

}  // namespace
}  // namespace kapi8
