// The oscillator topic: its text page and SubMenu, and the tuning range with the
// oscillator range in eight options.
#include <gtest/gtest.h>

#include "resonant_circuits/kapi3_test_support.h"

namespace kapi3 {
namespace {

using screentest::expectScreen;
using screentest::textAt;
using test::after;
using test::Kapi3Run;
using screentest::rowOf;

// 3 opens the topic, x ends the key wait of its text page and 1 picks the first entry of the
// SubMenu. The tests append an option digit and the typed lines.
constexpr std::string_view kOptionMenu = "3x1";

// Compares text and colours of the whole screen. The colour picture also fixes the extent of the
// bars: rows 9 to 17 for the entries and rows 21 to 23 for the choice band.
TEST(OscillatorMenu, ThreeEntriesAndTheChoiceBand) {
  Kapi3Run r("3x");
  expectScreen(r.screen(), R"(


                        OSZILLATOR UND SPIEGELFREQUENZ






             < 1 >  ABSTIMMBEREICH UND OSZILLATORFREQUENZBEREICH


             < 2 >  EMPFANGS UND SPIEGELFREQUENZSTÖRUNG


             < 3 >  DIE ZWEI EMPFANGSPUNKTE EINES SENDERS





                                 A U S W A H L)",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
            RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                               RRRRRRRRRRRRRRRRR
                               RRRRRRRRRRRRRRRRR
                               RRRRRRRRRRRRRRRRR)");
}

// The two blocks of the colour picture are 33 cells wide, start in columns 4 and 45 and run from
// row 7 to row 23. The line above them belongs to the separate bar on row 6.
TEST(OscillatorRangeOptionMenu, EightOptionsInTwoColumns) {
  Kapi3Run r(kOptionMenu);
  expectScreen(r.screen(), R"(


                  ABSTIMMBEREICH UND OSZILLATORFREQUENZBEREICH


                                berechnen mit...

    < 1 >  Wellenlänge von Lambda 1          < 5 >  Wellenlänge von Lambda 2
           Wellenlänge bis Lambda 2                 Frequenzbereich von
           Zwischenfrequenz                         Oszillatorfrequenz von

    < 2 >  Wellenlänge von Lambda 1          < 6 >  Wellenlänge von Lambda 2
           Wellenlänge von Lambda 2                 Frequenzbereich von
           Oszillatorfrequenz von                   Oszillatorfrequenz bis

    < 3 >  Wellenlänge von Lambda 1          < 7 >  Zwischenfrequenz
           Frequenzbereich bis                      Oszillatorfrequenz von
           Oszillatorfrequenz bis                   Oszillatorfrequenz bis

    < 4 >  Wellenlänge von Lambda 1          < 8 >  Frequenzbereich bis
           Frequenzbereich bis                      Oszillatorfrequenz von
           Zwischenfrequenz                         Oszillatorfrequenz bis)",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                               RRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // The hidden cursor is checked apart because neither picture contains it.
  EXPECT_FALSE(r.screen().cursorVisible());
}

// Two lines are typed and the third field is left waiting, so its label stands without a value.
// The numbers appear as they were typed, from column 52 on, without the places and units of the
// result page.
TEST(OscillatorRangeScreen, OptionOneFieldsAsTyped) {
  Kapi3Run r(after(kOptionMenu, '1', "187|571|"));
  expectScreen(r.screen(), R"(


                  ABSTIMMBEREICH UND OSZILLATORFREQUENZBEREICH






                   Wellenlänge von Lambda1 m:      187


                   Wellenlänge bis Lambda2 m:      571


                   Zwischenfrequenz fz kHz  :)",
               R"(

                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

TEST(OscillatorRangeResultScreen, OptionOneTheMediumWaveBand) {
  // 300000 / 187 m = 1604.278 kHz; 300000 / 571 m = 525.394 kHz.
  Kapi3Run r(after(kOptionMenu, '1', "187|571|460|"));
  // The oscillator values follow by adding 460 kHz: 1604.278 + 460 = 2064.278 kHz is above 1000
  // and shows as 2.064 MHz, while 525.394 + 460 = 985.394 stays in kHz.
  expectScreen(r.screen(), R"(


                        OSZILLATOR UND SPIEGELFREQUENZ




                   Wellenlänge Lambda   1:       187.000 m

                   Wellenlänge Lambda   2:       571.000 m

                   Frequenzbereich    fe1:         1.604 MHz

                   Frequenzbereich    fe2:       525.394 kHz

                   Zwischenfrequenz    fz:       460.000 kHz

                   Oszillatorfrequenz fo1:         2.064 MHz

                   Oszillatorfrequenz fo2:       985.394 kHz


                                  WEITER (J/N))",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
}

// Rows 8 to 20 of the result page.
std::vector<std::string> results(const frame::ScreenModel& s) {
  std::vector<std::string> rows;
  // The seven results stand on every second row, so the step of 2 skips the blank rows between
  // them.
  for (int row = 8; row <= 20; row += 2) rows.push_back(s.rowText(row));
  return rows;
}

// Feeds rounded results of option 1 back into options 7 and 8 and expects the same page. Option 7
// gets fe1 = 2064.278 - 460 = 1604.278 kHz, option 8 first finds fz = 985.394 - 525.394 = 460 kHz.
// The small rounding of the typed numbers disappears in the three places shown.
TEST(OscillatorRangeResultScreen, OptionsSevenAndEightGiveBackTheSameBand) {
  const Kapi3Run one(after(kOptionMenu, '1', "187|571|460|"));
  // The first character is the option digit: "7460|" is option 7 followed by 460.
  for (std::string_view other : {"7460|2064.278|985.394|", "8525.394|2064.278|985.394|"}) {
    SCOPED_TRACE(other);
    const Kapi3Run r(after(kOptionMenu, other));
    EXPECT_EQ(results(r.screen()), results(one.screen()));
  }
}

TEST(OscillatorRangeResultScreen, OptionsThreeToSix) {
  struct Case {
    char option;
    std::string_view typed;
    std::vector<std::string_view> shown;  // rows 8 to 20 from column 49
  };
  // In option 3, 300000 / 1000 kHz gives lambda2 = 300 m and fz = 1500 - 1000 = 500 kHz. In option
  // 4, 1000 m gives fe1 = 300 kHz, and fz = 1000 then makes fo1 = 1300 and fo2 = 2000 kHz. Options
  // 5 and 6 get the same numbers and show the same page, because 1000 m and 300 kHz describe the
  // same point and both ends of the range coincide.
  for (const Case& c : {
           Case{'3',
                "300|1000|1500|",
                {" 300.000 m", " 300.000 m", "   1.000 MHz", "   1.000 MHz", " 500.000 kHz", "   1.500 MHz",
                 "   1.500 MHz"}},
           // 1000 kHz goes to MHz for fe1, fe2 and fz, not for fo1 and fo2.
           Case{'4',
                "1000|1000|1000|",
                {"1000.000 m", " 300.000 m", " 300.000 kHz", "   1.000 MHz", "   1.000 MHz", "   1.300 MHz",
                 "   2.000 MHz"}},
           Case{'5',
                "1000|300|1000|",
                {"1000.000 m", "1000.000 m", " 300.000 kHz", " 300.000 kHz", " 700.000 kHz", "1000.000 kHz",
                 "1000.000 kHz"}},
           Case{'6',
                "1000|300|1000|",
                {"1000.000 m", "1000.000 m", " 300.000 kHz", " 300.000 kHz", " 700.000 kHz", "1000.000 kHz",
                 "1000.000 kHz"}},
       }) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kOptionMenu, c.option, c.typed));
    // Entry i of the list belongs to row 8 + 2 * i, in the order of the result page: two
    // wavelengths, three receiver values, two oscillator frequencies.
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(textAt(r.screen(), 8 + 2 * static_cast<int>(i), 49, c.shown[i]), c.shown[i]) << "row " << 8 + 2 * i;
  }
}

// Covers the relation that options 1 and 2 share: equal wavelengths are refused as soon as the
// second line is entered, and the screen starts again after the message.
TEST(OscillatorRangeScreen, SecondWavelengthNotAboveTheFirstRestartsRightAfterIt) {
  for (char key : {'1', '2'}) {
    SCOPED_TRACE(key);
    Kapi3Run r(after(kOptionMenu, key, "187|187|"));
    EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
    // The position counts from 0, so 19 is column 20, where the label of the third field begins.
    // The labels are written before any field is read, so it is there although the message came
    // first.
    EXPECT_EQ(r.screen().rowText(16).find_first_not_of(' '), 19u) << "the third field is not read";
    // The extra x answers the message. The screen must then be drawn anew with its labels and
    // without the message on row 22.
    Kapi3Run again(after(kOptionMenu, key, "187|187|x"));
    EXPECT_EQ(textAt(again.screen(), 10, 20, "Wellenlänge von Lambda1"), "Wellenlänge von Lambda1");
    EXPECT_EQ(again.screen().rowText(22), std::string(80, ' '));
  }
  // 10001 is above 187, so the order is right; it fails on the upper bound of 10^4 m, the other
  // half of the same relation.
  Kapi3Run beyond(after(kOptionMenu, '1', "187|10001|"));
  EXPECT_EQ(beyond.screen().rowText(22), test::wrongInputsRow());
}

// One script for each option that derives something by subtraction, apart from zero results, which
// have their own test. Options 1 and 4 are missing because their formulas only divide and add
// positive values.
TEST(OscillatorRangeScreen, NegativeResultsAreWrongInputs) {
  // Option 2: fo1 = 1000 kHz lies below fe1 = 1604.278 kHz, so fz comes out negative.
  for (std::string_view typed : {"2187|571|1000|", "3300|1000|900|", "5300|1000|900|", "6300|1000|900|",
                                 "7460|400|985.394|", "8500|400|1000|"}) {
    // Options 3, 5 and 6 reach fz = 900 - 1000 = -100 kHz. Option 7 gets fe1 = 400 - 460 = -60,
    // and option 8 gets fz = 500 and then fe1 = 400 - 500 = -100.
    SCOPED_TRACE(typed);
    Kapi3Run r(after(kOptionMenu, typed));
    EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
  }
}

TEST(OscillatorRangeScreen, AReceiverFrequencyOfZeroIsWrongInputsNotADivision) {
  // Option 7: fo1 = fz or fo2 = fz; option 8: fo1 = fo2 - fe2 (fe1 = 0) or fo2 = fe2 (fz = 0).
  for (std::string_view typed : {"7460|460|985.394|", "7460|2064.278|460|", "8500|500|1000|", "8500|1000|500|"}) {
    SCOPED_TRACE(typed);
    Kapi3Run r(after(kOptionMenu, typed));
    EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
    // A single beep goes with a single message: the input is refused once and the program then
    // waits for a key.
    EXPECT_EQ(r.term.beeps, 1);
  }
}

// The row of the last wait tells which field is active: a refused value keeps the cursor in its
// own field, an accepted one moves it to the next, from row 10 to 13 to 16.
TEST(OscillatorRangeScreen, BoundsOfTheOptions) {
  // Options 1 to 3 take frequencies up to 10^9 kHz, options 4 to 8 up to 10^6; wavelengths up to 10^4 m.
  Kapi3Run three(after(kOptionMenu, '3', "10000|1000000000|"));
  // Row 16 means that 10000 m and 10^9 kHz were both taken, so the upper bounds themselves are
  // allowed.
  EXPECT_EQ(three.term.snapshots.back().row(), 16);
  Kapi3Run four(after(kOptionMenu, '4', "10000|1000001|"));
  // One above 10^6 is refused in option 4, so the wait stays on the second field.
  EXPECT_EQ(four.term.snapshots.back().row(), 13);
  Kapi3Run wave(after(kOptionMenu, '5', "10001|"));
  EXPECT_EQ(wave.term.snapshots.back().row(), 10);
  Kapi3Run seven(after(kOptionMenu, '7', "0|-1|1000000|"));
  // 0 and -1 are refused in the first field and 1000000 is then taken there, which leaves the wait
  // on the second field.
  EXPECT_EQ(seven.term.snapshots.back().row(), 13);
}

// Both runs end a full calculation of option 1 and differ in the last key alone. Row 6 identifies
// the option menu by its heading, row 17 the main menu by its third entry.
TEST(OscillatorRangeResultScreen, YesLeadsToTheOptionMenuAndNoToTheMainMenu) {
  Kapi3Run yes(after(kOptionMenu, '1', "187|571|460|j"));
  EXPECT_EQ(textAt(yes.screen(), 6, 32, " berechnen mit... "), " berechnen mit... ");
  Kapi3Run no(after(kOptionMenu, '1', "187|571|460|n"));
  EXPECT_EQ(textAt(no.screen(), 17, 9, "   < 3 >"), "   < 3 >");
}

}  // namespace
}  // namespace kapi3
