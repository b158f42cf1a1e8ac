// Image-frequency interference in six options.
#include <gtest/gtest.h>

#include "resonant_circuits/kapi3_test_support.h"

namespace kapi3 {
namespace {

using screentest::expectScreen;
using screentest::textAt;
using test::after;
using test::Kapi3Run;
using screentest::rowOf;

// Keys that bring a fresh run to the option menu. The tests append the option digit and the typed
// values, each value ended by a | character.
constexpr std::string_view kOptionMenu = "3x2";

// The second picture pins the colours: both blocks are filled on every row from 10 to 21,
// including the rows without text.
TEST(ImageFrequencyOptionMenu, SixOptionsOfTwoRows) {
  Kapi3Run r(kOptionMenu);
  expectScreen(r.screen(), R"(


                       EMPFANG UND SPIEGELFREQUENZSTÖRUNG



                                 berechnen mit..



      < 1 >  eingestellte Frequenz           < 4 >  Zwischenfrequenz
             Zwischenfrequenz                       Oszillatorfrequenz


      < 2 >  eingestellte Frequenz           < 5 >  Zwischenfrequenz
             Oszillatorfrequenz                     möglicher Störsender


      < 3 >  eingestellte Frequenz           < 6 >  Oszillatorfrequenz
             möglicher Störsenderz                  möglicher Stötsender)",
               R"(

                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                               RRRRRRRRRRRRRRRRRR


     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// The keys stop after the first field, so the second label is already on screen with nothing
// behind it. The typed 1000 stays as entered; scaling to MHz belongs to the result screen.
TEST(ImageFrequencyScreen, OptionOneFieldsAsTyped) {
  Kapi3Run r(after(kOptionMenu, '1', "1000|"));
  expectScreen(r.screen(), R"(


                       EMPFANG UND SPIEGELFREQUENZSTÖRUNG






                   Eingestellte Frequenz fe kHz:     1000



                   Zwischenfrequenz      fz kHz:)",
               R"(

                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// fe = 1000 sits exactly on the boundary between the units and must appear as 1.000 MHz, while 460
// stays in kHz.
TEST(ImageFrequencyResultScreen, OptionOne) {
  // fsp = fe + 2 · fz = 1920 kHz.
  Kapi3Run r(after(kOptionMenu, '1', "1000|460|"));
  expectScreen(r.screen(), R"(


                       EMPFANG UND SPIEGELFREQUENZSTÖRUNG






                   eingestellte Frequenz:          1.000 MHz

                   Zwischenfrequenz     :        460.000 kHz

                   Oszillatorfrequenz   :          1.460 MHz

                   möglicher Störsender :          1.920 MHz






                                  WEITER (J/N))",
               R"(

                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)");
  // The WEITER prompt is asked with Cursor::Hide.
  EXPECT_FALSE(r.screen().cursorVisible());
}

// The first cases of options 2, 3 and 4 describe the same receiver as option 1, so the same four
// results must come back from different pairs of inputs. The remaining cases cover zero results
// and values below 1 MHz.
TEST(ImageFrequencyResultScreen, TheOtherOptions) {
  struct Case {
    char option;
    std::string_view typed;
    std::vector<std::string_view> shown;  // fe, fz, fo, fsp from column 49
  };
  for (const Case& c : {
           Case{'2', "1000|1460|", {"   1.000 MHz", " 460.000 kHz", "   1.460 MHz", "   1.920 MHz"}},
           Case{'3', "1000|1920|", {"   1.000 MHz", " 460.000 kHz", "   1.460 MHz", "   1.920 MHz"}},
           // fsp = fe: fz = 0 and fo = fe.
           Case{'3', "1000|1000|", {"   1.000 MHz", "   0.000 kHz", "   1.000 MHz", "   1.000 MHz"}},
           Case{'4', "460|1460|", {"   1.000 MHz", " 460.000 kHz", "   1.460 MHz", "   1.920 MHz"}},
           // fo = fz: fe = 0.
           Case{'4', "460|460|", {"   0.000 kHz", " 460.000 kHz", " 460.000 kHz", " 920.000 kHz"}},
           Case{'5', "460|920|", {"   0.000 kHz", " 460.000 kHz", " 460.000 kHz", " 920.000 kHz"}},
           Case{'6', "500|700|", {" 300.000 kHz", " 200.000 kHz", " 500.000 kHz", " 700.000 kHz"}},
       }) {
    SCOPED_TRACE(c.typed);
    Kapi3Run r(after(kOptionMenu, c.option, c.typed));
    // The results stand on every second row from 10 to 16, in the order fe, fz, fo, fsp.
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(textAt(r.screen(), 10 + 2 * static_cast<int>(i), 49, c.shown[i]), c.shown[i]) << "row " << 10 + 2 * i;
  }
}

// The first digit of each string is the option: "31000|999|" is option 3 with fe = 1000 and fsp =
// 999. In the second string, 100000008 is the next single-precision number above 10^8; 100000001
// would round to 10^8 and pass.
TEST(ImageFrequencyScreen, BrokenRelationsRestartTheOption) {
  for (std::string_view typed :
       {"21000|1000|", "21000|100000008|", "31000|999|", "4460|459|", "5460|459|", "6500|499|"}) {
    SCOPED_TRACE(typed);
    Kapi3Run r(after(kOptionMenu, typed));
    EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
  }
  // The x dismisses the message. Row 14 then holds the bare label and row 22 is blank, which shows
  // that the form was redrawn without the old entry.
  Kapi3Run again(after(kOptionMenu, '2', "1000|1000|x"));
  EXPECT_EQ(again.screen().rowText(14), rowOf({{20, "Oszillatorfrequenz    fo kHz:"}}));
  EXPECT_EQ(again.screen().rowText(22), std::string(80, ' '));
}

// Both pairs satisfy their option's relation, since 700 is above 460 and above 200, so the refusal
// has to come from computeOption and not from reading the fields.
TEST(ImageFrequencyScreen, ANegativeReceivedFrequencyIsWrongInputs) {
  // fz = 460 and fsp = 700 would give fe = -220 kHz; fo = 200 and fsp = 700 give fe = -300 kHz.
  for (std::string_view typed : {"5460|700|", "6200|700|"}) {
    SCOPED_TRACE(typed);
    Kapi3Run r(after(kOptionMenu, typed));
    EXPECT_EQ(r.screen().rowText(22), test::wrongInputsRow());
  }
}

TEST(ImageFrequencyScreen, FieldsAreReadAgainOutsideTheirRange) {
  // Every field takes up to 10^6 kHz, except the oscillator frequency of option 2 (10^8, as a relation).
  Kapi3Run r(after(kOptionMenu, '1', "0|1000001|1000000|-1|"));
  // 0 and 1000001 are refused in the first field and 1000000 is accepted, which moves the input to
  // row 14. There -1 is refused, so the cursor is still on that row.
  EXPECT_EQ(r.term.snapshots.back().row(), 14);
  // Refused values are asked for again silently.
  EXPECT_EQ(r.term.beeps, 0);
  // 10^8 is the largest fo the relation lets through. It becomes 100000 MHz, six digits before the
  // point where the format has room for four, and the leading % marks that overflow.
  Kapi3Run two(after(kOptionMenu, '2', "100|100000000|"));
  EXPECT_EQ(two.screen().rowText(14), rowOf({{20, "Oszillatorfrequenz   :       %100000.000 MHz"}}));
}

// Each answer is recognised by a text found only on its target: the heading of the option menu for
// j, an entry of the main menu for n.
TEST(ImageFrequencyResultScreen, YesLeadsToTheOptionMenuAndNoToTheMainMenu) {
  Kapi3Run yes(after(kOptionMenu, '1', "1000|460|j"));
  EXPECT_EQ(textAt(yes.screen(), 7, 32, "  berechnen mit.. "), "  berechnen mit.. ");
  Kapi3Run no(after(kOptionMenu, '1', "1000|460|n"));
  EXPECT_EQ(textAt(no.screen(), 17, 9, "   < 3 >"), "   < 3 >");
}

}  // namespace
}  // namespace kapi3
