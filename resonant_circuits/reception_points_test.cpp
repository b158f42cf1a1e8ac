// The two reception points of a station in three options.
#include <gtest/gtest.h>

#include "resonant_circuits/kapi3_test_support.h"

namespace kapi3 {
namespace {

using screentest::expectScreen;
using screentest::textAt;
using test::after;
using test::Kapi3Run;
using screentest::rowOf;

// Keys that bring the program to this topic's option menu, as the first test shows by typing
// nothing else. The other tests append an option digit and then the field entries, each closed by
// a bar.
constexpr std::string_view kOptionMenu = "3x3";

TEST(ReceptionPointsOptionMenu, ThreeOptions) {
  Kapi3Run r(kOptionMenu);
  expectScreen(r.screen(), R"(


                      DIE ZWEI EMPFANGSPUNKTE EINES SENDERS



                                berechnen mit...



                        < 1 >  Senderfrequenz
                               Zwischenfreuqenz


                        < 2 >  Senderfrequenz
                               zweiter Empfangspunkt


                        < 3 >  Zwischenfreuqenz
                               zweiter Empfangspunkt)",
               R"(

                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                               RRRRRRRRRRRRRRRRRR


                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// Only the first field is closed here, so the second one shows its label with nothing typed after
// it, which fixes the layout between two entries.
TEST(ReceptionPointsScreen, OptionOneFieldsAsTyped) {
  Kapi3Run r(after(kOptionMenu, '1', "1500|"));
  expectScreen(r.screen(), R"(


                      DIE ZWEI EMPFANGSPUNKTE EINES SENDERS






                   Senderfrequenz       fs kHz:      1500



                   Zwischenfrequenz     fz kHz:)",
               R"(

                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

TEST(ReceptionPointsResultScreen, OptionOne) {
  // fe2 = 1500 - 2 · 460 = 580 kHz; 300000 / 580 = 517.241 m.
  Kapi3Run r(after(kOptionMenu, '1', "1500|460|"));
  // The typed 1500 kHz comes back as 1.500 MHz, while 460 and 580 stay in kHz: each row picks its
  // own unit.
  expectScreen(r.screen(), R"(


                      DIE ZWEI EMPFANGSPUNKTE EINES SENDERS






                   Senderfrequenz         fs:      1.500 MHz


                   Zwischenfrequenz       fz:    460.000 kHz


                   zweiter Empfangspunkt fe2:    580.000 kHz


                   Wellenlänge              :    517.241 m



                                  WEITER (J/N))",
               R"(

                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
}

// Options 2 and 3 have to arrive at the same four values as option 1 does for this station, so one
// set of rows checks both ways of solving the relation.
TEST(ReceptionPointsResultScreen, OptionsTwoAndThree) {
  struct Case {
    char option;
    std::string_view typed;
    std::vector<std::string_view> shown;  // rows 10, 13, 16, 19 from column 49
  };
  // Option 2 halves the distance, (1500 - 580) / 2 = 460 kHz; option 3 adds it back, 580 + 2 · 460
  // = 1500 kHz. With both points at 1500 kHz the wavelength is 300000 / 1500 = 200 m.
  for (const Case& c : {
           Case{'2', "1500|580|", {"   1.500 MHz", " 460.000 kHz", " 580.000 kHz", " 517.241 m"}},
           // fe2 = fs: fz = 0 and the wavelength of fs.
           Case{'2', "1500|1500|", {"   1.500 MHz", "   0.000 kHz", "   1.500 MHz", " 200.000 m"}},
           Case{'3', "460|580|", {"   1.500 MHz", " 460.000 kHz", " 580.000 kHz", " 517.241 m"}},
       }) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kOptionMenu, c.option, c.typed));
    // The results stand three rows apart, so i = 2 reads row 16. The expected texts keep their
    // leading blanks, which makes the comparison cover the alignment too.
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(textAt(r.screen(), 10 + 3 * static_cast<int>(i), 49, c.shown[i]), c.shown[i]) << "row " << 10 + 3 * i;
  }
}

TEST(ReceptionPointsScreen, BrokenRelationsRestartTheOption) {
  // Option 1: fz = fs as before; 2 · fz = fs would divide by zero and 2 · fz above fs
  // gives a negative point: both are wrong inputs now.
  for (std::string_view typed : {"11500|1500|", "1920|460|", "11000|600|", "21500|1501|", "3460|459|"}) {
    // The first character of each entry is the option: 1920|460| is option 1 with fs = 920 and fz
    // = 460, a point at exactly 0. 1000 and 600 give -200. Option 2 refuses a point of 1501 above
    // fs = 1500, and option 3 a point of 459 below fz = 460.
    SCOPED_TRACE(typed);
    Kapi3Run r(after(kOptionMenu, typed));
    EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
    EXPECT_EQ(r.term.beeps, 1);
  }
  // The x only dismisses the message: row 10 then holds the bare label, with neither the old 920
  // nor the x in it.
  Kapi3Run again(after(kOptionMenu, '1', "920|460|x"));
  EXPECT_EQ(again.screen().rowText(10), rowOf({{20, "Senderfrequenz       fs kHz:"}}));
  // Just below half of fs the point is still above 0.
  Kapi3Run close(after(kOptionMenu, '1', "920|459.9|"));
  EXPECT_EQ(textAt(close.screen(), 16, 49, "   0.200 kHz"), "   0.200 kHz");
}

// A value outside a field's own range is asked for again in place, unlike a broken relation, which
// beeps and restarts. 0 and 1000001 are refused before 460 is taken, and -5 leaves the input
// waiting in the second field, on row 14.
TEST(ReceptionPointsScreen, FieldsAreReadAgainOutsideTheirRange) {
  Kapi3Run r(after(kOptionMenu, '3', "0|1000001|460|-5|"));
  EXPECT_EQ(r.term.snapshots.back().row(), 14);
  EXPECT_EQ(r.term.beeps, 0);
}

// A yes goes back one level, to the choice of option, while a no leaves the topic altogether.
TEST(ReceptionPointsResultScreen, YesLeadsToTheOptionMenuAndNoToTheMainMenu) {
  Kapi3Run yes(after(kOptionMenu, '1', "1500|460|j"));
  EXPECT_EQ(textAt(yes.screen(), 7, 32, " berechnen mit... "), " berechnen mit... ");
  Kapi3Run no(after(kOptionMenu, '1', "1500|460|n"));
  EXPECT_EQ(textAt(no.screen(), 17, 9, "   < 3 >"), "   < 3 >");
}

}  // namespace
}  // namespace kapi3
