// The parallel circuit: its pages, its six cases and their result screen.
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

void expectParallelHeader(const frame::ScreenModel& s) {
  EXPECT_EQ(s.rowText(1), rowOf({{25, "╔════════════════════════════════╗"}}));
  EXPECT_EQ(s.rowText(2), rowOf({{25, "║  KAPAZITÄT UND WIRKWIDERSTAND  ║"}}));
  EXPECT_EQ(s.rowText(3), rowOf({{25, "║       PARALLELSCHALTUNG        ║"}}));
  EXPECT_EQ(s.rowText(4), rowOf({{25, "╚════════════════════════════════╝"}}));
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(s.colorRow(r), std::string(24, 'N') + std::string(34, 'R') + std::string(22, 'N')) << r;
}

void expectParallelSketch(const frame::ScreenModel& s) {
  EXPECT_EQ(cells(s, 6, 5, 1), "o");
  EXPECT_EQ(cells(s, 14, 5, 1), "o");
  EXPECT_EQ(cells(s, 10, 5, 1), "f");
  EXPECT_EQ(cells(s, 10, 10, 3), "(U)");
  EXPECT_EQ(cells(s, 6, 15, 3), "(I)");
  EXPECT_EQ(cells(s, 10, 18, 7), "C ══╧══");
  EXPECT_EQ(cells(s, 8, 22, 3), "│ I");
  EXPECT_EQ(cells(s, 8, 24, 2), "IC");
  EXPECT_EQ(cells(s, 8, 35, 2), "IW");
  EXPECT_EQ(cells(s, 10, 32, 3), "│R│");
  // junctions on both wires at the capacitor's branch
  EXPECT_EQ(cells(s, 6, 22, 1), "o");
  EXPECT_EQ(cells(s, 14, 22, 1), "o");
  EXPECT_EQ(cells(s, 23, 5, 17), "───────G────────→");
  EXPECT_EQ(cells(s, 16, 19, 3), "/ ↑");
  EXPECT_EQ(cells(s, 19, 21, 4), "│ BC");
  EXPECT_EQ(cells(s, 19, 10, 1), "Y");
  EXPECT_EQ(cells(s, 22, 10, 1), "Φ");
  EXPECT_EQ(cells(s, 17, 19, 1), "δ");
  for (int r = 6; r <= 23; ++r) EXPECT_EQ(colours(s, r, 1, 26), std::string(26, 'N')) << r;
}

TEST(ParallelPages, LegendShowsHeaderSketchAndLegend) {
  Session s;
  s.keys(" 2").run();
  const frame::ScreenModel& at = s.screen();
  expectParallelHeader(at);
  expectParallelSketch(at);
  EXPECT_EQ(cells(at, 10, 46, 35), "G  = Wirkleitwert S" + blanks(16));
  EXPECT_EQ(cells(at, 12, 46, 35), "Y  = Scheinleitwert" + blanks(16));
  EXPECT_EQ(cells(at, 14, 46, 35), "IC = Strom durch C" + blanks(17));
  EXPECT_EQ(cells(at, 16, 46, 35), "IW = Strom durch R" + blanks(17));
  EXPECT_EQ(cells(at, 18, 46, 35), "BC = Kapazitiver Leitwert S" + blanks(8));
  EXPECT_EQ(cells(at, 23, 28, 23), "BELIEBIGE TASTE DRÜCKEN");
  EXPECT_EQ(colours(at, 23, 28, 23), std::string(23, 'B'));
  EXPECT_EQ(colours(at, 10, 46, 19), std::string(19, 'N'));
}

TEST(ParallelPages, FormulaPageDrawsItsFractionsAndAsksOnRow22) {
  Session s;
  s.keys(" 2 ").run();
  const frame::ScreenModel& at = s.screen();
  expectParallelHeader(at);
  EXPECT_EQ(s.row(9), rowOf({{31, "1"}, {51, "1"}, {66, "1"}}));
  EXPECT_EQ(s.row(10), rowOf({{13, "Y = √G² + BC² = √(──) + (Wc)²     Z = ─     tanδ = ──────"}}));
  EXPECT_EQ(s.row(11), rowOf({{31, "R²"}, {51, "Y"}, {64, "wC * R"}}));
  EXPECT_EQ(s.row(13), rowOf({{21, "G"}}));
  EXPECT_EQ(s.row(14), rowOf({{14, "cosΦ = ─     I = U * Y     IC = U * BC     IW = U * G"}}));
  EXPECT_EQ(s.row(15), rowOf({{21, "Y"}}));
  EXPECT_EQ(s.row(17), rowOf({{41, "IW"}, {48, "IC"}, {61, "Z"}}));
  EXPECT_EQ(s.row(18), rowOf({{17, "I = √IW² + IC²     I = ──── = ────     R = ────"}}));
  EXPECT_EQ(s.row(19), rowOf({{40, "cosΦ"}, {47, "sinΦ"}, {60, "cosΦ"}}));
  EXPECT_EQ(s.row(22), rowOf({{32, "BERECHNUNG (J/N)"}}));
  EXPECT_EQ(colours(at, 22, 32, 16), std::string(16, 'B'));
  for (int r : {5, 6, 7, 8, 12, 16, 20, 21, 23, 24}) EXPECT_EQ(s.row(r), blanks(80)) << r;

  Session yes;
  yes.keys(" 2 ").keys("a").term.key(Key(1, frame::EscChar));
  yes.keys("J").run();
  EXPECT_EQ(cells(yes.wait(1), 22, 32, 16), "BERECHNUNG (J/N)");
  EXPECT_EQ(cells(yes.screen(), 7, 32, 17), " Berechnen mit...");
}

TEST(ParallelCaseMenu, IsDrawnCellByCellInReverse) {
  Session s;
  s.toCaseMenu('2').run();
  const frame::ScreenModel& at = s.screen();
  expectParallelHeader(at);
  const char* left[] = {"  < 1 >  Wirkwiderstand        ", "         Frequenz              ",
                        "         Kapazität             ", "         Wechselspannung       ",
                        "  < 2 >  Kapazität             ", "         Frequenz              ",
                        "         Wechselspannung       ", "         Wirkleitwert          ",
                        "  < 3 >  Wirkwiderstand        ", "         Frequenz              ",
                        "         Kap. Leitwert         ", "         Strom durch R         "};
  const char* right[] = {"  < 4 >  Wirkwiderstand        ", "         Kapazität             ",
                         "         Kap. Leitwert         ", "         Strom durch C         ",
                         "  < 5 >  Kapazität             ", "         Frequenz              ",
                         "         Wechselstrom          ", "         Strom durch C         ",
                         "  < 6 >  Kapazität             ", "         Wirkleitwert          ",
                         "         Kap. Leitwert         ", "         Strom durch R         "};
  const int rows[] = {9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};
  EXPECT_EQ(s.row(7), rowOf({{32, " Berechnen mit..."}}));
  EXPECT_EQ(at.colorRow(7), std::string(31, 'N') + std::string(17, 'R') + std::string(32, 'N'));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(s.row(rows[i]), rowOf({{7, left[i]}, {44, right[i]}})) << rows[i];
    EXPECT_EQ(at.colorRow(rows[i]), std::string(6, 'N') + std::string(31, 'R') + std::string(6, 'N') +
                                        std::string(31, 'R') + std::string(6, 'N'))
        << rows[i];
  }
  for (int r : {5, 6, 8, 13, 18, 23, 24}) EXPECT_EQ(s.row(r), blanks(80)) << r;
  EXPECT_FALSE(at.cursorVisible());
}

TEST(ParallelCaseMenu, IgnoresEveryKeyButItsDigits) {
  Session s;
  s.toCaseMenu('2').keys("8jN").term.key(Key(1, frame::EscChar))
      .key(Key(1, frame::CtrlEnterChar))
      .key(frame::extendedKey(frame::scan::F1));
  s.run();
  std::string menu = s.wait(0).dump();
  for (std::size_t w = 1; w <= 6; ++w) EXPECT_EQ(s.wait(w).dump(), menu) << w;
  EXPECT_TRUE(s.term.chainAttempts.empty());

  Session opened;
  opened.toCaseMenu('2').keys("7").keys("6").run();
  EXPECT_EQ(cells(opened.screen(), 12, 38, 22), "Wirkleitwert      mS :");
}

struct CaseLayout {
  char key;
  int fieldCol;
  std::vector<std::string> labels;
};

class ParallelCaseScreen : public ::testing::TestWithParam<CaseLayout> {};

TEST_P(ParallelCaseScreen, WritesItsLabelsAndReadsItsFieldsInOrder) {
  const CaseLayout& p = GetParam();
  Session s;
  s.toCaseMenu('2').keys(std::string(1, p.key)).fields({"11", "22", "33"}).run();
  const frame::ScreenModel& at = s.screen();
  expectParallelHeader(at);
  expectParallelSketch(at);
  for (int i = 0; i < 4; ++i) {
    const std::string& label = p.labels[static_cast<std::size_t>(i)];
    int width = frame::screenWidth(label);
    EXPECT_EQ(cells(at, 10 + 2 * i, 38, width), label);
    EXPECT_EQ(cells(at, 10 + 2 * i, 38 + width, p.fieldCol - 38 - width), blanks(p.fieldCol - 38 - width));
  }
  EXPECT_EQ(cells(at, 10, p.fieldCol, 3), "11 ");
  EXPECT_EQ(cells(at, 12, p.fieldCol, 3), "22 ");
  EXPECT_EQ(cells(at, 14, p.fieldCol, 3), "33 ");
  EXPECT_EQ(at.row(), 16);
  EXPECT_EQ(at.cursorColumn(), p.fieldCol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelCaseScreen,
    ::testing::Values(
        CaseLayout{'1', 59,
                   {"Wirkwiderstand   Ω :", "Kapazität       µF :", "Frequenz        Hz :", "Wechselspannung  V :"}},
        CaseLayout{'2', 59,
                   {"Kapazität       µF :", "Frequenz        Hz :", "Wechselspannung  V :", "Wirkleitwert    mS :"}},
        CaseLayout{'3', 61,
                   {"Wirkwiderstand     Ω :", "Frequenz          Hz :", "Kap. Leitwert     mS :",
                    "Strom durch R     mA :"}},
        CaseLayout{'4', 61,
                   {"Wirkwiderstand     Ω :", "Kapazität         µF :", "Kap. Leitwert     mS :",
                    "Strom druch C     mA :"}},
        CaseLayout{'5', 61,
                   {"Kapazität         µF :", "Frequenz          Hz :", "Wechselstrom      mA :",
                    "Strom durch C     mA :"}},
        CaseLayout{'6', 61,
                   {"Kapazität         µF :", "Wirkleitwert      mS :", "Kap. Leitwert     mS :",
                    "Strom durch R     mA :"}}),
    [](const auto& info) { return std::string("Case") + info.param.key; });

// The result screen's six rows, each value written before its label.
std::vector<std::string> parallelRows(const char* R, const char* Z, const char* C, const char* U, const char* f,
                                      const char* I, const char* G, const char* IW, const char* BC, const char* IC,
                                      const char* Y) {
  return {rowOf({{8, "Wirkwiderstand  :"}, {26, R}, {45, "Scheinwiderstand  :"}, {64, Z}}),
          rowOf({{8, "Kapazität       :"}, {26, C}, {45, "Wechselspannung   :"}, {64, U}}),
          rowOf({{8, "Frequenz        :"}, {26, f}, {45, "Wechselstrom      :"}, {64, I}}),
          rowOf({{8, "Wirkleitwert    :"}, {26, G}, {45, "Strom durch R     :"}, {64, IW}}),
          rowOf({{8, "Kap. Leitwert   :"}, {26, BC}, {45, "Strom durch C     :"}, {64, IC}}),
          rowOf({{8, "Scheinleitwert  :"}, {26, Y}})};
}

struct ParallelResult {
  const char* name;
  char key;
  std::vector<std::string> fields;
  std::vector<std::string> rows;  // 9 to 19 in steps of 2
};

const std::vector<std::string> kQuarterKiloohm =
    parallelRows(" 250.000 Ω", " 134.306 Ω", "   1.000 µF", "  10.000 V", "   1.000 kHz", "  74.457 mA",
                 "   4.000 mS", "  40.000 mA", "   6.280 mS", "  62.800 mA", "   7.446 mS");

class ParallelResultScreen : public ::testing::TestWithParam<ParallelResult> {};

TEST_P(ParallelResultScreen, ShowsEveryQuantityThroughItsLadder) {
  const ParallelResult& p = GetParam();
  Session s;
  s.toCaseMenu('2').keys(std::string(1, p.key)).fields(p.fields).run();
  const frame::ScreenModel& at = s.screen();
  expectParallelHeader(at);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.row(9 + 2 * i), p.rows[static_cast<std::size_t>(i)]) << 9 + 2 * i;
  for (int r : {5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 21, 22, 24}) EXPECT_EQ(s.row(r), blanks(80)) << r;
  for (int r = 5; r <= 22; ++r) EXPECT_EQ(at.colorRow(r), std::string(80, 'N')) << r;
  EXPECT_EQ(s.row(23), rowOf({{35, "WEITER (J/N)"}}));
  EXPECT_EQ(colours(at, 23, 35, 12), std::string(12, 'B'));
  EXPECT_EQ(s.term.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelResultScreen,
    ::testing::Values(
        // Exactly 1000 Ω goes into the kΩ band here.
        ParallelResult{"Case1", '1', {"1000", "1", "1000", "10"},
                       parallelRows("   1.000 kΩ", " 157.254 Ω", "   1.000 µF", "  10.000 V", "   1.000 kHz",
                                    "  63.591 mA", "   1.000 mS", "  10.000 mA", "   6.280 mS", "  62.800 mA",
                                    "   6.359 mS")},
        ParallelResult{"Case2", '2', {"1", "1000", "10", "4"}, kQuarterKiloohm},
        ParallelResult{"Case3", '3', {"250", "1000", "6.28", "40"}, kQuarterKiloohm},
        ParallelResult{"Case4", '4', {"250", "1", "6.28", "62.8"}, kQuarterKiloohm},
        ParallelResult{"Case5", '5', {"1", "1000", "74.457", "62.8"}, kQuarterKiloohm},
        ParallelResult{"Case6", '6', {"1", "4", "6.28", "40"}, kQuarterKiloohm},
        // A susceptance of 0.5 mS is shown in µS.
        ParallelResult{"SmallSusceptance", '6', {"1", "4", "0.5", "40"},
                       parallelRows(" 250.000 Ω", " 248.069 Ω", "   1.000 µF", "  10.000 V", "  79.618 Hz",
                                    "  40.311 mA", "   4.000 mS", "  40.000 mA", " 500.000 µS", "   5.000 mA",
                                    "   4.031 mS")},
        // 2000 µF lies in no band and stays in µF; the siemens and ampere bands.
        ParallelResult{"LargeCapacitance", '1', {"1000", "2000", "1000", "10"},
                       parallelRows("   1.000 kΩ", "   0.080 Ω", "2000.000 µF", "  10.000 V", "   1.000 kHz",
                                    " 125.600 A", "   1.000 mS", "  10.000 mA", "  12.560 S", " 125.600 A",
                                    "  12.560 S")},
        // The capacitance's limits are single-precision constants, which a typed
        // 0.001 and 0.000001 reach exactly.
        ParallelResult{"OneNanofarad", '1', {"1000", "0.001", "1000", "10"},
                       parallelRows("   1.000 kΩ", " 999.980 Ω", "   1.000 nF", "  10.000 V", "   1.000 kHz",
                                    "  10.000 mA", "   1.000 mS", "  10.000 mA", "   6.280 µS", "  62.800 µA",
                                    "   1.000 mS")},
        ParallelResult{"OnePicofarad", '1', {"1000", "0.000001", "1000", "10"},
                       parallelRows("   1.000 kΩ", "   1.000 kΩ", "   1.000 pF", "  10.000 V", "   1.000 kHz",
                                    "  10.000 mA", "   1.000 mS", "  10.000 mA", "   0.000 mS", "   0.000 mA",
                                    "   1.000 mS")},
        ParallelResult{"BelowAllBands", '1', {"1000", "0.0000005", "0.5", "10"},
                       parallelRows("   1.000 kΩ", "   1.000 kΩ", "   0.000 µF", "  10.000 V", "   0.500 Hz",
                                    "  10.000 mA", "   1.000 mS", "  10.000 mA", "   0.000 mS", "   0.000 mA",
                                    "   1.000 mS")},
        ParallelResult{"Megahertz", '1', {"2000000", "0.0005", "2000000", "2000"},
                       parallelRows("   2.000 MΩ", " 159.236 Ω", " 500.000 pF", "   2.000 kV", "   2.000 MHz",
                                    "  12.560 A", "   0.001 mS", "   1.000 mA", "   6.280 mS", "  12.560 A",
                                    "   6.280 mS")}),
    [](const auto& info) { return std::string(info.param.name); });

// The shown results hold the textbook relations of the parallel circuit.
class ParallelTextbook : public ::testing::TestWithParam<ParallelResult> {};

TEST_P(ParallelTextbook, ResultsAgreeWithTheCircuitLaws) {
  const ParallelResult& p = GetParam();
  Session s;
  s.toCaseMenu('2').keys(std::string(1, p.key)).fields(p.fields).run();
  const frame::ScreenModel& at = s.screen();
  double R = resultValue(at, 9, 26), C = resultValue(at, 11, 26), f = resultValue(at, 13, 26);
  double G = resultValue(at, 15, 26), BC = resultValue(at, 17, 26), Y = resultValue(at, 19, 26);
  double Z = resultValue(at, 9, 64), U = resultValue(at, 11, 64), I = resultValue(at, 13, 64);
  double IW = resultValue(at, 15, 64), IC = resultValue(at, 17, 64);
  const double pi = std::acos(-1.0);
  EXPECT_NEAR(G, 1 / R, 0.001 * G);
  EXPECT_NEAR(BC, 2 * pi * f * C, 0.002 * BC);
  EXPECT_NEAR(Y, std::hypot(G, BC), 0.001 * Y);
  EXPECT_NEAR(Z, 1 / Y, 0.001 * Z);
  EXPECT_NEAR(I, U * Y, 0.001 * I);
  EXPECT_NEAR(IW, U * G, 0.001 * IW);
  EXPECT_NEAR(IC, U * BC, 0.001 * IC);
  EXPECT_NEAR(I, std::hypot(IW, IC), 0.001 * I);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelTextbook,
    ::testing::Values(ParallelResult{"Case1", '1', {"680", "2.2", "400", "24"}, {}},
                      ParallelResult{"Case2", '2', {"4.7", "120", "12", "2.5"}, {}},
                      ParallelResult{"Case3", '3', {"330", "2000", "9", "15"}, {}},
                      ParallelResult{"Case4", '4', {"150", "0.47", "3.3", "40"}, {}},
                      ParallelResult{"Case5", '5', {"10", "60", "90", "40"}, {}},
                      ParallelResult{"Case6", '6', {"0.22", "1.5", "2.7", "18"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParallelResultScreen, ResistanceBandsIncludeTheirLowerBounds) {
  // Unlike the series screen, 1000 Ω is already kΩ and 10^6 Ω already MΩ.
  const std::pair<const char*, const char*> cases[] = {
      {"999.9", " 999.900 Ω"}, {"1000", "   1.000 kΩ"}, {"999999", " 999.999 kΩ"}, {"1E6", "   1.000 MΩ"},
      {"0.5", "   0.500 Ω"}};
  for (const auto& [typed, shown] : cases) {
    Session s;
    s.toCaseMenu('2').keys("1").fields({typed, "1", "1000", "10"}).run();
    EXPECT_EQ(cells(s.screen(), 9, 26, frame::screenWidth(shown)), shown) << typed;
  }
}

TEST(ParallelResultScreen, YesLeadsBackToTheCaseMenu) {
  Session s;
  s.toCaseMenu('2').keys("1").fields({"1000", "1", "1000", "10"}).keys("nx").run();
  // "n" leaves; so the keys after it reach the MainMenu, which ignores "x".
  EXPECT_EQ(cells(s.screen(), 10, 25, 32), "  < 1 >   REIHENSCHALTUNG       ");
  Session yes;
  yes.toCaseMenu('2').keys("1").fields({"1000", "1", "1000", "10"}).keys("7j").run();
  EXPECT_EQ(cells(yes.wait(1), 23, 35, 12), "WEITER (J/N)");
  EXPECT_EQ(cells(yes.screen(), 7, 32, 17), " Berechnen mit...");
}

TEST(ParallelBound, FieldsAreAskedAgainInPlace) {
  struct Bound {
    char key;
    std::vector<std::string> fields;  // the last one is asked again
    int row;
  };
  const Bound cases[] = {
      {'1', {"0"}, 10},
      {'1', {"1000", "-1"}, 12},
      {'1', {"1000", "1", "1.1E9"}, 14},
      {'1', {"1000", "1", "1000", "1000001"}, 16},
      {'2', {"1", "1000", "10", "1001"}, 16},
      {'3', {"250", "1000", "1000.5"}, 14},
      {'6', {"1", "2000"}, 12},
  };
  for (const Bound& b : cases) {
    Session s;
    s.toCaseMenu('2').keys(std::string(1, b.key)).fields(b.fields).run();
    int col = b.key <= '2' ? 59 : 61;
    EXPECT_EQ(s.screen().row(), b.row) << b.key << " " << b.fields.back();
    EXPECT_EQ(s.screen().cursorColumn(), col) << b.key << " " << b.fields.back();
    EXPECT_EQ(s.term.beeps, 0);
  }
  // The bounds themselves are taken.
  Session edge;
  edge.toCaseMenu('2').keys("2").fields({"1E9", "1E9", "1E6", "1000"}).run();
  EXPECT_EQ(cells(edge.screen(), 23, 35, 12), "WEITER (J/N)");
}

void expectWrongInputs(const frame::ScreenModel& at) {
  EXPECT_EQ(cells(at, 22, 17, 45), "falsche Eingabe (kann nicht berechnet werden)");
  EXPECT_EQ(cells(at, 23, 26, 26), "beliebige Taste drücken...");
  EXPECT_EQ(colours(at, 22, 17, 45), std::string(45, 'N'));
}

class ParallelCase5Wrong : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ParallelCase5Wrong, StartsTheWholeScreenAgain) {
  Session s;
  s.toCaseMenu('2').keys("5").fields(GetParam()).keys(" ").run();
  expectWrongInputs(s.wait(1));
  EXPECT_EQ(s.term.beeps, 2);
  const frame::ScreenModel& again = s.screen();
  expectParallelHeader(again);
  expectParallelSketch(again);
  EXPECT_EQ(s.row(22).find("falsche"), std::string::npos);
  EXPECT_EQ(cells(again, 10, 38, 22), "Kapazität         µF :");
  EXPECT_EQ(cells(again, 10, 61, 10), blanks(10));
  EXPECT_EQ(again.row(), 10);
  EXPECT_EQ(again.cursorColumn(), 61);

  Session done;
  done.toCaseMenu('2').keys("5").fields(GetParam()).keys(" ").fields({"1", "1000", "74.457", "62.8"}).run();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(done.row(9 + 2 * i), kQuarterKiloohm[static_cast<std::size_t>(i)]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ParallelCase5Wrong,
    ::testing::Values(std::vector<std::string>{"1", "1000", "62.8", "62.8"},
                      std::vector<std::string>{"1", "1000", "50", "62.8"},
                      // IC one step below I: Y rounds to BC, and the conductance would be 0,
                      // which R = Z / cos Φ divides by.
                      std::vector<std::string>{"1", "1", "1", "0.99999994"}));

}  // namespace
