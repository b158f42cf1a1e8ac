// The series circuit: its pages, its six cases and their result screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/keys.h"
#include "rc_circuits/kapi5_test_support.h"

namespace {

using frame::Key;
using namespace kapi5::screen_tests;

// The sketch's fixed points: terminals, source, the capacitor's plate and the
// triangle's arrows.
void expectSeriesSketch(const frame::ScreenModel& s) {
  EXPECT_EQ(s.textAt(8, 5, 2), " o");
  EXPECT_EQ(s.textAt(12, 5, 2), " o");
  EXPECT_EQ(s.textAt(10, 5, 5), "(U) f");
  EXPECT_EQ(s.textAt(6, 13, 3), "(I)");
  EXPECT_EQ(s.textAt(8, 16, 10), "UC ══╧══ C");
  EXPECT_EQ(s.textAt(11, 20, 6), "│R│ UW");
  EXPECT_EQ(s.textAt(16, 5, 17), "───────R────────→");
  EXPECT_EQ(s.textAt(23, 19, 3), "\\ ↓");
  EXPECT_EQ(s.textAt(19, 21, 4), "│ XC");
  EXPECT_EQ(s.textAt(20, 10, 1), "Z");
  EXPECT_EQ(s.textAt(17, 10, 1), "Φ");
  EXPECT_EQ(s.textAt(22, 19, 1), "δ");
  for (int r = 6; r <= 23; ++r) EXPECT_EQ(colorsAt(s, r, 1, 26), std::string(26, 'N')) << r;
}

const Topic kSeries{
    .menuKey = '1',
    .headerCol = 24,
    .header = {blanks(32), "  KAPAZITÄT UND WIRKWIDERSTAND  ", "        REIHENSCHALTUNG         "},
    .headerColours = letterRuns({{23, 'N'}, {32, 'R'}, {25, 'N'}}),
    .expectSketch = expectSeriesSketch,
    .formulaPromptRow = 23,
    .formulaPromptCol = 30,
    .titleCol = 31,
    .title = "  Berechnung mit...",
    .left = {"  < 1 >  Wirkwiderstand       ", "         Kapazität            ", "         Frequenz             ",
             "         Wechselspannung      ", "  < 2 >  Wirkwiderstand       ", "         Frequenz             ",
             "         Kap.Widerstand       ", "         Spannung an R        ", "  < 3 >  Wirkwiderstand       ",
             "         Kapazität            ", "         Kap.Widerstand       ", "         Spannung an C        "},
    .right = {"  < 4 >  Frequenz             ", "         Kap.Widerstand       ", "         Wechselspannung      ",
              "         Wechselstrom         ", "  < 5 >  Wirkwiderstand       ", "         Kapazität            ",
              "         Wechselspannung      ", "         Spannung an R        ", "  < 6 >  Kapazität            ",
              "         Frequenz             ", "         Wechselspannung      ", "         Spannung an C        "},
    .entryColours = letterRuns({{6, 'N'}, {30, 'R'}, {7, 'N'}, {30, 'R'}, {7, 'N'}}),
};

TEST(SeriesPages, FormulaPromptTakesOnlyItsFourLetters) {
  expectFormulaPromptTakesOnlyJN(kSeries, "x1 ", {Key(1, frame::EscChar), Key(1, frame::CtrlEnterChar)});
}

TEST(SeriesCaseMenu, IsDrawnCellByCellInReverse) { expectCaseMenu(kSeries); }

TEST(SeriesCaseMenu, IgnoresEveryKeyButItsDigits) {
  expectCaseMenuIgnores(kSeries, "079a ",
                        {Key(1, frame::EscChar), Key(1, frame::CtrlEnterChar), frame::extendedKey(frame::scan::Up)});
  expectOpens(kSeries, "0x4", 10, 24, "FREQUENZ       kHz :");
}

class SeriesCaseScreen : public ::testing::TestWithParam<CaseLabels> {};

TEST_P(SeriesCaseScreen, WritesItsLabelsAndReadsItsFieldsInOrder) { expectCaseScreen(kSeries, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesCaseScreen,
    ::testing::Values(
        CaseLabels{'1', 35, 57,
                   {"Wirkwiderstand    Ω :", "Kapazität        nF :", "Frequenz        kHz :", "ang.Wechselsp.    V :"}},
        CaseLabels{'2', 35, 57,
                   {"Wirkwiderstand    Ω :", "Frequenz        kHz :", "Kap. Widerstand   Ω :", "Spannung an R     V :"}},
        CaseLabels{'3', 35, 57,
                   {"Wirkwiderstand    Ω :", "Kapazität        nF :", "Kap.Widerstand    Ω :", "Spannung an C     V :"}},
        CaseLabels{'4', 24, 45,
                   {"FREQUENZ       kHz :", "KAP.WIDERSTAND   Ω :", "ANG.WECHSELSP.   V :", "WECHSELSTROM    mA :"},
                   false},
        CaseLabels{'5', 35, 57,
                   {"Wirkwiderstand    Ω :", "Kapazität        nF :", "ang.Wechselsp.    V :", "Spannung an R     V :"}},
        CaseLabels{'6', 35, 57,
                   {"Kapazität        nF :", "Frequenz        kHz :", "ang.Wechselsp.    V :", "Spannung an C     V :"}}),
    [](const auto& test) { return std::string("Case") + test.param.key; });

// The result screen's five rows of values, each written before its label.
std::vector<std::string> seriesRows(const char* R, const char* I, const char* C, const char* UW, const char* f,
                                    const char* UC, const char* XC, const char* Z, const char* U, const char* cosPhi) {
  return resultRows({{"Wirkwiderstand   :", "Wechselstrom     :"},
                     {"Kapazität        :", "Spannung an R    :"},
                     {"Frequenz         :", "Spannung an C    :"},
                     {"Kap. Widerstand  :", "Scheinwiderstand :"},
                     {"ang. Spannung    :", "Leistungsfaktor  :"}},
                    {R, I, C, UW, f, UC, XC, Z, U, cosPhi});
}

// R 300 Ω and XC 400 Ω at 10 nF: Z 500 Ω, and at 10 V the 6 V and 8 V across them.
const std::vector<std::string> kThreeFourFive =
    seriesRows(" 300.000 Ω", "  20.000 mA", "  10.000 nF", "   6.000 V", "  39.809 kHz", "   8.000 V", " 400.000 Ω",
               " 500.000 Ω", "  10.000 V", "   0.600");
// The same circuit from case 6, where R is found from the rounded frequency.
const std::vector<std::string> kThreeFourFiveFromCase6 =
    seriesRows(" 299.999 Ω", "  20.000 mA", "  10.000 nF", "   6.000 V", "  39.809 kHz", "   8.000 V", " 399.999 Ω",
               " 499.999 Ω", "  10.000 V", "   0.600");

class SeriesResultScreen : public ::testing::TestWithParam<CaseRun> {};

TEST_P(SeriesResultScreen, ShowsEveryQuantityThroughItsLadder) { expectResultScreen(kSeries, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesResultScreen,
    ::testing::Values(
        // 1000 Ω lies in no band of the resistance and is written unscaled.
        CaseRun{"Case1", '1', {"1000", "100", "1", "10"},
                seriesRows("1000.000 Ω", "   5.324 mA", " 100.000 nF", "   5.324 V", "   1.000 kHz", "   8.465 V",
                           "   1.590 kΩ", "   1.878 kΩ", "  10.000 V", "   0.532")},
        // C from XC with 6.28, then XC again from C with 159000: 0.99852 of the typed one.
        CaseRun{"Case2", '2', {"1000", "1", "1000", "5"},
                seriesRows("1000.000 Ω", "   5.000 mA", " 159.236 nF", "   5.000 V", "   1.000 kHz", "   4.993 V",
                           " 998.520 Ω", "   1.413 kΩ", "   7.066 V", "   0.708")},
        CaseRun{"Case3", '3', {"300", "10", "400", "8"}, kThreeFourFive},
        CaseRun{"Case4", '4', {"1", "400", "10", "20"},
                seriesRows(" 300.000 Ω", "  20.000 mA", " 398.089 nF", "   6.000 V", "   1.000 kHz", "   8.000 V",
                           " 400.000 Ω", " 500.000 Ω", "  10.000 V", "   0.600")},
        CaseRun{"Case5", '5', {"300", "10", "10", "6"}, kThreeFourFive},
        CaseRun{"Case6", '6', {"10", "39.809", "10", "8"}, kThreeFourFiveFromCase6},
        // The current's own row takes µA; the voltages keep their own bands.
        CaseRun{"SmallCurrent", '4', {"1", "2400", "1", "0.25"},
                seriesRows("   3.200 kΩ", " 250.000 µA", "  66.348 nF", " 800.000 mV", "   1.000 kHz", " 600.000 mV",
                           "   2.400 kΩ", "   4.000 kΩ", "   1.000 V", "   0.800")},
        CaseRun{"HalfKilohertz", '1', {"1000", "100", "0.5", "10"},
                seriesRows("1000.000 Ω", "   3.000 mA", " 100.000 nF", "   3.000 V", " 500.000 Hz", "   9.539 V",
                           "   3.180 kΩ", "   3.334 kΩ", "  10.000 V", "   0.300")},
        CaseRun{"FiftyKilohertz", '1', {"1000", "100", "50", "10"},
                seriesRows("1000.000 Ω", "   9.995 mA", " 100.000 nF", "   9.995 V", "  50.000 kHz", " 317.839 mV",
                           "  31.800 Ω", "   1.001 kΩ", "  10.000 V", "   0.999")},
        // A reactance below 1 Ω lies in no band and stays in Ω.
        CaseRun{"FiveMegahertz", '1', {"1000", "100", "5000", "10"},
                seriesRows("1000.000 Ω", "  10.000 mA", " 100.000 nF", "  10.000 V", "   5.000 MHz", "   3.180 mV",
                           "   0.318 Ω", "   1.000 kΩ", "  10.000 V", "   1.000")},
        // The pF band starts at the single-precision 0.001, which a typed 0.001 reaches.
        CaseRun{"OnePicofarad", '1', {"1000", "0.001", "1000", "10"},
                seriesRows("1000.000 Ω", "  62.892 µA", "   1.000 pF", "  62.892 mV", "   1.000 MHz", "  10.000 V",
                           " 159.000 kΩ", " 159.003 kΩ", "  10.000 V", "   0.006")},
        CaseRun{"Megohms", '1', {"2000000", "2000", "0.0005", "2000"},
                seriesRows("   2.000 MΩ", " 996.855 µA", "   2.000 µF", "   1.994 kV", "   0.500 Hz", " 158.500 V",
                           " 159.000 kΩ", "   2.006 MΩ", "   2.000 kV", "   0.997")}),
    [](const auto& test) { return std::string(test.param.name); });

// The shown results hold the textbook relations of the series circuit, whichever
// four quantities were given (2π is 6.28 or 10^6/159000 in the program, hence the
// looser tolerance where it enters).
class SeriesTextbook : public ::testing::TestWithParam<CaseRun> {};

TEST_P(SeriesTextbook, ResultsAgreeWithTheCircuitLaws) {
  Session s;
  runCase(s, kSeries, GetParam());
  const frame::ScreenModel& at = s.screen();
  double R = resultValue(at, 9, 26), C = resultValue(at, 11, 26), f = resultValue(at, 13, 26);
  double XC = resultValue(at, 15, 26), U = resultValue(at, 17, 26), I = resultValue(at, 9, 64);
  double UW = resultValue(at, 11, 64), UC = resultValue(at, 13, 64), Z = resultValue(at, 15, 64);
  double cosPhi = std::stod(at.textAt(17, 64, 8));
  const double pi = std::acos(-1.0);
  EXPECT_NEAR(XC, 1 / (2 * pi * f * C), 0.002 * XC);
  EXPECT_NEAR(Z, std::hypot(R, XC), 0.001 * Z);
  EXPECT_NEAR(I, U / Z, 0.001 * I);
  EXPECT_NEAR(UW, I * R, 0.001 * UW);
  EXPECT_NEAR(UC, I * XC, 0.001 * UC);
  EXPECT_NEAR(U, std::hypot(UW, UC), 0.001 * U);
  EXPECT_NEAR(cosPhi, R / Z, 0.002);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesTextbook,
                         ::testing::Values(CaseRun{"Case1", '1', {"2200", "47", "3.3", "12"}, {}},
                                           CaseRun{"Case2", '2', {"820", "2.5", "1500", "3.3"}, {}},
                                           CaseRun{"Case3", '3', {"1500", "22", "680", "4.7"}, {}},
                                           CaseRun{"Case4", '4', {"0.8", "330", "9", "15"}, {}},
                                           CaseRun{"Case5", '5', {"470", "68", "24", "11"}, {}},
                                           CaseRun{"Case6", '6', {"150", "7.5", "230", "180"}, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SeriesResultScreen, ResistanceBandsIncludeTheirUpperBounds) {
  // The series screen puts 1000 Ω in no band and 10^6 Ω still in kΩ.
  expectResistancesShown(kSeries, {"100", "1", "10"},
                         {{"999.9", " 999.900 Ω"},
                          {"1000", "1000.000 Ω"},
                          {"1000.5", "   1.000 kΩ"},
                          {"1E6", "1000.000 kΩ"},
                          {"1000100", "   1.000 MΩ"},
                          {"0.5", "   0.500 Ω"}});
}

TEST(SeriesResultScreen, YesLeadsBackToTheCaseMenuAndOtherKeysWait) {
  Session s;
  s.toCase('1', '1').fields({"1000", "100", "1", "10"}).keys("x5 ").keys("J").run();
  for (std::size_t w = 1; w <= 3; ++w) EXPECT_EQ(s.wait(w).textAt(23, 35, 12), "WEITER (J/N)") << w;
  expectCaseMenuTitle(kSeries, s.screen());
  // And round again: the same case with new values.
  Session again;
  again.toCase('1', '1').fields({"1000", "100", "1", "10"}).keys("j1").fields({"300", "10", "39.809", "10"}).run();
  EXPECT_EQ(again.screen().textAt(9, 64, 11), "  20.019 mA");
}

// A field is asked again in place, silently, while it is not above 0 or above its bound.
class SeriesBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SeriesBound, FieldIsAskedAgainInPlace) { expectAskedAgainInPlace(kSeries, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fields, SeriesBound,
                         ::testing::Values(BoundCase{"Zero", '1', {"0"}, 10, 57},
                                           BoundCase{"Empty", '1', {""}, 10, 57},
                                           BoundCase{"Negative", '1', {"-5"}, 10, 57},
                                           BoundCase{"ResistanceAboveE9", '1', {"1.1E9"}, 10, 57},
                                           BoundCase{"CapacitanceAboveE6", '1', {"1000", "1000001"}, 12, 57},
                                           BoundCase{"FrequencyAboveE6InCase2", '2', {"1000", "2E6"}, 12, 57},
                                           BoundCase{"VoltageAboveE6InCase4", '4', {"1", "400", "1.5E6"}, 14, 45},
                                           BoundCase{"CurrentZeroInCase4", '4', {"1", "400", "10", "0"}, 16, 45}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SeriesBound, ABoundIsItsOwnCasesAndIsIncluded) {
  // The capacitance takes up to 10^9 nF in case 6 but only 10^6 in case 1.
  Session wide;
  wide.toCase('1', '6').fields({"2E6"}).run();
  EXPECT_EQ(wide.screen().row(), 12);
  // A re-asked field blanks its earlier entry first; 10^9 itself is taken.
  Session s;
  s.toCase('1', '1').fields({"1.1E9", "1E9"}).run();
  EXPECT_EQ(s.screen().textAt(10, 57, 6), "1E9   ");
  EXPECT_EQ(s.screen().row(), 12);
  Session shown;
  shown.toCase('1', '1').fields({"1.1E9", "1E9", "100", "1", "10"}).run();
  EXPECT_EQ(shown.screen().textAt(9, 26, 11), "1000.000 MΩ");
}

TEST(SeriesRelation, Case4CurrentTooLargeForTheReactanceStartsTheScreenAgain) {
  Session s;
  s.toCase('1', '4').fields({"1", "200", "10", "100"}).keys(" ").run();
  // Cleared and drawn anew: labels, and the first field waiting empty.
  expectCaseScreenAgain(s, 24, "FREQUENZ       kHz :", 45, 5);
  EXPECT_EQ(s.screen().textAt(22, 1, 80), blanks(80));

  // Z equal to XC is no failure: R comes out 0.
  Session equal;
  equal.toCase('1', '4').fields({"1", "100", "10", "100"}).run();
  EXPECT_EQ(equal.screen().textAt(9, 26, 10), "   0.000 Ω");
  EXPECT_EQ(equal.screen().textAt(17, 64, 8), "   0.000");
}

struct FieldAgain {
  const char* name;
  char key;
  std::vector<std::string> fields;  // the last one fails its relation
  std::string retyped;
  std::vector<std::pair<int, std::string>> kept;  // earlier entries at column 57
  std::vector<std::string> rows;                  // results after the retyped value
};

void PrintTo(const FieldAgain& p, std::ostream* os) {
  printCase(*os, p.key, p.fields);
  *os << ", then " << p.retyped;
}

class SeriesFieldAgain : public ::testing::TestWithParam<FieldAgain> {};

TEST_P(SeriesFieldAgain, OnlyTheLastFieldIsReadAgain) {
  const FieldAgain& p = GetParam();
  Session s;
  s.toCase('1', p.key).fields(p.fields).keys(" ").run();
  expectWrongInputsShown(s);
  // The message stays; the cursor is back in the last field, the others keep their values.
  const frame::ScreenModel& again = s.screen();
  expectWrongInputs(again);
  EXPECT_EQ(again.row(), 16);
  EXPECT_EQ(again.cursorColumn(), 57);
  for (const auto& [row, text] : p.kept) EXPECT_EQ(again.textAt(row, 57, static_cast<int>(text.size())), text);

  Session done;
  done.toCase('1', p.key).fields(p.fields).keys(" ").fields({p.retyped}).run();
  expectResultRows(done, p.rows);
  EXPECT_EQ(done.screen().textAt(23, 35, 12), "WEITER (J/N)");
  EXPECT_EQ(done.term.beeps, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesFieldAgain,
    ::testing::Values(FieldAgain{"Case5VoltageAtREqualsU", '5', {"300", "10", "10", "10"}, "6",
                                 {{10, "300"}, {12, "10"}, {14, "10"}}, kThreeFourFive},
                      FieldAgain{"Case6VoltageAtCAboveU", '6', {"10", "39.809", "10", "12"}, "8",
                                 {{10, "10"}, {12, "39.809"}, {14, "10"}}, kThreeFourFiveFromCase6},
                      // A UW one step below U rounds Z to R exactly: no reactance would be left
                      // and the frequency would divide by it.
                      FieldAgain{"Case5ImpedanceNotAboveR", '5', {"9", "1000", "1", "0.99999994"}, "0.6",
                                 {{10, "9"}, {12, "1000"}, {14, "1"}},
                                 seriesRows("   9.000 Ω", "  66.667 mA", "   1.000 µF", " 600.000 mV", "  13.270 kHz",
                                            " 800.000 mV", "  12.000 Ω", "  15.000 Ω", "   1.000 V", "   0.600")},
                      // With the current deep in the denormal range, a UC a hair below U rounds Z
                      // below XC, and the root of Z² - XC² would be of a negative number.
                      FieldAgain{"Case6ImpedanceBelowXC", '6', {"1E-16", "1E-17", "1E-6", "0.999999E-6"}, "0.6E-6",
                                 {{10, "1E-16"}, {12, "1E-17"}, {14, "1E-6"}}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
