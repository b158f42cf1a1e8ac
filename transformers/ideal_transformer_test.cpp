// The ideal transformer driven through KAPI_6 by key scripts: TransformerMenu, the
// two pages, the menu of cases, each case on its main path with its result screen,
// the accepted ranges and the numbers of turns.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "transformers/kapi6_test_support.h"

namespace kapi6::screens {
namespace {

using frame::ScriptedRun;
using screentest::ctrlEnter;
using screentest::esc;

// The reverse bars of rows 9 to 14 are laid down first and the texts put over them, so the blank
// rows above and below each text are compared as well.
ExpectedScreen transformerMenu() {
  ExpectedScreen p = transformerHeader();
  for (int row = 9; row <= 14; ++row) p.put(row, 20, std::string(39, ' '), 'R');
  return p.put(10, 20, "   < 1 >  TRANSFORMATOR OHNE VERLUSTE  ", 'R')
      .put(13, 20, "   < 2 >  TRANSFORMATOR MIT VERLUSTE   ", 'R')
      .rows(19, 31, {"                 ", "  A U S W A H L  ", "                 "}, 'R');
}

// Escape, Ctrl+Enter, the digits 3 and 0 and the letters must all leave the menu as it stands. The
// empty list of chain attempts shows that none of them started another program.
TEST(TransformerMenu, BarsAndChoiceBoxInReverseAndOnlyItsDigitsAct) {
  Kapi6Run r;
  r.term.keys(kToTransformerMenu).press(esc()).press(ctrlEnter()).keys("30jn");
  r.run();
  EXPECT_TRUE(r.term.chainAttempts.empty());
  transformerMenu().expectOn(r.screen());
  EXPECT_FALSE(r.screen().cursorVisible());
}

// The script runs out while the page waits for its key, so the legend is what remains on the
// screen.
TEST(IdealPages, LegendPageBesideTheSketch) {
  Kapi6Run r;
  r.term.keys(" 21");
  r.run();
  ExpectedScreen p = idealHeader();
  withTwoWindingSketch(p)
      .put(7, 42, "P1, P2 = Leistungen")
      .put(11, 42, "I1, I2 = Ströme")
      .put(13, 42, "N1, N2 = Windungszahlen")
      .put(15, 42, "     Ü = Übersetzungsverhältnis")
      .put(17, 42, "     ⁿ = Wirkungsgrad")
      .rows(19, 42, {"     1", "     ─ = Verlustfaktor", "     ⁿ"})
      .put(23, 28, "irgendeine Taste drücken", 'B')
      .expectOn(r.screen());
  // The legend is written as text, so this looks at the character code in the cell itself. The
  // sign stands five columns into the text from column 42.
  EXPECT_EQ(r.screen().at(17, 47).ch, 0xFC) << "the efficiency sign";
}

TEST(IdealPages, FormulaPageAfterAnyKey) {
  Kapi6Run r;
  r.term.keys(" 21").press(frame::extendedKey(frame::scan::Right));
  // An arrow key is an extended key without a character of its own, and the page must accept it as
  // any key too.
  r.run();
  idealHeader()
      .put(9, 27, "P1 = P2     U1 * I1 = U2 * I2")
      .rows(12, 27, {"    U1   N1   I2           I2", "Ü = ── = ── = ──      I1 = ──", "    U2   N2   I1           Ü"})
      .rows(17, 23, {"     U1           N1 ", "U2 = ──      N2 = ──     I2 = I1 * Ü", "     Ü            Ü   "})
      .put(23, 32, "BERECHNUNG (J/N)", 'B')
      .expectOn(r.screen());
  EXPECT_FALSE(r.screen().cursorVisible());
}

// Both columns are filled in reverse from row 8 to 23 before the texts go in, which leaves the
// blank rows between the blocks in reverse. The texts are written out here and not taken from the
// program's table, so a change there must be repeated here.
ExpectedScreen idealCaseMenu() {
  ExpectedScreen p = idealHeader().put(6, 32, " Berechnen mit... ", 'R');
  for (int row = 8; row <= 23; ++row) p.put(row, 6, std::string(31, ' '), 'R').put(row, 45, std::string(31, ' '), 'R');
  return p
      .rows(9, 6,
            {"  < 1 >  Spannung     prim.U1  ", "         Spannung     sek. U2  ", "         Windungszahl prim.N1  ",
             "         Strom        sek. I2  "},
            'R')
      .rows(14, 6,
            {"  < 2 >  Spannung     prim.U1  ", "         Spannung     sek. U2  ", "         Windungszahl prim.N1  ",
             "         Strom        prim.I1  "},
            'R')
      .rows(19, 6,
            {"  < 3 >  Spannung     sek. U2  ", "         Windungszahl prim.N1  ", "         Windungszahl sek. N2  ",
             "         Strom        prim.I1  "},
            'R')
      .rows(9, 45,
            {"  < 4 >  Spannung     prim.U1  ", "         Übersetzungsverh.  Ü  ", "         Windungzzahl sek. N2  ",
             "         Strom        prim.I1  "},
            'R')
      .rows(14, 45,
            {"  < 5 >  Spannung     prim.U1  ", "         Windungszahl prim.N1  ", "         Strom        prim.I1  ",
             "         Strom        sek. I2  "},
            'R')
      .rows(19, 45,
            {"  < 6 >  Spannung     sek. U2  ", "         Windungszahl sek. N2  ", "         Strom        prim.I1  ",
             "         Strom        sek. I2  "},
            'R');
}

// 7 and 0 are the digits just outside 1 to 6, and j and N would be answers at a prompt. None of
// these keys may leave the menu.
TEST(IdealCaseMenu, YesOnTheFormulaPageOpensTheSixCasesWhichIgnoreOtherKeys) {
  Kapi6Run r;
  r.term.keys(kToIdealCaseMenu).press(esc()).press(ctrlEnter()).keys("70jN");
  r.run();
  idealCaseMenu().expectOn(r.screen());
}

// The x leaves the legend page and the N answers the formula page.
TEST(IdealPages, NoOnTheFormulaPageReturnsToTheMainMenu) {
  Kapi6Run r;
  r.term.keys(" 21xN");
  r.run();
  expectMainMenu(r.screen());
}

// ---------------------------------------------------------------------------
// The six cases

struct IdealCase {
  // The digit that selects the case in the menu; kCases[key - '1'] finds the case again.
  char key;
  int inputCol;
  // Labels and entries share one order, that of reading: index i stands in row 10 + 2 * i.
  std::array<std::string, 4> labels;
  std::vector<std::string> entries;
  // U1, U2, N1, N2, I1, I2, P, Ü as the result screen shows them.
  std::array<std::string, 8> results;
};

// The order must stay 1 to 6, since the range test takes its case by index. The results follow
// from the entries: in case 3, 1150 / 60 = 19.167 gives 12 V * 19.167 = 230 V, 50 mA * 19.167 =
// 958.333 mA and 230 * 50 / 1000 = 11.5 W. The entries also reach several units of the display,
// such as 2000 mA shown as 2.000 A and 0.5 V as 500.000 mV.
const IdealCase kCases[] = {
    {'1',
     65,
     {"Spannung     prim. U1  V:", "Spannung     sek.  U2  V:", "Windungszahl prim. N1   :", "Strom        sek.  I2 mA:"},
     {"230", "23", "1000", "500"},
     {" 230.000 V", "  23.000 V", " 1000.000 Windg.", "  100.000 Windg.", "  50.000 mA", " 500.000 mA", "  11.500 W",
      "  10.000 "}},
    {'2',
     63,
     {"Spannung   prim. U1  V:", "Spannung   sek.  U2  V:", "Windungszahl     N1   :", "Strom      prim. I1 mA:"},
     {"230", "11.5", "2000", "100"},
     {" 230.000 V", "  11.500 V", " 2000.000 Windg.", "  100.000 Windg.", " 100.000 mA", "   2.000 A", "  23.000 W",
      "  20.000 "}},
    {'3',
     65,
     {"Spannung     sek.  U2  V:", "Windungen    prim. N1   :", "Windungen    sek.  N2   :", "Strom        prim. I1 mA:"},
     {"12", "1150", "60", "50"},
     {" 230.000 V", "  12.000 V", " 1150.000 Windg.", "   60.000 Windg.", "  50.000 mA", " 958.333 mA", "  11.500 W",
      "  19.167 "}},
    {'4',
     66,
     {"Spannung     prim.  U1  V:", "Übersetzungsverh.       ü:", "Windungen    sek.      N2:", "Strom        prim.  I1 mA:"},
     {"230", "0.5", "400", "100"},
     {" 230.000 V", " 460.000 V", "  200.000 Windg.", "  400.000 Windg.", " 100.000 mA", "  50.000 mA", "  23.000 W",
      "   0.500 "}},
    {'5',
     66,
     {"Spannung     prim. U1   V:", "Windungen    prim. N1    :", "Strom        prim. I1  mA:", "Strom        sek.  I2  mA:"},
     {"5", "1000", "0.5", "5"},
     {"   5.000 V", " 500.000 mV", " 1000.000 Windg.", "  100.000 Windg.", " 500.000 µA", "   5.000 mA", "   2.500 mW",
      "  10.000 "}},
    {'6',
     66,
     {"Spannung     sek.  U2   V:", "Windungen    sek.  N2    :", "Strom        prim. I1  mA:", "Strom        sek.  I2  mA:"},
     {"100", "60", "100", "2000"},
     {"   2.000 kV", " 100.000 V", " 1200.000 Windg.", "   60.000 Windg.", " 100.000 mA", "   2.000 A", " 200.000 W",
      "  20.000 "}},
};

// Takes the values in the order of IdealCase::results. The two counts of turns go to column 49 and
// the other values to column 50.
ExpectedScreen idealResultScreen(const std::array<std::string, 8>& v) {
  return idealHeader()
      .put(7, 20, "Spannung         primär    :").put(7, 50, v[0])
      .put(9, 20, "Spannung         sekundär  :").put(9, 50, v[1])
      .put(11, 20, "Windungszahl     primär    :").put(11, 49, v[2])
      .put(13, 20, "Windungszahl     sekundär  :").put(13, 49, v[3])
      .put(15, 20, "Strom            primär    :").put(15, 50, v[4])
      .put(17, 20, "Strom            sekundär  :").put(17, 50, v[5])
      .put(19, 20, "Leistung                   :").put(19, 50, v[6])
      .put(21, 20, "Übersetzungsverhältnis     :").put(21, 50, v[7])
      .put(23, 35, "WEITER (J/N)", 'B');
}

TEST(IdealCases, EachCaseScreenBesideTheSketchAndItsResults) {
  for (const IdealCase& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.key);
    Kapi6Run typed;
    // The fourth entry is passed as closing keys, without the Enter that would complete the field.
    // The case screen thus stays up with all four entries visible; a completed field would bring
    // the result screen.
    play(typed, kToIdealCaseMenu, c.key, {c.entries[0], c.entries[1], c.entries[2]}, c.entries[3]);
    ExpectedScreen p = idealHeader();
    withTwoWindingSketch(p);
    for (int i = 0; i < 4; ++i) p.put(10 + 2 * i, 39, c.labels[i]).put(10 + 2 * i, c.inputCol, c.entries[i]);
    p.expectOn(typed.screen(), "case screen");

    Kapi6Run r;
    play(r, kToIdealCaseMenu, c.key, c.entries);
    idealResultScreen(c.results).expectOn(r.screen(), "result screen");
    EXPECT_FALSE(r.screen().cursorVisible());
  }
}

// With i fields completed, the program must be waiting at the start of field i. For i = 0 no entry
// is typed, which checks the first field right after the case is chosen.
TEST(IdealCases, FieldsAreReadInTheOrderOfTheRowsAtTheCaseColumn) {
  for (const IdealCase& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.key);
    for (int i = 0; i < 4; ++i) {
      Kapi6Run r;
      play(r, kToIdealCaseMenu, c.key, {c.entries.begin(), c.entries.begin() + i});
      expectWaitingAt(r.screen(), 10 + 2 * i, c.inputCol);
    }
  }
}

// Textbook: U1/U2 = N1/N2 = I2/I1 and U1 · I1 = U2 · I2.
TEST(IdealCases, RatiosAndPowerAgreeWithTheIdealTransformer) {
  // Compares the displayed numbers with one another and not with the table, so a wrong expected
  // value in kCases can't hide a wrong formula.
  for (const IdealCase& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.key);
    Kapi6Run r;
    play(r, kToIdealCaseMenu, c.key, c.entries);
    // Reads a value back in V or mA whatever unit the screen chose: 2.000 A becomes 2000 and
    // 500.000 µA becomes 0.5. std::stod skips the leading blanks and stops at the unit. The blank
    // in " A" keeps it from matching inside " mA".
    auto value = [&](int row, int col) {
      const std::string shown = r.screen().textAt(row, col, 14);
      double v = std::stod(shown);
      if (shown.find(" kV") != std::string::npos || shown.find(" A") != std::string::npos) v *= 1000;
      if (shown.find(" mV") != std::string::npos || shown.find(" µA") != std::string::npos) v /= 1000;
      return v;
    };
    const double U1 = value(7, 50), U2 = value(9, 50), N1 = value(11, 49), N2 = value(13, 49);
    const double I1 = value(15, 50), I2 = value(17, 50), ratio = value(21, 50);
    // The screen shows three decimals, so the ratios can't agree exactly. In case 3, 230 / 12 is
    // 19.16667 against a displayed 19.167.
    EXPECT_NEAR(U1 / U2, ratio, ratio * 1e-4);
    EXPECT_NEAR(I2 / I1, ratio, ratio * 1e-4);
    // The tolerance is wider here because a computed number of turns is whole, which can shift the
    // ratio of the turns away from that of the voltages.
    EXPECT_NEAR(N1 / N2, ratio, ratio * 0.01);
    EXPECT_NEAR(U1 * I1, U2 * I2, U1 * I1 * 1e-4);
  }
}

// Escape before the j must not answer the prompt. In the second run the n alone has to lead to the
// main menu, without a stop at the menu of cases.
TEST(IdealCases, YesLeadsToTheMenuOfCasesAndNoStraightToTheMainMenu) {
  Kapi6Run yes;
  yes.term.keys(kToIdealCaseMenu).keys("1");
  yes.fields({"230", "23", "1000", "500"});
  yes.term.press(esc()).keys("j");
  yes.run();
  idealCaseMenu().expectOn(yes.screen());

  Kapi6Run no;
  play(no, kToIdealCaseMenu, '1', {"230", "23", "1000", "500"}, "n");
  expectMainMenu(no.screen());
}

// ---------------------------------------------------------------------------
// Accepted ranges

struct Range {
  char key;
  int field;  // 0 to 3, the row 10 + 2 · field
  // The refused text is typed first and the accepted one after it, both at the same field.
  std::string refused, accepted;
};

// The pairs sit close to the limits. Most lower ends are accepted themselves, but N1 in case 1
// must be above 1, so 1 is refused and 1.5 accepted, and the ratio in case 4 must be above 0. Case
// 6 accepts up to 1000000 turns where the other cases stop at 100000. An empty entry and a
// negative one are refused like any value that is too small.
TEST(IdealRanges, AValueOutsideIsReadAgainInPlaceBothEndsBelongToTheRange) {
  const Range ranges[] = {
      {'1', 0, "0.0099", "0.01"},   {'1', 0, "1000001", "1000000"}, {'1', 1, "0", "0.01"},
      {'1', 2, "1", "1.5"},         {'1', 2, "100001", "100000"},   {'1', 3, "0.0009", "0.001"},
      {'2', 0, "0.09", "0.1"},      {'2', 2, "100001", "1"},        {'2', 3, "0.009", "0.01"},
      {'3', 1, "0.9", "1"},         {'3', 2, "100001", "100000"},   {'3', 3, "1000001", "1000000"},
      {'4', 1, "0", "0.0001"},      {'4', 1, "1000.1", "1000"},     {'4', 2, "0.5", "1"},
      {'5', 1, "0", "1"},           {'5', 3, "0.001", "0.01"},      {'6', 1, "1000001", "1000000"},
      {'6', 1, "", "1"},            {'6', 2, "-1", "0.01"},
  };
  for (const Range& g : ranges) {
    SCOPED_TRACE(std::string("case ") + g.key + " field " + std::to_string(g.field) + " " + g.refused);
    const IdealCase& c = kCases[g.key - '1'];
    // The fields before the tested one get the valid entries of the case, so that the program is
    // waiting at that field when the refused text comes.
    expectReadAgain(kToIdealCaseMenu, g.key, {c.entries.begin(), c.entries.begin() + g.field}, 10 + 2 * g.field,
                    c.inputCol, g.refused, g.accepted);
  }
}

// ---------------------------------------------------------------------------
// Numbers of turns and currents at the edges

struct Shown {
  // A case with its four entries and one piece of text expected at a given place on the result
  // screen.
  char key;
  std::vector<std::string> entries;
  int row, col;
  std::string text;
};

// The counts follow from the ratio: 2 / (230 / 23) = 0.2 gives 0, 100 * 1000 = 100000, and 50000 /
// (1 / 10) = 500000. The format has five digits before the point, and a % in front marks a number
// that needs more. The last two rows show the same current of 1000000 mA on both lines, in mA for
// the primary side and in A for the secondary.
TEST(IdealEdges, TurnsAndCurrentsAsTheResultScreenShowsThem) {
  const Shown shown[] = {
      // A computed count below 0.5 is 0.
      {'1', {"230", "23", "2", "500"}, 13, 49, "    0.000 Windg."},
      // A typed count keeps its fraction.
      {'3', {"12", "100.5", "60", "50"}, 11, 49, "  100.500 Windg."},
      // Counts beyond 16 bits, as the screens accept them.
      {'4', {"230", "1000", "100", "100"}, 11, 49, "%100000.000 Windg."},
      {'1', {"1", "10", "50000", "500"}, 13, 49, "%500000.000 Windg."},
      {'6', {"100", "250000", "100", "100"}, 11, 49, "%250000.000 Windg."},
      // 1000 mA is 1 A on both lines; from 10^6 mA the primary current stays in mA.
      {'5', {"230", "1000", "1000", "1000"}, 15, 50, "   1.000 A"},
      {'5', {"230", "1000", "1000", "1000"}, 17, 50, "   1.000 A"},
      {'5', {"230", "1000", "1000000", "1000000"}, 15, 50, "%1000000.000 mA"},
      {'5', {"230", "1000", "1000000", "1000000"}, 17, 50, "1000.000 A"},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(std::string("case ") + s.key + " " + s.entries[0] + " " + s.entries[1] + " " + s.entries[2] + " " +
                 s.entries[3]);
    Kapi6Run r;
    play(r, kToIdealCaseMenu, s.key, s.entries);
    // The length is counted in screen cells, because a character such as µ takes more than one
    // byte in the string but one cell on the screen.
    EXPECT_EQ(r.screen().textAt(s.row, s.col, screentest::cellsOf(s.text)), s.text);
    // The prompt shows that the program accepted all four entries and is waiting on the result
    // screen.
    EXPECT_EQ(r.screen().textAt(23, 35, 12), "WEITER (J/N)");
  }
}

}  // namespace
}  // namespace kapi6::screens
