// Inductance and inductive reactance, driven through KAPI_2's menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ac_reactance/kapi2_test_support.h"

namespace kapi2::test {
namespace {

using screentest::expectScreen;

// The first picture is the text, the second the colours with one letter per cell: R for reverse
// text, B for bright. The text starts after the opening line break, so its first line is row 1.
// The two entries therefore stand on rows 7 and 10 and the choice text on row 19, the rows that
// inductanceCapacitanceMenu gives them, inside bars that fill rows 6 to 11 and 18 to 20.
TEST(Kapi2InductancePages, ChoiceBetweenInductanceAndCapacitance) {
  // The space leaves the title screen and 3 picks the main menu's entry. The script ends there, so
  // the screen compared is the submenu still waiting for its digit.
  Kapi2Run r(" 3");
  r.go();
  expectScreen(r.screen(), R"(






                     < 1 >   I N D U K T I V I T Ä T


                     < 2 >     K A P A Z I T Ä T








                               A U S W A H L)",
               R"(





                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR






                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

TEST(Kapi2InductancePages, FormulaPage) {
  // The 1 answers the submenu, which calls inductanceFormulaPage on the topic object; the page
  // then waits for any key.
  Kapi2Run r(" 31");
  r.go();
  // La gathers µr * µo * A / l, so L = N² * La and N = √(L / La) are one relation solved two ways.
  // The coil screen is tested against the same relation with a number for µo.
  expectScreen(r.screen(), R"(

                             ╔══════════════╗
                             ║ INDUKTIVITÄT ║
                             ╚══════════════╝

                        µr * µo * A
     L = n² * La = N² * ───────────          Parallelschaltung von Spulen
                            l
                                             1    1    1    1
     La kann als konstanter Wert der         ── = ── + ── + ── + ...
     Spule angesehen werden, durch den       LG   L1   L2   L3
     ihre Form und ihr Eisenkern
     berücksichtigt werden.                  bei zwei Induktivitäten

          L                                       L1 * L2        L2 * Lg
     N = √──                                 Lg = ─────── ; L1 = ───────
          La                                      L1 + L2        L2 - Lg

     Reihenschaltung von Induktivitäten:                               L
                                             bei n gleichen Ind.  Lg = ─
        Lg = L1 + L2 + L3 + ...                                        n

                          irgendeine Taste drücken)",
               R"(

                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRR)");
}

TEST(Kapi2InductancePages, LegendPageWithItsSketches) {
  // The x is just a key for "irgendeine Taste"; it turns the formula page into the legend page.
  Kapi2Run r(" 31x");
  r.go();
  // With 3.14 for π, µo = 4 * 3.14 / 10 * 10^-8 H/cm = 1.256 * 10^-8 H/cm, or 0.01256 µH/cm. That
  // is the factor in the expected coil inductances, and it holds only with A in cm² and l in cm,
  // the units this page names.
  expectScreen(r.screen(), R"(

                               INDUKTIVITÄT

        Reihenschaltung ohne           L = Induktivität in Henry
        gegenseitige Kopplung
                                       N = Windungszahl
             L1         L2
           ┌────┐     ┌────┐           La  (Lambda) = magnetischer Leitwert
     o─────┤████├─────┤████├─────o
           └────┘     └────┘           µr  (mü-r)   = relative Permeabilität
                                                      bei Luftspule = 1
       Parallelschaltung ohne
       gegenseitige Kopplung                 4π
                                       uo = ──── * 10^-8 H/cm = absolute
     o─────────┬──────────┐                  10             Permeabilität
               │          │
              ┌┴┐        ┌┴┐           A = Querschnitt in cm²
           L1 │█│     L2 │█│
              └┬┘        └┬┘           l = mittlere Feldlinienlänge in cm
               │          │
     o─────────o──────────┘

                               irgendeine Taste drücken)",
               R"(

                               BBBBBBBBBBBB)");
}

TEST(Kapi2InductancePages, HenryTable) {
  // Two keys pass the formula and legend pages. The table ends in a J/N question instead of the
  // any-key line, so a script that goes on from here has to answer with j or n.
  Kapi2Run r(" 31xx");
  r.go();
  // Along a row the factor grows by 10^3 per column, down a column it shrinks by as much: 1 µH is
  // 10^-6 H, 10^-3 mH and 10^3 nH.
  expectScreen(r.screen(), R"(



                            TEILE DER EINHEIT HENRY




                   ╔═══════╦═══════╦═══════╦═══════╦═══════╗
                   ║       ║   H   ║   mH  ║   µH  ║   nH  ║
                   ╠═══════╬═══════╬═══════╬═══════╬═══════╣
                   ║ 1 H = ║   1   ║ 10^3  ║ 10^6  ║ 10^9  ║
                   ╠═══════╬═══════╬═══════╬═══════╬═══════╣
                   ║ 1mH = ║ 10^-3 ║   1   ║ 10^3  ║ 10^6  ║
                   ╠═══════╬═══════╬═══════╬═══════╬═══════╣
                   ║ 1µH = ║ 10^-6 ║ 10^-3 ║   1   ║ 10^3  ║
                   ╠═══════╬═══════╬═══════╬═══════╬═══════╣
                   ║ 1nH = ║ 10^-9 ║ 10^-6 ║ 10^-3 ║   1   ║
                   ╚═══════╩═══════╩═══════╩═══════╩═══════╝



                                BERECHNUNG (J/N))",
               R"(


                          RRRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRRR



                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                                BBBBBBBBBBBBBBBB)");
}

TEST(Kapi2InductancePages, MenuOfTheFiveCalculations) {
  // The j accepts the offer to calculate and brings up the menu. The same keys make up
  // kInductanceMenu, to which the calculation tests add a digit from 1 to 5, so a page added or
  // dropped on this way means changing that constant too.
  Kapi2Run r(" 31xxj");
  r.go();
  expectScreen(r.screen(), R"(



                              I N U K T I V I T Ä T




                     < 1 >  Induktivität von Spulen

                     < 2 >  Induktiver Widerstand
                            bei Netz und Tonfrequenz

                     < 3 >  Induktiver Widerstand
                            bei Hochfrequenz

                     < 4 >  XL aus Strom Spannung (Wirk-
                            widerstand wird vernachlässigt)

                     < 5 >  Induktivität aus Strom und
                            Spannung (Wirkwid. vernachl.)

                                 A U S W A H L)",
               R"(


                            RRRRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRRRR
                            RRRRRRRRRRRRRRRRRRRRRRRRR


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                               RRRRRRRRRRRRRRRRR)");
}

// N = 100, µr = 1, A = 1 cm², l = 10 cm: L = 10000 * 0.01256 / 10 = 12.56 µH.
TEST(Kapi2InductanceScreens, CoilOfHundredTurns) {
  // The script walks from the title through all the pages to the menu of calculations, and its
  // last digit opens the coil screen. The fields are typed in the order N, µr, A, l. None is left
  // empty, because here the inductance is the value computed.
  Kapi2Run r(std::string(kInductanceMenu) + "1");
  r.fields({"100", "1", "1", "10"}).go();
  // The second key wait from the end still shows the input page with all its values typed; the
  // last wait, read by screen(), is the prompt of the result page. One run thus checks both pages.
  expectScreen(r.term.waitFromEnd(2), R"(



                          INDUKTIVITÄT VON SPULEN





                   Windungszahl       N:    100

                   rel.Permeabilität µr:    1

                   Querschnitt    A cm²:    1

                   Feldlinienlänge l cm:    10)",
               R"(


                        RRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The result is written with one decimal, so 12.56 appears as 12.6. The typed values come back
  // in the same form: 100 reads 100.0.
  expectScreen(r.screen(), R"(



                          INDUKTIVITÄT VON SPULEN





                 Induktivität      :              12.6 µH

                 Windungszahl      :             100.0   Windungen

                 rel. Permeabilität:               1.0

                 Querschnitt       :               1.0 cm²

                 Feldlinienlänge   :              10.0 cm




                                  WEITER (J/N))",
               R"(


                        RRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// XL = 6.28 * 1 * 50 = 314 Ω.
TEST(Kapi2InductanceScreens, MainsReactanceOfOneHenryAtFiftyHertz) {
  Kapi2Run r(std::string(kInductanceMenu) + "2");
  // The empty third field marks the value to compute. The formula takes 2π as 6.28, so the result
  // is 314.0; with a longer π it would be 314.2 and the comparison would fail.
  r.fields({"1", "50", ""}).go();
  // "nur zwei Eingaben" is a standing hint of the input page, absent from the result page. The
  // same words appear on row 22 as an error when all three fields are filled.
  expectScreen(r.term.waitFromEnd(2), R"(



                  INDUKTIVER WIDERSTAND BEI NETZ UND TONFREQUENZ


                             nur zwei Eingaben


                   Induktivität   (H):      1


                   Frequenz      (Hz):      50


                   ind.Widerstand (Ω):)",
               R"(


                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  expectScreen(r.screen(), R"(



                  INDUKTIVER WIDERSTAND BEI NETZ UND TONFREQUENZ





                   Induktivität  :                    1.0 H


                   Frequenz      :                   50.0 Hz


                   ind.Widerstand:                  314.0 Ω






                                  WEITER (J/N))",
               R"(


                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// XL = 6.28 * 10 * 2 = 125.6 Ω.
TEST(Kapi2InductanceScreens, HfReactanceOfTenMicrohenryAtTwoMegahertz) {
  Kapi2Run r(std::string(kInductanceMenu) + "3");
  // Typed in µH and MHz, the factors 10^-6 and 10^6 cancel, so L * f goes into the formula without
  // any scaling.
  r.fields({"10", "2", ""}).go();
  expectScreen(r.term.waitFromEnd(2), R"(



                     INDUKTIVER WIDERSTAND BEI HOCHFREQUENZ



                             nur zwei Eingaben

                   Induktivität  (µH):         10


                   Frequenz     (MHz):         2


                   ind.Widerstand (Ω):)",
               R"(


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // Inductance and frequency carry three decimals here, the reactance one; the mains screen shows
  // all its values with one.
  expectScreen(r.screen(), R"(



                     INDUKTIVER WIDERSTAND BEI HOCHFREQUENZ





                   Induktivität    :               10.000 µH


                   Frequenz        :                2.000 MHz


                   Ind. Widerstand :              125.6   Ω






                               WEITER (J/N))",
               R"(


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// XL = 10 * 1000 / 5 = 2000 Ω.
TEST(Kapi2InductanceScreens, XlFromTenVoltAndFiveMilliampere) {
  Kapi2Run r(std::string(kInductanceMenu) + "4");
  // The current is typed in mA, which is where the factor 1000 comes from: 5 mA is 0.005 A, and 10
  // V / 0.005 A = 2000 Ω.
  r.fields({"10", "5", ""}).go();
  expectScreen(r.term.waitFromEnd(2), R"(



                     IND.WIDERSTAND AUS STROM - SPANNUNG
                        WIRKWIDERSTAND VERNACHLÄSSIGT


                             nur zwei Eingaben

                   Wechselspannung  (V):       10


                   Wechselstrom    (mA):       5


                   ind. Widerstand  (Ω):)",
               R"(


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // Numbers use a comma between thousands and a point before the decimals, although the texts are
  // German: 2000 is written 2,000.00.
  expectScreen(r.screen(), R"(



                     IND.WIDERSTAND AUS STROM - SPANNUNG
                        WIRKWIDERSTAND VERNACHLÄSSIGT




                   Wechselspannung :           10.000 V


                   Wechselstrom    :            5.000 mA


                   ind. Widerstand :        2,000.00  Ω






                               WEITER (J/N))",
               R"(


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// L = 230 / (100 * 6.28 * 50) * 1000 = 7.325 H.
TEST(Kapi2InductanceScreens, InductanceFromVoltageCurrentAndFrequency) {
  Kapi2Run r(std::string(kInductanceMenu) + "5");
  // Three values are typed and the fourth field stays empty to be computed. Step by step: 6.28 *
  // 50 = 314, times 100 mA = 31400, 230 / 31400 = 0.0073248, times 1000 for the mA = 7.3248, shown
  // as 7.325.
  r.fields({"230", "100", "50", ""}).go();
  expectScreen(r.term.waitFromEnd(2), R"(



                     INDUKTIVITÄT AUS STROM - SPANNUNG
                       WIRKWIDERSTAND VERNACHLÄSSIGT


                               nur drei Eingaben

                   Spannung     (V):        230


                   Strom       (mA):        100


                   Frequenz    (Hz):        50


                   Induktivität (H):)",
               R"(


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  expectScreen(r.screen(), R"(



                     INDUKTIVITÄT AUS STROM - SPANNUNG
                       WIRKWIDERSTAND VERNACHLÄSSIGT




                   Spannung    :            230.000 V


                   Strom       :            100.000 mA


                   Frequenz    :             50.0   Hz


                   Induktivität:              7.325 H



                               WEITER (J/N))",
               R"(


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// With all four values given there is nothing left to compute, so no result page follows. The
// message goes on rows 22 and 23 below the typed values, which stay visible. The line on row 8 is
// the standing hint, so only the row tells hint and error apart.
TEST(Kapi2InductanceScreens, AllFourGivenShowOnlyThreeInputs) {
  Kapi2Run r(std::string(kInductanceMenu) + "5");
  r.fields({"2", "2", "2", "2"}).go();
  expectScreen(r.screen(), R"(



                     INDUKTIVITÄT AUS STROM - SPANNUNG
                       WIRKWIDERSTAND VERNACHLÄSSIGT


                               nur drei Eingaben

                   Spannung     (V):        2


                   Strom       (mA):        2


                   Frequenz    (Hz):        2


                   Induktivität (H):        2


                              nur drei Eingaben
                         irgendeine Taste drücken...)",
               R"(


                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

TEST(Kapi2InductancePages, SubMenuAnswersOnlyItsDigits) {
  Kapi2Run r(" 3");
  // Each of these keys could mean something elsewhere: Esc and Ctrl+Enter belong to the main menu,
  // and 3 is one of its entries. Here, where only 1 and 2 are offered, they must all be passed
  // over.
  r.press(screentest::esc()).press(screentest::ctrlEnter()).press(frame::extendedKey(frame::scan::F1)).keys("93");
  r.go();
  // In the main menu Esc starts FOLVAR.EXE. No attempt to start a program shows that the submenu
  // did not hand the key on.
  EXPECT_EQ(r.term.chainAttempts.size(), 0u);
  // The choice text is still on its row, so neither a page nor the main menu has replaced the
  // submenu.
  EXPECT_EQ(r.textFrom(19, 21), "           A U S W A H L");
  Kapi2Run again(" 3");
  // The second run shows that the menu still answers after an ignored key: Esc does nothing, and
  // the 1 behind it opens the formula page.
  again.press(screentest::esc()).keys("1").go();
  EXPECT_EQ(again.textFrom(3, 30), "║ INDUKTIVITÄT ║");
}

TEST(Kapi2InductancePages, NoAtTheHenryTableShowsTheMenuBannerBright) {
  // The n declines the calculation, and the run ends in the main menu instead of the menu of the
  // five calculations.
  Kapi2Run r(" 31xxn");
  r.go();
  // "Ctrl" in column 3 of row 23 begins the main menu's status line, which proves which screen
  // this is.
  EXPECT_EQ(r.text(23, 3, 4), "Ctrl");
  for (int row = 2; row <= 6; ++row) {
    const std::string colors = r.screen().colorRow(row);
    // String positions count from 0, so the search starts in column 15. From there the first cell
    // that is not bright must come straight after the last bright one, which means the bright
    // stretch has no gap.
    EXPECT_EQ(colors.find_first_not_of('B', 14), colors.find_last_of('B') + 1) << "row " << row;
    // With no bright cell at all find_last_of gives npos, and npos + 1 wraps to 0, so the check
    // above fails as well; this one says plainly what is absent.
    EXPECT_NE(colors.find('B'), std::string::npos) << "row " << row;
  }
}

TEST(Kapi2InductanceScreens, CoilTakesOnlyValuesWithinItsBounds) {
  Kapi2Run r(std::string(kInductanceMenu) + "1");
  // An empty or too large value is asked again; a permeability of 10^6 is kept.
  r.fields({"", "1000000", "200", "1000000", "10000", "", "2", "10000", "20"}).go();
  // L = 200² * 10^6 * 2 * 0.01256 / 20
  EXPECT_EQ(r.textFrom(10, 42), " 50,240,000.0 µH");
  // The accepted 200 is shown, not the refused 1000000.
  EXPECT_EQ(r.textFrom(12, 42), "        200.0   Windungen");
  EXPECT_EQ(r.textFrom(14, 42), "  1,000,000.0");
}

// Contrast with the count rules below: a lone 2 for L or f is answered with "eine Eingabe fehlt",
// while a lone 0.5 gets through to the result page. Its empty partners then show as 0.0.
TEST(Kapi2InductanceScreens, MainsReactanceWithOneValueBetweenZeroAndOne) {
  const std::vector<std::vector<std::string>> cases{
      // L, f, XL typed; L, f, XL shown from column 45
      {"0.5", "", "", "          0.5 H", "          0.0 Hz", "          0.0 Ω"},
      // L = 10 / (50 * 6.28) = 0.0318 H, written with one decimal.
      {"", "50", "10", "          0.0 H", "         50.0 Hz", "         10.0 Ω"},
      {"", "0.5", "", "          0.0 H", "          0.5 Hz", "          0.0 Ω"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1] + "/" + c[2]);
    // Every case runs the script from the title screen again, so it does not build on the screens
    // of the case before.
    Kapi2Run r(std::string(kInductanceMenu) + "2");
    r.fields({c[0], c[1], c[2]}).go();
    // Rows 10, 13 and 16 hold L, f and XL in the order typed. The text is compared from column 45
    // with its leading blanks, so the alignment of the numbers is checked too.
    EXPECT_EQ(r.textFrom(10, 45), c[3]);
    EXPECT_EQ(r.textFrom(13, 45), c[4]);
    EXPECT_EQ(r.textFrom(16, 45), c[5]);
  }
}

// One set of typed values and the error it must give on a reactance or inductance screen.
struct RuleCase {
  // The digit that opens the screen from the menu of calculations.
  char entry;
  // One entry per field in screen order, "" for a field left empty: three for entries 2 to 4, four
  // for entry 5.
  std::vector<std::string_view> typed;
  // The column where the message starts on row 22: 30 for "eine Eingabe fehlt", 31 for the others
  // in this test.
  int col;
  std::string message;
};

// The first rule that holds, against 1 or against 0 as each rule has it.
TEST(Kapi2InductanceScreens, CountRulesOfTheReactanceScreens) {
  // Too many, none and too few values each have their message. A fraction can still count as
  // given: on entry 4, 2, 0.5 and 1 together are three inputs and bring "nur zwei Eingaben". Entry
  // 5 needs three of four, so two typed values are one short.
  const std::vector<RuleCase> cases{
      {'2', {"2", "2", "2"}, 31, "nur zwei Eingaben"},
      {'2', {"", "", ""}, 31, "Eingaben fehlen"},
      {'2', {"2", "", ""}, 30, "eine Eingabe fehlt"},
      {'2', {"", "2", ""}, 30, "eine Eingabe fehlt"},
      {'2', {"", "", "2"}, 30, "eine Eingabe fehlt"},
      {'3', {"2", "2", "2"}, 31, "nur zwei Eingaben"},
      {'3', {"", "", "5"}, 30, "eine Eingabe fehlt"},
      {'3', {"", "5", ""}, 30, "eine Eingabe fehlt"},
      {'4', {"2", "0.5", "1"}, 31, "nur zwei Eingaben"},
      {'4', {"", "", ""}, 31, "Eingaben fehlen"},
      {'4', {"", "", "5"}, 30, "eine Eingabe fehlt"},
      {'4', {"2", "", ""}, 30, "eine Eingabe fehlt"},
      {'4', {"", "2", ""}, 30, "eine Eingabe fehlt"},
      {'5', {"", "", "", ""}, 31, "Eingaben fehlen"},
      {'5', {"2", "2", "", ""}, 30, "eine Eingabe fehlt"},
      {'5', {"", "", "2", "2"}, 30, "eine Eingabe fehlt"},
      {'5', {"2", "", "2", ""}, 30, "eine Eingabe fehlt"},
      {'5', {"", "2", "2", ""}, 30, "eine Eingabe fehlt"},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.entry) + ": " + c.message);
    Kapi2Run r(std::string(kInductanceMenu) + c.entry);
    r.fields(c.typed).go();
    // Reading starts exactly at the message's column, so a text shifted by one place would not
    // match.
    EXPECT_EQ(r.textFrom(22, c.col), c.message);
    EXPECT_EQ(r.textFrom(23, 26), "irgendeine Taste drücken...");
  }
}

TEST(Kapi2InductanceScreens, InductanceFromVoltageCurrentComputesEachMissingValue) {
  // The typed 7.325 is itself rounded from 7.3248, so the way back does not give quite the round
  // figures: 230.005 V instead of 230 and 99.998 mA instead of 100. The frequency, about 49.999,
  // shows as 50.0 with its one decimal.
  const std::vector<std::vector<std::string>> cases{
      // U, I, f, L typed; U, I, f, L shown from column 37
      // U = 50 * 6.28 * 100 * 7.325 / 1000
      {"", "100", "50", "7.325", "        230.005 V", "        100.000 mA", "         50.0   Hz", "          7.325 H"},
      // I = 230 / (6.28 * 7.325 * 50) * 1000
      {"230", "", "50", "7.325", "        230.000 V", "         99.998 mA", "         50.0   Hz", "          7.325 H"},
      // f = 230 / (7.325 * 6.28 * 100) * 1000
      {"230", "100", "", "7.325", "        230.000 V", "        100.000 mA", "         50.0   Hz", "          7.325 H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1] + "/" + c[2] + "/" + c[3]);
    Kapi2Run r(std::string(kInductanceMenu) + "5");
    r.fields({c[0], c[1], c[2], c[3]}).go();
    // Rows 10, 13, 16 and 19 hold U, I, f and L. All four are compared, so the typed values must
    // also come through the calculation unchanged.
    EXPECT_EQ(r.textFrom(10, 37), c[4]);
    EXPECT_EQ(r.textFrom(13, 37), c[5]);
    EXPECT_EQ(r.textFrom(16, 37), c[6]);
    EXPECT_EQ(r.textFrom(19, 37), c[7]);
  }
}

// Values between 0 and 1 pass the rules that test against 1, and a formula then
// divides by an empty field: the handler's message, no Beep, and after a key the menu.
TEST(Kapi2InductanceScreens, DivisionByAnEmptyFieldLeadsToTheMainMenu) {
  // Compare the count rules above: on entry 5, 2 for U and 2 for f give "eine Eingabe fehlt", but
  // with 0.5 in either place the calculation starts. The empty current is 0 and ends up in the
  // divisor, as in 0.5 * 1000 / 0 on entry 4.
  const std::vector<std::pair<char, std::vector<std::string_view>>> cases{
      {'4', {"0.5", "", ""}},
      {'5', {"0.5", "", "2", ""}},
      {'5', {"2", "", "0.5", ""}},
      // 0 / 0: the voltage formula gives 0, the current formula divides it by 0.
      {'5', {"", "", "0.5", ""}},
  };
  for (const auto& [entry, typed] : cases) {
    SCOPED_TRACE(std::string(1, entry) + " " + std::string(typed[0]));
    Kapi2Run r(std::string(kInductanceMenu) + entry);
    // The x answers the error message, so the last wait is in the main menu and the message is
    // found one wait earlier.
    r.fields(typed).keys("x").go();
    const frame::ScreenModel& message = r.term.waitFromEnd(2);
    EXPECT_EQ(screentest::textAt(message, 21, 32, "Eingaben fehlerhaft  ◄─┘"), "Eingaben fehlerhaft  ◄─┘");
    // The 24 cells are the 21 of the text with its two blanks plus the three of the Enter sign.
    EXPECT_EQ(screentest::colorsAt(message, 21, 32, 24), std::string(24, 'B'));
    EXPECT_EQ(r.term.beeps, 0);
    // The first entry of the main menu is back on row 12, so the program went on after the error.
    EXPECT_EQ(r.textFrom(12, 17), "< 1 >       WECHSELSTROMKURVE  -  FREQUENZ");
    EXPECT_EQ(r.screen().colorRow(2).find('B'), r.screen().colorRow(2).find_first_not_of('N'))
        << "the banner in the handler's BrightText";
  }
}

}  // namespace
}  // namespace kapi2::test
