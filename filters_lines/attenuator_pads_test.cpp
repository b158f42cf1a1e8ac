/*
 * Drives the attenuator pages with scripted keys and checks texts, colours and the place where the
 * program waits for input. That waiting place tells whether an entry was taken, since a refused
 * one leaves the cursor at its field and an accepted one moves it to the next. Results are checked
 * twice, once as exact screen text and once by calculating the circuit from the resistors shown.
 * The two openers bring a run to an empty calculation screen, and the tests add entries and
 * further keys before run().
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "filters_lines/kapi7_script_fixture.h"

namespace kapi7::topic_tests {
namespace {

using frame::extendedKey;
namespace scan = frame::scan;

// From the menu, "1" picks the T pad, the blank passes the wait between its two drawings and "j"
// answers the question about the calculation.
Kapi7Run& openTPadScreen(Kapi7Run& s) { return s.openTopic('6').keys("1 j"); }
Kapi7Run& openPiPadScreen(Kapi7Run& s) { return s.openTopic('6').keys("2 j"); }

// A resistance as written on the screen ("  40.91 Ω", "   4.90 kΩ") in Ω.
double ohms(const std::string& shown) {
  // atof skips the leading blanks and stops at the unit, so the prefix has to be looked for
  // separately: "   4.90 kΩ" becomes 4.9 and then 4900. A plain Ω matches neither search and stays
  // unscaled.
  double v = std::atof(shown.c_str());
  if (shown.find("kΩ") != std::string::npos) v *= 1e3;
  if (shown.find("MΩ") != std::string::npos) v *= 1e6;
  return v;
}

double parallel(double a, double b) { return a * b / (a + b); }

// The script must run out with the menu still standing. Besides Esc and Ctrl+Enter it presses 0
// and 3, the digits next to the valid ones, and "j", which has a meaning on the following pages
// but none here.
TEST(AttenuatorPads, PadMenuIgnoresEscCtrlEnterAndForeignKeys) {
  Kapi7Run s;
  s.openTopic('6').press(kEsc).press(kCtrlEnter).keys("03j").press(extendedKey(scan::PgDn));
  auto result = s.run();

  EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.term.chainAttempts.empty());
  EXPECT_EQ(s.text(11, 12, 55), "   < 1 >   Symmetrisches - Unsymmetrisches T _ Glied   ");
}

// The T pad page before its key: the unsymmetric pad between source and load.
const std::vector<At> kUnsymmetricTPad = {
    {11, 19, "          ┌──────┐        ┌──────┐             "},
    {12, 19, " ┌────────┤  R1  ├───o────┤  R1  ├───────┐     "},
    {13, 15, "     │        └──────┘   │    └──────┘       │     "},
    {14, 15, "   ┌─┴─┐               ┌─┴─┐               ┌─┴─┐   "},
    {15, 15, "   │   │               │   │               │   │   "},
    {16, 15, "Ue │ Z │               │   │ R2            │ Z │ Ua"},
    {17, 15, "   │   │               │   │               │   │   "},
    {18, 15, "   └─┬─┘               └─┬─┘               └─┬─┘   "},
    {19, 15, "     │                   │                   │     "},
    {20, 19, " └───────────────────o───────────────────┘     "},
};

TEST(AttenuatorPads, TPadInfoQuestionAnswers) {
  {
    Kapi7Run s;
    // After the blank has brought up the second drawing, x, 1, Esc and the arrow key are no
    // answers to the j/n question. The caption of the symmetric pad and the waiting place show
    // that the page is unchanged.
    s.openTopic('6').keys("1 x1").press(kEsc).press(extendedKey(scan::Up)).run();
    EXPECT_EQ(s.text(22, 23, 30), "       Symmetrisches T - Glied");
    // The prompt starts at column 28 and is 27 characters wide, so the program waits at 55. The π
    // page's prompt is one character shorter, hence 54 there.
    EXPECT_EQ(s.waitingAt(), std::make_pair(23, 55));
  }
  for (const char* yes : {"j", "J"}) {
    Kapi7Run s;
    s.openTopic('6').keys("1 ").keys(yes).run();
    EXPECT_EQ(s.text(3, 18, 45), "  Symmetrisches - Unsymmetrisches T - Glied  ") << yes;
    EXPECT_EQ(s.waitingAt(), std::make_pair(8, 52)) << yes;
  }
  for (const char* no : {"n", "N"}) {
    Kapi7Run s;
    s.openTopic('6').keys("1 ").keys(no).run();
    EXPECT_TRUE(s.onMainMenu()) << no;
  }
}

// The same three outcomes as for the T page, but here the second drawing is the unsymmetric pad.
TEST(AttenuatorPads, PiPadInfoQuestionAnswers) {
  {
    Kapi7Run s;
    s.openTopic('6').keys("2 y2").press(kCtrlEnter).run();
    EXPECT_EQ(s.text(3, 27, 29), "  Unsymmetrisches π - Glied  ");
    EXPECT_EQ(s.waitingAt(), std::make_pair(23, 54));
  }
  for (const char* yes : {"j", "J"}) {
    Kapi7Run s;
    s.openTopic('6').keys("2 ").keys(yes).run();
    // The "yes" branch also checks the layout of the calculation screen, for which the T pad has a
    // test of its own. Row 1 is blank because the title band fills rows 2 to 4.
    expectTexts(s, {{1, 1, std::string(80, ' ')},
                    {2, 18, std::string(45, ' ')},
                    {3, 18, "  Symmetrisches - Unsymmetrisches π - Glied  "},
                    {4, 18, std::string(45, ' ')},
                    {8, 22, "Eingangsspannung    Ue mV:"},
                    {10, 22, "Ausgangsspannung    Ua mV:"},
                    {12, 22, "Anpassungswiderstand    Ω:"}},
                yes);
    // The band is 45 cells wide from column 18. Reading 47 cells from column 17 takes in one cell
    // on each side, so a band that is too wide would be noticed as well.
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(s.colors(r, 17, 47), edged(45, 'R')) << yes;
    EXPECT_EQ(s.waitingAt(), std::make_pair(8, 49)) << yes;
  }
  for (const char* no : {"n", "N"}) {
    Kapi7Run s;
    s.openTopic('6').keys("2 ").keys(no).run();
    EXPECT_TRUE(s.onMainMenu()) << no;
  }
}

TEST(AttenuatorPads, TPadScreenLayout) {
  Kapi7Run s;
  openTPadScreen(s).run();

  expectTexts(s, {{1, 1, std::string(80, ' ')},
                  {2, 18, std::string(45, ' ')},
                  {3, 18, "  Symmetrisches - Unsymmetrisches T - Glied  "},
                  {4, 18, std::string(45, ' ')},
                  {8, 22, "Eingangsspannung    Ue mV:"},
                  {10, 22, "Ausgangsspannung    Ua mV:"},
                  {12, 22, "Anpassungswiderstand    Ω:"}});
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(s.colors(r, 17, 47), edged(45, 'R')) << r;
  // Below the title the colours are back to normal across the whole row, including the part where
  // the entry will stand.
  EXPECT_EQ(s.colors(8, 1, 80), std::string(80, 'N'));
  EXPECT_EQ(s.waitingAt(), std::make_pair(8, 52));
}

struct PadCase {
  // One case holds the three entries in the order they are typed and the seven values in the order
  // of the rows, so both lists must keep to the screen's order.
  std::vector<std::string> entries;  // Ue, Ua, Z
  // What stands at the result column of rows 8, 10, ... 20.
  std::vector<std::string> values;
};

// The labels written again after the results, then the value at its column.
void expectPadResults(const Kapi7Run& s, int valueCol, const std::vector<std::string>& resistors,
                      const PadCase& c) {
  const std::vector<std::string> labels = {
      "Eingangsspannung      Ue :",
      "Ausgangsspannung      Ua :",
      "Anpassungswiderstand   Z :",
      "Dämpfung                 :",
      "Widerstand            " + resistors[0] + " :",
      "Widerstand          " + resistors[1] + " :",
      "Widerstand            " + resistors[2] + " :",
  };
  // The seven lines stand two rows apart, from row 8 for the first to row 20 for the last.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int row = 8 + 2 * static_cast<int>(i);
    std::string expected = labels[i];
    // A label is 26 columns wide from column 22, so the next free column is 48. The gap is two
    // blanks for the T pad's column 50 and one for the π pad's 49. It is taken from columns and
    // not from the string's size, because ä takes more than one byte in UTF-8.
    expected.append(static_cast<std::size_t>(valueCol - 48), ' ');
    expected += c.values[i];
    EXPECT_EQ(s.textLike(row, 22, expected), expected) << joined(c.entries) << " row " << row;
  }
}

TEST(AttenuatorPads, TPadScreenWritesVoltagesRatioAndResistors) {
  // The cases move through the bands of the ladders. For 100, 1 and 5000, d is 100, R1 = 99 / 101
  // * 5000 = 4.90 kΩ and R2 = 5000 / 9999 * 200 = 100.01 Ω, so one result screen mixes two units.
  // The case with 1E9 uses the highest Ue and Z the fields accept.
  const std::vector<PadCase> cases = {
      {{"1000", "100", "50"},
       {"   1.00 V", " 100.00 mV", "  50.00 Ω", "  10.00 ", "  40.91 Ω", "  20.45 Ω", "  10.10 Ω"}},
      {{"0.5", "0.1", "50"},
       {" 500.00 µV", " 100.00 µV", "  50.00 Ω", "   5.00 ", "  33.33 Ω", "  16.67 Ω", "  20.83 Ω"}},
      {{"100", "1", "5000"},
       {" 100.00 mV", "   1.00 mV", "   5.00 kΩ", " 100.00 ", "   4.90 kΩ", "   2.45 kΩ", " 100.01 Ω"}},
      {{"1E9", "1E6", "1E9"},
       {"1000.00 kV", "   1.00 kV", "1000.00 MΩ", "1000.00 ", " 998.00 MΩ", " 499.00 MΩ", "   2.00 MΩ"}},
      // A typed 0.001 lies below the band limit 0.001, which is a single-precision
      // number a little above it: no band takes it. Below 1 Ω no band holds either.
      {{"0.001", "0.0005", "0.9"},
       {"   0.00 mV", "   0.00 mV", "   0.90 Ω", "   2.00 ", "   0.30 Ω", "   0.15 Ω", "   1.20 Ω"}},
      {{"0.0011", "0.00055", "3E6"},
       {"   1.10 µV", "   0.00 mV", "   3.00 MΩ", "   2.00 ", "   1.00 MΩ", " 500.00 kΩ", "   4.00 MΩ"}},
  };
  for (const PadCase& c : cases) {
    Kapi7Run s;
    openTPadScreen(s).fields(c.entries).run();
    expectPadResults(s, 50, {"R1", "R1/2", "R2"}, c);
    // One blank on each side of the prompt is read too, so the 12 characters are checked together
    // with their edges.
    EXPECT_EQ(s.text(23, 32, 14), " weiter (j/n) ") << joined(c.entries);
    EXPECT_EQ(s.colors(23, 32, 14), edged(12, 'B')) << joined(c.entries);
  }
}

TEST(AttenuatorPads, PiPadScreenWritesVoltagesRatioAndResistors) {
  // With 100000 and 1 the ratio has six digits and overflows the format ####.##; it is then
  // written in full behind a % sign. With 1E8 and 2E6, d is 50 and R3 = 2499 / 100 * 10^8 Ω, which
  // shows that results may exceed the largest Z that can be typed.
  const std::vector<PadCase> cases = {
      {{"1000", "100", "50"},
       {"   1.00 V", " 100.00 mV", "  50.00 Ω", "  10.00 ", " 247.50 Ω", " 123.75 Ω", "  61.11 Ω"}},
      {{"100000", "1", "100"},
       {" 100.00 V", "   1.00 mV", " 100.00 Ω", "%100000.00 ", "   5.00 MΩ", "   2.50 MΩ", " 100.00 Ω"}},
      {{"1E8", "2E6", "1E8"},
       {" 100.00 kV", "   2.00 kV", " 100.00 MΩ", "  50.00 ", "2499.00 MΩ", "1249.50 MΩ", " 104.08 MΩ"}},
      {{"0.5", "0.001", "2"},
       {" 500.00 µV", "   0.00 mV", "   2.00 Ω", " 500.00 ", " 500.00 Ω", " 250.00 Ω", "   2.01 Ω"}},
  };
  for (const PadCase& c : cases) {
    Kapi7Run s;
    openPiPadScreen(s).fields(c.entries).run();
    expectPadResults(s, 49, {"R3", "R3/2", "R4"}, c);
    EXPECT_EQ(s.text(23, 31, 14), " weiter (j/n) ") << joined(c.entries);
    EXPECT_EQ(s.colors(23, 31, 14), edged(12, 'B')) << joined(c.entries);
  }
}

// Against the textbook: a pad ended in Z shows Z at its input and divides the
// voltage by d. Both follow from the resistors on the screen alone.
TEST(AttenuatorPads, PadsAreMatchedAndAttenuateByTheRatio) {
  struct Case {
    double ue, ua, z;
  };
  // The ratios are 10, 3, 7 and 4/3, so both strong and weak attenuation are covered.
  for (Case c : {Case{1000, 100, 50}, Case{300, 100, 75}, Case{7000, 1000, 240}, Case{200, 150, 600}}) {
    const std::vector<std::string> entries = {std::to_string(c.ue), std::to_string(c.ua), std::to_string(c.z)};
    const double d = c.ue / c.ua;
    {
      Kapi7Run s;
      openTPadScreen(s).fields(entries).run();
      const double r1 = ohms(s.text(16, 50, 10)), r2 = ohms(s.text(20, 50, 10));
      // The half and the whole value are each rounded to two decimals before they are compared,
      // hence a small tolerance instead of equality.
      EXPECT_NEAR(ohms(s.text(18, 50, 10)), r1 / 2, 0.006) << joined(entries);
      // Seen from the middle node, R2 lies parallel to the second R1 in series with Z. For 1000,
      // 100 and 50 this is 10.10 parallel to 90.91, about 9.09 Ω, and with the first R1 of 40.91 Ω
      // it gives 50 Ω again.
      const double shunt = parallel(r2, r1 + c.z);
      // The tolerance must absorb the rounding of the display. For 200, 150 and 600, R2 is 2057.14
      // Ω but reads 2.06 kΩ, and the input comes out near 600.2 Ω, within the 0.6 Ω allowed.
      EXPECT_NEAR(r1 + shunt, c.z, 1e-3 * c.z) << "T input " << joined(entries);
      // The attenuation is the product of two dividers, from the input to the middle node and from
      // there to Z: 50 / 9.09 * 90.91 / 50 = 10.
      const double ratio = (r1 + shunt) / shunt * (r1 + c.z) / c.z;
      EXPECT_NEAR(ratio, d, 1e-3 * d) << "T ratio " << joined(entries);
    }
    {
      Kapi7Run s;
      openPiPadScreen(s).fields(entries).run();
      const double r3 = ohms(s.text(16, 49, 10)), r4 = ohms(s.text(20, 49, 10));
      EXPECT_NEAR(ohms(s.text(18, 49, 10)), r3 / 2, 0.006) << joined(entries);
      // In the π pad the output R4 lies parallel to Z, 61.11 and 50 giving 27.5 Ω. With R3 in
      // series this is 275 Ω, which parallel to the input R4 gives 50 Ω, and 275 / 27.5 is the
      // ratio 10.
      const double load = parallel(r4, c.z);
      EXPECT_NEAR(parallel(r4, r3 + load), c.z, 1e-3 * c.z) << "π input " << joined(entries);
      EXPECT_NEAR((r3 + load) / load, d, 1e-3 * d) << "π ratio " << joined(entries);
    }
  }
}

struct BoundCase {
  std::vector<std::string> entries;
  // Row 8, 10 or 12 names the field still being asked; row 23 means that the three entries were
  // taken and the results stand on the screen.
  int row, col;  // where the program waits afterwards
};

TEST(AttenuatorPads, TPadFieldsAreAskedAgainWhileOutOfRange) {
  // The upper bounds are inclusive: 1E9 is taken for Ue and Z, one more is refused. Ua has to be
  // below Ue, so 100 after 100 is asked again while 99.99 moves on to row 12.
  const std::vector<BoundCase> cases = {
      {{"0"}, 8, 52},
      {{"-1"}, 8, 52},
      {{"1000000001"}, 8, 52},
      {{"1E9"}, 10, 52},
      {{"100", "100"}, 10, 52},
      {{"100", "100.5"}, 10, 52},
      // A negative output voltage is asked again, 0 is taken.
      {{"100", "-1"}, 10, 52},
      {{"100", "-0.001"}, 10, 52},
      {{"100", "-100"}, 10, 52},
      {{"100", "0"}, 12, 52},
      {{"100", "99.99"}, 12, 52},
      {{"100", "10", "0"}, 12, 52},
      {{"100", "10", "-50"}, 12, 52},
      {{"100", "10", "1000000001"}, 12, 52},
      {{"100", "10", "1E9"}, 23, 45},
  };
  for (const BoundCase& c : cases) {
    Kapi7Run s;
    openTPadScreen(s).fields(c.entries).run();
    EXPECT_EQ(s.waitingAt(), std::make_pair(c.row, c.col)) << joined(c.entries);
  }
}

TEST(AttenuatorPads, PiPadFieldsAreAskedAgainWhileOutOfRange) {
  // The same checks with the π pad's bound of 1E8, which makes the T pad's 1E9 an invalid Ue here.
  // The last case waits at column 44 because the prompt starts one column further left.
  const std::vector<BoundCase> cases = {
      {{"0"}, 8, 49},
      {{"100000001"}, 8, 49},
      {{"1E9"}, 8, 49},
      {{"1E8"}, 10, 49},
      {{"100", "100"}, 10, 49},
      {{"100", "101"}, 10, 49},
      {{"100", "-1"}, 10, 49},
      {{"100", "-100"}, 10, 49},
      {{"100", "0"}, 12, 49},
      {{"100", "10", "0"}, 12, 49},
      {{"100", "10", "100000001"}, 12, 49},
      {{"100", "10", "1E8"}, 23, 44},
  };
  for (const BoundCase& c : cases) {
    Kapi7Run s;
    openPiPadScreen(s).fields(c.entries).run();
    EXPECT_EQ(s.waitingAt(), std::make_pair(c.row, c.col)) << joined(c.entries);
  }
}

// An empty Ua counts as 0 and passes the field, so the fault shows only after Z has been entered
// and the ratio is formed. Both pads are tried with both ways of entering it.
TEST(AttenuatorPads, AnOutputVoltageOfZeroReportsFaultyInputs) {
  struct Case {
    bool tPad;
    std::string ua;
  };
  for (Case c : {Case{true, ""}, Case{true, "0"}, Case{false, ""}, Case{false, "0"}}) {
    Kapi7Run s;
    (c.tPad ? openTPadScreen(s) : openPiPadScreen(s)).fields({"1000", c.ua, "50"}).run();
    const std::string context = std::string(c.tPad ? "T" : "π") + " Ua '" + c.ua + "'";
    // Written over the screen, which stays as it was.
    EXPECT_EQ(s.text(22, 1, 80), std::string(25, ' ') + "Eingaben fehlerhaft  ◄─┘" + std::string(31, ' ')) << context;
    EXPECT_EQ(s.colors(22, 25, 26), edged(24, 'B')) << context;
    EXPECT_EQ(s.text(8, 22, 26), "Eingangsspannung    Ue mV:") << context;
    // Row 14 would hold the ratio. It is still blank, so the division stopped the calculation
    // before any result was written.
    EXPECT_EQ(s.text(14, 1, 80), std::string(80, ' ')) << context;
    EXPECT_EQ(s.term.beeps, 1) << context;
  }
}

// The End key stands for a key without a character, which is enough to leave the message. The main
// menu must come up with the message row cleared.
TEST(AttenuatorPads, AfterFaultyInputsAKeyLeadsToTheMainMenuWithABrightBanner) {
  Kapi7Run s;
  openTPadScreen(s).fields({"1000", "", "50"}).press(extendedKey(scan::End)).run();

  EXPECT_TRUE(s.onMainMenu());
  EXPECT_EQ(s.colors(2, 15, 54), std::string(54, 'B'));
  EXPECT_EQ(s.text(22, 1, 80), std::string(80, ' '));
}

TEST(AttenuatorPads, ResultPromptsIgnoreForeignKeysAndYesDrawsTheScreenAnew) {
  {
    Kapi7Run s;
    openTPadScreen(s).fields({"1000", "100", "50"}).keys("x1").press(kEsc).keys("j").run();
    expectTexts(s, {{3, 18, "  Symmetrisches - Unsymmetrisches T - Glied  "},
                    {8, 22, "Eingangsspannung    Ue mV:" + std::string(20, ' ')},
                    {14, 1, std::string(80, ' ')},
                    {23, 1, std::string(80, ' ')}});
    EXPECT_EQ(s.waitingAt(), std::make_pair(8, 52));
  }
  {
    Kapi7Run s;
    openPiPadScreen(s).fields({"1000", "100", "50"}).keys("x1").press(extendedKey(scan::Up)).keys("J").run();
    expectTexts(s, {{3, 18, "  Symmetrisches - Unsymmetrisches π - Glied  "},
                    {8, 22, "Eingangsspannung    Ue mV:" + std::string(20, ' ')},
                    {14, 1, std::string(80, ' ')},
                    {23, 1, std::string(80, ' ')}});
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(s.colors(r, 17, 47), edged(45, 'R')) << r;
    EXPECT_EQ(s.waitingAt(), std::make_pair(8, 49));
  }
}

// Asks for "n" and "N" at the result prompt of both pads; neither goes back to the pad menu or the
// text page.
TEST(AttenuatorPads, NoAtACalcScreenReturnsToTheMainMenu) {
  for (const char* no : {"n", "N"}) {
    Kapi7Run t;
    openTPadScreen(t).fields({"1000", "100", "50"}).keys(no).run();
    EXPECT_TRUE(t.onMainMenu()) << no;
    Kapi7Run pi;
    openPiPadScreen(pi).fields({"1000", "100", "50"}).keys(no).run();
    EXPECT_TRUE(pi.onMainMenu()) << no;
  }
}

}  // namespace
}  // namespace kapi7::topic_tests
