// The parallel circuit: its pages, its six cases and their result screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/keys.h"
#include "rc_circuits/kapi5_test_support.h"

namespace {

using frame::Key;
using namespace kapi5::screen_tests;

// The sketch's rows are written from column 5, so a cell's column is 5 plus its offset in the
// text: (U) has offset 5 and is looked for at 10. Single points are compared, not whole rows, so
// labels to the right of the sketch do not matter.
void expectParallelSketch(const frame::ScreenModel& s) {
  EXPECT_EQ(s.textAt(6, 5, 1), "o");
  EXPECT_EQ(s.textAt(14, 5, 1), "o");
  EXPECT_EQ(s.textAt(10, 5, 1), "f");
  EXPECT_EQ(s.textAt(10, 10, 3), "(U)");
  EXPECT_EQ(s.textAt(6, 15, 3), "(I)");
  EXPECT_EQ(s.textAt(10, 18, 7), "C ══╧══");
  EXPECT_EQ(s.textAt(8, 22, 3), "│ I");
  EXPECT_EQ(s.textAt(8, 24, 2), "IC");
  EXPECT_EQ(s.textAt(8, 35, 2), "IW");
  EXPECT_EQ(s.textAt(10, 32, 3), "│R│");
  // junctions on both wires at the capacitor's branch
  EXPECT_EQ(s.textAt(6, 22, 1), "o");
  EXPECT_EQ(s.textAt(14, 22, 1), "o");
  // Seventeen cells from column 5 end at 21, which puts the arrowhead right under the BC line.
  EXPECT_EQ(s.textAt(23, 5, 17), "───────G────────→");
  EXPECT_EQ(s.textAt(16, 19, 3), "/ ↑");
  EXPECT_EQ(s.textAt(19, 21, 4), "│ BC");
  EXPECT_EQ(s.textAt(19, 10, 1), "Y");
  EXPECT_EQ(s.textAt(22, 10, 1), "Φ");
  EXPECT_EQ(s.textAt(17, 19, 1), "δ");
  // Stops at column 26, because on the legend page row 23 carries a BrightText prompt from 28 on.
  for (int r = 6; r <= 23; ++r) EXPECT_EQ(colorsAt(s, r, 1, 26), std::string(26, 'N')) << r;
}

// The expected texts are written out again, not taken from the program, so a changed header or
// menu needs a change here too. left and right are flat lists of twelve: index 4, the entry of
// case 2, belongs to row 14. The colour runs have to add up to 80 cells: 24 + 34 + 22 and 6 + 31 +
// 6 + 31 + 6.
const Topic kParallel{
    .menuKey = '2',
    .headerCol = 25,
    .header = {"╔════════════════════════════════╗", "║  KAPAZITÄT UND WIRKWIDERSTAND  ║",
               "║       PARALLELSCHALTUNG        ║", "╚════════════════════════════════╝"},
    .headerColours = letterRuns({{24, 'N'}, {34, 'R'}, {22, 'N'}}),
    .expectSketch = expectParallelSketch,
    .formulaPromptRow = 22,
    .formulaPromptCol = 32,
    .titleCol = 32,
    .title = " Berechnen mit...",
    .left = {"  < 1 >  Wirkwiderstand        ", "         Frequenz              ", "         Kapazität             ",
             "         Wechselspannung       ", "  < 2 >  Kapazität             ", "         Frequenz              ",
             "         Wechselspannung       ", "         Wirkleitwert          ", "  < 3 >  Wirkwiderstand        ",
             "         Frequenz              ", "         Kap. Leitwert         ", "         Strom durch R         "},
    .right = {"  < 4 >  Wirkwiderstand        ", "         Kapazität             ", "         Kap. Leitwert         ",
              "         Strom durch C         ", "  < 5 >  Kapazität             ", "         Frequenz              ",
              "         Wechselstrom          ", "         Strom durch C         ", "  < 6 >  Kapazität             ",
              "         Wirkleitwert          ", "         Kap. Leitwert         ", "         Strom durch R         "},
    .entryColours = letterRuns({{6, 'N'}, {31, 'R'}, {6, 'N'}, {31, 'R'}, {6, 'N'}}),
};

TEST(ParallelPages, FormulaPromptTakesOnlyItsFourLetters) {
  expectFormulaPromptTakesOnlyJN(kParallel, "a", {Key(1, frame::EscChar)});
}

TEST(ParallelCaseMenu, IsDrawnCellByCellInReverse) { expectCaseMenu(kParallel); }

TEST(ParallelCaseMenu, IgnoresEveryKeyButItsDigits) {
  // 8 has no case, and j and N are answers on the prompt pages. With the three other keys that
  // makes six waits, each of which has to show the same menu as the last one.
  expectCaseMenuIgnores(kParallel, "8jN",
                        {Key(1, frame::EscChar), Key(1, frame::CtrlEnterChar), frame::extendedKey(frame::scan::F1)});
  // The 7 is passed over and the 6 opens its case; this label on row 12 belongs to case 6 alone.
  expectOpens(kParallel, "76", 12, 38, "Wirkleitwert      mS :");
}

class ParallelCaseScreen : public ::testing::TestWithParam<CaseLabels> {};

// The script ends at the fourth field, so nothing is computed and case 5 does not reach its joint
// check with these numbers.
TEST_P(ParallelCaseScreen, WritesItsLabelsAndReadsItsFieldsInOrder) { expectCaseScreen(kParallel, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelCaseScreen,
    ::testing::Values(
        CaseLabels{'1', 38, 59,
                   {"Wirkwiderstand   Ω :", "Kapazität       µF :", "Frequenz        Hz :", "Wechselspannung  V :"}},
        CaseLabels{'2', 38, 59,
                   {"Kapazität       µF :", "Frequenz        Hz :", "Wechselspannung  V :", "Wirkleitwert    mS :"}},
        CaseLabels{'3', 38, 61,
                   {"Wirkwiderstand     Ω :", "Frequenz          Hz :", "Kap. Leitwert     mS :",
                    "Strom durch R     mA :"}},
        CaseLabels{'4', 38, 61,
                   {"Wirkwiderstand     Ω :", "Kapazität         µF :", "Kap. Leitwert     mS :",
                    "Strom druch C     mA :"}},
        CaseLabels{'5', 38, 61,
                   {"Kapazität         µF :", "Frequenz          Hz :", "Wechselstrom      mA :",
                    "Strom durch C     mA :"}},
        CaseLabels{'6', 38, 61,
                   {"Kapazität         µF :", "Wirkleitwert      mS :", "Kap. Leitwert     mS :",
                    "Strom durch R     mA :"}}),
    [](const auto& test) { return std::string("Case") + test.param.key; });

// The result screen's six rows, each value written before its label.
std::vector<std::string> parallelRows(const char* R, const char* Z, const char* C, const char* U, const char* f,
                                      const char* I, const char* G, const char* IW, const char* BC, const char* IC,
                                      const char* Y) {
  // The arguments run along the screen's rows, left before right, with Y alone at the end. All are
  // plain strings, so two swapped ones still compile and show up only as a failed comparison.
  return resultRows({{"Wirkwiderstand  :", "Scheinwiderstand  :"},
                     {"Kapazität       :", "Wechselspannung   :"},
                     {"Frequenz        :", "Wechselstrom      :"},
                     {"Wirkleitwert    :", "Strom durch R     :"},
                     {"Kap. Leitwert   :", "Strom durch C     :"},
                     {"Scheinleitwert  :", nullptr}},
                    {R, Z, C, U, f, I, G, IW, BC, IC, Y});
}

// One circuit of 250 Ω, 1 µF, 1000 Hz and 10 V: G = 1000 / 250 = 4 mS, BC = 6.28 mS, Y = √(16 +
// 39.4384) = 7.4457 mS, I = 10 * Y = 74.457 mA. Cases 2 to 6 each type four of its quantities and
// have to arrive at this same screen.
const std::vector<std::string> kQuarterKiloohm =
    parallelRows(" 250.000 Ω", " 134.306 Ω", "   1.000 µF", "  10.000 V", "   1.000 kHz", "  74.457 mA",
                 "   4.000 mS", "  40.000 mA", "   6.280 mS", "  62.800 mA", "   7.446 mS");

class ParallelResultScreen : public ::testing::TestWithParam<CaseRun> {};

TEST_P(ParallelResultScreen, ShowsEveryQuantityThroughItsLadder) { expectResultScreen(kParallel, GetParam()); }

// Case 5 needs its total current to three decimals: 74.457 leads back to 249.9996 Ω, shown as
// 250.000, while 74.46 would give about 249.965. In LargeCapacitance BC is 0.001 * 6.28 * 1000 *
// 2000 = 12560 mS, so Z is 1000 / 12560 = 0.080 Ω. Megahertz has G = 1000 / 2000000 = 0.0005 mS,
// which is shown in mS and rounded to 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelResultScreen,
    ::testing::Values(
        // Exactly 1000 Ω goes into the kΩ band here.
        CaseRun{"Case1", '1', {"1000", "1", "1000", "10"},
                parallelRows("   1.000 kΩ", " 157.254 Ω", "   1.000 µF", "  10.000 V", "   1.000 kHz", "  63.591 mA",
                             "   1.000 mS", "  10.000 mA", "   6.280 mS", "  62.800 mA", "   6.359 mS")},
        CaseRun{"Case2", '2', {"1", "1000", "10", "4"}, kQuarterKiloohm},
        CaseRun{"Case3", '3', {"250", "1000", "6.28", "40"}, kQuarterKiloohm},
        CaseRun{"Case4", '4', {"250", "1", "6.28", "62.8"}, kQuarterKiloohm},
        CaseRun{"Case5", '5', {"1", "1000", "74.457", "62.8"}, kQuarterKiloohm},
        CaseRun{"Case6", '6', {"1", "4", "6.28", "40"}, kQuarterKiloohm},
        // A susceptance of 0.5 mS is shown in µS.
        CaseRun{"SmallSusceptance", '6', {"1", "4", "0.5", "40"},
                parallelRows(" 250.000 Ω", " 248.069 Ω", "   1.000 µF", "  10.000 V", "  79.618 Hz", "  40.311 mA",
                             "   4.000 mS", "  40.000 mA", " 500.000 µS", "   5.000 mA", "   4.031 mS")},
        // 2000 µF lies in no band and stays in µF; the siemens and ampere bands.
        CaseRun{"LargeCapacitance", '1', {"1000", "2000", "1000", "10"},
                parallelRows("   1.000 kΩ", "   0.080 Ω", "2000.000 µF", "  10.000 V", "   1.000 kHz", " 125.600 A",
                             "   1.000 mS", "  10.000 mA", "  12.560 S", " 125.600 A", "  12.560 S")},
        // The capacitance's limits are single-precision constants, which a typed
        // 0.001 and 0.000001 reach exactly.
        CaseRun{"OneNanofarad", '1', {"1000", "0.001", "1000", "10"},
                parallelRows("   1.000 kΩ", " 999.980 Ω", "   1.000 nF", "  10.000 V", "   1.000 kHz", "  10.000 mA",
                             "   1.000 mS", "  10.000 mA", "   6.280 µS", "  62.800 µA", "   1.000 mS")},
        CaseRun{"OnePicofarad", '1', {"1000", "0.000001", "1000", "10"},
                parallelRows("   1.000 kΩ", "   1.000 kΩ", "   1.000 pF", "  10.000 V", "   1.000 kHz", "  10.000 mA",
                             "   1.000 mS", "  10.000 mA", "   0.000 mS", "   0.000 mA", "   1.000 mS")},
        CaseRun{"BelowAllBands", '1', {"1000", "0.0000005", "0.5", "10"},
                parallelRows("   1.000 kΩ", "   1.000 kΩ", "   0.000 µF", "  10.000 V", "   0.500 Hz", "  10.000 mA",
                             "   1.000 mS", "  10.000 mA", "   0.000 mS", "   0.000 mA", "   1.000 mS")},
        CaseRun{"Megahertz", '1', {"2000000", "0.0005", "2000000", "2000"},
                parallelRows("   2.000 MΩ", " 159.236 Ω", " 500.000 pF", "   2.000 kV", "   2.000 MHz", "  12.560 A",
                             "   0.001 mS", "   1.000 mA", "   6.280 mS", "  12.560 A", "   6.280 mS")}),
    [](const auto& test) { return std::string(test.param.name); });

// The shown results hold the textbook relations of the parallel circuit.
class ParallelTextbook : public ::testing::TestWithParam<CaseRun> {};

TEST_P(ParallelTextbook, ResultsAgreeWithTheCircuitLaws) {
  Session s;
  runCase(s, kParallel, GetParam());
  const frame::ScreenModel& at = s.screen();
  // resultValue turns a shown 4.000 mS into 0.004, so all eleven values are in base units and the
  // laws below need no factor of 1000. They are read from the screen and carry its rounding to
  // three decimals, which the relative tolerances have to cover.
  double R = resultValue(at, 9, 26), C = resultValue(at, 11, 26), f = resultValue(at, 13, 26);
  double G = resultValue(at, 15, 26), BC = resultValue(at, 17, 26), Y = resultValue(at, 19, 26);
  double Z = resultValue(at, 9, 64), U = resultValue(at, 11, 64), I = resultValue(at, 13, 64);
  double IW = resultValue(at, 15, 64), IC = resultValue(at, 17, 64);
  const double pi = std::acos(-1.0);
  EXPECT_NEAR(G, 1 / R, 0.001 * G);
  // The program takes 6.28 for 2π, about 0.05 % too low, and this comes on top of the rounding;
  // hence the wider tolerance.
  EXPECT_NEAR(BC, 2 * pi * f * C, 0.002 * BC);
  EXPECT_NEAR(Y, std::hypot(G, BC), 0.001 * Y);
  EXPECT_NEAR(Z, 1 / Y, 0.001 * Z);
  EXPECT_NEAR(I, U * Y, 0.001 * I);
  EXPECT_NEAR(IW, U * G, 0.001 * IW);
  EXPECT_NEAR(IC, U * BC, 0.001 * IC);
  // Ties the total current to the two branch currents alone, without going through U or Y.
  EXPECT_NEAR(I, std::hypot(IW, IC), 0.001 * I);
}

// The fields follow the order of their case, so the first is a resistance in case 1 and a
// capacitance in case 2. rows stays empty, since runCase does not look at it. Case 5 needs its
// fourth value below the third, here 40 below 90, to pass the joint check.
INSTANTIATE_TEST_SUITE_P(Cases, ParallelTextbook,
                         ::testing::Values(CaseRun{"Case1", '1', {"680", "2.2", "400", "24"}, {}},
                                           CaseRun{"Case2", '2', {"4.7", "120", "12", "2.5"}, {}},
                                           CaseRun{"Case3", '3', {"330", "2000", "9", "15"}, {}},
                                           CaseRun{"Case4", '4', {"150", "0.47", "3.3", "40"}, {}},
                                           CaseRun{"Case5", '5', {"10", "60", "90", "40"}, {}},
                                           CaseRun{"Case6", '6', {"0.22", "1.5", "2.7", "18"}, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

// The fixed fields are 1 µF, 1000 Hz and 10 V. 0.5 has no smaller unit to go to and stays in Ω.
TEST(ParallelResultScreen, ResistanceBandsIncludeTheirLowerBounds) {
  // Unlike the series screen, 1000 Ω is already kΩ and 10^6 Ω already MΩ.
  expectResistancesShown(kParallel, {"1", "1000", "10"},
                         {{"999.9", " 999.900 Ω"},
                          {"1000", "   1.000 kΩ"},
                          {"999999", " 999.999 kΩ"},
                          {"1E6", "   1.000 MΩ"},
                          {"0.5", "   0.500 Ω"}});
}

TEST(ParallelResultScreen, YesLeadsBackToTheCaseMenu) {
  Session s;
  s.toCase('2', '1').fields({"1000", "1", "1000", "10"}).keys("nx").run();
  // "n" leaves; so the keys after it reach the MainMenu, which ignores "x".
  EXPECT_EQ(s.screen().textAt(10, 25, 32), "  < 1 >   REIHENSCHALTUNG       ");
  Session yes;
  // The 7 is no answer, so the prompt still stands at the next wait, which is wait(1); the j then
  // leads to the last one.
  yes.toCase('2', '1').fields({"1000", "1", "1000", "10"}).keys("7j").run();
  EXPECT_EQ(yes.wait(1).textAt(23, 35, 12), "WEITER (J/N)");
  expectCaseMenuTitle(kParallel, yes.screen());
}

// A field is asked again in place, silently, while it is not above 0 or above its bound.
class ParallelBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ParallelBound, FieldIsAskedAgainInPlace) { expectAskedAgainInPlace(kParallel, GetParam()); }

// The last field typed is the refused one, so its row is 10 plus 2 for each field before it: the
// fourth of case 1 is on row 16. Column 59 goes with cases 1 and 2, column 61 with 3 and 6.
INSTANTIATE_TEST_SUITE_P(
    Fields, ParallelBound,
    ::testing::Values(BoundCase{"ResistanceZero", '1', {"0"}, 10, 59},
                      BoundCase{"CapacitanceNegative", '1', {"1000", "-1"}, 12, 59},
                      BoundCase{"FrequencyAboveE9", '1', {"1000", "1", "1.1E9"}, 14, 59},
                      BoundCase{"VoltageAboveE6", '1', {"1000", "1", "1000", "1000001"}, 16, 59},
                      BoundCase{"ConductanceAboveE3InCase2", '2', {"1", "1000", "10", "1001"}, 16, 59},
                      BoundCase{"SusceptanceAboveE3InCase3", '3', {"250", "1000", "1000.5"}, 14, 61},
                      BoundCase{"ConductanceAboveE3InCase6", '6', {"1", "2000"}, 12, 61}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ParallelBound, TheBoundsThemselvesAreTaken) {
  Session edge;
  edge.toCase('2', '2').fields({"1E9", "1E9", "1E6", "1000"}).run();
  EXPECT_EQ(edge.screen().textAt(23, 35, 12), "WEITER (J/N)");
}

// Case 5 checks its fields together: a branch current not below the total current
// starts the whole screen again.
struct Case5Wrong {
  const char* name;
  // In the order of case 5: C, f, I, IC.
  std::vector<std::string> fields;
};

void PrintTo(const Case5Wrong& p, std::ostream* os) {
  // Compares addresses, not texts, to find the last field, so 62.8 typed twice still gets the
  // blank between.
  for (const std::string& f : p.fields) *os << f << (&f == &p.fields.back() ? "" : " ");
}

class ParallelCase5Wrong : public ::testing::TestWithParam<Case5Wrong> {};

TEST_P(ParallelCase5Wrong, StartsTheWholeScreenAgain) {
  Session s;
  // The blank answers the message's key prompt; the script then ends on the case screen drawn
  // anew.
  s.toCase('2', '5').fields(GetParam().fields).keys(" ").run();
  expectCaseScreenAgain(s, 38, "Kapazität         µF :", 61, 10);
  expectHeader(kParallel, s.screen());
  expectParallelSketch(s.screen());

  Session done;
  // The same start followed by a valid set: all four fields are read again, and the result equals
  // that of an undisturbed run, so no refused value carries over.
  done.toCase('2', '5').fields(GetParam().fields).keys(" ").fields({"1", "1000", "74.457", "62.8"}).run();
  expectResultRows(done, kQuarterKiloohm);
}

INSTANTIATE_TEST_SUITE_P(Checks, ParallelCase5Wrong,
                         ::testing::Values(Case5Wrong{"BranchCurrentEqualsTotal", {"1", "1000", "62.8", "62.8"}},
                                           Case5Wrong{"BranchCurrentAboveTotal", {"1", "1000", "50", "62.8"}},
                                           // IC one step below I: Y rounds to BC, and the conductance would be 0,
                                           // which R = Z / cos Φ divides by.
                                           Case5Wrong{"ConductanceRoundsToZero", {"1", "1", "1", "0.99999994"}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

// The susceptance's constants 0.001 and 6.28 enter the product in extended precision,
// not multiplied with each other in single precision first; each case that forms the
// product would show another last digit (867.152, 744.580, 829.392 mS) if they were.
struct SusceptanceRun {
  const char* name;
  char key;
  std::vector<std::string> fields;
  int row, col;
  // Compared over 11 cells, so it has to have exactly that width, leading blank included.
  const char* shown;
};

void PrintTo(const SusceptanceRun& p, std::ostream* os) { printCase(*os, p.key, p.fields); }

class ParallelConstants : public ::testing::TestWithParam<SusceptanceRun> {};

TEST_P(ParallelConstants, SusceptanceProductIsEvaluatedWhole) {
  const SusceptanceRun& p = GetParam();
  Session s;
  runCase(s, kParallel, CaseRun{p.name, p.key, p.fields, {}});
  EXPECT_EQ(s.screen().textAt(p.row, p.col, 11), p.shown);
}

// Cases 3, 4 and 6 read BC as a field and form no such product. The numbers put it next to a
// rounding border: 0.001 * 6.28 * 68800 * 2.007 is 867.152448 in decimals, close to 867.1525, so
// the tiny deviations of the single-precision constants, and the way they are multiplied, settle
// the last digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelConstants,
    ::testing::Values(SusceptanceRun{"Case1", '1', {"12840", "2.007", "68800", "12.36"}, 17, 26, " 867.153 mS"},
                      SusceptanceRun{"Case2", '2', {"877.6", "135.1", "43.3", "314.9"}, 17, 26, " 744.581 mS"},
                      SusceptanceRun{"Case5", '5', {"420.2", "314.3", "754", "410.9"}, 17, 26, " 829.393 mS"}),
    [](const auto& test) { return std::string(test.param.name); });
