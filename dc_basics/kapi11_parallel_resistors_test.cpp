// Parallel resistors: the explanation page, the menu, two resistors (any two of
// R1, R2 and the total) and three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dc_basics/kapi11_test_support.h"

namespace kapi11::tests {
namespace {

using screentest::expectScreen;

// Key 2 in the main menu opens the page. In the colour picture R stands for the reverse title box
// and B for the bright headings.
TEST(ParallelResistorInfo, PageAndItsPrompt) {
  Kapi11Run r;
  r.keys("2");
  const frame::ScreenModel& s = r.waiting();
  expectScreen(s, R"(

                             ╔═══════════════════╗
                             ║ PARALLELSCHALTUNG ║
                             ╚═══════════════════╝


          Parallele Widerstände                 Bei drei Widerständen

              Grundformeln:                     R1 * R2 * R3
                                    Rg = ───────────────────────────
       1    1    1    1                  R1 * R2 + R1 * R3 + R2 * R3
       ── = ── + ── + ── + ...
       Rg   R1   R2   R3                                                  R
                                        Bei n gleichen Widerständen Rg = ───
       Gg = G1 + G2 + G3 + ... ΣG                                         n

          Bei zwei Widerständen

       R1 * R2       R1 * Rg            Der Gesamtwiderstand ist kleiner als
  Rg = ───────  R2 = ───────            der kleinste Einzelwiderstand
       R1 + R2       R1 - Rg

                               BERECHNUNG (J/N))",
               R"(

                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR


 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB









 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB)");
  EXPECT_FALSE(s.cursorVisible());
}

TEST(ParallelResistorMenu, MenuAnswersOnlyItsTwoDigits) {
  // J leaves the formula page for the menu, where 3, Esc and Ctrl+Enter must have no effect. The
  // screen compared below is the one after all three keys.
  Kapi11Run r;
  r.keys("2j3");
  r.term.press(screentest::esc()).press(screentest::ctrlEnter());
  const frame::ScreenModel& s = r.waiting();
  expectScreen(s, R"(


                           ╔═══════════════════════╗
                           ║ PARALLELE WIDERSTÄNDE ║
                           ╚═══════════════════════╝






                         < 1 >  Mit zwei Widerständen

                         < 2 >  Mit drei Widerständen







                                   AUSWAHL:)",
               R"(


                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR




                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR





                                 BBBBBBBBBBBB)");
  EXPECT_TRUE(r.term.chainAttempts.empty());
  // From the fourth recorded screen on, each must equal the final one, so a refused key may not
  // alter the menu even for a moment between two waits.
  for (std::size_t i = 3; i < r.term.snapshots.size(); ++i) EXPECT_EQ(r.term.snapshots[i].dump(), s.dump()) << i;
}

TEST(TwoParallelResistorScreen, MissingResistorComputedAndAllThreeWrittenBack) {
  Kapi11Run r;
  // R2 is left empty and the other two are given. The results go to the same column as the
  // entries, so the typed 300 and 200 reappear with two decimals and a unit.
  r.keys("2j1").fields({"300", "", "200"});
  // R2 = 300 / 100 · 200, and the total computed anew from R1 and R2.
  expectScreen(r.waiting(), R"(

                           ╔═══════════════════════╗
                           ║ PARALLELE WIDERSTÄNDE ║
                           ║ MIT ZWEI WIDERSTÄNDEN ║
                           ╚═══════════════════════╝


      ┌──────────o──────────┐
      │          │          │
      │          │          │               Widerstand     R1 Ω:   300.00 Ω
      o        ┌─┴─┐      ┌─┴─┐
               │   │      │   │
     Rg     R1 │   │   R2 │   │             Widerstand     R2 Ω:   600.00 Ω
               │   │      │   │
      o        └─┬─┘      └─┬─┘
      │          │          │               Ges.Widerstand Rg Ω:   200.00 Ω
      │          │          │
      └──────────o──────────┘




                                  WEITER (J/N))",
               R"(

                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// One calculation on the screen for two resistors, with the entries and the three texts expected
// in their place.
struct TwoCase {
  std::vector<std::string> typed;  // R1, R2, Rg
  // Leading blanks belong to the expected text, since the pattern has four places before the
  // decimal point.
  std::string R1, R2, Rg;          // as written from column 67
};

// The cases cover the ladder's bands and their edges. Exactly 1000 is in no band and stays in Ω,
// while 3000 and 6000 give 3000 / 9000 * 6000 = 2000, shown as 2.00 kΩ. A total of exactly 10^6 is
// written unscaled too, but its seven digits exceed the four places of the pattern, which the
// leading % marks.
TEST(TwoParallelResistorScreen, ResultsThroughTheirLadders) {
  const std::vector<TwoCase> cases{
      {{"1000", "1000", ""}, "1000.00 Ω", "1000.00 Ω", " 500.00 Ω"},
      {{"3000", "6000", ""}, "   3.00 kΩ", "   6.00 kΩ", "   2.00 kΩ"},
      {{"", "6000", "2000"}, "   3.00 kΩ", "   6.00 kΩ", "   2.00 kΩ"},
      {{"470", "220", ""}, " 470.00 Ω", " 220.00 Ω", " 149.86 Ω"},
      // The total of two 2 MΩ is exactly 10^6, which no band takes.
      {{"2e6", "2e6", ""}, "   2.00 MΩ", "   2.00 MΩ", "%1000000.00 Ω"},
      // A negative R2 counts as not given and is computed.
      {{"300", "-5", "200"}, " 300.00 Ω", " 600.00 Ω", " 200.00 Ω"},
  };
  for (const TwoCase& c : cases) {
    SCOPED_TRACE(c.typed[0] + "/" + c.typed[1] + "/" + c.typed[2]);
    Kapi11Run r;
    r.keys("2j1").fields({c.typed[0], c.typed[1], c.typed[2]});
    const frame::ScreenModel& s = r.waiting();
    // The extra blank at the end shows that nothing follows the unit, such as the rest of a longer
    // text.
    EXPECT_EQ(textAt(s, 10, 67, c.R1 + " "), c.R1 + " ");
    EXPECT_EQ(textAt(s, 13, 67, c.R2 + " "), c.R2 + " ");
    EXPECT_EQ(textAt(s, 16, 67, c.Rg + " "), c.Rg + " ");
  }
}

// Entries the screen must refuse, with the column where the message starts and its exact wording;
// a leading space in the message is part of it.
struct RefusedCase {
  std::vector<std::string> typed;
  int col;
  std::string message;
};

// Expects the rule for missing entries before the one for an impossible total, and that before the
// one for too many. In the impossible cases the formula would divide by 200 - 200 = 0, or give a
// negative resistor: 200 and 300 lead to 200 / -100 * 300 = -600.
TEST(TwoParallelResistorScreen, CheckInItsOrderThenTheScreenAnew) {
  const std::vector<RefusedCase> cases{
      {{"100", "", ""}, 29, "eine Eingabe fehlt"},
      {{"", "100", ""}, 29, "eine Eingabe fehlt"},
      // Not "falsche Eingaben", though the total is not below R1 = 0: that rule comes later.
      {{"", "", "100"}, 29, "eine Eingabe fehlt"},
      {{"", "", ""}, 31, "Eingaben fehlen"},
      {{"200", "", "200"}, 17, "falsche Eingaben (kann nicht berechnet werden)"},
      {{"200", "", "300"}, 17, "falsche Eingaben (kann nicht berechnet werden)"},
      {{"", "100", "150"}, 17, "falsche Eingaben (kann nicht berechnet werden)"},
      {{"100", "200", "50"}, 29, " nur zwei Eingaben"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.message + " for " + c.typed[0] + "/" + c.typed[1] + "/" + c.typed[2]);
    Kapi11Run r;
    // The x answers the message, after which the screen has to start over with an empty form.
    r.keys("2j1").fields({c.typed[0], c.typed[1], c.typed[2]}).keys("x");
    const frame::ScreenModel& s = r.waiting();
    // Guards the next line, which looks back to the wait before the last one, when the message was
    // still showing.
    ASSERT_GE(r.term.snapshots.size(), 2u);
    expectInputError(r.term.waitFromEnd(2), c.col, c.message);
    EXPECT_EQ(r.term.beeps, 1);
    // All three input fields are blank over 14 columns, from 67 to the right edge at 80, so no
    // refused entry is carried over.
    expectFieldsEmpty(s, {10, 13, 16}, 67, 14);
    EXPECT_EQ(s.rowText(22), std::string(80, ' '));
  }
}

TEST(ThreeParallelResistorScreen, TotalOfThreeEqualResistors) {
  Kapi11Run r;
  // Three times 3000 gives 2.7e10 / 2.7e7, exactly 1000. The entries stay as typed, because this
  // screen writes only the total.
  r.keys("2j2").fields({"3000", "3000", "3000"});
  // Exactly 1000 is written unscaled in the screen's own unit.
  expectScreen(r.waiting(), R"(

                           ╔═══════════════════════╗
                           ║ PARALLELE WIDERSTÄNDE ║
                           ║ MIT DREI WIDERSTÄNDEN ║
                           ╚═══════════════════════╝


      ┌─────────o────────o────────┐
      │         │        │        │
      │         │        │        │         WIDERSTAND R1: 3000
      o       ┌─┴─┐    ┌─┴─┐    ┌─┴─┐
              │   │    │   │    │   │
     Rg    R1 │   │ R2 │   │ R3 │   │       WIDERSTAND R2: 3000
              │   │    │   │    │   │
      o       └─┬─┘    └─┬─┘    └─┬─┘
      │         │        │        │         WIDERSTAND R3: 3000
      │         │        │        │
      └─────────o────────o────────┘

                   Der Gesamtwiderstand beträgt:1000.00 OHM


                                 WEITER (J/N))",
               R"(

                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Totals on both sides of the ladder's lower limit: 1500, 3000 and 6000 give 2.7e10 / 3.15e7 =
// 857.14 in OHM, while 3000, 6000 and 6000 give 1.08e11 / 7.2e7 = 1500, shown in kΩ. Three times
// 1e9, the largest entry allowed, shows that the product of all three still fits.
TEST(ThreeParallelResistorScreen, TotalsThroughTheLadder) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"30", "30", "30"}, "  10.00 OHM"},       {{"100", "200", "300"}, "  54.55 OHM"},
      {{"1500", "3000", "6000"}, " 857.14 OHM"}, {{"3000", "6000", "6000"}, "   1.50 kΩ"},
      {{"1e9", "1e9", "1e9"}, " 333.33 MΩ"},
  };
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(shown);
    Kapi11Run r;
    r.keys("2j2").fields({typed[0], typed[1], typed[2]});
    // Column 49 is the first one after the label, which starts at column 20 and is 29 characters
    // long.
    EXPECT_EQ(textAt(r.waiting(), 20, 49, shown + " "), shown + " ");
  }
}

TEST(ThreeParallelResistorScreen, EmptyOrNegativeFieldAskedAgainInPlace) {
  Kapi11Run r;
  // Six entries serve three fields. The first field refuses the empty entry and -30 and takes 30;
  // the second refuses 2e9, which is above its limit of 10^9, and takes 30; the last 30 goes to
  // the third field.
  r.keys("2j2").fields({"", "-30", "30", "2e9", "30", "30"});
  const frame::ScreenModel& s = r.waiting();
  // The two blanks after 30 matter: the refused entry was one character longer, so a leftover
  // would show up here.
  EXPECT_EQ(textAt(s, 10, 60, "30  "), "30  ") << "the refused -30 blanked";
  EXPECT_EQ(textAt(s, 13, 60, "30  "), "30  ") << "the refused 2e9 blanked";
  EXPECT_EQ(textAt(s, 20, 49, "  10.00 OHM"), "  10.00 OHM");
  // Unlike the errors on the screen for two resistors, a refused field is asked again without a
  // beep.
  EXPECT_EQ(r.term.beeps, 0);
}

}  // namespace
}  // namespace kapi11::tests
