// The series circuit: its pages, its six cases and their result screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/keys.h"
#include "rc_circuits/kapi5_test_support.h"

namespace {

using frame::Key;
using kapi5::testing::cells;
using kapi5::testing::colours;
using kapi5::testing::resultValue;
using kapi5::testing::rowOf;
using kapi5::testing::Session;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

void expectSeriesHeader(const frame::ScreenModel& s) {
  EXPECT_EQ(s.rowText(1), rowOf({{24, blanks(32)}}));
  EXPECT_EQ(s.rowText(2), rowOf({{24, "  KAPAZITÄT UND WIRKWIDERSTAND  "}}));
  EXPECT_EQ(s.rowText(3), rowOf({{24, "        REIHENSCHALTUNG         "}}));
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(s.colorRow(r), std::string(23, 'N') + std::string(32, 'R') + std::string(25, 'N')) << r;
}

// The sketch's fixed points: terminals, source, the capacitor's plate and the
// triangle's arrows.
void expectSeriesSketch(const frame::ScreenModel& s) {
  EXPECT_EQ(cells(s, 8, 5, 2), " o");
  EXPECT_EQ(cells(s, 12, 5, 2), " o");
  EXPECT_EQ(cells(s, 10, 5, 5), "(U) f");
  EXPECT_EQ(cells(s, 6, 13, 3), "(I)");
  EXPECT_EQ(cells(s, 8, 16, 10), "UC ══╧══ C");
  EXPECT_EQ(cells(s, 11, 20, 6), "│R│ UW");
  EXPECT_EQ(cells(s, 16, 5, 17), "───────R────────→");
  EXPECT_EQ(cells(s, 23, 19, 3), "\\ ↓");
  EXPECT_EQ(cells(s, 19, 21, 4), "│ XC");
  EXPECT_EQ(cells(s, 20, 10, 1), "Z");
  EXPECT_EQ(cells(s, 17, 10, 1), "Φ");
  EXPECT_EQ(cells(s, 22, 19, 1), "δ");
  for (int r = 6; r <= 23; ++r) EXPECT_EQ(colours(s, r, 1, 26), std::string(26, 'N')) << r;
}

TEST(SeriesPages, LegendShowsHeaderSketchLegendAndAnyKeyGoesOn) {
  Session s;
  s.keys(" 1").run();
  const frame::ScreenModel& at = s.screen();
  expectSeriesHeader(at);
  expectSeriesSketch(at);
  const char* left[] = {"C = Kapazität F",    "R = Wirkwiderstand Ω",  "Z = Scheinwiderstand Ω",
                        "I = Wechselstrom A", "f = Frequenz",          "U = angel. Spannung V",
                        "w = Kreisfrequenz"};
  const char* right[] = {"XC = Kap. Widerstand", "UC = Spannung an C", "UW = Spannung an R", "Φ  = Phasenwinkel",
                         "δ  = Verlustwinkel",   "cosΦ = Leistungsfaktor", "tanδ = Verlustfaktor"};
  for (int i = 0; i < 7; ++i) {
    int r = 7 + 2 * i;
    std::string l = left[i], rt = right[i];
    EXPECT_EQ(cells(at, r, 30, 25), l + blanks(25 - frame::screenWidth(l))) << r;
    EXPECT_EQ(cells(at, r, 55, 26), rt + blanks(26 - frame::screenWidth(rt))) << r;
  }
  EXPECT_EQ(cells(at, 23, 28, 23), "BELIEBIGE TASTE DRÜCKEN");
  EXPECT_EQ(colours(at, 23, 28, 23), std::string(23, 'B'));
  EXPECT_EQ(colours(at, 23, 51, 30), std::string(30, 'N'));

  Session next;
  next.keys(" 1").term.key(frame::extendedKey(frame::scan::Right));
  next.run();
  EXPECT_EQ(cells(next.screen(), 23, 30, 16), "BERECHNUNG (J/N)");
}

TEST(SeriesPages, FormulaPageDrawsItsFractionsOverThreeRows) {
  Session s;
  s.keys(" 1 ").run();
  const frame::ScreenModel& at = s.screen();
  expectSeriesHeader(at);
  EXPECT_EQ(s.row(9), rowOf({{37, "1"}, {54, "R"}, {67, "XC"}}));
  EXPECT_EQ(s.row(10), rowOf({{13, "Z = √R² * XC² = √R² +(─────)²     cosΦ = ─     sinΦ = ──"}}));
  EXPECT_EQ(s.row(11), rowOf({{35, "w * C"}, {54, "Z"}, {67, "Z"}}));
  EXPECT_EQ(s.row(13), rowOf({{18, "XC"}, {32, "R"}, {55, "U"}}));
  EXPECT_EQ(s.row(14), rowOf({{11, "tanδ = ──     tanδ = ── = w * C * R     I = ─     UC = I * XC"}}));
  EXPECT_EQ(s.row(15), rowOf({{18, "R"}, {32, "XC"}, {55, "Z"}}));
  EXPECT_EQ(s.row(17), rowOf({{52, "UW"}, {59, "UC"}}));
  EXPECT_EQ(s.row(18), rowOf({{20, "UW = I * R    U = √UW² + Uc² = ──── = ────"}}));
  EXPECT_EQ(s.row(19), rowOf({{51, "cosΦ"}, {58, "sinΦ"}}));
  EXPECT_EQ(s.row(23), rowOf({{30, "BERECHNUNG (J/N)"}}));
  EXPECT_EQ(colours(at, 23, 30, 16), std::string(16, 'B'));
  for (int r : {5, 6, 7, 8, 12, 16, 20, 21, 22, 24}) EXPECT_EQ(s.row(r), blanks(80)) << r;
}

TEST(SeriesPages, FormulaPromptTakesOnlyItsFourLetters) {
  Session s;
  s.keys(" 1 ").keys("x1 ").term.key(Key(1, frame::EscChar)).key(Key(1, frame::CtrlEnterChar));
  s.keys("J").run();
  for (std::size_t w = 1; w <= 5; ++w) EXPECT_EQ(cells(s.wait(w), 23, 30, 16), "BERECHNUNG (J/N)") << w;
  EXPECT_EQ(cells(s.screen(), 7, 31, 19), "  Berechnung mit...");
}

TEST(SeriesCaseMenu, IsDrawnCellByCellInReverse) {
  Session s;
  s.toCaseMenu('1').run();
  const frame::ScreenModel& at = s.screen();
  expectSeriesHeader(at);
  const char* left[] = {"  < 1 >  Wirkwiderstand       ", "         Kapazität            ",
                        "         Frequenz             ", "         Wechselspannung      ",
                        "  < 2 >  Wirkwiderstand       ", "         Frequenz             ",
                        "         Kap.Widerstand       ", "         Spannung an R        ",
                        "  < 3 >  Wirkwiderstand       ", "         Kapazität            ",
                        "         Kap.Widerstand       ", "         Spannung an C        "};
  const char* right[] = {"  < 4 >  Frequenz             ", "         Kap.Widerstand       ",
                         "         Wechselspannung      ", "         Wechselstrom         ",
                         "  < 5 >  Wirkwiderstand       ", "         Kapazität            ",
                         "         Wechselspannung      ", "         Spannung an R        ",
                         "  < 6 >  Kapazität            ", "         Frequenz             ",
                         "         Wechselspannung      ", "         Spannung an C        "};
  const int rows[] = {9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};
  EXPECT_EQ(s.row(7), rowOf({{31, "  Berechnung mit..."}}));
  EXPECT_EQ(s.screen().colorRow(7), std::string(30, 'N') + std::string(19, 'R') + std::string(31, 'N'));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(s.row(rows[i]), rowOf({{7, left[i]}, {44, right[i]}})) << rows[i];
    EXPECT_EQ(at.colorRow(rows[i]), std::string(6, 'N') + std::string(30, 'R') + std::string(7, 'N') +
                                        std::string(30, 'R') + std::string(7, 'N'))
        << rows[i];
  }
  for (int r : {5, 6, 8, 13, 18, 23, 24}) EXPECT_EQ(s.row(r), blanks(80)) << r;
  EXPECT_FALSE(at.cursorVisible());
}

TEST(SeriesCaseMenu, IgnoresEveryKeyButItsDigits) {
  Session s;
  s.toCaseMenu('1').keys("079a ").term.key(Key(1, frame::EscChar))
      .key(Key(1, frame::CtrlEnterChar))
      .key(frame::extendedKey(frame::scan::Up));
  s.run();
  std::string menu = s.wait(0).dump();
  for (std::size_t w = 1; w <= 8; ++w) EXPECT_EQ(s.wait(w).dump(), menu) << w;
  EXPECT_EQ(s.result.outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.term.chainAttempts.empty());

  Session opened;
  opened.toCaseMenu('1').keys("0x4").run();
  EXPECT_EQ(cells(opened.screen(), 10, 24, 20), "FREQUENZ       kHz :");
}

// Each case screen: its labels, and where its four fields are read.
struct CaseLayout {
  char key;
  int labelCol, fieldCol;
  std::vector<std::string> labels;
  bool sketch;
};

class SeriesCaseScreen : public ::testing::TestWithParam<CaseLayout> {};

TEST_P(SeriesCaseScreen, WritesItsLabelsAndReadsItsFieldsInOrder) {
  const CaseLayout& p = GetParam();
  Session s;
  s.toCaseMenu('1').keys(std::string(1, p.key)).fields({"11", "22", "33"}).run();
  const frame::ScreenModel& at = s.screen();
  expectSeriesHeader(at);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cells(at, 10 + 2 * i, p.labelCol, 21).substr(0, p.labels[i].size()), p.labels[i]);
  EXPECT_EQ(cells(at, 10, p.fieldCol, 3), "11 ");
  EXPECT_EQ(cells(at, 12, p.fieldCol, 3), "22 ");
  EXPECT_EQ(cells(at, 14, p.fieldCol, 3), "33 ");
  EXPECT_EQ(at.row(), 16);
  EXPECT_EQ(at.cursorColumn(), p.fieldCol);
  if (p.sketch) {
    expectSeriesSketch(at);
  } else {
    for (int r = 5; r <= 24; ++r) EXPECT_EQ(cells(at, r, 1, 23), blanks(23)) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesCaseScreen,
    ::testing::Values(
        CaseLayout{'1', 35, 57,
                   {"Wirkwiderstand    Ω :", "Kapazität        nF :", "Frequenz        kHz :", "ang.Wechselsp.    V :"},
                   true},
        CaseLayout{'2', 35, 57,
                   {"Wirkwiderstand    Ω :", "Frequenz        kHz :", "Kap. Widerstand   Ω :", "Spannung an R     V :"},
                   true},
        CaseLayout{'3', 35, 57,
                   {"Wirkwiderstand    Ω :", "Kapazität        nF :", "Kap.Widerstand    Ω :", "Spannung an C     V :"},
                   true},
        CaseLayout{'4', 24, 45,
                   {"FREQUENZ       kHz :", "KAP.WIDERSTAND   Ω :", "ANG.WECHSELSP.   V :", "WECHSELSTROM    mA :"},
                   false},
        CaseLayout{'5', 35, 57,
                   {"Wirkwiderstand    Ω :", "Kapazität        nF :", "ang.Wechselsp.    V :", "Spannung an R     V :"},
                   true},
        CaseLayout{'6', 35, 57,
                   {"Kapazität        nF :", "Frequenz        kHz :", "ang.Wechselsp.    V :", "Spannung an C     V :"},
                   true}),
    [](const auto& info) { return std::string("Case") + info.param.key; });

// The result screen's five rows of values, each written before its label.
std::vector<std::string> seriesRows(const char* R, const char* I, const char* C, const char* UW, const char* f,
                                    const char* UC, const char* XC, const char* Z, const char* U, const char* cosPhi) {
  return {rowOf({{8, "Wirkwiderstand   :"}, {26, R}, {45, "Wechselstrom     :"}, {64, I}}),
          rowOf({{8, "Kapazität        :"}, {26, C}, {45, "Spannung an R    :"}, {64, UW}}),
          rowOf({{8, "Frequenz         :"}, {26, f}, {45, "Spannung an C    :"}, {64, UC}}),
          rowOf({{8, "Kap. Widerstand  :"}, {26, XC}, {45, "Scheinwiderstand :"}, {64, Z}}),
          rowOf({{8, "ang. Spannung    :"}, {26, U}, {45, "Leistungsfaktor  :"}, {64, cosPhi}})};
}

struct SeriesResult {
  const char* name;
  char key;
  std::vector<std::string> fields;
  std::vector<std::string> rows;  // 9, 11, 13, 15, 17
};

class SeriesResultScreen : public ::testing::TestWithParam<SeriesResult> {};

TEST_P(SeriesResultScreen, ShowsEveryQuantityThroughItsLadder) {
  const SeriesResult& p = GetParam();
  Session s;
  s.toCaseMenu('1').keys(std::string(1, p.key)).fields(p.fields).run();
  const frame::ScreenModel& at = s.screen();
  expectSeriesHeader(at);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.row(9 + 2 * i), p.rows[static_cast<std::size_t>(i)]) << 9 + 2 * i;
  for (int r : {5, 6, 7, 8, 10, 12, 14, 16, 18, 19, 20, 21, 22, 24}) EXPECT_EQ(s.row(r), blanks(80)) << r;
  for (int r = 5; r <= 22; ++r) EXPECT_EQ(at.colorRow(r), std::string(80, 'N')) << r;
  EXPECT_EQ(s.row(23), rowOf({{35, "WEITER (J/N)"}}));
  EXPECT_EQ(colours(at, 23, 35, 12), std::string(12, 'B'));
  EXPECT_EQ(s.term.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesResultScreen,
    ::testing::Values(
        // 1000 Ω lies in no band of the resistance and is written unscaled.
        SeriesResult{"Case1", '1', {"1000", "100", "1", "10"},
                     seriesRows("1000.000 Ω", "   5.324 mA", " 100.000 nF", "   5.324 V", "   1.000 kHz", "   8.465 V",
                                "   1.590 kΩ", "   1.878 kΩ", "  10.000 V", "   0.532")},
        // C from XC with 6.28, then XC again from C with 159000: 0.99852 of the typed one.
        SeriesResult{"Case2", '2', {"1000", "1", "1000", "5"},
                     seriesRows("1000.000 Ω", "   5.000 mA", " 159.236 nF", "   5.000 V", "   1.000 kHz", "   4.993 V",
                                " 998.520 Ω", "   1.413 kΩ", "   7.066 V", "   0.708")},
        SeriesResult{"Case3", '3', {"300", "10", "400", "8"},
                     seriesRows(" 300.000 Ω", "  20.000 mA", "  10.000 nF", "   6.000 V", "  39.809 kHz", "   8.000 V",
                                " 400.000 Ω", " 500.000 Ω", "  10.000 V", "   0.600")},
        SeriesResult{"Case4", '4', {"1", "400", "10", "20"},
                     seriesRows(" 300.000 Ω", "  20.000 mA", " 398.089 nF", "   6.000 V", "   1.000 kHz", "   8.000 V",
                                " 400.000 Ω", " 500.000 Ω", "  10.000 V", "   0.600")},
        SeriesResult{"Case5", '5', {"300", "10", "10", "6"},
                     seriesRows(" 300.000 Ω", "  20.000 mA", "  10.000 nF", "   6.000 V", "  39.809 kHz", "   8.000 V",
                                " 400.000 Ω", " 500.000 Ω", "  10.000 V", "   0.600")},
        SeriesResult{"Case6", '6', {"10", "39.809", "10", "8"},
                     seriesRows(" 299.999 Ω", "  20.000 mA", "  10.000 nF", "   6.000 V", "  39.809 kHz", "   8.000 V",
                                " 399.999 Ω", " 499.999 Ω", "  10.000 V", "   0.600")},
        // The current's own row takes µA; the voltages keep their own bands.
        SeriesResult{"SmallCurrent", '4', {"1", "2400", "1", "0.25"},
                     seriesRows("   3.200 kΩ", " 250.000 µA", "  66.348 nF", " 800.000 mV", "   1.000 kHz",
                                " 600.000 mV", "   2.400 kΩ", "   4.000 kΩ", "   1.000 V", "   0.800")},
        SeriesResult{"HalfKilohertz", '1', {"1000", "100", "0.5", "10"},
                     seriesRows("1000.000 Ω", "   3.000 mA", " 100.000 nF", "   3.000 V", " 500.000 Hz", "   9.539 V",
                                "   3.180 kΩ", "   3.334 kΩ", "  10.000 V", "   0.300")},
        SeriesResult{"FiftyKilohertz", '1', {"1000", "100", "50", "10"},
                     seriesRows("1000.000 Ω", "   9.995 mA", " 100.000 nF", "   9.995 V", "  50.000 kHz",
                                " 317.839 mV", "  31.800 Ω", "   1.001 kΩ", "  10.000 V", "   0.999")},
        // A reactance below 1 Ω lies in no band and stays in Ω.
        SeriesResult{"FiveMegahertz", '1', {"1000", "100", "5000", "10"},
                     seriesRows("1000.000 Ω", "  10.000 mA", " 100.000 nF", "  10.000 V", "   5.000 MHz", "   3.180 mV",
                                "   0.318 Ω", "   1.000 kΩ", "  10.000 V", "   1.000")},
        // The pF band starts at the single-precision 0.001, which a typed 0.001 reaches.
        SeriesResult{"OnePicofarad", '1', {"1000", "0.001", "1000", "10"},
                     seriesRows("1000.000 Ω", "  62.892 µA", "   1.000 pF", "  62.892 mV", "   1.000 MHz",
                                "  10.000 V", " 159.000 kΩ", " 159.003 kΩ", "  10.000 V", "   0.006")},
        SeriesResult{"Megohms", '1', {"2000000", "2000", "0.0005", "2000"},
                     seriesRows("   2.000 MΩ", " 996.855 µA", "   2.000 µF", "   1.994 kV", "   0.500 Hz",
                                " 158.500 V", " 159.000 kΩ", "   2.006 MΩ", "   2.000 kV", "   0.997")}),
    [](const auto& info) { return std::string(info.param.name); });

// The shown results hold the textbook relations of the series circuit, whichever
// four quantities were given (2π is 6.28 or 10^6/159000 in the program, hence the
// looser tolerance where it enters).
class SeriesTextbook : public ::testing::TestWithParam<SeriesResult> {};

TEST_P(SeriesTextbook, ResultsAgreeWithTheCircuitLaws) {
  const SeriesResult& p = GetParam();
  Session s;
  s.toCaseMenu('1').keys(std::string(1, p.key)).fields(p.fields).run();
  const frame::ScreenModel& at = s.screen();
  double R = resultValue(at, 9, 26), C = resultValue(at, 11, 26), f = resultValue(at, 13, 26);
  double XC = resultValue(at, 15, 26), U = resultValue(at, 17, 26), I = resultValue(at, 9, 64);
  double UW = resultValue(at, 11, 64), UC = resultValue(at, 13, 64), Z = resultValue(at, 15, 64);
  double cosPhi = std::stod(cells(at, 17, 64, 8));
  const double pi = std::acos(-1.0);
  EXPECT_NEAR(XC, 1 / (2 * pi * f * C), 0.002 * XC);
  EXPECT_NEAR(Z, std::hypot(R, XC), 0.001 * Z);
  EXPECT_NEAR(I, U / Z, 0.001 * I);
  EXPECT_NEAR(UW, I * R, 0.001 * UW);
  EXPECT_NEAR(UC, I * XC, 0.001 * UC);
  EXPECT_NEAR(U, std::hypot(UW, UC), 0.001 * U);
  EXPECT_NEAR(cosPhi, R / Z, 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesTextbook,
    ::testing::Values(SeriesResult{"Case1", '1', {"2200", "47", "3.3", "12"}, {}},
                      SeriesResult{"Case2", '2', {"820", "2.5", "1500", "3.3"}, {}},
                      SeriesResult{"Case3", '3', {"1500", "22", "680", "4.7"}, {}},
                      SeriesResult{"Case4", '4', {"0.8", "330", "9", "15"}, {}},
                      SeriesResult{"Case5", '5', {"470", "68", "24", "11"}, {}},
                      SeriesResult{"Case6", '6', {"150", "7.5", "230", "180"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesResultScreen, ResistanceBandsIncludeTheirUpperBounds) {
  // The series screen puts 1000 Ω in no band and 10^6 Ω still in kΩ.
  const std::pair<const char*, const char*> cases[] = {
      {"999.9", " 999.900 Ω"}, {"1000", "1000.000 Ω"}, {"1000.5", "   1.000 kΩ"},
      {"1E6", "1000.000 kΩ"},  {"1000100", "   1.000 MΩ"}, {"0.5", "   0.500 Ω"}};
  for (const auto& [typed, shown] : cases) {
    Session s;
    s.toCaseMenu('1').keys("1").fields({typed, "100", "1", "10"}).run();
    EXPECT_EQ(cells(s.screen(), 9, 26, frame::screenWidth(shown)), shown) << typed;
  }
}

TEST(SeriesResultScreen, YesLeadsBackToTheCaseMenuAndOtherKeysWait) {
  Session s;
  s.toCaseMenu('1').keys("1").fields({"1000", "100", "1", "10"}).keys("x5 ").keys("J").run();
  for (std::size_t w = 1; w <= 3; ++w) EXPECT_EQ(cells(s.wait(w), 23, 35, 12), "WEITER (J/N)") << w;
  EXPECT_EQ(cells(s.screen(), 7, 31, 19), "  Berechnung mit...");
  // And round again: the same case with new values.
  Session again;
  again.toCaseMenu('1').keys("1").fields({"1000", "100", "1", "10"}).keys("j1").fields({"300", "10", "39.809", "10"})
      .run();
  EXPECT_EQ(cells(again.screen(), 9, 64, 11), "  20.019 mA");
}

// A field is asked again in place, silently, while it is not above 0 or above its bound.
struct BoundCase {
  const char* name;
  char key;
  std::vector<std::string> fields;  // the last one is asked again
  int row, col;
};

class SeriesBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SeriesBound, FieldIsAskedAgainInPlace) {
  const BoundCase& p = GetParam();
  Session s;
  s.toCaseMenu('1').keys(std::string(1, p.key)).fields(p.fields).run();
  const frame::ScreenModel& at = s.screen();
  EXPECT_EQ(at.row(), p.row);
  EXPECT_EQ(at.cursorColumn(), p.col);
  const std::string& typed = p.fields.back();
  EXPECT_EQ(cells(at, p.row, p.col, static_cast<int>(typed.size())), typed);
  EXPECT_EQ(s.row(22).find("falsche"), std::string::npos);
  EXPECT_EQ(s.term.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SeriesBound,
    ::testing::Values(BoundCase{"Zero", '1', {"0"}, 10, 57}, BoundCase{"Empty", '1', {""}, 10, 57},
                      BoundCase{"Negative", '1', {"-5"}, 10, 57},
                      BoundCase{"ResistanceAboveE9", '1', {"1.1E9"}, 10, 57},
                      BoundCase{"CapacitanceAboveE6", '1', {"1000", "1000001"}, 12, 57},
                      BoundCase{"FrequencyAboveE6InCase2", '2', {"1000", "2E6"}, 12, 57},
                      BoundCase{"VoltageAboveE6InCase4", '4', {"1", "400", "1.5E6"}, 14, 45},
                      BoundCase{"CurrentZeroInCase4", '4', {"1", "400", "10", "0"}, 16, 45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesBound, ABoundIsItsOwnCasesAndIsIncluded) {
  // The capacitance takes up to 10^9 nF in case 6 but only 10^6 in case 1.
  Session wide;
  wide.toCaseMenu('1').keys("6").fields({"2E6"}).run();
  EXPECT_EQ(wide.screen().row(), 12);
  // A re-asked field overwrites its earlier entry from the left; 10^9 itself is taken.
  Session s;
  s.toCaseMenu('1').keys("1").fields({"1.1E9", "1E9"}).run();
  EXPECT_EQ(cells(s.screen(), 10, 57, 6), "1E9E9 ");
  EXPECT_EQ(s.screen().row(), 12);
  Session shown;
  shown.toCaseMenu('1').keys("1").fields({"1.1E9", "1E9", "100", "1", "10"}).run();
  EXPECT_EQ(cells(shown.screen(), 9, 26, 11), "1000.000 MΩ");
}

// WrongInputs of KAPI_5: its own Beep first, the message in NormalText at 22,17,
// the key prompt at 23,26 and the routine's Beep, then a key.
void expectWrongInputs(const frame::ScreenModel& at) {
  EXPECT_EQ(cells(at, 22, 17, 45), "falsche Eingabe (kann nicht berechnet werden)");
  EXPECT_EQ(cells(at, 23, 26, 26), "beliebige Taste drücken...");
  EXPECT_EQ(colours(at, 22, 17, 45), std::string(45, 'N'));
  EXPECT_EQ(colours(at, 23, 26, 26), std::string(26, 'N'));
}

TEST(SeriesRelation, Case4CurrentTooLargeForTheReactanceStartsTheScreenAgain) {
  Session s;
  s.toCaseMenu('1').keys("4").fields({"1", "200", "10", "100"}).keys(" ").run();
  expectWrongInputs(s.wait(1));
  EXPECT_EQ(s.term.beeps, 2);
  // Cleared and drawn anew: labels, and the first field waiting empty.
  const frame::ScreenModel& again = s.screen();
  EXPECT_EQ(cells(again, 22, 1, 80), blanks(80));
  EXPECT_EQ(cells(again, 10, 24, 20), "FREQUENZ       kHz :");
  EXPECT_EQ(cells(again, 10, 45, 5), blanks(5));
  EXPECT_EQ(again.row(), 10);
  EXPECT_EQ(again.cursorColumn(), 45);

  // Z equal to XC is no failure: R comes out 0.
  Session equal;
  equal.toCaseMenu('1').keys("4").fields({"1", "100", "10", "100"}).run();
  EXPECT_EQ(cells(equal.screen(), 9, 26, 10), "   0.000 Ω");
  EXPECT_EQ(cells(equal.screen(), 17, 64, 8), "   0.000");
}

struct FieldAgain {
  const char* name;
  char key;
  std::vector<std::string> fields;  // the last one fails its relation
  std::string retyped;
  std::vector<std::pair<int, std::string>> kept;  // earlier entries at column 57
  std::vector<std::string> rows;                  // results after the retyped value
};

class SeriesFieldAgain : public ::testing::TestWithParam<FieldAgain> {};

TEST_P(SeriesFieldAgain, OnlyTheLastFieldIsReadAgain) {
  const FieldAgain& p = GetParam();
  Session s;
  s.toCaseMenu('1').keys(std::string(1, p.key)).fields(p.fields).keys(" ").run();
  expectWrongInputs(s.wait(1));
  EXPECT_EQ(s.term.beeps, 2);
  // The message stays; the cursor is back in the last field, the others keep their values.
  const frame::ScreenModel& again = s.screen();
  expectWrongInputs(again);
  EXPECT_EQ(again.row(), 16);
  EXPECT_EQ(again.cursorColumn(), 57);
  for (const auto& [row, text] : p.kept) EXPECT_EQ(cells(again, row, 57, static_cast<int>(text.size())), text);

  Session done;
  done.toCaseMenu('1').keys(std::string(1, p.key)).fields(p.fields).keys(" ").fields({p.retyped}).run();
  for (std::size_t i = 0; i < p.rows.size(); ++i) EXPECT_EQ(done.row(9 + 2 * static_cast<int>(i)), p.rows[i]) << i;
  EXPECT_EQ(cells(done.screen(), 23, 35, 12), "WEITER (J/N)");
  EXPECT_EQ(done.term.beeps, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesFieldAgain,
    ::testing::Values(
        FieldAgain{"Case5VoltageAtREqualsU", '5', {"300", "10", "10", "10"}, "6",
                   {{10, "300"}, {12, "10"}, {14, "10"}},
                   seriesRows(" 300.000 Ω", "  20.000 mA", "  10.000 nF", "   6.000 V", "  39.809 kHz", "   8.000 V",
                              " 400.000 Ω", " 500.000 Ω", "  10.000 V", "   0.600")},
        FieldAgain{"Case6VoltageAtCAboveU", '6', {"10", "39.809", "10", "12"}, "8",
                   {{10, "10"}, {12, "39.809"}, {14, "10"}},
                   seriesRows(" 299.999 Ω", "  20.000 mA", "  10.000 nF", "   6.000 V", "  39.809 kHz", "   8.000 V",
                              " 399.999 Ω", " 499.999 Ω", "  10.000 V", "   0.600")},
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
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
