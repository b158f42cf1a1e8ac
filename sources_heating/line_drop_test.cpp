/*
 * Plays key scripts through the line drop topic and compares the screens: the two text pages, the
 * entry fields beside the conductivity list, and the result page with and without a percentage.
 * Most tests reach the entry screen with kToScreen and type the five fields in screen order:
 * length, current, cross-section, gamma, feeding voltage. The script ends at a key wait, and the
 * screen standing there is what gets compared.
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

// Title, MainMenu key 2, the first page's key, "j" on the second.
constexpr const char* kToScreen = " 2xj";

// The entry screen and the result page carry the same band, so both expectations start from it.
ExpectedScreen band() {
  ExpectedScreen e;
  return e.titleBand(2, 22, "  Spannungsabfall von Leitungen  ");
}

TEST(LineDropInfo, PagesAndTheirPrompts) {
  Kapi8Run r;
  r.term.keys(" 2x");
  runToTheEnd(r);
  // The snapshots count the key waits from 0: title, menu, first text page. The second page is
  // where the script ends, so it is read from the current screen.
  const ScreenModel& first = r.term.snapshots[2];
  EXPECT_EQ(textAt(first, 3, 22, "  Spannungsabfall einer Leitung  "), "  Spannungsabfall einer Leitung  ");
  // The header text stands on row 3, but its coloured band already begins on row 2 and is as wide
  // as the 33 characters of the text.
  EXPECT_EQ(colorsAt(first, 2, 22, 33), letters(33, 'R'));
  EXPECT_NE(first.rowText(14).find("und kann nach folgender Formel berechnet werden. τ = Gamma"), std::string::npos);
  EXPECT_EQ(textAt(first, 23, 26, "irgendeine Taste drücken ..."), "irgendeine Taste drücken ...");
  EXPECT_EQ(colorsAt(first, 23, 26, 28), letters(28, 'B'));
  EXPECT_EQ(colorsAt(first, 17, 15, 5), letters(5, 'B')) << "the formula is bright";
  const ScreenModel& second = r.screen();
  EXPECT_EQ(textAt(second, 14, 3, "Der Spannungsabfall pu in % von der Netzspannung U wird wie folgt berechnet."),
            "Der Spannungsabfall pu in % von der Netzspannung U wird wie folgt berechnet.");
  EXPECT_EQ(textAt(second, 24, 30, "berechnen (j/n)"), "berechnen (j/n)");
  EXPECT_EQ(colorsAt(second, 24, 30, 15), letters(15, 'B'));
  // The second page clears the screen and writes nothing above row 4, so a header here would be
  // left over from the first page.
  EXPECT_EQ(second.rowText(2), std::string(80, ' ')) << "no header on the second page";
}

TEST(LineDropScreen, FieldsBesideTheConductivityList) {
  Kapi8Run r;
  r.term.keys(kToScreen);
  r.fields({"100", "10", "1.5", "56"});
  // The last field is typed without Enter, so the script runs out while the entry screen still
  // stands; a finished field would lead on to the result page.
  r.term.keys("230");
  runToTheEnd(r);
  ExpectedScreen e = band();
  e.put(8, 56, "    Gammawerte ", 'N');
  const std::vector<std::string> list{"Silber       = 62.5", "Kupfer       = 56",   "Gold         = 43,5",
                                      "Aluminium    = 33",   "Zink         = 15.9", "Staku        = 14.9",
                                      "Messing      = 13.5", "Eisen        =  7.7", "Zinn         =  5.9",
                                      "Blei         =  4.8"};
  // The ten materials fill rows 10 to 19 without gaps, while the fields use every second row.
  for (std::size_t i = 0; i < list.size(); ++i) e.put(10 + static_cast<int>(i), 56, list[i], 'N');
  e.put(10, 10, "Länge der Leitung         m :", 'N').put(10, 40, "100", 'N');
  e.put(12, 10, "Stromstärke               A :", 'N').put(12, 40, "10", 'N');
  e.put(14, 10, "Querschnitt der Leitung mm² :", 'N').put(14, 40, "1.5", 'N');
  e.put(16, 10, "Leitungsmaterial (Gamma)  τ :", 'N').put(16, 40, "56", 'N');
  e.put(18, 10, "Eingangsspannung          V :", 'N').put(18, 40, "230", 'N');
  e.expectOn(r.screen());
}

// The entries are fixed at 100 m, 10 A, 1.5 mm² and 56; only the drop, the percentage and the
// feeding voltage vary. These come as finished text including padding and unit, because the number
// format right-aligns them, and an empty percentage leaves the label alone.
ExpectedScreen resultPage(const std::string& drop, const std::string& percent, const std::string& feed) {
  ExpectedScreen e = band();
  e.put(8, 15, "Länge der Leitung            :       100.000 m", 'N');
  e.put(10, 15, "Stromstärke                  :        10.000 A", 'N');
  e.put(12, 15, "Querschnitt der Leitung      :         1.500 mm²", 'N');
  e.put(14, 15, "Leitungsmaterial             :        56.000 τ", 'N');
  e.put(16, 15, "Spannungsabfall              : " + drop, 'N');
  e.put(18, 15, "Spannungsabfall in %         : " + percent, 'N');
  e.put(20, 15, "Eingangsspannung             : " + feed, 'N');
  e.put(23, 32, "wiederholen  (j/n) ", 'B');
  return e;
}

// u = 2 / (A * γ) * I * l and pu = u * 100 / U.
TEST(LineDropScreen, ResultPage) {
  Kapi8Run r;
  r.term.keys(kToScreen);
  r.fields({"100", "10", "1.5", "56", "230"});
  runToTheEnd(r);
  // 2 / 84 * 10 * 100 = 23.8095 is shown as 23.810. The number starts at column 46, behind the
  // 31-character label at column 15, and the tolerance below is half a unit of its last decimal.
  resultPage("       23.810 V", "       10.352 %", "      230.000 V").expectOn(r.screen());
  // The textbook: u = 2 · l · I / (γ · A).
  EXPECT_NEAR(std::stod(r.screen().textAt(16, 46, 13)), 2 * 100 * 10 / (56 * 1.5), 0.0005);
}

TEST(LineDropScreen, APercentageAboveAThousandBlinksItsWarning) {
  Kapi8Run r;
  r.term.keys(kToScreen);
  r.fields({"100", "10", "1.5", "56", "0.01"});
  runToTheEnd(r);
  // The percentage takes 13 columns from 46 and " %" two more, so the warning follows at column
  // 61.
  resultPage("       23.810 V", "   238095.250 %", "        0.010 V")
      .put(18, 61, "   Angaben ?", 'K')
      .expectOn(r.screen());
}

// Without a feeding voltage the line has no percentage: it shows only its label, not
// the percentage of the run before nor a heating power left in the shared quantity.
TEST(LineDropScreen, WithoutAFeedingVoltageThePercentageLineShowsOnlyItsLabel) {
  Kapi8Run r;
  r.term.keys(kToScreen);
  r.fields({"100", "10", "1.5", "56", "230"});
  r.term.keys("j");
  // The first pass left 10.352 in pu, and the negative voltage keeps it from being recalculated;
  // the line must stay empty all the same.
  r.fields({"100", "10", "1.5", "56", "-5"});
  runToTheEnd(r);
  resultPage("       23.810 V", "", "       -5.000 V").expectOn(r.screen());

  Kapi8Run heated;
  heated.term.keys(" 4xj3");
  heated.fields({"0.5", "10", "15", "85", "90"});
  // After "n" the run is back at the menu, not at the title, so the leading space of kToScreen
  // meets the menu, which ignores it.
  heated.term.keys("n").keys(kToScreen);
  // The feeding voltage is left empty here, and the result page shows it as 0.000 V.
  heated.fields({"100", "10", "1.5", "56", ""});
  runToTheEnd(heated);
  resultPage("       23.810 V", "", "        0.000 V").expectOn(heated.screen());
}

struct Bound {
  // Counts the fields from the top of the screen; field i stands on row 10 + 2 * i.
  int field;  // 0 to 4
  std::string refused;
  std::string taken;
};

// Each refused value is asked again in place, without a message; the taken one stands.
// (A typed 999999999 is stored as 1E9 in single precision and refused too.)
TEST(LineDropScreen, Bounds) {
  // The pairs probe both kinds of limit: the length must stay below 1E9 and gamma above 2, whereas
  // 1E5 A, 1000 mm², a gamma of 100 and 1E7 V are themselves still taken.
  const std::vector<Bound> bounds{{0, "1E9", "5E8"}, {0, "0", "1"},     {1, "100001", "1E5"},
                                  {2, "1001", "1000"},     {2, "-1", "0.01"}, {3, "2", "2.1"},
                                  {3, "101", "100"},       {4, "1.1E7", "1E7"}};
  const std::vector<std::string> usual{"100", "10", "1.5", "56", "230"};
  for (const Bound& b : bounds) {
    SCOPED_TRACE(b.refused);
    Kapi8Run r;
    r.term.keys(kToScreen);
    for (int i = 0; i < 5; ++i) {
      if (i == b.field) {
        // The refused value and its replacement go to the same field. If the first were accepted,
        // the second would land in the next field and the rest would shift.
        r.term.line(b.refused).line(b.taken);
      } else {
        r.term.line(usual[static_cast<std::size_t>(i)]);
      }
    }
    runToTheEnd(r);
    EXPECT_EQ(textAt(r.screen(), 23, 32, "wiederholen  (j/n) "), "wiederholen  (j/n) ");
    EXPECT_EQ(r.term.beeps, 0);
    // The page before the result page: the refused entry overwritten in place.
    const ScreenModel& fieldsScreen = r.term.waitFromEnd(2);
    EXPECT_EQ(fieldsScreen.textAt(10 + 2 * b.field, 40, static_cast<int>(b.taken.size())), b.taken);
    // The labels begin at column 10, so anything in the first nine columns of the next field row
    // could only come from a prompt for a new entry.
    EXPECT_EQ(fieldsScreen.rowText(12 + 2 * b.field).substr(0, 9), std::string(9, ' ')) << "no retry prompt";
  }
}

TEST(LineDropScreen, RepeatStartsTheScreenAgainAndNoReturnsToTheMenu) {
  Kapi8Run r;
  r.term.keys(kToScreen);
  r.fields({"100", "10", "1.5", "56", "230"});
  // The "x" is neither yes nor no and leaves the question standing; the "j" then answers it.
  r.term.keys("xj");
  runToTheEnd(r);
  EXPECT_EQ(textAt(r.screen(), 10, 10, "Länge der Leitung         m :"), "Länge der Leitung         m :");
  // The length typed in the first pass is not offered again: its field is blank after the repeat.
  EXPECT_EQ(r.screen().textAt(10, 40, 3), "   ");
  Kapi8Run no;
  no.term.keys(kToScreen);
  no.fields({"100", "10", "1.5", "56", "230"});
  no.term.keys("n");
  runToTheEnd(no);
  EXPECT_EQ(textAt(no.screen(), 12, 11, "    < 2 >"), "    < 2 >");
}

}  // namespace
}  // namespace kapi8
