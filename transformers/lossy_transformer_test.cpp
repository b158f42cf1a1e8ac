// The transformer with losses driven through KAPI_6 by key scripts: its formula
// page, the menu of cases, each case with its result screen, the ranges and the
// way back through the formula page.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "transformers/kapi6_test_support.h"

namespace kapi6::screens {
namespace {

using screentest::ctrlEnter;
using screentest::esc;

// The named p is needed because withTwoWindingSketch() takes a non-const reference, which the
// temporary from lossyHeader() cannot bind to. The expectation also serves the test that comes
// back here from a result screen.
ExpectedScreen lossyFormulaPage() {
  ExpectedScreen p = lossyHeader();
  return withTwoWindingSketch(p)
      .put(12, 45, "P2 = P1 * ⁿ")
      .put(14, 40, "U2 * I1 = U1 * I1 * ⁿ")
      .rows(16, 42, {"               1", "U1 = I1 = P2 * ─", "               ⁿ"})
      .put(23, 32, "Berechnung (J/N)", 'B');
}

TEST(LossyPages, FormulaPageBesideTheSketch) {
  Kapi6Run r;
  // The space answers the title, the first 2 opens the transformer menu and the second 2 the topic
  // with losses.
  r.term.keys(" 22");
  r.run();
  lossyFormulaPage().expectOn(r.screen());
  EXPECT_FALSE(r.screen().cursorVisible()) << "hidden since the title band";
}

ExpectedScreen lossyCaseMenu() {
  ExpectedScreen p = lossyHeader().put(6, 31, " Berechnen mit... ", 'R');
  // Blank bars go down first over rows 8 to 23 of both columns; the texts put afterwards cover all
  // but rows 8, 13, 18 and 23. Put down last, the blanks would wipe out the texts.
  for (int row = 8; row <= 23; ++row) p.put(row, 8, std::string(28, ' '), 'R').put(row, 45, std::string(28, ' '), 'R');
  return p
      .rows(9, 8,
            {"  < 1 >  Spannung primär    ", "         Spannung sekundär  ", "         Strom    sekundär  ",
             "         Wirkungsgrad       "},
            'R')
      .rows(14, 8,
            {"  < 2 >  Spannung primär    ", "         Spannung sekundär  ", "         Leistung sekundär  ",
             "         Wirkungsgrad       "},
            'R')
      .rows(19, 8,
            {"  < 3 >  Spannung primär    ", "         Strom    sekundär  ", "         Leistung sekundär  ",
             "         Wirkungsgrad       "},
            'R')
      .rows(9, 45,
            {"  < 4 >  Spannung sekundär  ", "         Strom    primär    ", "         Leistung sekundär  ",
             "         Wirkungsgrad       "},
            'R')
      .rows(14, 45,
            {"  < 5 >  Spannung primär    ", "         Strom    sekundär  ", "         Leistung primär    ",
             "         Leistung sekundär  "},
            'R')
      .rows(19, 45,
            {"  < 6 >  Spannung primär    ", "         Spannung sekundär  ", "         Strom    primär    ",
             "         Strom    sekundär  "},
            'R');
}

TEST(LossyCaseMenu, YesOpensTheSixCasesWhichIgnoreOtherKeys) {
  Kapi6Run r;
  // Esc and x must leave the formula page standing until J answers it. In the case menu Esc,
  // Ctrl+Enter, 7, 0, j and n must then all change nothing.
  r.term.keys(" 22").press(esc()).keys("xJ").press(esc()).press(ctrlEnter()).keys("70jn");
  r.run();
  // Esc starts another program from the main menu; here it must not even try.
  EXPECT_TRUE(r.term.chainAttempts.empty());
  lossyCaseMenu().expectOn(r.screen());
}

TEST(LossyPages, NoOnTheFormulaPageReturnsToTheMainMenu) {
  Kapi6Run r;
  r.term.keys(" 22n");
  r.run();
  expectMainMenu(r.screen());
}

// ---------------------------------------------------------------------------
// The six cases

struct LossyCase {
  // The digit that picks the case in the menu.
  char key;
  // In field order, for rows 10, 12, 14 and 16; entries follows the same order, so entries[i] is
  // typed beside labels[i].
  std::array<std::string, 4> labels;
  std::vector<std::string> entries;
  // U1, U2, I1, I2, P1, P2, η as the result screen shows them.
  std::array<std::string, 7> results;
};

// The order must stay '1' to '6' without gaps, because the range test finds a case by key - '1'.
// The results are written as the screen shows them, rounded and with their unit: in case 5, 18 W ·
// 100 / 23 W appears as 78.26 %.
const LossyCase kCases[] = {
    {'1',
     {"Spannung    prim.  V: ", "Spannung    sek.   V: ", "Strom       sek.   A: ", "Wirkungsgrad %      :"},
     {"230", "23", "2", "80"},
     {" 230.00 V", "  23.00 V", " 250.00 mA", "   2.00 A", "  57.50 W", "  46.00 W", "  80.00 %"}},
    {'2',
     {"Spannung    prim.  V: ", "Spannung    sek.   V: ", "Leistung    sek.   W: ", "Wirkungsgrad %      : "},
     {"230", "12", "24", "80"},
     {" 230.00 V", "  12.00 V", " 130.43 mA", "   2.00 A", "  30.00 W", "  24.00 W", "  80.00 %"}},
    {'3',
     {"Spannung    prim.  V: ", "Strom       sek.   A: ", "Leistung    sek.   W: ", "Wirkungsgrad %      : "},
     {"230", "0.5", "6", "75"},
     {" 230.00 V", "  12.00 V", "  34.78 mA", " 500.00 mA", "   8.00 W", "   6.00 W", "  75.00 %"}},
    {'4',
     {"Spannung     sek.  V: ", "Strom        prim. A: ", "Leistung     sek.  W: ", "Wirkungsgrad %      : "},
     {"2000", "0.1", "180", "90"},
     {"   2.00 kV", "   2.00 kV", " 100.00 mA", "  90.00 mA", " 200.00 W", " 180.00 W", "  90.00 %"}},
    {'5',
     {"Spannung    prim.  V: ", "Strom       sek.   A: ", "Leistung    prim.  W: ", "Leistung    sek.   W: "},
     {"230", "1.5", "23", "18"},
     {" 230.00 V", "  12.00 V", " 100.00 mA", "   1.50 A", "  23.00 W", "  18.00 W", "  78.26 %"}},
    {'6',
     {"Spannung    prim.  V: ", "Spannung    sek.   V: ", "Strom       prim.  A: ", "Strom       sek.   A: "},
     {"230", "12", "0.1", "1.5"},
     {" 230.00 V", "  12.00 V", " 100.00 mA", "   1.50 A", "  23.00 W", "  18.00 W", "  78.26 %"}},
};

// v has the order of LossyCase::results, so v[i] belongs to row 8 + 2 · i.
ExpectedScreen lossyResultScreen(const std::array<std::string, 7>& v) {
  return lossyHeader()
      .put(8, 23, "Spannung     primär   :").put(8, 48, v[0])
      .put(10, 23, "Spannung     sekundär :").put(10, 48, v[1])
      .put(12, 23, "Strom        primär   :").put(12, 48, v[2])
      .put(14, 23, "Strom        sekundär :").put(14, 48, v[3])
      .put(16, 23, "Leistung     primär   :").put(16, 48, v[4])
      .put(18, 23, "Leistung     sekundär :").put(18, 48, v[5])
      .put(20, 23, "Wirkungsgrad          :").put(20, 48, v[6])
      .put(23, 35, "WEITER (J/N)", 'B');
}

TEST(LossyCases, EachCaseScreenAndItsResults) {
  for (const LossyCase& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.key);
    // Case 6 has no sketch, and its labels and inputs stand further left.
    const bool sketch = c.key != '6';
    const int labelCol = sketch ? 38 : 25, inputCol = sketch ? 60 : 50;
    Kapi6Run typed;
    // The fourth entry is passed as trailing keys, without Enter. The program therefore still
    // waits in the last field, and the case screen can be compared with all four values on it.
    play(typed, kToLossyCaseMenu, c.key, {c.entries[0], c.entries[1], c.entries[2]}, c.entries[3]);
    ExpectedScreen p = lossyHeader();
    if (sketch) withTwoWindingSketch(p);
    for (int i = 0; i < 4; ++i) p.put(10 + 2 * i, labelCol, c.labels[i]).put(10 + 2 * i, inputCol, c.entries[i]);
    p.expectOn(typed.screen(), "case screen");

    // After i finished entries the program must wait in field i. With i = 0 nothing is typed and
    // the first field waits at row 10; with i = 3 it is row 16.
    for (int i = 0; i < 4; ++i) {
      Kapi6Run waiting;
      play(waiting, kToLossyCaseMenu, c.key, {c.entries.begin(), c.entries.begin() + i});
      expectWaitingAt(waiting.screen(), 10 + 2 * i, inputCol);
    }

    Kapi6Run r;
    // Now all four entries end with Enter, and the last one brings up the result screen.
    play(r, kToLossyCaseMenu, c.key, c.entries);
    lossyResultScreen(c.results).expectOn(r.screen(), "result screen");
    EXPECT_FALSE(r.screen().cursorVisible());
  }
}

// Textbook: η = P2 / P1, P = U · I on each side.
TEST(LossyCases, PowersAndEfficiencyAgreeWithTheirDefinitions) {
  for (const LossyCase& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.key);
    Kapi6Run r;
    play(r, kToLossyCaseMenu, c.key, c.entries);
    // Reads a shown result back in its base unit. std::stod skips the leading blanks and stops at
    // the unit, so " 250.00 mA" gives 250 and then 0.25. Only kV and mA are scaled, the only
    // prefixed units in the results of kCases; a new case showing kW or µA would need its own line
    // here.
    auto value = [&](int row) {
      const std::string shown = r.screen().textAt(row, 48, 11);
      double v = std::stod(shown);
      if (shown.find(" kV") != std::string::npos) v *= 1000;
      if (shown.find(" mA") != std::string::npos) v /= 1000;
      return v;
    };
    const double U1 = value(8), U2 = value(10), I1 = value(12), I2 = value(14), P1 = value(16), P2 = value(18);
    // The shown values are rounded, so products agree only roughly: in case 2, 230 V · 0.13043 A =
    // 29.999 W against 30.00 W. One part in a thousand leaves room for that.
    EXPECT_NEAR(U1 * I1, P1, P1 * 0.001);
    EXPECT_NEAR(U2 * I2, P2, P2 * 0.001);
    EXPECT_NEAR(P2 / P1 * 100, value(20), 0.01);
  }
}

TEST(LossyCases, YesShowsTheFormulaPageBeforeTheMenuOfCases) {
  Kapi6Run r;
  play(r, kToLossyCaseMenu, '1', {"230", "23", "2", "80"}, "J");
  lossyFormulaPage().expectOn(r.screen());

  Kapi6Run menu;
  // J answers the result screen and j the formula page it leads to.
  play(menu, kToLossyCaseMenu, '1', {"230", "23", "2", "80"}, "Jj");
  lossyCaseMenu().expectOn(menu.screen());
}

TEST(LossyCases, NoOnTheResultScreenLeadsStraightToTheMainMenu) {
  Kapi6Run r;
  r.term.keys(kToLossyCaseMenu).keys("6");
  r.fields({"230", "12", "0.1", "1.5"});
  // Esc must not answer the question; N does, without passing the formula page.
  r.term.press(esc()).keys("N");
  r.run();
  expectMainMenu(r.screen());
}

// ---------------------------------------------------------------------------
// Edges

struct Shown {
  char key;
  std::vector<std::string> entries;
  // The result line to look at: 8 U1, 10 U2, 12 I1, 14 I2, 16 P1, 18 P2, 20 the efficiency.
  int row;
  // The text from column 48 on, including a leading % where one is expected.
  std::string text;
};

TEST(LossyEdges, ResultLinesAtTheEndsOfTheirBands) {
  // Two of the values traced: in case 4, I2 = 10000 / 1000 = 10 A and U1 = 1000 / (1 · 0.01) · 10
  // = 10^6 V. In the last entry 0.01 % is the fraction 0.0001, so I1 = 10^6 / (0.0001 · 0.1) ·
  // 10^4 = 10^15 A.
  const Shown shown[] = {
      // More output than input: an efficiency above 100 %.
      {'5', {"230", "1.5", "10", "12"}, 20, " 120.00 %"},
      // A secondary voltage of exactly 1000 V stays in V, a primary one is 1 kV.
      {'6', {"1000", "1000", "1", "1"}, 10, "1000.00 V"},
      {'6', {"1000", "1000", "1", "1"}, 8, "   1.00 kV"},
      // From 10^6 V the primary voltage is no longer in kV.
      {'4', {"1000", "0.01", "10000", "100"}, 8, "%1000000.00 V"},
      {'4', {"1000", "0.01", "10000", "100"}, 16, "  10.00 kW"},
      // I1 = 1 V / (1 · 1000 V) · 0.01 A = 10 µA; P2 = 10 mW.
      {'1', {"1000", "1", "0.01", "100"}, 12, "  10.00 µA"},
      {'1', {"1000", "1", "0.01", "100"}, 18, "  10.00 mW"},
      // The largest current the ranges allow: 10^15 A, in full.
      {'1', {"0.1", "1000000", "10000", "0.01"}, 12, "% 100.00E+13 A"},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(std::string("case ") + s.key + " " + s.entries[0] + " " + s.entries[1] + " " + s.entries[2] + " " +
                 s.entries[3]);
    Kapi6Run r;
    play(r, kToLossyCaseMenu, s.key, s.entries);
    // The width is counted in screen cells, not bytes: µ fills one cell but takes two bytes in
    // UTF-8.
    EXPECT_EQ(r.screen().textAt(s.row, 48, screentest::cellsOf(s.text)), s.text);
    EXPECT_EQ(r.term.beeps, 0);
  }
}

struct Range {
  char key;
  // Counted from 0, so the field stands on row 10 + 2 · field.
  int field;
  // First a value the field must turn down, then one it must take.
  std::string refused, accepted;
};

TEST(LossyRanges, AValueOutsideIsReadAgainInPlaceEveryBoundBelongsToTheRange) {
  // The ranges differ by case: 0.05 A is taken as secondary current in cases 1 and 3 but refused
  // in case 5, which starts at 0.1 A. An empty entry is refused for the efficiency just as 0 is.
  const Range ranges[] = {
      {'1', 3, "0", "0.01"},       {'1', 3, "", "100"},          {'1', 3, "100.01", "50"},
      {'1', 0, "0.09", "0.1"},     {'1', 1, "1000001", "1000000"}, {'1', 2, "0.009", "0.05"},
      {'3', 1, "10001", "0.05"},   {'5', 1, "0.05", "0.1"},      {'5', 2, "0.009", "0.01"},
      {'5', 3, "1000001", "1000000"}, {'4', 1, "10001", "10000"}, {'6', 3, "-1", "0.01"},
  };
  for (const Range& g : ranges) {
    SCOPED_TRACE(std::string("case ") + g.key + " field " + std::to_string(g.field) + " " + g.refused);
    const LossyCase& c = kCases[g.key - '1'];
    const int inputCol = g.key == '6' ? 50 : 60;
    // The fields before the tested one get the valid entries of the same case, so the script
    // reaches it; for field 0 that list is empty.
    expectReadAgain(kToLossyCaseMenu, g.key, {c.entries.begin(), c.entries.begin() + g.field}, 10 + 2 * g.field,
                    inputCol, g.refused, g.accepted);
  }
}

// No formula of this topic divides by zero; one raised here all the same resumes at
// the mains transformer's TwoPrimaryMainsScreen, as from every topic.
TEST(LossyDivision, ADivisionByZeroResumesAtTwoPrimaryMainsScreen) {
  Kapi6Run r;
  // 230 fills U1, the fault is raised while the second field waits, and k answers the message.
  r.term.keys(kToLossyCaseMenu).keys("2").line("230").fault(frame::ErrorCode::DivisionByZero).keys("k");
  r.run();
  // The message is 45 cells long and the Enter symbol adds 3. It stands over the case screen,
  // where the typed 230 is still to be seen.
  EXPECT_EQ(r.term.waitFromEnd(2).textAt(22, 20, 48), "Eingaben nicht zulässig  < nicht logisch >   ◄─┘");
  EXPECT_EQ(r.term.waitFromEnd(2).textAt(10, 60, 3), "230");
  twoPrimaryMainsScreen().expectOn(r.screen());
}

}  // namespace
}  // namespace kapi6::screens
