// Tuning a resonant circuit with a variable capacitor: its SubMenu, the six options
// of known quantities, their checks while reading and the result page.
#include <gtest/gtest.h>

#include "resonant_circuits/kapi3_test_support.h"

namespace kapi3 {
namespace {

using screentest::expectScreen;
using screentest::textAt;
using test::after;
using test::Kapi3Run;
using screentest::rowOf;

// Key script that ends on the option menu: "2" opens the tuning menu, "1" takes its first entry
// and "j" leads on from there. The tests hand it to after together with an option digit and the
// values to type.
constexpr std::string_view kOptionMenu = "21j";

TEST(TuningMenu, ThreeEntriesAndTheChoiceBand) {
  Kapi3Run r("2");
  // The first raw string holds the characters, the second the attributes of the same cells, with R
  // marking the bands behind the text. The line break right after the opening parenthesis is not a
  // row: the line below it is row 1, which puts the title on row 3 and the first entry on row 10.
  // Blank padding at the edge of a band shows up only in the second map.
  expectScreen(r.screen(), R"(


                           SCHWINGKREIS - ABSTIMMUNG






                  < 1 >  SCHWINGKREISABSTIMMUNG


                  < 2 >  SCHWINGKREIS MIT PARALLELKONDENSATOR


                  < 3 >  SCHWINGKREIS MIT SERIENKONDENSATOR





                                 A U S W A H L)",
               R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                               RRRRRRRRRRRRRRRRR
                               RRRRRRRRRRRRRRRRR
                               RRRRRRRRRRRRRRRRR)");
  EXPECT_FALSE(r.screen().cursorVisible());
}

// Options 1 to 3 start from the upper frequency, 4 and 5 from the lower one, and 6 from both. Two
// of Ca, Ce and Vc = Ce / Ca fix the third; option 6 is given Ca alone and takes Vc from the two
// frequencies.
TEST(TuningOptionMenu, SixOptionsInTwoColumns) {
  Kapi3Run r(kOptionMenu);
  expectScreen(r.screen(), R"(


                           SCHWINGKREIS - ABSTIMMUNG


                                berechnen mit...



        < 1 >  Anfangskapazität              < 4 >  Anfangskapazität
               Endkapazität                         Endkapazität
               obere Frequenz                       untere Frequenz

        < 2 >  Endkapazität                  < 5 >  Endkapazität
               Kapazitätsverhältnis                 Kapazitätsverhältnis
               obere Frequenz                       untere Frequenz

        < 3 >  Anfangskapazität              < 6 >  Anfangskapazität
               Kapazitätsverhältnis                 Obere Frequenz
               obere Frequenz                       untere Frequenz)",
               R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                               RRRRRRRRRRRRRRRRRR


      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Each | in the typed text closes one field, so this script stops while the upper frequency is
// still open. The values must stand as typed, 10 and not 10.00; two decimals and scaled units
// belong to the result page.
TEST(TuningScreen, OptionOneFieldsAsTyped) {
  Kapi3Run r(after(kOptionMenu, '1', "10|400|"));
  expectScreen(r.screen(), R"(


                           SCHWINGKREIS - ABSTIMMUNG






                      Anfangskapazität Ca  pF:    10


                      Endkapazität     Ce  pF:    400


                      obere Frequenz   fo kHz:)",
               R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// The ratio is 400 / 10 = 40, the lower frequency 1600 kHz / √40 = 252.98 kHz, and the inductance
// 25330 / (1.6² · 10) = 989.45 µH. The 1600 typed in kHz comes back as 1.60 MHz because a result
// line picks its unit by the size of its value.
TEST(TuningResultScreen, OptionOneAllSixQuantities) {
  // 1 / (2π √(989.45 µH · 10 pF)) is 1.600 MHz: 25330 is 10^6 / (2π)².
  Kapi3Run r(after(kOptionMenu, '1', "10|400|1600|"));
  expectScreen(r.screen(), R"(


                           SCHWINGKREIS - ABSTIMMUNG






                   Anfangskapazität      :     10.00 pF

                   Endkapazität          :    400.00 pF

                   Kapazitätsverhältnis  :     40.00

                   obere Frequenz        :      1.60 MHz

                   untere Frequenz       :    252.98 kHz

                   Induktivität (Spule)  :    989.45 µH


                                  WEITER (J/N))",
               R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
  EXPECT_FALSE(r.screen().cursorVisible());
}

// The result rows 10 to 20 of a result page, every second row.
std::vector<std::string> results(const frame::ScreenModel& s) {
  std::vector<std::string> rows;
  // The rows hold Ca, Ce, Vc, fo, fu and L in that order. Whole rows are collected, so a
  // comparison covers label, padding and unit as well as the digits.
  for (int row = 10; row <= 20; row += 2) rows.push_back(s.rowText(row));
  return rows;
}

TEST(TuningResultScreen, OptionsTwoAndSixGiveTheSameCircuit) {
  const Kapi3Run one(after(kOptionMenu, '1', "10|400|1600|"));
  // Option 2 reads Ce, Vc and fo, so Ca = 400 / 40 = 10 pF gives the circuit of option 1 exactly.
  const Kapi3Run two(after(kOptionMenu, '2', "400|40|1600|"));
  EXPECT_EQ(results(two.screen()), results(one.screen()));
  // Option 6 reads fu before fo, although its menu entry names the upper frequency first. The
  // lower frequency typed is already rounded: (1600 / 252.98)² = 40.0007, which makes Ce 400.01 pF
  // while Vc still prints as 40.00. That is why row 12 has its own expectation and is left out of
  // the loop below.
  const Kapi3Run six(after(kOptionMenu, '6', "10|252.98|1600|"));
  EXPECT_EQ(six.screen().rowText(12), rowOf({{20, "Endkapazität          :    400.01 pF"}}));
  for (int row : {10, 14, 16, 18, 20}) EXPECT_EQ(six.screen().rowText(row), one.screen().rowText(row)) << row;
}

// The typed values follow the field order of the option: 2 reads Ce, Vc, fo; 3 reads Ca, Vc, fo; 4
// reads Ca, Ce, fu; 5 reads Ce, Vc, fu. The first two cases straddle a unit edge: 1000 pF stays in
// pF, while 1000.5 pF turns into 1.00 nF.
TEST(TuningResultScreen, EachOptionComputesTheOtherThree) {
  struct Case {
    char option;
    std::string_view typed;
    std::vector<std::string_view> shown;  // rows 10 to 20
  };
  for (const Case& c : {
           Case{'3',
                "1000|1|1000|",
                {"1000.00 pF", "1000.00 pF", "   1.00", "1000.00 kHz", "1000.00 kHz", "  25.33 µH"}},
           Case{'3',
                "1000.5|1|1000|",
                {"   1.00 nF", "   1.00 nF", "   1.00", "1000.00 kHz", "1000.00 kHz", "  25.32 µH"}},
           Case{'4',
                "10|400|252.98|",
                {"  10.00 pF", " 400.00 pF", "  40.00", "   1.60 MHz", " 252.98 kHz", " 989.47 µH"}},
           Case{'5',
                "1000000|10|1|",
                {" 100.00 nF", "1000.00 nF", "  10.00", "   3.16 kHz", "   1.00 kHz", "  25.33 mH"}},
           // Vc below 1: Ca above Ce and fu above fo, shown as computed.
           Case{'2',
                "400|0.5|1000|",
                {" 800.00 pF", " 400.00 pF", "   0.50", "1000.00 kHz", "   1.41 MHz", "  31.66 µH"}},
           // 10^6 µH and more fall in no band.
           Case{
               '4', "1|2|1|", {"   1.00 pF", "   2.00 pF", "   2.00", "   1.41 kHz", "   1.00 kHz", "% 126.65E+08 µH"}},
       }) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kOptionMenu, c.option, c.typed));
    // Entry i belongs to row 10 + 2i, and the text is read from column 46, where the number
    // begins. The leading blanks in the expected strings therefore check the alignment too.
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(textAt(r.screen(), 10 + 2 * static_cast<int>(i), 46, c.shown[i]), c.shown[i]) << "row " << 10 + 2 * i;
  }
}

// The squares of the frequencies are rounded to single precision before they divide:
// with the exact squares these lines would read 2232728.25, 18367124.00, 5412.76 and 96.07.
TEST(TuningResultScreen, SquaresAreRoundedToSinglePrecisionBeforeUse) {
  // Each case looks at one row, the one whose last digits tell the two ways of computing apart. In
  // the fourth case Vc is (515 / 7)² = 5412.7551, so close to the rounding edge at 5412.755 that a
  // change in the last place of a square flips the final digit.
  struct Case {
    char option;
    std::string_view typed;
    int row;
    std::string_view shown;
  };
  for (const Case& c : {Case{'1', "1003.7|5000|3.362|", 20, "%2232728.00 µH"},
                        Case{'4', "10|1003.7|3.362|", 20, "%2232728.00 µH"},
                        Case{'5', "49.3|2|5.289|", 20, "%18367122.00 µH"},
                        Case{'6', "182|7|515|", 14, "5412.75"},
                        Case{'6', "803|92|573|", 20, "  96.08 µH"}}) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kOptionMenu, c.option, c.typed));
    EXPECT_EQ(textAt(r.screen(), c.row, 46, c.shown), c.shown);
  }
}

// Both a smaller and an equal Ce must be refused, so the relation is strict. The message comes as
// soon as Ce is closed, before fo is read, yet the fo label already stands on the screen.
TEST(TuningScreen, OptionOneEndCapacitanceNotAboveTheInitialOneRestartsRightAfterIt) {
  for (std::string_view ce : {"5|", "10|"}) {
    SCOPED_TRACE(ce);
    Kapi3Run r(after(kOptionMenu, '1', std::string("10|") + std::string(ce)));
    // The expected text is put together around the Ce just typed; substr drops the closing |,
    // which is a key and leaves no character on the screen.
    expectScreen(r.screen(),
                 std::string(R"(


                           SCHWINGKREIS - ABSTIMMUNG






                      Anfangskapazität Ca  pF:    10


                      Endkapazität     Ce  pF:    )") +
                     std::string(ce.substr(0, ce.size() - 1)) + R"(


                      obere Frequenz   fo kHz:





                falsche Eingaben (kann nicht berechnet werden)
                         irgendeine Taste drücken...)",
                 R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  }
  // After the key the same option starts anew, not the option menu.
  Kapi3Run again(after(kOptionMenu, '1', "10|5|x"));
  // The x acknowledges the message. Row 10 then carries its label without the 10 typed before, and
  // the message row 22 is blank again.
  EXPECT_EQ(again.screen().rowText(10), rowOf({{23, "Anfangskapazität Ca  pF:"}}));
  EXPECT_EQ(again.screen().rowText(22), std::string(80, ' '));
}

// In single precision the numbers near 10^9 lie 64 apart, so 1000000128 is held exactly and is
// truly above the bound; 1000000001 would round back to 10^9 and pass. Option 4 is refused after
// its second field, option 6 after its third, since only then are both values of the relation
// known.
TEST(TuningScreen, RelationsOfOptionsFourAndSix) {
  struct Case {
    char option;
    std::string_view typed;
  };
  // Option 4: Ce not above Ca, or above 10^9; option 6: fo not above fu, or above 10^9.
  for (const Case& c :
       {Case{'4', "10|10|"}, Case{'4', "10|1000000128|"}, Case{'6', "10|100|100|"}, Case{'6', "10|100|1000000128|"}}) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kOptionMenu, c.option, c.typed));
    EXPECT_EQ(r.screen().rowText(22), rowOf({{17, "falsche Eingaben (kann nicht berechnet werden)"}}));
  }
  // 10^9 itself is kept.
  Kapi3Run kept(after(kOptionMenu, '4', "10|1000000000|"));
  // An empty message row shows that the bound itself is included.
  EXPECT_EQ(kept.screen().rowText(22), std::string(80, ' '));
}

TEST(TuningScreen, ValuesOutsideTheirRangeAreReadAgainInPlace) {
  // Option 1 takes Ca up to 10^12 pF; 0 and negative values are read again.
  Kapi3Run one(after(kOptionMenu, '1', "0|-3|1000000000000|"));
  // The fields stand on rows 10, 13 and 16, so the cursor row tells which one is being read. Row
  // 13 means that the third entry was taken for Ca after 0 and -3 were refused.
  EXPECT_EQ(one.term.snapshots.back().row(), 13);
  EXPECT_EQ(textAt(one.screen(), 10, 51, "1000000000000"), "1000000000000");
  // Option 3 takes Ca up to 10^9 and Vc up to 10^3; option 2 Vc up to 10^6.
  Kapi3Run three(after(kOptionMenu, '3', "1000000128|5|1001|"));
  // Ca took the 5, and 1001 is above the bound of Vc, so the cursor stays on row 13 instead of
  // moving to row 16.
  EXPECT_EQ(three.term.snapshots.back().row(), 13);
  // The last argument sets how many cells are read. It spells what would stand there if the 5 had
  // merely been typed over the refused 1000000128.
  EXPECT_EQ(textAt(three.screen(), 10, 51, "5000000128"), "5         ") << "the refused entry blanked";
  // Asked again: the refused entry is blanked before the next one is typed.
  EXPECT_EQ(textAt(three.screen(), 13, 51, "1001"), "    ");
  Kapi3Run two(after(kOptionMenu, '2', "400|1000000|"));
  // The same kind of field accepts 1000000 here, so the bound of Vc depends on the option; row 16
  // is the frequency.
  EXPECT_EQ(two.term.snapshots.back().row(), 16);
  // A value outside its range is read again without a beep.
  EXPECT_EQ(two.term.beeps + three.term.beeps, 0);
}

// The two answers differ only in the last key. Each target is recognised by a text of its own: the
// heading of the option menu, or an entry of the main menu.
TEST(TuningResultScreen, YesLeadsToTheOptionMenuAndNoToTheMainMenu) {
  Kapi3Run yes(after(kOptionMenu, '1', "10|400|1600|j"));
  EXPECT_EQ(textAt(yes.screen(), 6, 32, " berechnen mit... "), " berechnen mit... ");
  Kapi3Run no(after(kOptionMenu, '1', "10|400|1600|n"));
  EXPECT_EQ(textAt(no.screen(), 15, 9, "   < 2 >  S C H W I N G K R E I S - A B S T I M M U N G"),
            "   < 2 >  S C H W I N G K R E I S - A B S T I M M U N G");
}

}  // namespace
}  // namespace kapi3
