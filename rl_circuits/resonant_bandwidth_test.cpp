// The bandwidth screens of KAPI_44: two of three values, checked by an InputCountCheck.
#include <gtest/gtest.h>

#include <optional>

#include "rl_circuits/rl_test_support.h"

namespace kapi4 {
namespace {

using namespace rltest;
using screentest::esc;
using screentest::expectScreen;

// The main menu has this word in capitals on row 10. The bandwidth screens write it in mixed case
// and on row 16, so they are not taken for the menu.
bool onMainMenu(const frame::ScreenModel& s) { return s.rowText(10).find("RESONANZWIDERSTAND") != std::string::npos; }

// Only two fields are typed; the bare Enter after them leaves the third one empty, which makes
// Rres the value to compute.
TEST(SeriesBandwidth, ScreenAndResult) {
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys("2");
  r.term.fields({"1", "10"}).press(frame::Key(1, '\r'));
  r.run();
  // The input screen is looked up two waits before the end, so at least two snapshots must exist.
  ASSERT_GE(r.term.snapshots.size(), 2u);
  // The first text is the characters of the input screen, with 1 and 10 typed and the third field
  // still empty. The second text marks the cells that carry a colour, here the three header rows.
  expectScreen(r.term.waitFromEnd(2), R"(


                              SERIEN-SCHWINGKREIS



                                     nur zwei Eingaben

           ┌───────┐
          ┌┴┐      │              Induktivität        mH: 1
          │R│      │
          └┬┘      │
           │       o              Bandbreite         kHz: 10
           █ L     U
           █ UL
           │       o              Resonanzwiderstand  Ω :
           │ C     │
          ═══      │
           │ UC    │
           └───────┘)",
R"(

                            RRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRR)");
  // 6.28 * 1 * 10 gives 62.80 Ω. L = 1 mH is the upper edge of the µH band and is therefore shown
  // as 1000.00 µH. The sketch and the hint of row 7 are gone, and the B cells are the prompt,
  // which is written in BrightText.
  expectScreen(r.screen(), R"(


                              SERIEN-SCHWINGKREIS






                      Induktivität      :    1000.00 µH


                      Bandbreite        :      10.00 kHz


                      Resonanzwiderstand:      62.80 Ω






                                WEITER (J/N))",
R"(

                            RRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)");
}

// The same course for key 4, where C and b are typed and Rres is left empty.
TEST(ParallelBandwidth, ScreenAndResult) {
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys("4");
  r.term.fields({"100", "10"}).press(frame::Key(1, '\r'));
  r.run();
  ASSERT_GE(r.term.snapshots.size(), 2u);
  // The header band is one column wider than in the series test, because its title is one
  // character longer.
  expectScreen(r.term.waitFromEnd(2), R"(


                              PARALLELSCHWINGKREIS



                               nur zwei Eingaben
             L  IL
           ┌██████┐
           │      │               Kapazität          pF: 100
          ┌┴┐  C  │
          │R│     │
          └┬┘ ││  │               Bandbreite        kHz: 10
           o──┤├──o
           │  ││  │
           │  IC  │               Res.Widerstand     kΩ:
         I ↑      │
           │      │
           o  U   o)",
R"(

                            RRRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRRR)");
  // 1000 / (100 * 10) * 159 gives 159.00 kΩ, and none of the three values needs another unit.
  expectScreen(r.screen(), R"(


                              PARALLELSCHWINGKREIS






                      Kapazität           :  100.00 pF


                      Bandbreite          :   10.00 kHz


                      Resonanzwiderstand  :  159.00 kΩ






                                  WEITER (J/N))",
R"(

                            RRRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
}

// One set of typed inputs and the message it must lead to. The inputs stand in field order, L or C
// first, then b, then Rres, and an empty text leaves its field blank.
struct CountCase {
  char screen;  // 2 series, 4 parallel
  std::vector<std::string_view> inputs;
  std::optional<std::string> message;  // row 22 from its column on; none: the result
};

class CountChecks : public ::testing::TestWithParam<CountCase> {};

// Checks both outcomes of the input count: accepted inputs reach the result screen without a beep,
// rejected ones show one message with one beep and then an empty input screen.
TEST_P(CountChecks, FirstRuleThatHoldsShowsItsMessageAndTheScreenStartsAgain) {
  const CountCase& c = GetParam();
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys(std::string(1, c.screen));
  r.term.fields(c.inputs);
  // The error message waits for a key, so only the rejected cases need one more.
  if (c.message) r.term.keys("x");
  r.run();
  if (!c.message) {
    EXPECT_EQ(r.term.beeps, 0);
    // The prompt starts at column 33 on the series screen and at column 35 on the parallel one.
    EXPECT_EQ(r.screen().textAt(23, c.screen == '2' ? 33 : 35, 6), "WEITER") << "the result screen";
    return;
  }
  // The screen kept at the beep still shows the message, which is gone from the final screen once
  // the key has been taken.
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  const frame::ScreenModel& m = r.term.beepScreens[0];
  const std::string row22 = trimmedRows(m, 22, 22)[0];
  // Leading blanks are cut off because the messages differ in length and need not start at the
  // same column.
  EXPECT_EQ(row22.substr(row22.find_first_not_of(' ')), *c.message);
  EXPECT_EQ(screentest::textAt(m, 23, 26, "irgendeine Taste drücken..."), "irgendeine Taste drücken...");
  EXPECT_EQ(r.screen().textAt(7, c.screen == '2' ? 38 : 32, 17), "nur zwei Eingaben") << "the screen anew";
  // The first field is blank again, so the rejected input is not shown on the new screen.
  EXPECT_EQ(r.screen().textAt(10, c.screen == '2' ? 59 : 58, 5), "     ");
}

// The two screens answer some inputs differently because their rules are ordered differently: a
// negative first value beside b = 10 alone is one missing input on screen 2 and missing inputs on
// screen 4.
INSTANTIATE_TEST_SUITE_P(
    BothScreens, CountChecks,
    ::testing::Values(CountCase{'2', {"", "", ""}, "Eingaben fehlen"},
                      CountCase{'2', {"1", "", ""}, "eine Eingabe fehlt"},
                      CountCase{'2', {"", "", "62.8"}, "eine Eingabe fehlt"},
                      CountCase{'2', {"", "10", ""}, "eine Eingabe fehlt"},
                      CountCase{'2', {"1", "10", "62.8"}, "nur zwei Eingaben"},
                      // L = -1 with only b given: not given, so one value is missing.
                      CountCase{'2', {"-1", "10", ""}, "eine Eingabe fehlt"},
                      // A negative value beside two given ones would be shown as if computed.
                      CountCase{'2', {"-1", "10", "62.8"}, "Eingaben fehlen"},
                      CountCase{'2', {"1", "10", "-5"}, "Eingaben fehlen"},
                      CountCase{'2', {"1", "10", ""}, std::nullopt},
                      CountCase{'4', {"100", "10", "159"}, "nur zwei Eingaben"},
                      CountCase{'4', {"", "", ""}, "Eingaben fehlen"},
                      CountCase{'4', {"-100", "10", ""}, "Eingaben fehlen"},
                      CountCase{'4', {"", "-1", "159"}, "Eingaben fehlen"},
                      CountCase{'4', {"", "", "159"}, "eine Eingabe fehlt"},
                      CountCase{'4', {"100", "", ""}, "eine Eingabe fehlt"},
                      CountCase{'4', {"", "10", ""}, "eine Eingabe fehlt"},
                      CountCase{'4', {"", "10", "159"}, std::nullopt}));

// Typed inputs with one gap, and the full result rows, whose leading blanks also fix the column of
// the output.
struct BandwidthCase {
  char screen;
  std::vector<std::string_view> inputs;
  std::vector<std::string> results;  // rows 10, 13 and 16
};

class BandwidthCases : public ::testing::TestWithParam<BandwidthCase> {};

// Covers the computed values that the two ScreenAndResult tests leave out, b and L or C, together
// with the choice of unit.
TEST_P(BandwidthCases, TheMissingValueComputed) {
  const BandwidthCase& c = GetParam();
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys(std::string(1, c.screen));
  r.term.fields(c.inputs);
  r.run();
  const std::vector<std::string> all = trimmedRows(r.screen(), 10, 16);
  // The rows start at 10, so the indexes 0, 3 and 6 are rows 10, 13 and 16.
  EXPECT_EQ((std::vector<std::string>{all[0], all[3], all[6]}), c.results);
}

// Series: 62.8 / (1 * 6.28) = 10 kHz and 628 / (10 * 6.28) = 10 mH. Parallel: 1000 / (1000 * 1000)
// * 159 = 0.159 kHz, shown as 159 Hz, and 1000 / (1 * 0.159) * 159 = 10^6 pF, shown as 1 µF.
INSTANTIATE_TEST_SUITE_P(
    BothScreens, BandwidthCases,
    ::testing::Values(BandwidthCase{'2',
                                    {"1", "", "62.8"},
                                    {"                      Induktivität      :    1000.00 µH",
                                     "                      Bandbreite        :      10.00 kHz",
                                     "                      Resonanzwiderstand:      62.80 Ω"}},
                      BandwidthCase{'2',
                                    {"", "10", "628"},
                                    {"                      Induktivität      :      10.00 mH",
                                     "                      Bandbreite        :      10.00 kHz",
                                     "                      Resonanzwiderstand:     628.00 Ω"}},
                      // Typed edges: 1000 pF and 1000 kΩ keep their units.
                      BandwidthCase{'4',
                                    {"1000", "", "1000"},
                                    {"                      Kapazität           : 1000.00 pF",
                                     "                      Bandbreite          :  159.00 Hz",
                                     "                      Resonanzwiderstand  : 1000.00 kΩ"}},
                      // A computed C of 10^6 pF or more in µF, a bandwidth below 1 kHz in Hz;
                      // 1 kΩ itself is written in Ω.
                      BandwidthCase{'4',
                                    {"", "0.159", "1"},
                                    {"                      Kapazität           :    1.00 µF",
                                     "                      Bandbreite          :  159.00 Hz",
                                     "                      Resonanzwiderstand  : 1000.00 Ω"}}));

// A yes must bring back the input screen, known by its hint on row 7; each of the other keys must
// end on the main menu.
TEST(SeriesBandwidth, PromptTakesJAsYesAndAnyOtherKeyAsNo) {
  ProgramRun<Kapi44> yes;
  toResistanceMenu(yes.term).keys("2");
  yes.term.fields({"1", "10", ""}).keys("J");
  yes.run();
  EXPECT_EQ(yes.screen().textAt(7, 38, 17), "nur zwei Eingaben");
  // The keys include 4, which is a menu key elsewhere, and Esc, so neither has a meaning of its
  // own at this prompt. Each key gets a fresh run.
  for (const frame::Key& no : std::vector<frame::Key>{"N", "q", "4", esc()}) {
    ProgramRun<Kapi44> r;
    toResistanceMenu(r.term).keys("2");
    r.term.fields({"1", "10", ""}).press(no);
    r.run();
    EXPECT_TRUE(onMainMenu(r.screen())) << no;
  }
}

// The counterpart to the series prompt: keys outside the list are passed over instead of counting
// as no.
TEST(ParallelBandwidth, PromptAnswersOnlyJjNn) {
  ProgramRun<Kapi44> r;
  toResistanceMenu(r.term).keys("4");
  // Esc, q and 4 must have no effect, and the j after them is the yes. Had one of them counted as
  // no, the j would not have led back to the input screen.
  r.term.fields({"100", "10", ""}).press(esc()).keys("q4j");
  r.run();
  // No key may be left over, which shows that the prompt took the ignored ones too.
  EXPECT_EQ(r.term.keysLeft(), 0u);
  EXPECT_EQ(r.screen().textAt(7, 32, 17), "nur zwei Eingaben");
  ProgramRun<Kapi44> no;
  toResistanceMenu(no.term).keys("4");
  no.term.fields({"100", "10", ""}).keys("n");
  no.run();
  EXPECT_TRUE(onMainMenu(no.screen()));
}

}  // namespace
}  // namespace kapi4
