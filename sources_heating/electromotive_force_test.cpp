#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "sources_heating/kapi8_test_support.h"

namespace kapi8 {
namespace {

using namespace frame;
using namespace screentest;
using test::emfResults;
using test::Kapi8Run;
using test::runToTheEnd;

// Title, MainMenu key 1, the legend's key, "j" on the formula page.
constexpr const char* kToCaseMenu = " 1xj";

TEST(EmfPages, LegendPage) {
  Kapi8Run r;
  r.term.keys(" 1");
  runToTheEnd(r);
  expectScreen(r.screen(), R"(


                     Klemmenspannung und Kurzschlußstrom


     Bei Leerlauf:       bei Kurzschluss:       E  = EMK (elektromotorische
                                                     Kraft)
    offene Klemmen
                                                U  = Klemmenspannung
      Ra = ∞              Ra = 0                     (bei Belastung)

      U  = E              U  = 0                I  = Strom

      u  = 0              u  = E = Ik * Ri      Ri = Innenwiderstand

      I  = 0                    E               Ra = Außenwiderstand
                          Ik = ───
                                Ri              u  = Spannungsverlust am Ri

      Bei offenen Klemmen (ohne Verbraucher)    k  = Kurzschlußstrom
      ist die Klemmenspannung gleich E M K

                           beliebige Taste drücken)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBB)");
}

constexpr const char* kBandColors = R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)";

// E is U(Ri + Ra) over Ra, and Ra is E / I less Ri (the calculations have them so).
TEST(EmfPages, FormulaPageShowsTheFormulasRight) {
  Kapi8Run r;
  r.term.keys(" 1x");
  runToTheEnd(r);
  expectScreen(r.screen(), R"(


                     Klemmenspannung und Kurzschlußstrom



                                         E * Ra    u * Ra              E
       U = I * Ra = E - u = E - I * Ri = ─────── = ────── ;  Ri + Ra = ─
                                         Ri + Ra     Ri                I

         U       E      u    E - U                                U(Ri + Ra)
     I = ── = ─────── = ── = ───── ;  E = U + u = I * (Ri + Ra) = ──────────
         Ra   Ri + Ra   Ri    Ri                                      Ra

             u   u * Ra   u(Ri + Ra)   E - U   E             E * Ri
        Ri = ─ = ────── = ────────── = ───── = ─ - Ra ;  u = ───────
             I     U          E          I     I             Ri + Ra

                 U   U * Ri   U(Ri + Ra)   E                   E
            Ra = ─ = ────── = ────────── = ─ - Ri ;  Ri + Ra = ─
                 I     u          E        I                   I

                             Berechnung (j/n))",
               std::string(kBandColors) + "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n" +
                   "                             BBBBBBBBBBBBBBBB");
}

TEST(EmfPages, NoOnTheFormulaPageReturnsToTheMenu) {
  Kapi8Run r;
  r.term.keys(" 1xn");
  runToTheEnd(r);
  EXPECT_EQ(textAt(r.screen(), 10, 11, "    < 1 >"), "    < 1 >");
}

TEST(EmfCaseMenu, NineCasesAndOnlyTheirKeys) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("0a").press(esc()).press(ctrlEnter()).press(extendedKey(scan::F1));
  runToTheEnd(r);
  const std::string bar(69, 'R');
  std::string colors = std::string(kBandColors) + "\n\n\n";
  for (int row = 8; row <= 20; ++row) colors += "\n     " + bar;
  expectScreen(r.screen(), R"(


                     Klemmenspannung und Kurzschlußstrom


                               berechnen mit ...


          Klemmenspannung         Klemmenspannung         Innenwiderstand
      <1> Innenwiderstand     <4> Außenwiderstand     <7> Spannungverlust
          Außenwiderstand         Kurzschlußstrom         U bei Belastung

          Klemmenspannung         Innenwiderstand         Klemmenspannung
      <2> Innenwiderstand     <5> Außenwiderstand     <8> U bei Belastung
          Strom                   Kurzschlußstrom         Strom

          Klemmenspannung         Innenwiderstand         Klemmenspannung
      <3> Innenwiderstand     <6> Außenwiderstand     <9> Außenwiderstand
          U bei Belastung         U bei Belastung         U bei Belastung



                              wählen Sie aus ...)",
               colors);
  // Every key before the last was ignored: the menu waited for each on the same screen.
  const auto& waits = r.term.snapshots;
  ASSERT_EQ(waits.size(), 10u);
  for (std::size_t i = 5; i < waits.size(); ++i) EXPECT_EQ(waits[i].dump(), waits[4].dump()) << i;
}

TEST(EmfCase, FieldsOfCaseOne) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("1");
  r.fields({"12", "0.5"});
  r.term.keys("5.5");
  runToTheEnd(r);
  expectScreen(r.screen(), R"(


                     Klemmenspannung und Kurzschlußstrom






                        Klemmenspannung EMK E  V: 12

                        Innenwiderstand    Ri  Ω: 0.5

                        Außenwiderstand    Ra  Ω: 5.5)",
               kBandColors);
}

TEST(EmfCase, ResultScreenOfCaseOne) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("1");
  r.fields({"12", "0.5", "5.5"});
  runToTheEnd(r);
  expectScreen(r.screen(), R"(


                     Klemmenspannung und Kurzschlußstrom




                   Klemmenspannung     EMK E :   12.000 V

                   Innenwiderstand        Ri :    0.500 Ω

                   Außenwiderstand        Ra :    5.500 Ω

                   Spannungsverlust am Ri  U :    1.000 V

                   Klemmensp. bei Belast.  u :   11.000 V

                   Strom                   I :    2.000 A

                   Kurzschlußstrom        Ik :   24.000 A


                               wiederholen (j/n))",
               std::string(kBandColors) + "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n" +
                   "                               BBBBBBBBBBBBBBBBB");
}

struct EmfCaseRun {
  char key;
  std::vector<std::string> typed;
  std::array<std::string, 7> shown;  // E, Ri, Ra, u, U, I, Ik
};

// Each case from its three given quantities, the other four computed.
TEST(EmfCase, EveryCaseComputesTheOtherFour) {
  const std::vector<EmfCaseRun> cases{
      {'1', {"12", "0.5", "5.5"},
       {"  12.000 V", "   0.500 Ω", "   5.500 Ω", "   1.000 V", "  11.000 V", "   2.000 A", "  24.000 A"}},
      {'2', {"24", "2", "3"},
       {"  24.000 V", "   2.000 Ω", "   6.000 Ω", "   6.000 V", "  18.000 V", "   3.000 A", "  12.000 A"}},
      {'3', {"10", "100", "8"},
       {"  10.000 V", " 100.000 Ω", " 400.000 Ω", "   2.000 V", "   8.000 V", "  20.000 mA", " 100.000 mA"}},
      {'4', {"1.5", "2.5", "3"},
       {"   1.500 V", "   0.500 Ω", "   2.500 Ω", " 250.000 mV", "   1.250 V", " 500.000 mA", "   3.000 A"}},
      {'5', {"2000", "3000", "0.005"},
       {"  10.000 V", "   2.000 kΩ", "   3.000 kΩ", "   4.000 V", "   6.000 V", "   2.000 mA", "   5.000 mA"}},
      {'6', {"1", "9", "4.5"},
       {"   5.000 V", "   1.000 Ω", "   9.000 Ω", " 500.000 mV", "   4.500 V", " 500.000 mA", "   5.000 A"}},
      {'7', {"4", "2", "10"},
       {"  12.000 V", "   4.000 Ω", "  20.000 Ω", "   2.000 V", "  10.000 V", " 500.000 mA", "   3.000 A"}},
      {'8', {"230", "220", "5"},
       {" 230.000 V", "   2.000 Ω", "  44.000 Ω", "  10.000 V", " 220.000 V", "   5.000 A", " 115.000 A"}},
      {'9', {"9", "1E6", "6"},
       {"   9.000 V", " 500.000 kΩ", "   1.000 MΩ", "   3.000 V", "   6.000 V", "   6.000 µA", "  18.000 µA"}},
  };
  for (const EmfCaseRun& c : cases) {
    SCOPED_TRACE(std::string("case ") + c.key);
    Kapi8Run r;
    r.term.keys(kToCaseMenu).keys(std::string(1, c.key));
    r.fields(c.typed);
    runToTheEnd(r);
    emfResults(c.shown).expectOn(r.screen());
  }
}

// Cross-check against the textbook: I = E / (Ri + Ra), U = E - I * Ri, Ik = E / Ri.
TEST(EmfCase, AgreesWithTheTextbook) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("1");
  r.fields({"4.5", "1.2", "7.8"});
  runToTheEnd(r);
  const double I = 4.5 / (1.2 + 7.8), U = 4.5 - I * 1.2, Ik = 4.5 / 1.2;
  EXPECT_NEAR(std::stod(r.screen().textAt(16, 48, 8)), U, 0.0005);
  EXPECT_NEAR(std::stod(r.screen().textAt(18, 48, 8)), I * 1000, 0.0005);
  EXPECT_NEAR(std::stod(r.screen().textAt(20, 48, 8)), Ik, 0.0005);
}

// The terminal voltage may not lie above the E typed first; equal to it is allowed.
TEST(EmfCase, TerminalVoltageAboveTheEmfIsAskedAgainInPlace) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("3");
  r.fields({"12", "1", "130", "0", "-3"});
  r.term.keys("11");
  runToTheEnd(r);
  // Each entry blanked the one before, at the field's own place.
  EXPECT_EQ(r.screen().textAt(14, 51, 4), "11  ");
  EXPECT_EQ(r.screen().rowText(16), std::string(80, ' '));
}

TEST(EmfCase, TerminalVoltageEqualToTheEmfIsTakenAndDividesByZero) {
  Kapi8Run r;
  // First a calculation whose Ra, I and Ik stay where the division leaves them.
  r.term.keys(kToCaseMenu).keys("1");
  r.fields({"12", "0.5", "5.5"});
  r.term.keys("j3");
  r.fields({"10", "2", "10"});
  r.term.keys("k");
  runToTheEnd(r);
  const ScreenModel& message = r.term.waitFromEnd(2);
  test::expectDivisionMessage(message);
  EXPECT_EQ(message.textAt(14, 51, 2), "10");
  EXPECT_EQ(r.term.beeps, 1);
  emfResults({"  10.000 V", "   2.000 Ω", "   5.500 Ω", "", "  10.000 V", "   2.000 A", "  24.000 A"})
      .expectOn(r.screen());
}

// Case 8 and 9 with U equal to E reach Ri = 0 and divide by it for Ik.
TEST(EmfCase, CasesEightAndNineDivideByZeroAtTheShortCircuitCurrent) {
  // Case 8 reads E, U, I; case 9 reads E, Ra, U.
  for (const auto& [key, second, third] : {std::array<const char*, 3>{"8", "6", "3"}, {"9", "3", "6"}}) {
    SCOPED_TRACE(key);
    Kapi8Run r;
    r.term.keys(kToCaseMenu).keys(key);
    r.fields({"6", second, third});
    r.term.keys("k");
    runToTheEnd(r);
    test::expectDivisionMessage(r.term.waitFromEnd(2));
    EXPECT_EQ(r.screen().textAt(8, 48, 10), "   6.000 V");
    EXPECT_EQ(r.screen().textAt(10, 48, 10), std::string(10, ' ')) << "Ri = 0 shows only its label";
    EXPECT_EQ(r.screen().textAt(20, 48, 10), std::string(10, ' ')) << "Ik keeps its 0";
  }
}

TEST(EmfCase, CaseTwoTakesAnEmptyEmfButNotAnEmptyCurrent) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("2");
  r.fields({"-1", "", "1", "", "2"});
  runToTheEnd(r);
  // U = -2 V and Ra = -1 Ω, like E = 0 V and Ik = 0 A, show only their labels.
  emfResults({"", "   1.000 Ω", "", "   2.000 V", "", "   2.000 A", ""}).expectOn(r.screen());
}

TEST(EmfCase, CaseEightAsksAnEmptyCurrentAgain) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("8");
  r.fields({"12", "10", "", "0.5"});
  runToTheEnd(r);
  EXPECT_EQ(r.screen().textAt(18, 48, 11), " 500.000 mA");
}

// The lower bounds of the bands take their own value: 1000 V is 1 kV, 1000 Ω is
// 1 kΩ, 1 A stays 1 A; a value wider than the pattern carries the overflow mark,
// one below the last band only its label.
TEST(EmfResults, BandEdgesAndOverflow) {
  {
    Kapi8Run r;
    r.term.keys(kToCaseMenu).keys("2");
    r.fields({"1000", "1000", "0.5"});
    runToTheEnd(r);
    emfResults({"   1.000 kV", "   1.000 kΩ", "   1.000 kΩ", " 500.000 V", " 500.000 V", " 500.000 mA", "   1.000 A"})
        .expectOn(r.screen());
  }
  {
    Kapi8Run r;
    r.term.keys(kToCaseMenu).keys("4");
    r.fields({"12", "5.5", "24000"});
    runToTheEnd(r);
    EXPECT_EQ(r.screen().textAt(20, 48, 12), "%24000.000 A");
    // Ri = 0.0005 Ω lies below the lowest band.
    EXPECT_EQ(r.screen().textAt(10, 48, 10), std::string(10, ' '));
  }
  {
    // E = Ik * Ri below 1 µV.
    Kapi8Run r;
    r.term.keys(kToCaseMenu).keys("5");
    r.fields({"0.001", "1", "0.0001"});
    runToTheEnd(r);
    EXPECT_EQ(r.screen().textAt(8, 48, 10), std::string(10, ' '));
    EXPECT_EQ(r.screen().textAt(10, 48, 10), "   0.001 Ω");
  }
}

TEST(EmfResults, RepeatLeadsToTheCaseMenuAndNoToTheMainMenu) {
  for (const char* answer : {"xj", "n"}) {
    SCOPED_TRACE(answer);
    Kapi8Run r;
    r.term.keys(kToCaseMenu).keys("1");
    r.fields({"12", "0.5", "5.5"});
    r.term.keys(answer);
    runToTheEnd(r);
    if (answer[0] == 'x') {
      EXPECT_EQ(textAt(r.screen(), 6, 32, "berechnen mit ..."), "berechnen mit ...");
    } else {
      EXPECT_EQ(textAt(r.screen(), 10, 11, "    < 1 >"), "    < 1 >");
    }
  }
}

// The ladders scale only what they write: after a division by zero elsewhere the
// results show the quantities in their units (0.5 V, not 500 V; 2150 Ω, not 2.15 Ω).
TEST(EmfResults, AfterADivisionInAnotherTopicTheQuantitiesKeepTheirUnits) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("1");
  r.fields({"0.5", "2150", "2150"});
  // Antenna distribution with one consumer divides by zero.
  r.term.keys("n5xj2");
  r.fields({"75", "1", "1000"});
  r.term.keys("k");
  runToTheEnd(r);
  test::expectDivisionMessage(r.term.waitFromEnd(2));
  emfResults({" 500.000 mV", "   2.150 kΩ", "   2.150 kΩ", " 250.000 mV", " 250.000 mV", " 116.279 µA", " 232.558 µA"})
      .expectOn(r.screen());
}

// The terminal voltage, read again for its relation to the EMF: the refused entry is
// blanked first; the screen as the third value is typed.
TEST(EmfCase, AVoltageReadAgainForTheEmfShowsOnlyTheNewEntry) {
  Kapi8Run r;
  r.term.keys(kToCaseMenu).keys("3");
  r.fields({"12", "1", "130", "11"});
  runToTheEnd(r);
  // The last wait on the entry screen: the Enter after "11".
  expectScreen(r.term.waitFromEnd(2), R"(


                     Klemmenspannung und Kurzschlußstrom






                        Klemmenspannung EMK E  V: 12

                        Innenwiderstand    Ri  Ω: 1

                        Klemmensp. bei Belast. V: 11)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

}  // namespace
}  // namespace kapi8
