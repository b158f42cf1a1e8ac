// Voltage dividers: the two pages, the menu, the two-resistor divider with its
// decision table and CalcErrorHandler, and the three-resistor divider's result page.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dc_basics/kapi11_test_support.h"
#include "frame/keys.h"

namespace kapi11::tests {
namespace {

using screentest::expectScreen;

// The text given to dividerHandler_, expected on row 22 from column 19. The WrongInputs message
// has another text and starts at column 17, so a check for this one also tells which of the two
// error paths was taken.
constexpr std::string_view kHandlerText = "Eingabefehler (kann nicht berechnet werden)";

// Each run is driven until its script is used up, so two runs are needed: the first stops on the
// explanation page, the second sends one more key and stops on the formula page.
TEST(DividerInfo, PageAndAnyKeyToTheFormulaPage) {
  Kapi11Run r;
  r.keys("3");
  expectScreen(r.waiting(), R"(

                             ╔══════════════╗
                             ║ TEILSPANNUNG ║
                             ╚══════════════╝


               GRUNDFORMEL: U1 : U2 : U3 :... = R1 : R2 : R3:...


      Die Teilspannungen stehen im gleichen Verhältnis zueinander wie

      die Teilwiderstände. Am grössten Widerstand liegt die grösste Spannung.

      Die Gesamtspannung ist gleich der Summe aller Gleichspannungen.

                   U1,U2,U3 usw. = Teilspannungen

                   UG            = Gesamtspannung

                   ΣU            = Summe aller Spannungen


                        beliebige Taste drücken)",
               R"(

                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR)");

  Kapi11Run next;
  next.keys("3");
  // F1 arrives as an extended key and not as a character, which shows that the page takes more
  // than printable keys.
  next.term.press(frame::extendedKey(frame::scan::F1));
  expectScreen(next.waiting(), R"(



                             ╔═══════════════╗
                             ║ F O R M E L N ║
                             ╚═══════════════╝


           Alle Widerstände einer Reihenschaltung werden vom gleichen

                            Strom durchflossen.

        U1   U2   U3        Ug           U2 * R1       U1 * R2       U1 * R2
    I = ── = ── = ── = .. = ──      U1 = ───────  U2 = ───────  R1 = ───────
        R1   R2   R3        Rg             R2            R1            U2

    Bei zwei Widerständen gilt:

        U1   R1    U1   R1               U2 * R1       U1 * Rg       Ug * R1
        ── = ──    ── = ──          R2 = ───────  Ug = ───────  Rg = ───────
        U2   R2    Ug   Rg                 U1            R1            U1

                             BERECHNUNG (J/N))",
               R"(



                             RRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRR)");
}

TEST(DividerMenu, FormulaPageJLeadsToItAndItAnswersOnlyItsDigits) {
  Kapi11Run r;
  // 3 opens the explanation page, x passes it and j answers the formula page. The second 3, the n
  // and Esc then reach the sub-menu, which has entries for 1 and 2 and has to stay as it is.
  r.keys("3xj3n");
  r.term.press(screentest::esc());
  const frame::ScreenModel& s = r.waiting();
  expectScreen(s, R"(


                             ╔═════════════════╗
                             ║                 ║
                             ║ SPANNUNGSTEILER ║
                             ║                 ║
                             ╚═════════════════╝





                 < 1 >  SPANNUNGSTEILER MIT ZWEI WIDERSTÄNDEN


                 < 2 >  SPANNUNGSTEILER MIT DREI WIDERSTÄNDEN






                               A U S W A H L:)",
               R"(


                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRR



                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                              RRRRRRRRRRRRRRRR)");
  // Esc in the main menu starts KAPI_1.EXE; in the sub-menu it must not start another program.
  EXPECT_TRUE(r.term.chainAttempts.empty());

  Kapi11Run n;
  // The n answers the formula page's prompt, so the sub-menu is never opened in this run.
  n.keys("3xn");
  EXPECT_EQ(textAt(n.waiting(), 23, 1, "  Auswahl:"), "  Auswahl:");
}

TEST(TwoResistorDividerScreen, ResultsWrittenOverTheFields) {
  Kapi11Run r;
  // The entries go in field order R1, R2, U1, U2, Ug, I, and an empty one leaves its value to be
  // computed. The same order holds in the tests below.
  r.keys("3xj1").fields({"1000", "3000", "", "", "12", ""});
  const frame::ScreenModel& s = r.waiting();
  // From R1, R2 and Ug: I = 3 mA, U1 = 3 V, U2 = 9 V; R1 exactly 1000 unscaled.
  expectScreen(s, R"(

                 ╔═══════════════════════════════════════╗
                 ║ SPANNUNGSTEILER MIT ZWEI WIDERSTÄNDEN ║
                 ╚═══════════════════════════════════════╝



     ┌──────────(I)─────────┐                 Widerstand   R1 Ω: 1000.00 Ω
     │                      │
     │            ┬       ┌─┴─┐               Widerstand   R2 Ω:    3.00 kΩ
     │          (U1)      │   │ R1
     │            │       │   │               Spannung     U1 V:    3.00 V
     o            ┴       └─┬─┘
    (Ug)                    o                 Spannung     U2 V:    9.00 V
     o            ┬       ┌─┴─┐
     │            │       │   │               Ges.Spannung Ug V:   12.00 V
     │          (U2)      │   │ R2
     │            ┴       └─┬─┘               Strom        I  A:    3.00 mA
     │                      │
     └──────────────────────┘


                                  WEITER (J/N))",
               R"(

                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // This screen's closing prompt is the one that hides the cursor.
  EXPECT_FALSE(s.cursorVisible());
}

// The six values as typed (R1, R2, U1, U2, Ug, I) and as written from column 66.
struct DividerCase {
  // The row's place in dividerDecisionTable, counted from 1 and used just to label a failure. This
  // struct is separate from the enum of the same name, which is local to its own source file.
  const char* row;
  std::array<std::string, 6> typed;
  std::array<std::string, 6> shown;
};

// The 1 kΩ and 3 kΩ divider at 12 V, 3 mA, as most rows compute it.
const std::array<std::string, 6> kDivider{"1000.00 Ω", "   3.00 kΩ", "   3.00 V",
                                          "   9.00 V", "  12.00 V",  "   3.00 mA"};

TEST(TwoResistorDividerScreen, EachRowOfTheDecisionTable) {
  // Rows 2 and 17 are absent because they compute nothing; they have tests of their own. Two
  // traces: 10 Ω, 20 Ω and U2 = 4 V give 4 / 20 = 200 mA, then U1 = 4 * 10 / 20 = 2 V and a total
  // of 6 V. For 4700 Ω and 10000 Ω at 10 V the current is 10 / 14700 = 680.27 µA, which splits the
  // total into 3.20 V and 6.80 V.
  const std::vector<DividerCase> cases{
      {"1", {"", "", "3", "9", "", "0.003"}, kDivider},
      {"3", {"1000", "3000", "3", "", "", ""}, kDivider},
      // The typed current is not used.
      {"4",
       {"1000", "", "3", "9", "", "5"},
       {"1000.00 Ω", "   3.00 kΩ", "   3.00 V", "   9.00 V", "  12.00 V", "   5.00 A"}},
      {"5",
       {"10", "20", "", "4", "", ""},
       {"  10.00 Ω", "  20.00 Ω", "   2.00 V", "   4.00 V", "   6.00 V", " 200.00 mA"}},
      {"6", {"1000", "3000", "", "", "12", ""}, kDivider},
      {"7",
       {"", "3000", "3", "9", "", "5"},
       {"1000.00 Ω", "   3.00 kΩ", "   3.00 V", "   9.00 V", "  12.00 V", "   5.00 A"}},
      // A negative U1 counts as not given: row 5 computes it anew.
      {"5",
       {"10", "20", "-1", "4", "", ""},
       {"  10.00 Ω", "  20.00 Ω", "   2.00 V", "   4.00 V", "   6.00 V", " 200.00 mA"}},
      // R1 below 1 fails row 5; row 8 takes it.
      {"8",
       {"0.5", "2", "", "4", "", ""},
       {"   0.50 Ω", "   2.00 Ω", "   1.00 V", "   4.00 V", "   5.00 V", "   2.00 A"}},
      // With U1 typed too, row 8 computes U1 anew from U2.
      {"8",
       {"10", "20", "7", "4", "", ""},
       {"  10.00 Ω", "  20.00 Ω", "   2.00 V", "   4.00 V", "   6.00 V", " 200.00 mA"}},
      {"9", {"1000", "", "3", "9", "", ""}, kDivider},
      {"10", {"", "3000", "3", "9", "", ""}, kDivider},
      {"11", {"1000", "", "", "9", "12", ""}, kDivider},
      {"12", {"", "3000", "3", "", "12", ""}, kDivider},
      {"13", {"1000", "", "", "9", "", "0.003"}, kDivider},
      {"14", {"", "3000", "", "", "12", "0.003"}, kDivider},
      // A difference of exactly 0 gives R1 = 0.
      {"14",
       {"", "3000", "", "", "9", "0.003"},
       {"   0.00 Ω", "   3.00 kΩ", "   0.00 V", "   9.00 V", "   9.00 V", "   3.00 mA"}},
      // The typed total is replaced by U1 + U2.
      {"15", {"", "", "3", "9", "100", "0.003"}, kDivider},
      {"16", {"1000", "3000", "", "", "99", "0.003"}, kDivider},
      // The textbook divider: 4.7 kΩ over 10 kΩ at 10 V.
      {"6",
       {"4700", "10000", "", "", "10", ""},
       {"   4.70 kΩ", "  10.00 kΩ", "   3.20 V", "   6.80 V", "  10.00 V", " 680.27 µA"}},
      {"3",
       {"0.002", "0.001", "0.0005", "", "", ""},
       {"   0.00 Ω", "   0.00 Ω", " 500.00 µV", " 250.00 µV", " 750.00 µV", " 250.00 mA"}},
  };
  for (const DividerCase& c : cases) {
    SCOPED_TRACE(std::string("row ") + c.row);
    // A new program for each case, so no value left in the members by one row can help the next.
    Kapi11Run r;
    r.keys("3xj1").fields({c.typed[0], c.typed[1], c.typed[2], c.typed[3], c.typed[4], c.typed[5]});
    const frame::ScreenModel& s = r.waiting();
    // The six fields stand on every second row, 8 to 18. The blank added to the expected text
    // makes sure that the unit ends there.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(textAt(s, 8 + 2 * i, 66, c.shown[i] + " "), c.shown[i] + " ") << "field " << i;
    // Both error paths beep, so silence shows that neither was taken.
    EXPECT_EQ(r.term.beeps, 0);
  }
}

TEST(TwoResistorDividerScreen, AllSixTypedStartsTheScreenAnewWithoutAMessage) {
  Kapi11Run r;
  // Six positive values read gggggg, the row whose case returns at once. They do not fit each
  // other, and the screen does not check that.
  r.keys("3xj1").fields({"1", "2", "3", "4", "5", "6"});
  const frame::ScreenModel& s = r.waiting();
  // Fifteen cells from column 66 reach the right edge at 80, so nothing typed may remain in the
  // row.
  expectFieldsEmpty(s, {8, 10, 12, 14, 16, 18}, 66, 15);
  EXPECT_EQ(r.term.beeps, 0);
  // Row 8, column 66 is the input position of R1: the program is waiting for the first field of a
  // new pass.
  EXPECT_EQ(s.row(), 8);
  EXPECT_EQ(s.writeColumn(), 66);
}

TEST(TwoResistorDividerScreen, NothingTypedIsInputsMissing) {
  Kapi11Run r;
  // The six empty entries bring the message, and x is the key that dismisses it.
  r.keys("3xj1").fields({"", "", "", "", "", ""}).keys("x");
  const frame::ScreenModel& s = r.waiting();
  // s is the screen of the last wait, after the key. The message has gone by then and has to be
  // looked up in the wait before it.
  expectInputError(r.term.waitFromEnd(2), 31, "Eingaben fehlen");
  expectFieldsEmpty(s, {8, 10, 12, 14, 16, 18}, 66, 15);
  // The new pass clears the screen, and the message on row 22 with it.
  EXPECT_EQ(s.rowText(22), std::string(80, ' '));
}

// Mended: the values no row names were shown as typed, the rest as 0, as if computed.
TEST(TwoResistorDividerScreen, CombinationNoRowNamesIsWrongInputs) {
  // The first four cases fit no row in the first six places: 1000 alone, for example, reads
  // g-----. The last two read gg-g--, which rows 5 and 8 both accept, and fail on the additional
  // tests alone.
  const std::vector<std::array<std::string, 6>> cases{
      {"1000", "", "3", "", "", "0.003"},   // R1, U1 and I
      {"1000", "", "", "", "", ""},         // one value
      {"1000", "3000", "", "9", "12", ""},  // R1, R2, U2 and Ug
      {"1", "2", "3", "4", "5", ""},        // five values
      {"0.5", "2", "-1", "4", "", ""},      // row 5 wants R1 above 1, row 8 U1 at least 0
      {"10", "20", "-1", "1", "", ""},      // row 5 wants U2 above 1, not at 1
  };
  for (const auto& typed : cases) {
    SCOPED_TRACE(typed[0] + "/" + typed[1] + "/" + typed[2] + "/" + typed[3] + "/" + typed[4] + "/" + typed[5]);
    Kapi11Run r;
    r.keys("3xj1").fields({typed[0], typed[1], typed[2], typed[3], typed[4], typed[5]}).keys("x");
    const frame::ScreenModel& s = r.waiting();
    // Column 17 and this text belong to the program's own WrongInputs message, so the calculation
    // handler was not involved.
    expectInputError(r.term.waitFromEnd(2), 17,
                     "falsche Eingaben (kann nicht berechnet werden)");
    // One beep, as the program's input errors ask for a beep after each message.
    EXPECT_EQ(r.term.beeps, 1);
    expectFieldsEmpty(s, {8, 10, 12, 14, 16, 18}, 66, 15);
  }
}

TEST(TwoResistorDividerScreen, DivisionByTheZeroDifferenceGoesToItsHandler) {
  Kapi11Run r;
  // Row 11 takes these values: U1 = 5 - 5 = 0 and I = 0 / 100 = 0 still work, then R2 = 5 * 100 /
  // 0 fails. The fields in the picture show the entries as typed, because results are written only
  // after the whole calculation.
  r.keys("3xj1").fields({"100", "", "", "5", "5", ""});
  const frame::ScreenModel& s = r.waiting();
  expectScreen(s, R"(

                 ╔═══════════════════════════════════════╗
                 ║ SPANNUNGSTEILER MIT ZWEI WIDERSTÄNDEN ║
                 ╚═══════════════════════════════════════╝



     ┌──────────(I)─────────┐                 Widerstand   R1 Ω: 100
     │                      │
     │            ┬       ┌─┴─┐               Widerstand   R2 Ω:
     │          (U1)      │   │ R1
     │            │       │   │               Spannung     U1 V:
     o            ┴       └─┬─┘
    (Ug)                    o                 Spannung     U2 V: 5
     o            ┬       ┌─┴─┐
     │            │       │   │               Ges.Spannung Ug V: 5
     │          (U2)      │   │ R2
     │            ┴       └─┬─┘               Strom        I  A:
     │                      │
     └──────────────────────┘

                  Eingabefehler (kann nicht berechnet werden)
                         irgendeine Taste drücken)",
               R"(

                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  // The Beep sounds right after the message, before the key prompt.
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  EXPECT_EQ(textAt(r.term.beepScreens[0], 22, 19, kHandlerText), kHandlerText);
  EXPECT_EQ(r.term.beepScreens[0].rowText(23), std::string(80, ' '));

  // One key, and the screen anew, still answering with its handler.
  Kapi11Run again;
  // The x dismisses the first message. The second set takes row 12, where U2 = 3 - 3 = 0 makes the
  // division for R1 fail, so the handler has to be armed again after its first use.
  again.keys("3xj1").fields({"100", "", "", "5", "5", ""}).keys("x").fields({"", "3000", "3", "", "3", ""});
  const frame::ScreenModel& second = again.waiting();
  EXPECT_EQ(textAt(second, 22, 19, kHandlerText), kHandlerText);
  EXPECT_EQ(textAt(second, 10, 66, "3000 "), "3000 ");
  EXPECT_EQ(textAt(second, 8, 66, "    "), "    ") << "the first entries are gone";
  // One beep for each of the two messages.
  EXPECT_EQ(again.term.beeps, 2);
}

// Mended: a total voltage typed below the other voltage gave a negative voltage and
// a negative resistance as results.
TEST(TwoResistorDividerScreen, NegativeDifferenceGoesToItsHandler) {
  // Each difference is 5 - 9 = -4 V; in the last case the 9 V come from 0.003 A * 3000 Ω. Dividing
  // by -4 raises no error of its own, so these cases depend on the explicit sign tests in the
  // pass.
  const std::vector<std::array<std::string, 6>> cases{
      {"1000", "", "", "9", "5", ""},      // row 11: U1 = Ug - U2
      {"", "3000", "9", "", "5", ""},      // row 12: U2 = Ug - U1
      {"", "3000", "", "", "5", "0.003"},  // row 14: U1 = Ug - I · R2
  };
  for (const auto& typed : cases) {
    SCOPED_TRACE(typed[0] + "/" + typed[1] + "/" + typed[2] + "/" + typed[3] + "/" + typed[4] + "/" + typed[5]);
    Kapi11Run r;
    r.keys("3xj1").fields({typed[0], typed[1], typed[2], typed[3], typed[4], typed[5]}).keys("x");
    const frame::ScreenModel& s = r.waiting();
    // The wait before the last one holds the message; the x then leads to the empty fields in s.
    const frame::ScreenModel& message = r.term.waitFromEnd(2);
    EXPECT_EQ(textAt(message, 22, 19, kHandlerText), kHandlerText);
    EXPECT_EQ(textAt(message, 23, 26, "irgendeine Taste drücken"), "irgendeine Taste drücken");
    // The "-" serves just as a length of one character. The cell must still show the first digit
    // of the typed 1000, or a blank where R1 was left empty, and never the sign of a negative
    // result.
    EXPECT_EQ(textAt(message, 8, 66, "-"), typed[0].empty() ? " " : "1") << "nothing written as a result";
    EXPECT_EQ(r.term.beeps, 1);
    expectFieldsEmpty(s, {8, 10, 12, 14, 16, 18}, 66, 15);
  }
}

TEST(TwoResistorDividerScreen, QuotientBeyondSinglePrecisionGoesToItsHandler) {
  Kapi11Run r;
  // 1e9 / 1e-40 would be 1e49, far above the largest single value of about 3.4e38. The tiny
  // current still counts as given: read as 0 it would fit no row and bring the WrongInputs message
  // instead.
  r.keys("3xj1").fields({"", "", "1e9", "1e9", "", "1e-40"});
  EXPECT_EQ(textAt(r.waiting(), 22, 19, kHandlerText), kHandlerText);
}

TEST(ThreeResistorDividerScreen, ResultPage) {
  Kapi11Run r;
  // Entries in the order U1, U2, U3, Rg, Ug. R1 = 2 * 1000 / 0.5 = 4000 Ω, R2 = 6000 Ω and R3 =
  // 10000 Ω by the same formula, and I = 0.5 / 1000 = 500 µA. Rg is exactly 1000 and therefore
  // appears unscaled.
  r.keys("3xj2").fields({"2", "3", "5", "1000", "0.5"});
  const frame::ScreenModel& s = r.waiting();
  expectScreen(s, R"(

                   Spannungsteiler mit 3 Widerständen


                                         Widerstand       R1:       4.00 kΩ

                                         Widerstand       R2:       6.00 kΩ
     ┌──────────(I)─────────┐
     │            ┬       ┌─┴─┐          Widerstand       R3:      10.00 kΩ
     │          (U1)      │   │ R1
     │            ┴       └─┬─┘          Widerstand ges.  Rg:    1000.00 Ω
     │                      │
     o            ┬       ┌─┴─┐          Spannung         U1:       2.00 V
    (Ug)        (U2)      │   │ R2
     o            ┴       └─┬─┘          Spannung         U2:       3.00 V
     │                      │
     │            ┬       ┌─┴─┐          Spannung         U3:       5.00 V
     │          (U3)      │   │ R3
     │            ┴       └─┬─┘          Spannung ges.    Ug:     500.00 mV
     └──────────────────────┘
                                         Strom             I:     500.00 µA

                                  WEITER (J/N))",
               R"(

                   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB)");
  // Hidden by the screen itself before it computes, as its prompt does not ask for that.
  EXPECT_FALSE(s.cursorVisible());
}

TEST(ThreeResistorDividerScreen, FieldsBesideTheSketch) {
  Kapi11Run r;
  // The script ends with the digit that opens the screen, so the picture shows the fields before
  // the first entry.
  r.keys("3xj2");
  const frame::ScreenModel& s = r.waiting();
  expectScreen(s, R"(


                      ╔════════════════════════════════════╗
                      ║ SPANNUNGSTEILER MIT 3 WIDERSTÄNDEN ║
                      ╚════════════════════════════════════╝


     ┌──────────(I)─────────┐               Spannung       U1 V:
     │            ┬       ┌─┴─┐
     │          (U1)      │   │ R1          Spannung       U2 V:
     │            ┴       └─┬─┘
     │                      │               Spannung       U3 V:
     o            ┬       ┌─┴─┐
    (Ug)        (U2)      │   │ R2          ges.Widerstand Rg Ω:
     o            ┴       └─┬─┘
     │                      │               ges.Spannung   Ug V:
     │            ┬       ┌─┴─┐
     │          (U3)      │   │ R3
     │            ┴       └─┬─┘
     └──────────────────────┘)",
               R"(


                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
  EXPECT_EQ(s.row(), 8);
  // The 21-character label from column 45 ends at 65, so typing starts right behind it.
  EXPECT_EQ(s.writeColumn(), 66);
  EXPECT_TRUE(s.cursorVisible());
}

TEST(ThreeResistorDividerScreen, FieldsAndTheirBounds) {
  Kapi11Run r;
  r.keys("3xj2");
  // Placed in the script between the menu digit and the entries, so the checks run at that point.
  // The lambda holds r by reference and is called from waiting() further down, while r still
  // exists.
  r.term.event([&] {
    // The fields before anything is typed.
    const frame::ScreenModel& s = r.screen();
    EXPECT_EQ(textAt(s, 4, 23, "║ SPANNUNGSTEILER MIT 3 WIDERSTÄNDEN ║"), "║ SPANNUNGSTEILER MIT 3 WIDERSTÄNDEN ║");
    // The title box is 38 cells wide: 36 for its text with a blank on either side, and two for the
    // frame.
    EXPECT_EQ(screentest::colorsAt(s, 4, 23, 38), std::string(38, 'R'));
    const char* labels[] = {"Spannung       U1 V: ", "Spannung       U2 V: ", "Spannung       U3 V: ",
                            "ges.Widerstand Rg Ω: ", "ges.Spannung   Ug V: "};
    // Labels on rows 8 to 16, two apart, in the order in which the values are read.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(textAt(s, 8 + 2 * i, 45, labels[i]), labels[i]);
    EXPECT_EQ(s.row(), 8);
    EXPECT_EQ(s.writeColumn(), 66);
    EXPECT_TRUE(s.cursorVisible());
  });
  // U1 = 10^6 is asked again, U2 = 10^6 is kept; Ug = 10^6 too.
  r.fields({"1e6", "0", "2", "1e6", "5", "1000", "1e6"});
  // Seven entries serve five fields, because U1 takes three of them: 1e6 is not below its bound, 0
  // is not above 0, and 2 is accepted. Then follow U2 = 10^6, U3 = 5, Rg = 1000 and Ug = 10^6.
  const frame::ScreenModel& s = r.waiting();
  // R1 = 2 * 1000 / 10^6 = 0.002 Ω, which two decimals round to 0.00.
  EXPECT_EQ(textAt(s, 5, 66, "   0.00 Ω"), "   0.00 Ω");
  // U2 equals Ug here, so R2 comes out as the whole of Rg.
  EXPECT_EQ(textAt(s, 7, 66, "1000.00 Ω"), "1000.00 Ω");
  EXPECT_EQ(textAt(s, 13, 66, "   2.00 V"), "   2.00 V");
  // 10^6 V is written in kV, with all four places of the mask before the point in use.
  EXPECT_EQ(textAt(s, 19, 66, "1000.00 kV"), "1000.00 kV");
  // Exactly 1000 A lies in no band.
  EXPECT_EQ(textAt(s, 21, 66, "1000.00 A"), "1000.00 A");
}

TEST(ThreeResistorDividerScreen, JStartsItAnewAndNGoesToTheMenu) {
  Kapi11Run r;
  // This time the voltages do add up to the total: 2 + 3 + 5 = 10 V. The j answers the prompt of
  // the result page.
  r.keys("3xj2").fields({"2", "3", "5", "1000", "10"}).keys("j");
  const frame::ScreenModel& s = r.waiting();
  EXPECT_EQ(textAt(s, 8, 45, "Spannung       U1 V: "), "Spannung       U1 V: ");
  // The labels are back while all five input areas are blank to the right edge, so no entry or
  // result of the first turn is left.
  expectFieldsEmpty(s, {8, 10, 12, 14, 16}, 66, 15);

  Kapi11Run n;
  // The same entries with n, which has to leave the endless loop for the main menu.
  n.keys("3xj2").fields({"2", "3", "5", "1000", "10"}).keys("n");
  EXPECT_EQ(textAt(n.waiting(), 23, 1, "  Auswahl:"), "  Auswahl:");
}

TEST(TwoResistorDividerScreen, AResultOverALongerEntryLeavesNothingOfIt) {
  Kapi11Run r;
  // The typed U1 has 11 characters and covers columns 66 to 76, while its result 1589.76 kV has 10
  // and ends at 75. Without blanking, the last 6 of the entry would remain behind the unit. The
  // rest follows from row 3: I = 1589760 / 1000, shown as 1.59 kA, and U2 is three times U1.
  r.keys("3xj1").fields({"1000", "3000", "1.58976e+06", "", "", ""});
  expectScreen(r.waiting(), R"(

                 ╔═══════════════════════════════════════╗
                 ║ SPANNUNGSTEILER MIT ZWEI WIDERSTÄNDEN ║
                 ╚═══════════════════════════════════════╝



     ┌──────────(I)─────────┐                 Widerstand   R1 Ω: 1000.00 Ω
     │                      │
     │            ┬       ┌─┴─┐               Widerstand   R2 Ω:    3.00 kΩ
     │          (U1)      │   │ R1
     │            │       │   │               Spannung     U1 V: 1589.76 kV
     o            ┴       └─┬─┘
    (Ug)                    o                 Spannung     U2 V: 4769.28 kV
     o            ┬       ┌─┴─┐
     │            │       │   │               Ges.Spannung Ug V: 6359.04 kV
     │          (U2)      │   │ R2
     │            ┴       └─┬─┘               Strom        I  A:    1.59 kA
     │                      │
     └──────────────────────┘


                                  WEITER (J/N))",
               R"(

                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

}  // namespace
}  // namespace kapi11::tests
