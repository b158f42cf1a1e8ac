// Series resistors: the explanation page and the sum of up to five resistors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dc_basics/kapi11_test_support.h"

namespace kapi11::tests {
namespace {

using screentest::expectScreen;

TEST(SeriesResistorInfo, PageAndItsPrompt) {
  Kapi11Run r;
  r.keys("1");
  const frame::ScreenModel& s = r.waiting();
  // The first picture holds the text, the second the colours: R marks reverse cells such as the
  // title box, B the highlighted formula, and a blank normal text.
  expectScreen(s, R"(

                             ╔═════════════════╗
                             ║ REIHENSCHALTUNG ║
                             ╚═════════════════╝


                   GRUNDFORMEL: Rg = R1 + R2 + R3 +... ΣR


      Der Gesamtwiderstand ist gleich der Summe aller Einzelwiderstände


                     (Σ = Griechischer Buchstabe SIGMA)

                     R1,R2,R3 usw. = Teilwiderstände

                     Rg =            Gesamtwiderstand

                     ΣR =            Summe aller Widerstände



                              BERECHNUNG (J/N))",
               R"(

                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR


                   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB)");
  EXPECT_FALSE(s.cursorVisible());
}

TEST(SeriesResistorInfo, OnlyJOrNAnswerAndNLeadsToTheMenu) {
  Kapi11Run r;
  // 1 opens the page. The x, the 2 and Esc are not among jJnN, so the prompt has to swallow them.
  r.keys("1x2");
  r.term.press(screentest::esc()).keys("n");
  const frame::ScreenModel& s = r.waiting();
  EXPECT_EQ(textAt(s, 6, 15, "    < 1 >  R E I H E N S C H A L T U N G"), "    < 1 >  R E I H E N S C H A L T U N G");
  // One snapshot for each wait: the menu, the page, the page again after x, 2 and Esc, and the
  // menu after n. That is why snapshots 1 to 4 have to be alike.
  EXPECT_EQ(r.term.snapshots.size(), 6u);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(r.term.snapshots[i].dump(), r.term.snapshots[1].dump()) << i;
}

TEST(SeriesResistorScreen, SumWrittenBehindItsLabel) {
  Kapi11Run r;
  // An empty entry leaves its resistor at 0: 470 + 530 + 0 + 0 + 0 = 1000.
  r.keys("1j").fields({"470", "530", "", "", ""});
  const frame::ScreenModel& s = r.waiting();
  // 1000 Ω lies in no band: written unscaled.
  expectScreen(s, R"(

                             ╔═════════════════╗
                             ║ REIHENSCHALTUNG ║
                             ╚═════════════════╝





                                            Widerstand R1:  470
       ┌────┐   ┌────┐   ┌────┐
    o──┤ R1 ├───┤ R2 ├───┤ R3 ├──┐          Widerstand R2:  530
       └────┘   └────┘   └────┘  │
    Rg                           │          Widerstand R3:
                                 │
    o────────────────────────────┘          Widerstand R4:

                                            Widerstand R5:

                   Der Gesamtwiderstand beträgt:1000.00 Ω
                 ============================================

                                 WEITER J/N))",
               R"(

                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR)");
  EXPECT_FALSE(s.cursorVisible());
}

// Five entries in the order R1 to R5, and the total as it has to appear.
struct SumCase {
  std::vector<std::string> typed;
  std::string shown;  // from 20,49
};

TEST(SeriesResistorScreen, TotalThroughItsLadder) {
  // The cases lie on both sides of the band limits: 999.99 stays in Ω, 1500 turns into kΩ and
  // 1000001 into MΩ, and five times the highest entry still fits its mask. The % in front marks a
  // number wider than its mask, as PRINT USING does in BASIC. Letters such as abc count as 0.
  const std::vector<SumCase> cases{
      {{"", "", "", "", ""}, "   0.00 Ω"},
      {{"1e9", "1e9", "1e9", "1e9", "1e9"}, "5000.000 MΩ"},
      {{"1500", "-500", "", "", ""}, "1000.00 Ω"},
      {{"1500", "", "", "", ""}, "   1.500 kΩ"},
      {{"100", "220", "330", "470", "1000"}, "   2.120 kΩ"},
      {{"999.99", "", "", "", ""}, " 999.99 Ω"},
      // Exactly 10^6 lies in no band either: unscaled, too wide for the field.
      {{"1e6", "", "", "", ""}, "%1000000.00 Ω"},
      {{"1000001", "", "", "", ""}, "   1.000 MΩ"},
      {{"0.5", "0.25", "", "", "abc"}, "   0.75 Ω"},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.shown);
    Kapi11Run r;
    r.keys("1j");
    r.fields(c.typed);
    const frame::ScreenModel& s = r.waiting();
    // The two blanks at the end catch surplus characters behind the unit.
    EXPECT_EQ(textAt(s, 20, 49, c.shown + "  "), c.shown + "  ");
  }
}

TEST(SeriesResistorScreen, ValueAboveTheBoundAskedAgainInPlace) {
  Kapi11Run r;
  // Six entries for five fields: 2e9 exceeds 10^9, so R1 is asked twice.
  r.keys("1j").fields({"2e9", "5", "", "", "", ""});
  const frame::ScreenModel& s = r.waiting();
  // The refused entry is blanked before the new one is typed.
  EXPECT_EQ(textAt(s, 10, 61, "5e9 "), "5   ");
  EXPECT_EQ(textAt(s, 20, 49, "   5.00 Ω"), "   5.00 Ω");
}

TEST(SeriesResistorScreen, JStartsItAnewAndNGoesToTheMenu) {
  Kapi11Run r;
  r.keys("1j").fields({"1", "", "", "", ""}).keys("j");
  const frame::ScreenModel& again = r.waiting();
  // Column 59 is the first one after the 14-character label at 45, and 22 cells from there reach
  // the right edge at 80.
  expectFieldsEmpty(again, {10, 12, 14, 16, 18}, 59, 22);
  EXPECT_EQ(again.rowText(20), std::string(80, ' '));
  // The prompt had hidden the cursor; header shows it again for the new entries.
  EXPECT_TRUE(again.cursorVisible());

  Kapi11Run n;
  n.keys("1j").fields({"1", "", "", "", ""}).keys("n");
  // The start of the status line on row 23 tells that the main menu is back.
  EXPECT_EQ(textAt(n.waiting(), 23, 1, "  Auswahl:"), "  Auswahl:");
}

}  // namespace
}  // namespace kapi11::tests
