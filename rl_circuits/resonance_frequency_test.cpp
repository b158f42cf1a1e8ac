// The resonance-frequency topic of KAPI_44, driven by key scripts from its menu on.
#include <gtest/gtest.h>

#include <cmath>

#include "rl_circuits/rl_test_support.h"

namespace kapi4 {
namespace {

using namespace rltest;
using screentest::esc;
using screentest::expectScreen;

// Row 7 tells the main menu from this topic's own screens: the topic's menu has the same word in
// row 8, and its header spaces the letters out in row 2.
bool onMainMenu(const frame::ScreenModel& s) { return s.rowText(7).find("RESONANZFREQUENZ") != std::string::npos; }

TEST(ResonanceFrequency, ConditionPageWithBothSketches) {
  ProgramRun<Kapi44> r;
  // The script ends while the page waits for a key, so the screen compared below is the page
  // itself.
  r.term.keys("1");
  r.run();
  // The first picture holds the text and the second the attributes: R marks the header bar, three
  // rows of 37 cells, and B the 24 cells of the prompt in row 23. Both begin with the line after
  // the opening bracket as row 1, so a line added or dropped shifts everything beneath it.
  expectScreen(r.screen(), R"(

                         R E S O N A N Z F R E Q U E N Z



                                          Grundformeln:

                                       Resonanzbedingung: XL = XC
          │            │
          │            │                    1
      ┌───o────┐       │               wL = ──   w²LC = 1
      │        │       █ L                  wC
      │ C      █ L     █
     ═══       █       █ XL                 1         1
      │ XC     █ XL    │               L = ─── ; C = ───
      │        │       │ C                 w²C       w²L
      └───o────┘      ═══
          │            │ XC                   1                  1
          │            │               w = ──────── ; fres = ──────────
                                           √(L * C)          2π√(L * C)


                           irgendeine Taste drücken)",
R"(
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



















                           BBBBBBBBBBBBBBBBBBBBBBBB)");
}

TEST(ResonanceFrequency, FormulaPageInBothSetsOfUnits) {
  ProgramRun<Kapi44> r;
  // The x stands for an arbitrary key that ends the wait on the first page; the run then stops at
  // the J/N prompt of the second.
  r.term.keys("1x");
  r.run();
  // The two columns of formulas start at columns 5 and 45. The widest row on the left, row 12, is
  // 38 characters long and ends at column 42, so it leaves just two blanks before the right
  // column.
  expectScreen(r.screen(), R"(

                         R E S O N A N Z F R E Q U E N Z


      Mit steigender Frequenz wird XL größer und XC kleiner.
      In Serienschaltung hebt sich der Blindwiderstand im Resonanzfall auf.
      In Parallelschaltung hebt sich der Blindleitwert im Resonanzfall auf.

               mit kHz,mH,pF                           mit MHz,µH,pF

             5033             25.33 * 10^6           159              25330
    fres = ──────── ; f²res = ────────────  fres = ──────── ; f²res = ─────
           √(L * C)              L * C             √(L * C)           L * C

           5033          25.33 * 10^6               159            25330
    √L = ───────── ; L = ────────────       √L = ───────── ; L = ─────────
         fres * √C        f²res * C              fres * √C       f²res * C

           5033          25.33 * 10^6               159            25330
    √C = ───────── ; C = ────────────       √C = ───────── ; C = ─────────
         fres * √L        f²res * L              fres * √L       f²res * L

                               Berechnung (J/N))",
R"(
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



















                               BBBBBBBBBBBBBBBB)");
}

TEST(ResonanceFrequency, FormulaPageNoLeadsToTheMainMenu) {
  ProgramRun<Kapi44> r;
  // The q is not among the keys jJnN, so the prompt reads it and goes on waiting; the n then
  // declines. Had q counted as a yes, the n would have gone to the topic's menu, which has no
  // entry for it, and the main menu would not be showing.
  r.term.keys("1xqn");
  r.run();
  EXPECT_EQ(r.term.keysLeft(), 0u);
  EXPECT_TRUE(onMainMenu(r.screen()));
}

TEST(ResonanceFrequency, MenuIgnoresEscAndOtherKeys) {
  ProgramRun<Kapi44> r;
  // The digits 4 and 0 lie just outside the three choices, and j is an answer to the prompts but
  // no menu key.
  toFrequencyMenu(r.term).press(esc()).press(screentest::ctrlEnter()).keys("40j");
  r.run();
  // An empty script shows that the menu read every one of these keys, and the unchanged picture
  // below shows that none of them opened a case.
  EXPECT_EQ(r.term.keysLeft(), 0u);
  // The menu texts in rows 8, 12 and 16 lie on one block of 35 columns that runs without a gap
  // from row 7 to row 17; the choice band takes rows 20 to 22.
  expectScreen(r.screen(), R"(

                         R E S O N A N Z F R E Q U E N Z





                           < 1 >  RESONANZFREQUENZ



                           < 2 >  KAPAZITÄT



                           < 3 >  INDUKTIVITÄT  SPULE




                                  A U S W A H L)",
R"(
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                                RRRRRRRRRRRRRRRRR
                                RRRRRRRRRRRRRRRRR
                                RRRRRRRRRRRRRRRRR)");
}

// The space bar passes the menu's key test as key 1 does.
TEST(ResonanceFrequency, SpaceBarOpensTheFrequencyCase) {
  for (const char* key : {" ", "1"}) {
    ProgramRun<Kapi44> r;
    toFrequencyMenu(r.term).keys(key);
    // The second value is typed without its closing Enter, which follows as a key of its own, so
    // that the program waits once with both values visible.
    r.term.line("100").keys("1");
    r.term.press(frame::Key(1, '\r'));
    r.run();
    ASSERT_GE(r.term.snapshots.size(), 2u);
    // The last wait is the one at the result prompt. The one before it is the wait for the final
    // Enter, where the input screen is still up with 100 and 1 filled in.
    expectScreen(r.term.waitFromEnd(2), R"(

                         R E S O N A N Z F R E Q U E N Z







                        Kapazität     pF:  100


                        Induktivität  mH:  1)",
R"(
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
    // The frequency is 5033 / √(1 * 100) = 503.3 kHz. No menu bars or input labels remain from the
    // screens before.
    expectScreen(r.screen(), R"(

                         R E S O N A N Z F R E Q U E N Z







                        Resonanzfrequenz:    503.300 kHz


                        Kapazität       :    100.000 pF


                        Induktivität    :      1.000 mH






                                  WEITER (J/N))",
R"(
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



















                                  BBBBBBBBBBBB)");
  }
}

// One calculation from menu key to printed rows. What first and second mean depends on the key, as
// they follow the order of the input fields: capacitance and inductance for 1, frequency and
// inductance for 2, frequency and capacitance for 3.
struct FrequencyCase {
  char key;
  std::string_view first, second;
  std::vector<std::string> results;  // rows 10, 13 and 16
};

class FrequencyCases : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyCases, ResultsToTheCharacter) {
  const FrequencyCase& c = GetParam();
  ProgramRun<Kapi44> r;
  toFrequencyMenu(r.term).keys(std::string(1, c.key));
  r.term.fields({c.first, c.second});
  r.run();
  // Rows 10 to 16 make seven entries, so the result rows 10, 13 and 16 are at indexes 0, 3 and 6.
  // The expected strings keep their 24 leading blanks, which checks the label column as well.
  const std::vector<std::string> all = trimmedRows(r.screen(), 10, 16);
  // The extra parentheses keep the commas in the braces from being taken as separators of macro
  // arguments.
  EXPECT_EQ((std::vector<std::string>{all[0], all[3], all[6]}), c.results);
}

INSTANTIATE_TEST_SUITE_P(
    EachCase, FrequencyCases,
    ::testing::Values(
        // 5033 and 25.33·10^6 are rounded forms of each other: back from 503.3 kHz the
        // capacitance is 99.996 pF and the inductance 999.957 µH.
        FrequencyCase{'2', "503.3", "1",
                      {"                        Resonanzfrequenz:    503.300 kHz",
                       "                        Kapazität       :     99.996 pF",
                       "                        Induktivität    :      1.000 mH"}},
        FrequencyCase{'3', "503.3", "100",
                      {"                        Resonanzfrequenz:    503.300 kHz",
                       "                        Kapazität       :    100.000 pF",
                       "                        Induktivität    :    999.957 µH"}},
        // 1 kHz lies in no band; 10^6 pF neither; 0.5 mH is written in µH.
        FrequencyCase{'1', "1000000", "0.5",
                      {"                        Resonanzfrequenz:      7.118 kHz",
                       "                        Kapazität       :   %1000000.000 pF",
                       "                        Induktivität    :    500.000 µH"}},
        FrequencyCase{'2', "1", "1000",
                      {"                        Resonanzfrequenz:      1.000 kHz",
                       "                        Kapazität       :     25.330 nF",
                       "                        Induktivität    :      1.000 H"}},
        FrequencyCase{'3', "1000000", "1",
                      {"                        Resonanzfrequenz:   %1000000.000 kHz",
                       "                        Kapazität       :      1.000 pF",
                       "                        Induktivität    :      0.025 µH"}}));

// fres = 1 / (2π √(LC)) in kHz for L in mH and C in pF.
TEST(ResonanceFrequency, AgainstTheThomsonFormula) {
  // The reference is worked out in henry and farad, and the closing division by 1000 turns hertz
  // into kHz. It comes to about 464.303 kHz, against 464.310 from the program, well inside the
  // tolerance of about 0.09.
  const double L = 0.25e-3, C = 470e-12;
  const double f = 1 / (2 * M_PI * std::sqrt(L * C)) / 1000;
  ProgramRun<Kapi44> r;
  toFrequencyMenu(r.term).keys("1");
  r.term.fields({"470", "0.25"});
  r.run();
  // 5033 stands for 10^6 / (2π √10^-3): within two parts in 10^4.
  EXPECT_NEAR(std::stod(r.screen().textAt(10, 45, 8)), f, f * 2e-4);
  // The number read above says nothing of its unit, so the unit is checked by itself; it starts at
  // column 53, right after the eight characters of the value.
  EXPECT_EQ(r.screen().textAt(10, 53, 4), " kHz");
}

TEST(ResonanceFrequency, FieldsAreReadAgainWhileNotPositiveOrAboveTheirBound) {
  ProgramRun<Kapi44> r;
  toFrequencyMenu(r.term).keys("3");
  // For the frequency, 0 is not positive and 2e9 is above the bound of 10^9, so 503.3 is the first
  // value taken. The capacitance likewise passes over -5 and 2e9 and takes 100. The inductance
  // checked below is the one that belongs to exactly these two accepted values.
  r.term.fields({"0", "2e9", "503.3", "-5", "2e9", "100"});
  r.run();
  EXPECT_EQ(screentest::textAt(r.screen(), 16, 45, " 999.957 µH"), " 999.957 µH");
}

// Every key but J and j, an N, a digit and Esc too, returns to the main menu.
TEST(ResonanceFrequency, ResultPromptTakesJAsYesAndAnyOtherKeyAsNo) {
  for (const char* yes : {"j", "J"}) {
    ProgramRun<Kapi44> r;
    toFrequencyMenu(r.term).keys("1");
    r.term.fields({"100", "1"}).keys(yes);
    r.run();
    // The first menu bar starts at column 24 with four blanks, which puts its key label at column
    // 28; finding it there shows that the topic's menu is back.
    EXPECT_EQ(r.screen().textAt(8, 28, 5), "< 1 >");
  }
  // The 2 is also a key of the topic's menu, yet here it counts as a no like the others and opens
  // no calculation.
  std::vector<frame::Key> others{"n", "2", "x", esc(), frame::extendedKey(frame::scan::F1)};
  for (const frame::Key& no : others) {
    ProgramRun<Kapi44> r;
    toFrequencyMenu(r.term).keys("1");
    r.term.fields({"100", "1"}).press(no);
    r.run();
    EXPECT_TRUE(onMainMenu(r.screen())) << no;
  }
}

}  // namespace
}  // namespace kapi4
