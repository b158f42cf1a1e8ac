/*
 * Plays key scripts through the whole program and checks the level pages by what stands on the
 * screen when a script ends. openLevelScreen leads to one calculation screen; a test adds entries
 * and keys, runs the script and compares texts, colours or the waiting position. That position
 * tells how far the entries got: a refused entry leaves it in the same field, an accepted one
 * moves it to the next field or the prompt. Rows and columns are written out here, so a text moved
 * on a screen must be moved here too.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "filters_lines/kapi7_script_fixture.h"

namespace kapi7::topic_tests {
namespace {

using frame::extendedKey;
namespace scan = frame::scan;

// Both explanation pages, then a LevelMenu digit.
Kapi7Run& openLevelScreen(Kapi7Run& s, char digit) {
  // '4' picks the topic in the main menu, the blank leaves the attenuation page and "j" answers
  // the prompt of the gain page. The keys are only queued: the caller adds its own and then calls
  // run().
  return s.openTopic('4').keys(" j").keys(std::string(1, digit));
}

// The blank belongs to the attenuation page; the keys after it meet the prompt and must leave it
// waiting.
TEST(LevelValues, GainIntroPagePromptTakesOnlyItsKeys) {
  Kapi7Run s;
  s.openTopic('4').keys(" x1").press(kEsc).press(extendedKey(scan::Up));
  auto result = s.run();

  EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_EQ(s.text(22, 10, 16), "1 dB = 0.1151 Np");
  // The prompt starts in column 32 and is 16 characters long, so the program waits in column 48.
  EXPECT_EQ(s.waitingAt(), std::make_pair(23, 48));
}

// Both cases of each letter must work: yes opens the level menu, no goes back to the main menu.
TEST(LevelValues, GainIntroPageAnswers) {
  for (const char* answer : {"j", "J"}) {
    Kapi7Run s;
    s.openTopic('4').keys(" ").keys(answer).run();
    // A band placed at row 2 carries its text in row 3, with a blank band row above and below.
    EXPECT_EQ(s.text(3, 28, 26), "  Dezibel und Neperwerte  ") << answer;
    EXPECT_EQ(s.text(9, 25, 32), "   < 1 >  Spannungsdämpfung     ") << answer;
  }
  for (const char* answer : {"n", "N"}) {
    Kapi7Run s;
    s.openTopic('4').keys(" ").keys(answer).run();
    EXPECT_TRUE(s.onMainMenu()) << answer;
  }
}

TEST(LevelValues, LevelMenuIgnoresEscCtrlEnterAndForeignKeys) {
  Kapi7Run s;
  // 0 and 5 lie just outside the valid digits 1 to 4. Esc and Ctrl+Enter must not leave the menu
  // either.
  s.openTopic('4').keys(" j").press(kEsc).press(kCtrlEnter).keys("05a").press(extendedKey(scan::Down));
  auto result = s.run();

  EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.term.chainAttempts.empty());
  EXPECT_EQ(s.text(3, 28, 26), "  Dezibel und Neperwerte  ");
  EXPECT_EQ(s.text(18, 25, 32), "   < 4 >  Leistungsverstärkung  ");
}

// Checks the part of a screen that stands before any entry: band, sketch, inscription and field
// labels. The inscription is read together with the sides of the box, so a shifted text or frame
// shows up.
TEST(LevelValues, EachMenuDigitOpensItsScreen) {
  struct Case {
    char digit;
    int bandCol;
    std::string title;
    std::vector<At> texts;
  };
  const std::vector<Case> cases = {
      {'1', 30, "  Spannungsdämpfung  ",
       {{9, 31, "│ Dämpfungsglied │"}, {14, 27, "Eingangsspannung  U1 V:"}, {16, 27, "Ausgangsspannung  U2 V:"}}},
      {'2', 28, "  Leistungsdämpfung  ",
       {{9, 31, "│ Dämpfungsglied │"}, {14, 23, "Eingangsleistung    mW:"}, {16, 23, "Ausgangsspannung    mW:"}}},
      {'3', 26, "  Spannungsverstärkung  ",
       {{8, 31, "│  Verstärkungs- │"},
        {10, 31, "│      glied     │"},
        {14, 22, "Eingangsspannung  U1 mV:"},
        {16, 22, "Ausgangsspannung  U2 mV:"}}},
      {'4', 26, "  Leistungsverstärkung  ",
       {{8, 31, "│  Verstärkungs- │"},
        {10, 31, "│      glied     │"},
        {14, 22, "Eingangsleistung       W:"},
        {16, 22, "Ausgangsleistung       W:"}}},
  };
  for (const Case& c : cases) {
    Kapi7Run s;
    openLevelScreen(s, c.digit).run();
    // An umlaut takes more than one byte in UTF-8, so the width in screen columns cannot be taken
    // from size().
    const int w = frame::screenWidth(c.title);
    const std::string context(1, c.digit);
    expectTexts(s, {{1, 1, std::string(80, ' ')}, {2, c.bandCol, std::string(w, ' ')}, {3, c.bandCol, c.title},
                    {4, c.bandCol, std::string(w, ' ')}, {6, 20, "   Eingang ┌────────────────┐ Ausgang"},
                    {12, 31, "└────────────────┘"}},
                context);
    expectTexts(s, c.texts, context);
    // The band is three rows high, and its blank rows must have the same colour as the title row.
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(s.colors(r, c.bandCol, w), std::string(w, 'R')) << context;
  }
}

// The entries are typed in field order; the expected texts are those on the screen once the result
// prompt waits.
struct MainPath {
  char digit;
  std::vector<std::string> entries;
  std::vector<At> expected;
};

TEST(LevelValues, CalcScreensWriteInputsAndLevels) {
  // Besides a plain example for each screen, the cases cover equal values with level 0, an output
  // power above the input with a negative level, and a ratio of 1E308 close to the largest double:
  // ln 1E308 = 709.20 Np, times 8.686 = 6160.08 dB.
  const std::vector<MainPath> cases = {
      {'1', {"10", "1"},
       {{14, 51, "  10.00 V"},
        {16, 51, "   1.00 V"},
        {18, 27, "Spannungsverhältnis   :"},
        {18, 51, "  10.00 "},
        {20, 27, "Spannungsdämpfung   dB:"},
        {20, 51, "  20.00 dB    2.30 Np"}}},
      {'1', {"10", "10"}, {{18, 51, "   1.00 "}, {20, 51, "   0.00 dB    0.00 Np"}}},
      // A level too wide for its pattern takes the overflow form.
      {'1', {"1E8", "1E-300"}, {{18, 51, "% 100.00D+%06 "}, {20, 51, "6160.08 dB  709.20 Np"}}},
      {'2', {"2", "1"},
       {{14, 47, "   2.00 mW"},
        {16, 47, "   1.00 mW"},
        {18, 23, "Leistungsdämpfung     :"},
        {18, 47, "   3.01 dB   0.35 Np"}}},
      {'2', {"2", "4"}, {{16, 47, "   4.00 mW"}, {18, 47, "  -3.01 dB  -0.35 Np"}}},
      {'3', {"1", "10"},
       {{14, 48, "   1.00 mV"},
        {16, 48, "  10.00 mV"},
        {18, 22, "Spannungsverstärkung   :"},
        {18, 48, "  20.000 dB    2.303 Np"}}},
      {'4', {"1", "1"}, {{14, 48, "   1.00 W"}, {16, 48, "   1.00 W"}, {18, 48, "   0.000 dB   0.000 Np"}}},
      {'4', {"1", "1000"},
       {{16, 48, "1000.00 W"}, {18, 22, "Leistungsverstärkung    :"}, {18, 48, "  30.000 dB   3.454 Np"}}},
  };
  for (const MainPath& c : cases) {
    Kapi7Run s;
    openLevelScreen(s, c.digit).fields(c.entries).run();
    const std::string context = std::string(1, c.digit) + ": " + joined(c.entries);
    expectTexts(s, c.expected, context);
    // The neper value always covers the "=" behind "dB".
    for (int r = 14; r <= 21; ++r) EXPECT_EQ(s.row(r).find('='), std::string::npos) << context << " row " << r;
  }
}

// Against the textbook: 20·lg of the voltage ratio, 10·lg of the power ratio, the
// natural logarithm (half of it for powers) for neper. The program's factor 8.686
// lies 1.3E-5 above 20/ln 10, so a decibel value may differ by that share.
TEST(LevelValues, LevelsAgreeWithTheTextbookFormulas) {
  // Input and output in the unit of the screen; only their ratio enters the level.
  struct Case {
    char digit;
    double in, out;
  };
  // Two cases for each screen. From 3 to 700 on screen 2 the attenuation is negative, so the sign
  // is checked as well.
  const std::vector<Case> cases = {{'1', 7, 3},    {'1', 1000, 0.25},   {'2', 50, 3},    {'2', 3, 700},
                                   {'3', 3, 500},  {'3', 0.02, 77000},  {'4', 0.5, 120}, {'4', 2, 900000}};
  for (const Case& c : cases) {
    char in[32], out[32];
    // %g keeps six significant digits, enough to type each of these values exactly.
    std::snprintf(in, sizeof in, "%g", c.in);
    std::snprintf(out, sizeof out, "%g", c.out);
    Kapi7Run s;
    openLevelScreen(s, c.digit).fields({in, out}).run();

    const bool power = c.digit == '2' || c.digit == '4';
    const bool gain = c.digit == '3' || c.digit == '4';
    // Attenuation divides input by output and gain output by input, so a level is positive when
    // the signal changes in the direction the screen is named after.
    const double ratio = gain ? c.out / c.in : c.in / c.out;
    const double np = (power ? 0.5 : 1.0) * std::log(ratio);
    const double db = (power ? 10 : 20) * std::log10(ratio);
    // Row, dB column and Np column of each screen; three places on the gain screens.
    const int row = c.digit == '1' ? 20 : 18;
    const int dbCol = c.digit == '1' ? 51 : c.digit == '2' ? 47 : 48;
    const int npCol = c.digit == '1' ? 62 : c.digit == '2' ? 57 : c.digit == '3' ? 60 : 59;
    // The width of the number pattern without its unit: "####.###" on the gain screens, "####.##"
    // on the others.
    const int width = gain ? 8 : 7;
    // Half a unit of the last place shown, the most that rounding can add.
    const double place = gain ? 0.0005 : 0.005;
    const std::string context = std::string(1, c.digit) + ": " + in + " " + out;
    // atof skips the leading blanks of the pattern. For 3 to 500 on screen 3 the level is 44.437
    // dB, and the factor's share adds about 0.0006 to the tolerance of 0.0005.
    EXPECT_NEAR(std::atof(s.text(row, dbCol, width).c_str()), db, place + 1.3e-5 * std::abs(db)) << context;
    EXPECT_NEAR(std::atof(s.text(row, npCol, width).c_str()), np, place) << context;
    // Only the voltage attenuation screen shows the ratio itself.
    if (c.digit == '1') {
      EXPECT_NEAR(std::atof(s.text(18, 51, 7).c_str()), ratio, 0.005) << context;
    }
  }
}

// The script ends after the last entry, so the position tells whether that entry was taken.
struct BoundCase {
  char digit;
  std::vector<std::string> entries;
  int row;  // where the program waits afterwards
  int col;
};

// Tries values at and just beyond the bounds. On screen 1, 10 then 10.5 still waits in the second
// field at row 16, while 10 then 10 reaches the prompt in row 23. There the column is the prompt's
// start plus its 12 characters: 33 + 12 = 45 on screen 1, 32 + 12 = 44 on the others.
TEST(LevelValues, FieldsAreAskedAgainInPlaceWhileOutOfRange) {
  const std::vector<BoundCase> cases = {
      // Spannungsdämpfung: 0 < U1 <= 1E8, 0 < U2 <= U1
      {'1', {"0"}, 14, 52},
      {'1', {"-1"}, 14, 52},
      {'1', {"100000001"}, 14, 52},
      {'1', {"1E8"}, 16, 52},
      {'1', {"10", "10.5"}, 16, 52},
      {'1', {"10", "0"}, 16, 52},
      {'1', {"10", "-2"}, 16, 52},
      {'1', {"10", "10"}, 23, 45},
      // Leistungsdämpfung: 1 < P1 <= 1E6, 0 < P2 <= 1E9, P2 not bound to P1
      {'2', {"1"}, 14, 47},
      {'2', {"1.001"}, 16, 47},
      {'2', {"1000001"}, 14, 47},
      {'2', {"1E6"}, 16, 47},
      {'2', {"2", "0"}, 16, 47},
      {'2', {"2", "1000000001"}, 16, 47},
      {'2', {"2", "1E9"}, 23, 44},
      // Spannungsverstärkung: 0 < U1 < 1E9 (1E9 would leave no U2), U1 < U2 <= 1E9
      {'3', {"0"}, 14, 48},
      {'3', {"1E9"}, 14, 48},
      {'3', {"999999999"}, 16, 48},
      {'3', {"5", "5"}, 16, 48},
      {'3', {"5", "4"}, 16, 48},
      {'3', {"5", "1000000001"}, 16, 48},
      {'3', {"999999999", "1E9"}, 23, 44},
      // Leistungsverstärkung: 0 < P1 <= 1E6, P1 <= P2 <= 1E6
      {'4', {"0"}, 14, 48},
      {'4', {"1000001"}, 14, 48},
      {'4', {"1E6"}, 16, 48},
      {'4', {"5", "4.99"}, 16, 48},
      {'4', {"5", "1000001"}, 16, 48},
      {'4', {"5", "5"}, 23, 44},
  };
  for (const BoundCase& c : cases) {
    Kapi7Run s;
    openLevelScreen(s, c.digit).fields(c.entries).run();
    EXPECT_EQ(s.waitingAt(), std::make_pair(c.row, c.col)) << c.digit << ": " << joined(c.entries);
  }
}

// Four entries serve two fields: the first two are refused for U1, 2.5E8 is taken, and the last
// 1E9 goes to U2. The ratio 4 gives ln 4 = 1.386 Np and 12.041 dB.
TEST(LevelValues, VoltageGainInputOfOneGigaVoltIsAskedAgainUntilAnOutputCanPass) {
  Kapi7Run s;
  openLevelScreen(s, '3').fields({"1E9", "1E9", "2.5E8", "1E9"}).run();
  expectTexts(s, {{14, 48, "% 250.00D+06 mV"}, {16, 48, "% 100.00D+07 mV"}, {18, 48, "  12.041 dB    1.386 Np"}});
}

TEST(LevelValues, AFieldAskedAgainShowsOnlyItsNewEntry) {
  Kapi7Run s;
  openLevelScreen(s, '1').fields({"10", "10.5", "11"}).run();
  // 11 was refused as well: asked a third time, with nothing of either entry left.
  EXPECT_EQ(s.text(16, 52, 4), "    ");
  EXPECT_EQ(s.waitingAt(), std::make_pair(16, 52));
  // The label of the ratio is written only with the results, so an empty row 18 shows that nothing
  // was computed.
  EXPECT_EQ(s.text(18, 27, 23), std::string(23, ' '));
}

// Reads one cell more on either side of the prompt: its 12 characters are bright and the
// neighbours normal, which fixes both ends of the highlight.
TEST(LevelValues, PromptsStandWhereEachScreenPutsThem) {
  struct Case {
    char digit;
    std::vector<std::string> entries;
    int col;
  };
  const std::vector<Case> cases = {
      {'1', {"10", "1"}, 33}, {'2', {"2", "1"}, 32}, {'3', {"1", "10"}, 32}, {'4', {"1", "2"}, 32}};
  for (const Case& c : cases) {
    Kapi7Run s;
    openLevelScreen(s, c.digit).fields(c.entries).run();
    EXPECT_EQ(s.text(23, c.col - 1, 14), " weiter (j/n) ") << c.digit;
    EXPECT_EQ(s.colors(23, c.col - 1, 14), edged(12, 'B')) << c.digit;
  }
}

TEST(LevelValues, ResultPromptIgnoresForeignKeysAndYesDrawsTheScreenAnew) {
  Kapi7Run s;
  // The keys before "j" must leave the prompt waiting; were one of them taken, the "j" would end
  // up in another place.
  openLevelScreen(s, '3').fields({"1", "10"}).keys("x5").press(kEsc).press(extendedKey(scan::Left)).keys("j").run();

  // The blanks behind the labels show that the old values are gone, and the empty rows 18 and 23
  // that results and prompt are too.
  expectTexts(s, {{3, 26, "  Spannungsverstärkung  "},
                  {8, 31, "│  Verstärkungs- │"},
                  {14, 22, "Eingangsspannung  U1 mV:                "},
                  {16, 22, "Ausgangsspannung  U2 mV:                "},
                  {18, 1, std::string(80, ' ')},
                  {23, 1, std::string(80, ' ')}});
  EXPECT_EQ(s.waitingAt(), std::make_pair(14, 48));
}

// Each screen has its own prompt call, so all four are tried, with "n" and "N" taking turns.
TEST(LevelValues, NoAtAnyCalcScreenReturnsToTheMainMenu) {
  struct Case {
    char digit;
    std::vector<std::string> entries;
    const char* answer;
  };
  const std::vector<Case> cases = {
      {'1', {"10", "1"}, "n"}, {'2', {"2", "1"}, "N"}, {'3', {"1", "10"}, "n"}, {'4', {"1", "2"}, "N"}};
  for (const Case& c : cases) {
    Kapi7Run s;
    openLevelScreen(s, c.digit).fields(c.entries).keys(c.answer).run();
    EXPECT_TRUE(s.onMainMenu()) << c.digit;
  }
}

}  // namespace
}  // namespace kapi7::topic_tests
