/*
 * Checks the line attenuation pages by playing key scripts through the program and reading the
 * screen at the point where the script runs out. openLineScreen passes the formula page and picks
 * one of the two calculation screens; the tests add entries and look at texts, colours, beeps or
 * the waiting position. Results are compared both with fixed texts and with values worked out here
 * from the definitions. For the length screen the tests also separate the round that ends with a
 * message from the one that restarts silently.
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

// The formula page, then a LineAttenuationMenu digit.
Kapi7Run& openLineScreen(Kapi7Run& s, char digit) { return s.openTopic('5').keys("j").keys(std::string(1, digit)); }

TEST(LineAttenuation, FormulaPagePromptAnswers) {
  {
    Kapi7Run s;
    // None of these keys answers the prompt, though "1" would be a valid choice one page further
    // on.
    s.openTopic('5').keys("x").press(kEsc).press(extendedKey(scan::Right)).keys("1");
    s.run();
    EXPECT_EQ(s.text(16, 5, 24), "Grenzlänge von Leitungen");
    // The prompt begins in column 30 and has 16 characters, which puts the waiting position in
    // column 46.
    EXPECT_EQ(s.waitingAt(), std::make_pair(23, 46));
  }
  for (const char* yes : {"j", "J"}) {
    Kapi7Run s;
    s.openTopic('5').keys(yes).run();
    EXPECT_EQ(s.text(10, 15, 52), "  < 1 >  Leitungsdämpfung in Neper                  ") << yes;
  }
  for (const char* no : {"n", "N"}) {
    Kapi7Run s;
    s.openTopic('5').keys(no).run();
    EXPECT_TRUE(s.onMainMenu()) << no;
  }
}

// 3 and 0 lie just outside the two choices, and "n" counts as an answer only at the yes/no
// prompts, not in the menu.
TEST(LineAttenuation, MenuIgnoresEscCtrlEnterAndForeignKeys) {
  Kapi7Run s;
  s.openTopic('5').keys("j").press(kEsc).press(kCtrlEnter).keys("30n").press(extendedKey(scan::F10));
  auto result = s.run();

  EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.term.chainAttempts.empty());
  // The bar is filled with blanks to its full width of 52 columns.
  EXPECT_EQ(s.text(13, 15, 52), "  < 2 >  Grenz- und Halbwertslänge dB/100m          ");
}

// 0.5 Np/km over 2000 m gives 1.0 Np and 8.686 dB, rounded to 8.7.
TEST(LineAttenuation, NeperScreenWritesTheAttenuationInNeperAndDecibel) {
  Kapi7Run s;
  openLineScreen(s, '1').fields({"0.5", "2000"}).run();

  expectTexts(s, {
                     {1, 1, std::string(80, ' ')},
                     {2, 26, std::string(29, ' ')},
                     {3, 26, "  Leitungsdämpfung in Neper  "},
                     {4, 26, std::string(29, ' ')},
                     // The inputs stay as typed.
                     {8, 15, "Dämpfung pro km   a'Np/km: 0.5 "},
                     {11, 15, "Leitungslänge         l m: 2000 "},
                     {14, 15, "Dämpfung der Leitung     :    1.0 Np =       8.7 dB"},
                     {23, 31, " weiter (j/n) "},
                 });
  // The 29 band columns start at 26; one cell more on each side must be normal again.
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(s.colors(r, 25, 31), edged(29, 'R')) << r;
  EXPECT_EQ(s.colors(23, 31, 14), edged(12, 'B'));
  // The result row is not highlighted, neither its label nor its values.
  EXPECT_EQ(s.colors(14, 1, 80), std::string(80, 'N'));
}

// Against the textbook: a = a' · l with l in km, and 1 Np = 20 / ln 10 dB; the
// program's 8.686 lies 1.3E-5 above that factor.
TEST(LineAttenuation, NeperScreenAgreesWithTheTextbook) {
  // Attenuation in Np/km and length in metres, as the screen asks for them.
  struct Case {
    double aPrime, length;
  };
  for (Case c : {Case{2, 1234}, Case{0.07, 98000}, Case{13.3, 0.5}, Case{9.9, 9999}}) {
    char a[32], l[32];
    std::snprintf(a, sizeof a, "%g", c.aPrime);
    std::snprintf(l, sizeof l, "%g", c.length);
    Kapi7Run s;
    openLineScreen(s, '1').fields({a, l}).run();
    // The length is turned into kilometres here before multiplying, whereas the program divides
    // the product by 1000.
    const double np = c.aPrime * (c.length / 1000);
    const double db = np * 20 / std::log(10.0);
    // One decimal is shown, so rounding can move a value by up to 0.05.
    EXPECT_NEAR(std::atof(s.text(14, 42, 6).c_str()), np, 0.05) << a << " " << l;
    EXPECT_NEAR(std::atof(s.text(14, 57, 6).c_str()), db, 0.05 + 1.3e-5 * db) << a << " " << l;
  }
  // 50000 Np is too wide for "####.#": the overflow form.
  Kapi7Run s;
  // Both inputs are at their upper bounds, so this is the largest result of the screen: 500 · 1E5
  // / 1000 = 50000 Np and 434300 dB.
  openLineScreen(s, '1').fields({"500", "1E5"}).run();
  EXPECT_EQ(s.textLike(14, 42, "%50000.0 Np =  %434300.0 dB"), "%50000.0 Np =  %434300.0 dB");
}

TEST(LineAttenuation, NeperScreenAsksFieldsAgainWhileOutOfRange) {
  struct Case {
    std::vector<std::string> entries;
    int row, col;
  };
  const std::vector<Case> cases = {
      {{"0"}, 8, 42},         {{"-3"}, 8, 42},         {{"501"}, 8, 42},       {{"500.001"}, 8, 42},
      {{"500"}, 11, 42},      {{"1", "0"}, 11, 42},    {{"1", "-5"}, 11, 42},  {{"1", "100001"}, 11, 42},
      {{"1", "1E5"}, 23, 44},
  };
  for (const Case& c : cases) {
    Kapi7Run s;
    openLineScreen(s, '1').fields(c.entries).run();
    EXPECT_EQ(s.waitingAt(), std::make_pair(c.row, c.col)) << joined(c.entries);
  }
}

// Looks at the screen before any entry, with the program waiting in the first of the three fields.
TEST(LineAttenuation, LimitLengthScreenLayout) {
  Kapi7Run s;
  openLineScreen(s, '2').run();

  expectTexts(s, {
                     {2, 26, std::string(29, ' ')},
                     {3, 26, "  Grenz- und Halbwertslänge  "},
                     {4, 26, std::string(29, ' ')},
                     {6, 32, "nur eine Eingabe "},
                     {10, 15, "Dämpfung pro km  a' dB/100m:"},
                     {13, 15, "Grenzlänge in m            :"},
                     {16, 15, "Halbwertslänge in m        :"},
                 });
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(s.colors(r, 25, 31), edged(29, 'R')) << r;
  // The highlight covers 17 cells, including the blank at the end of the text.
  EXPECT_EQ(s.colors(6, 31, 19), edged(17, 'B'));
  EXPECT_EQ(s.waitingAt(), std::make_pair(10, 44));
}

TEST(LineAttenuation, LimitLengthScreenComputesTheOtherTwoFromAnyOne) {
  struct Case {
    std::vector<std::string> entries;
    std::string aPrime, lgr, lh;
  };
  // The first three cases describe the same line from each of its three quantities and must agree.
  // With 150 m as half-value length, a' = 600 / 150 = 4 and the limit length is 300 / 4 = 75 m.
  // For 0.03 the field shows 0.0, yet the lengths come from the unrounded value.
  const std::vector<Case> cases = {
      {{"3", "", ""}, "   3.0 dB/100m", " 100.0 m", " 200.0 m"},
      {{"", "100", ""}, "   3.0 dB/100m", " 100.0 m", " 200.0 m"},
      {{"", "", "200"}, "   3.0 dB/100m", " 100.0 m", " 200.0 m"},
      // A negative entry is not given and makes way for the computed value.
      {{"-4", "-1", "150"}, "   4.0 dB/100m", "  75.0 m", " 150.0 m"},
      {{"1000", "", ""}, "1000.0 dB/100m", "   0.3 m", "   0.6 m"},
      // Too wide for "####.#": the overflow form.
      {{"0.03", "", ""}, "   0.0 dB/100m", "%10000.0 m", "%20000.0 m"},
  };
  for (const Case& c : cases) {
    Kapi7Run s;
    openLineScreen(s, '2').fields(c.entries).run();
    const std::string context = joined(c.entries);
    // One blank parts label and value because the labels start in column 15, are 28 characters
    // long and the values begin in column 44.
    expectTexts(s,
                {{10, 15, "Dämpfung pro km  a' dB/100m: " + c.aPrime},
                 {13, 15, "Grenzlänge in m            : " + c.lgr},
                 {16, 15, "Halbwertslänge in m        : " + c.lh},
                 {23, 31, " weiter (j/n) "}},
                context);
    EXPECT_EQ(s.colors(23, 31, 14), edged(12, 'B')) << context;
  }
}

// Against the textbook: the limit length is where the line has lost 3 dB, the
// half-value length where it has lost 6 dB.
TEST(LineAttenuation, LimitLengthsAgreeWithTheTextbook) {
  for (double aPrime : {7.0, 0.45, 123.0}) {
    char a[32];
    std::snprintf(a, sizeof a, "%g", aPrime);
    Kapi7Run s;
    openLineScreen(s, '2').fields({a, "", ""}).run();
    // The screen takes dB per 100 m. Going through dB per metre keeps the check apart from the
    // program's 300 and 600: 7 dB/100m is 0.07 dB/m, so 3 dB are lost after 42.9 m.
    const double perMetre = aPrime / 100;
    EXPECT_NEAR(std::atof(s.text(13, 44, 6).c_str()), 3 / perMetre, 0.05) << a;
    EXPECT_NEAR(std::atof(s.text(16, 44, 6).c_str()), 6 / perMetre, 0.05) << a;
  }
}

// Zero and negative entries pass the fields but count as not given, so three of them lead to the
// message and one beep.
TEST(LineAttenuation, LimitLengthScreenWithNothingGivenShowsInputsMissing) {
  Kapi7Run s;
  openLineScreen(s, '2').fields({"", "0", "-7"}).run();

  expectTexts(s, {{22, 30, " Eingaben fehlen "}, {23, 25, " irgendeine Taste drücken... "}});
  EXPECT_EQ(s.colors(22, 30, 17), edged(15, 'B'));
  EXPECT_EQ(s.colors(23, 25, 29), edged(27, 'B'));
  EXPECT_EQ(s.term.beeps, 1);
}

// An extended key such as Home must do for the message as well. It is used up there and does not
// reach the first field.
TEST(LineAttenuation, LimitLengthScreenStartsAgainAfterTheMessageKey) {
  Kapi7Run s;
  openLineScreen(s, '2').fields({"", "", ""}).press(extendedKey(scan::Home)).run();

  expectTexts(s, {{3, 26, "  Grenz- und Halbwertslänge  "},
                  {6, 32, "nur eine Eingabe "},
                  {10, 15, "Dämpfung pro km  a' dB/100m:     "},
                  {22, 1, std::string(80, ' ')},
                  {23, 1, std::string(80, ' ')}});
  EXPECT_EQ(s.waitingAt(), std::make_pair(10, 44));
}

// Covers every pair and all three together. The restart shows in the empty fields and the position
// back in row 10; the empty row 22 and the missing beep show that no message came up.
TEST(LineAttenuation, LimitLengthScreenWithTwoOrThreeGivenStartsAgainAtOnce) {
  for (const std::vector<std::string>& entries : std::vector<std::vector<std::string>>{
           {"3", "100", ""}, {"3", "", "200"}, {"", "100", "200"}, {"3", "100", "200"}}) {
    Kapi7Run s;
    openLineScreen(s, '2').fields(entries).run();
    const std::string context = joined(entries);
    EXPECT_EQ(s.waitingAt(), std::make_pair(10, 44)) << context;
    EXPECT_EQ(s.text(10, 44, 10), std::string(10, ' ')) << context;
    EXPECT_EQ(s.text(13, 44, 10), std::string(10, ' ')) << context;
    EXPECT_EQ(s.text(22, 1, 80), std::string(80, ' ')) << context;
    EXPECT_EQ(s.term.beeps, 0) << context;
  }
}

// Each field is tried at its upper bound and just above it: 1000 moves on to row 13, 1001 stays in
// row 10. The last case gives only the half-value length, so after 10000 the calculation runs and
// the prompt waits.
TEST(LineAttenuation, LimitLengthScreenAsksFieldsAgainAboveTheirBounds) {
  struct Case {
    std::vector<std::string> entries;
    int row, col;
  };
  const std::vector<Case> cases = {
      {{"1001"}, 10, 44},          {{"1000"}, 13, 44},          {{"", "1000001"}, 13, 44},
      {{"", "1E6"}, 16, 44},       {{"", "", "10001"}, 16, 44}, {{"", "", "10000"}, 23, 44},
  };
  for (const Case& c : cases) {
    Kapi7Run s;
    openLineScreen(s, '2').fields(c.entries).run();
    EXPECT_EQ(s.waitingAt(), std::make_pair(c.row, c.col)) << joined(c.entries);
  }
}

TEST(LineAttenuation, CalcScreenAnswers) {
  // firstRow and firstCol are the input position of the first field, where a new round must wait.
  struct Case {
    char digit;
    std::vector<std::string> entries;
    int titleCol;
    std::string title;
    int firstRow, firstCol;
  };
  const std::vector<Case> cases = {{'1', {"0.5", "2000"}, 26, "  Leitungsdämpfung in Neper  ", 8, 42},
                                   {'2', {"3", "", ""}, 26, "  Grenz- und Halbwertslänge  ", 10, 44}};
  for (const Case& c : cases) {
    {
      Kapi7Run s;
      // "x", "y" and Esc must be passed over before "J" starts the next round.
      openLineScreen(s, c.digit).fields(c.entries).keys("xy").press(kEsc).keys("J").run();
      EXPECT_EQ(s.textLike(3, c.titleCol, c.title), c.title) << c.digit;
      // The blanks cover the place of the first value, so neither the old entry nor a written
      // result may remain there.
      EXPECT_EQ(s.text(c.firstRow, c.firstCol, 20), std::string(20, ' ')) << c.digit;
      EXPECT_EQ(s.text(23, 1, 80), std::string(80, ' ')) << c.digit;
      EXPECT_EQ(s.waitingAt(), std::make_pair(c.firstRow, c.firstCol)) << c.digit;
    }
    {
      // A second run is needed for "no", since the first has already left the result prompt with
      // its "J".
      Kapi7Run s;
      openLineScreen(s, c.digit).fields(c.entries).keys("n").run();
      EXPECT_TRUE(s.onMainMenu()) << c.digit;
    }
  }
}

}  // namespace
}  // namespace kapi7::topic_tests
