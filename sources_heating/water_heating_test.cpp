/*
 * Walks through the two explanation pages, the menu and the three heating calculations with
 * scripted input and checks the screens they leave. The expected values are written as they
 * appear, so prefix, rounding and padding are tested together with the arithmetic. The runs take
 * the same key path to the menu, then a digit for the calculation and a list of field entries.
 * Some tests add refused entries or look back at an earlier wait to see results that a repeat has
 * already cleared.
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

// Title, MainMenu key 4, the first page's key, "j" on the second.
constexpr const char* kToMenu = " 4xj";

// The title band shared by the menu and the calculation screens; the expectations below add their
// own rows to it.
ExpectedScreen header() {
  ExpectedScreen e;
  return e.titleBand(1, 22, "  Elektrische Arbeit und Wärme  ");
}

TEST(HeatingInfo, PagesAndTheirPrompts) {
  Kapi8Run r;
  // The x is the arbitrary key that leaves the first page. The input then ends at the question on
  // the second.
  r.term.keys(" 4x");
  runToTheEnd(r);
  // Snapshots count from 0 in the order of the waits: the title, the main menu, then this first
  // page.
  const ScreenModel& first = r.term.snapshots[2];
  EXPECT_EQ(colorsAt(first, 2, 22, 32), letters(32, 'R'));
  EXPECT_EQ(textAt(first, 12, 28, "Θ = Theta   δ = Delta"), "Θ = Theta   δ = Delta");
  EXPECT_EQ(textAt(first, 22, 20, " Q = m * δΘ = m * (Θw - Θk) in kcal."), " Q = m * δΘ = m * (Θw - Θk) in kcal.");
  EXPECT_EQ(textAt(first, 24, 22, "weiter mit irgendeiner Taste ..."), "weiter mit irgendeiner Taste ...");
  EXPECT_EQ(colorsAt(first, 24, 22, 32), letters(32, 'B'));
  const ScreenModel& second = r.screen();
  EXPECT_EQ(textAt(second, 14, 20, "Q = 860 * W            (1kWh = 860 kcal)"), "Q = 860 * W            (1kWh = 860 kcal)");
  EXPECT_EQ(colorsAt(second, 14, 20, 11), letters(11, 'B'));
  // The sentence after the highlighted formula must be normal again, which shows that the
  // highlight ends with its own line.
  EXPECT_EQ(colorsAt(second, 16, 10, 11), letters(11, 'N'));
  EXPECT_EQ(textAt(second, 24, 32, "berechnen (j/n)"), "berechnen (j/n)");
}

TEST(HeatingMenu, ThreeCalculationsAndOnlyTheirKeys) {
  Kapi8Run r;
  // 4 is no entry of this menu, so the screen must stay as it was drawn.
  r.term.keys(kToMenu).keys("4");
  runToTheEnd(r);
  ExpectedScreen e = header();
  const std::vector<std::pair<int, std::string>> rows{
      {7, "            Eingabe:                  Ausgabe:           "},
      {9, "   < 1 >  Leistungsaufnahme       Elektr. Arbeit         "},
      {10, "          Zeit                    Wärmemenge             "},
      {12, "   < 2 >  Leistungsaufnahme       Erz. Wärmemenge        "},
      {13, "          Wassermenge             Elektr. Arbeit         "},
      {14, "          Temperatur von          Erforderliche Zeit     "},
      {15, "          Temperatur bis                                 "},
      {16, "          Wirkungsgrad                                   "},
      {18, "   < 3 >  Wassermenge             Wärmemenge             "},
      {19, "          Erforderliche Zeit      Elektr. Arbeit         "},
      {20, "          Temperatur von          Elektr. Leistung       "},
      {21, "          Temperatur bis                                 "},
      {22, "          Wirkungsgrad                                   "}};
  // The blank bars go in first and the texts over them; the other way round the blanks would wipe
  // out the texts.
  for (int row = 6; row <= 23; ++row) e.put(row, 10, std::string(57, ' '), 'R');
  for (const auto& [row, text] : rows) e.put(row, 10, text, 'R');
  e.put(24, 32, "Ihre Wahl ...", 'B');
  e.expectOn(r.screen());
}

// The four values carry their unit, because the prefix depends on their size. Power and time are
// expected where they were typed, work and heat directly behind their labels.
ExpectedScreen workScreen(const std::string& power, const std::string& time, const std::string& work,
                          const std::string& heat) {
  ExpectedScreen e = header();
  e.put(8, 18, "Leistungsaufnahme     kW :", 'N').put(8, 46, power, 'N');
  e.put(10, 18, "Zeitspanne             h :", 'N').put(10, 46, time, 'N');
  e.put(12, 18, "Elektrische Arbeit       :" + work, 'N');
  e.put(14, 18, "Wärmemenge               :" + heat, 'N');
  e.put(23, 32, "wiederholen (j/n)", 'B');
  return e;
}

// W = P * t; Q = 860 * W, from W before it is scaled for its line.
TEST(WorkAndHeat, WorkHeatAndThePowerInItsPrefix) {
  {
    // The middle band: 2 * 3 = 6 kWh and 860 * 6 = 5160 kcal, with no scaling.
    Kapi8Run r;
    r.term.keys(kToMenu).keys("1");
    r.fields({"2", "3"});
    runToTheEnd(r);
    workScreen("     2.000 kW", "     3.0   Std.", "       6.000 kWh", "       5160  kcal").expectOn(r.screen());
  }
  {
    // The lowest band: 0.001 kW shows as 1 W, and 0.0005 kWh as 0.5 Wh. The heat is 0.43 kcal,
    // which rounds to 0.
    Kapi8Run r;
    r.term.keys(kToMenu).keys("1");
    r.fields({"0.001", "0.5"});
    runToTheEnd(r);
    workScreen("     1.000 W", "     0.5   Std.", "       0.500 Wh", "          0  kcal").expectOn(r.screen());
  }
  {
    // The highest band: 1500 * 2 = 3000 kWh shows as 3 MWh, yet the heat is 860 * 3000 = 2580000
    // kcal. Computed from the shown 3 it would be 2580.
    Kapi8Run r;
    r.term.keys(kToMenu).keys("1");
    r.fields({"1500", "2"});
    runToTheEnd(r);
    workScreen("     1.500 MW", "     2.0   Std.", "       3.000 MWh", "    2580000  kcal").expectOn(r.screen());
  }
}

TEST(WorkAndHeat, BoundsAndRepeat) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("1");
  // 0 is refused because the power must be above 0, and 2E6 because it exceeds 10^6; the limit 1E6
  // is taken. For the time, 1001 is refused and 1000 taken.
  r.fields({"0", "2E6", "1E6", "1001", "1000"});
  r.term.keys("xj");
  runToTheEnd(r);
  // Counted back from the last wait, on the first field of the new pass, come the wait answered by
  // j and then the one answered by x, with the results on screen.
  const ScreenModel& results = r.term.waitFromEnd(3);
  EXPECT_EQ(results.textAt(8, 46, 13), "  1000.000 MW");
  EXPECT_EQ(results.textAt(10, 46, 15), "  1000.0   Std.");
  EXPECT_EQ(results.textAt(12, 44, 16), " 1000000.000 MWh");
  EXPECT_EQ(textAt(r.screen(), 8, 18, "Leistungsaufnahme     kW :"), "Leistungsaufnahme     kW :");
  // The row of the work must be empty again before new values are typed.
  EXPECT_EQ(r.screen().textAt(12, 18, 10), std::string(10, ' '));
}

// Water, temperatures and efficiency are fixed at 10 l, 15 to 85 °C and 90 %, so a caller has to
// enter just these. The minutes are expected behind " = " in the row of the hours.
ExpectedScreen heatingTimeScreen(const std::string& power, const std::string& heat, const std::string& work,
                                 const std::string& time, const std::string& minutes) {
  ExpectedScreen e = header();
  e.put(7, 18, "Leistungsaufnahme      W :", 'N').put(7, 45, power, 'N');
  e.put(9, 18, "Wassermenge            l :", 'N').put(9, 45, "      10.00 l", 'N');
  e.put(11, 18, "Temperatur von ...    °C :", 'N').put(11, 45, "      15.00 °C", 'N');
  e.put(13, 18, "Temperatur bis ...    °C :", 'N').put(13, 45, "      85.00 °C", 'N');
  e.put(15, 18, "Wirkungsgrad           % :", 'N').put(15, 45, "      90.00 %", 'N');
  e.put(17, 18, "Erzeugte Wärmemenge      :" + heat, 'N');
  e.put(19, 18, "Elektrische Arbeit       :" + work, 'N');
  e.put(21, 18, "Erforderliche Zeit       :" + time, 'N').put(21, 60, " = " + minutes, 'N');
  e.put(24, 32, "wiederholen (j/n)", 'B');
  return e;
}

// Q = (ϑ2 - ϑ1) * m; W = 1.16 * Q * 100 / η; t = W / P; minutes = t * 60.
TEST(HeatingTime, HeatWorkAndTime) {
  // 2000 W are shown as 2.00 kW, while the work of 902.22 Wh stays below its limit of 1000 and
  // keeps Wh.
  Kapi8Run r;
  r.term.keys(kToMenu).keys("2");
  r.fields({"2000", "10", "15", "85", "90"});
  runToTheEnd(r);
  heatingTimeScreen("       2.00 kW", "      700.00 kcal", "      902.22 Wh", "        0.45 h", "  27.07 min")
      .expectOn(r.screen());
  // The textbook: 1 kcal heats 1 l by 1 °C, 1 kWh is 860 kcal (the program's
  // 1.16 Wh per kcal is 0.2 % short of 1000 / 860).
  EXPECT_NEAR(std::stod(r.screen().textAt(21, 63, 7)), 10 * 70 / 860.0 / 0.9 / 2 * 60, 0.1);
}

// Exactly 10^6 W lies in no band and stays in W; above it, MW.
TEST(HeatingTime, PowerPrefixes) {
  // The cases sit at the edges of the bands: 999 is still W, 1000 is already kW, 2.5E6 is MW. 0.5
  // lies below the lowest band and, like 1E6, takes the fallback picture in W.
  const std::vector<std::pair<std::string, std::string>> powers{
      {"999", "     999.00 W"}, {"1000", "       1.00 kW"}, {"1E6", " 1000000.00 W"}, {"2.5E6", "       2.50 MW"},
      {"0.5", "       0.50 W"}};
  for (const auto& [typed, shown] : powers) {
    // Names the typed power in a failure message, as all the cases share one expectation.
    SCOPED_TRACE(typed);
    Kapi8Run r;
    r.term.keys(kToMenu).keys("2");
    r.fields({typed, "10", "15", "85", "90"});
    runToTheEnd(r);
    EXPECT_EQ(r.screen().textAt(7, 45, cellsOf(shown)), shown);
  }
}

TEST(HeatingTime, ABoilingStartIsAskedAgainAndAColderEndGoesBelowZero) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("2");
  // 100 is refused for both temperatures, so 85 becomes the start and 15 the end. The heat is (15
  // - 85) * 10 = -700 kcal, and the time becomes negative with it.
  r.fields({"2000", "10", "100", "85", "100", "15", "90"});
  runToTheEnd(r);
  EXPECT_EQ(r.screen().textAt(11, 45, 14), "      85.00 °C");
  EXPECT_EQ(r.screen().textAt(17, 44, 17), "     -700.00 kcal");
  EXPECT_EQ(r.screen().textAt(21, 44, 14), "       -0.45 h");
}

// P = W / t for the wanted heating time.
TEST(HeaterPower, HeatWorkAndPower) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("3");
  // The first entry is the time here, not the power. 902.2 Wh in half an hour need 1804 W, which
  // passes 1000 and is shown in kW, while the work stays in Wh.
  r.fields({"0.5", "10", "15", "85", "90"});
  runToTheEnd(r);
  ExpectedScreen e = header();
  e.put(7, 18, "Erforderliche Zeit      h :", 'N').put(7, 47, "       0.50 Std.", 'N');
  e.put(9, 18, "Wassermenge             l :", 'N').put(9, 47, "      10.00 l", 'N');
  e.put(11, 18, "Temperatur von ...     °C :", 'N').put(11, 47, "      15.0  °C", 'N');
  e.put(13, 18, "Temperatur bis ...     °C :", 'N').put(13, 47, "      85.0  °C", 'N');
  e.put(15, 18, "Wirkungsgrad            % :", 'N').put(15, 47, "      90.0  %", 'N');
  e.put(17, 18, "Wärmemenge                :       700.0  kcal", 'N');
  e.put(19, 18, "Elektrische Arbeit        :       902.2  Wh", 'N');
  e.put(21, 18, "Elektrische Leistung      :         1.80 kW", 'N');
  e.put(24, 32, "wiederholen (j/n)", 'B');
  e.expectOn(r.screen());
}

TEST(HeaterPower, A99StartIsAskedAgainAndA100EndIsTaken) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("3");
  // 99 is refused as a start and 20 takes its place; 100 is accepted as the end, which the
  // heating-time screen would refuse.
  r.fields({"1", "10", "99", "20", "100", "90"});
  runToTheEnd(r);
  EXPECT_EQ(r.screen().textAt(11, 47, 14), "      20.0  °C");
  EXPECT_EQ(r.screen().textAt(13, 47, 14), "     100.0  °C");
  // 800 kcal in one hour at 90 %: 1031.1 Wh, so 1.03 kW.
  EXPECT_EQ(r.screen().textAt(19, 45, 17), "         1.0  kWh");
  EXPECT_EQ(r.screen().textAt(21, 45, 16), "         1.03 kW");
}

TEST(HeaterPower, NoReturnsToTheMainMenu) {
  Kapi8Run r;
  r.term.keys(kToMenu).keys("3");
  r.fields({"1", "10", "20", "80", "90"});
  // The n answers the repeat prompt after the results. The main menu is recognised by its fourth
  // entry in row 16, the one that leads to this topic.
  r.term.keys("n");
  runToTheEnd(r);
  EXPECT_EQ(textAt(r.screen(), 16, 11, "    < 4 >"), "    < 4 >");
}

}  // namespace
}  // namespace kapi8
