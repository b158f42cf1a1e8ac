// Capacitance: the plate capacitor and capacitors in series and in parallel,
// driven through KAPI_2's menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ac_reactance/kapi2_test_support.h"

namespace kapi2::test {
namespace {

using screentest::expectScreen;

// The key script " 32" ends on this page, and each of the following page tests adds one key to the
// script before it, so a page that stops waiting for its key fails those tests too. The second
// picture covers the same cells as the first: its three rows of R lie over the title box, frame
// included, while the blank parts stand under the formulas and the sketch.
TEST(Kapi2CapacitancePages, PlateCapacitorInfoWithItsSketch) {
  Kapi2Run r(" 32");
  r.go();
  expectScreen(r.screen(), R"(

                   ╔════════════════════════════════════════╗
                   ║  KAPAZITÄTEN VON PLATTENKONDENSATOREN  ║
                   ╚════════════════════════════════════════╝

      Plattenkondensator:                  A = Plattenfläche in cm²

                  A * ε                    a = Abstand in cm
     C = 0.0884 * ─────
                    a                      ε = Dielektrizitätskonstante

       bei n Platten:                      C = Kapazität in pF

                  A * ε                            │    A
     C = 0.0884 * ───── (n - 1)              ▄▄▄▄▄▄▄▄▄▄▄▄▄
                    a                      a │
                                             │
                                             ▀▀▀▀▀▀▀▀▀▀▀▀▀
                                                   │



                           irgendeine Taste drücken)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

// The x stands for the key that the page before asks for. The formula for C1 on this page is the
// series formula solved for one capacitor, and CapacitorsInSeries below checks that rearrangement
// with numbers. In the second picture the B runs lie under the headings, while the formulas and
// circuit drawings carry no letter.
TEST(Kapi2CapacitancePages, CapacitorCircuits) {
  Kapi2Run r(" 32x");
  r.go();
  expectScreen(r.screen(), R"(

                                  KAPAZITÄT


                                              o─────┬─────────┐
     Kapazitäten in Parallelschaltung               │         │
                                              C1  ══╧══  C2 ══╧══
         Cg = C1 + C2 + C3 + ...                  ══╤══     ══╤══
                                              o─────┴─────────┘
     Kapazitäten in Reihenschaltung

     1    1    1    1                              │ │     │ │
     ── = ── + ── + ── + ...                  o────┤ ├─────┤ ├────o
     Cg   C1   C2   C3                             │ │C1   │ │C2

           bei 2 Kapazitäten                  bei n gleichen Kapazitäten

          C1 * C2        C2 * Cg                   c
     Cg = ─────── ; C1 = ───────              Cg = ─
          C1 + C2        C2 - Cg                   n


                        irgendeine Taste drücken)",
               R"(

                                  BBBBBBBBB



     BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB



     BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB





     BBBBBBBBBBBBBBBBBBBBBBB                  BBBBBBBBBBBBBBBBBBBBBBBBBB)");
}

// A second x leaves the circuits page. This page ends with a J/N question instead of a request for
// a key, so the script stops here with the question still open. The units in the right-hand table
// matter for the screens behind it: the plate capacitor works in pF, the series and parallel
// screens in nF.
TEST(Kapi2CapacitancePages, DielectricConstantsAndPartsOfTheFarad) {
  Kapi2Run r(" 32xx");
  r.go();
  expectScreen(r.screen(), R"(



         DIELEKTRIZITÄTS-
            KONSTANTE                     TEILE DER EINHEIT FARAD



       ╔═══════════╦═════╗
       ║ MATERIAL  ║  ε  ║
       ╠═══════════╬═════╣        ╔═══════╦═══════╦═══════╦═══════╦═══════╗
       ║ LUFT      ║  1  ║        ║       ║   F   ║   µF  ║   nF  ║   pF  ║
       ╠═══════════╬═════╣        ╠═══════╬═══════╬═══════╬═══════╬═══════╣
       ║ TROLITUL  ║ 2,2 ║        ║ 1 F = ║   1   ║ 10^6  ║ 10^9  ║ 10^12 ║
       ╠═══════════╬═════╣        ╠═══════╬═══════╬═══════╬═══════╬═══════╣
       ║ GUMMI     ║  3  ║        ║ 1 µF= ║ 10^-6 ║   1   ║ 10^3  ║ 10^6  ║
       ╠═══════════╬═════╣        ╠═══════╬═══════╬═══════╬═══════╬═══════╣
       ║ GLAS      ║  6  ║        ║ 1 nF= ║ 10^-9 ║ 10^-3 ║   1   ║ 10^3  ║
       ╠═══════════╬═════╣        ╠═══════╬═══════╬═══════╬═══════╬═══════╣
       ║ GLIMMER   ║  7  ║        ║ 1 pF= ║ 10^-12║ 10^-6 ║ 10^-3 ║   1   ║
       ╚═══════════╩═════╝        ╚═══════╩═══════╩═══════╩═══════╩═══════╝

                                BERECHNUNG (J/N))",
               R"(


      RRRRRRRRRRRRRRRRRRRRR            RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRR            RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRR            RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRR            RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRR

       RRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
       RRRRRRRRRRRRRRRRRRR        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                                BBBBBBBBBBBBBBBB)");
}

// The lower-case j answers the J/N question of the tables page, so the answer has to be accepted
// without the shift key. The screen tests below start from kCapacitanceMenu and add the digit of
// an entry, 1 to 3, so the order of the entries shown here is also what those tests depend on.
TEST(Kapi2CapacitancePages, MenuOfTheFourEntries) {
  Kapi2Run r(" 32xxj");
  r.go();
  expectScreen(r.screen(), R"(

                             ╔═══════════════════╗
                             ║ K A P A Z I T Ä T ║
                             ╚═══════════════════╝



                  < 1 >   Kapazitäten von Plattenkondensatoren

                  < 2 >   Kapazitäten in Reihenschaltung

                  < 3 >   Kapazitäten in Parallelschaltung

                  < 4 >   Kapazitiver Widerstand






                                  A U S W A H L)",
               R"(

                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR


                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR)");
}

// C = 0.0884 * 1 * 100 / 0.1 = 88.4 pF.
TEST(Kapi2CapacitanceScreens, PlateCapacitorOfHundredSquareCentimetres) {
  // The digit picks the plate capacitor screen, and the fields are typed in the order A, a, ε, C.
  // The empty last entry marks C as the value to be computed.
  Kapi2Run r(std::string(kCapacitanceMenu) + "1");
  r.fields({"100", "0.1", "1", ""}).go();
  // This looks at the second wait counted from the end, where the program is still reading the C
  // field. The last wait is the J/N prompt, and by then the results have replaced the input page.
  expectScreen(r.term.waitFromEnd(2), R"(


                        KAPAZITÄT VON PLATTENKONDENSATOREN



                                  nur drei Eingaben


                 Plattenfläche     in cm²:  100


                 Abstand in            cm:  0.1


                 Dielektrizitätskonstante:  1


                 Kapazität in          pF:)",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The result page doesn't keep the input order: the capacitance moves to the top and the plate
  // area to the bottom. The hint about three inputs is gone as well, so the page must have been
  // cleared in between. The three typed values are printed again in fixed formats, for example 0.1
  // as 0.100 cm.
  expectScreen(r.screen(), R"(


                        KAPAZITÄT VON PLATTENKONDENSATOREN






                   Kapazität                        88.4   pF


                   Plattenabstand                    0.100 cm


                   Dielektrizitätskonstante          1.0


                   Plattenfläche                   100.000 cm²



                               WEITER (J/N))",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)");
}

// C1 = C2 = 100 nF: Cg = 50 nF.
TEST(Kapi2CapacitanceScreens, TwoEqualCapacitorsInSeries) {
  // Cg = C1 * C2 / (C1 + C2) = 100 * 100 / 200 = 50. Equal values also fit the rule for n equal
  // capacitors, 100 / 2, but they can't show whether C1 and C2 were swapped; the case with 300 nF
  // further down does that.
  Kapi2Run r(std::string(kCapacitanceMenu) + "2");
  r.fields({"100", "100", ""}).go();
  expectScreen(r.term.waitFromEnd(2), R"(


                        KAPAZITÄTEN IN REIHENSCHALTUNG



                               nur zwei Eingaben


                      Kondensator   C1 (nF):   100


                      Kondensator   C2 (nF):   100


                      ges.Kapazität Cg (nF):)",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // The title box starts three columns further left than on the input page, at column 20 instead
  // of 23, and the labels change to capitals. Input and result page therefore need separate
  // pictures.
  expectScreen(r.screen(), R"(


                     KAPAZITÄTEN IN REIHENSCHALTUNG






                 KONDENSATOR C1:             100.000 nF


                 KONDENSATOR C2:             100.000 nF


                 GESAMTKAPAZITÄT:             50.000 nF






                               WEITER (J/N))",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)");
}

// Each field reads behind its label; 10^10 is asked again.
TEST(Kapi2CapacitanceScreens, FiveCapacitorsInParallel) {
  // Six entries serve five fields: 1e10 is refused in the fourth field, so the 4 lands in C4 and
  // the 5 in C5. If the large value were accepted, the 4 would move on to C5 and the total would
  // change. The empty C3 adds nothing: 1 + 2.5 + 0 + 4 + 5 = 12.5.
  Kapi2Run r(std::string(kCapacitanceMenu) + "3");
  r.fields({"1", "2.5", "", "1e10", "4", "5"}).go();
  // At this wait the 5 already stands in the last field but the total has not been written. The C4
  // row shows just the 4, so nothing of the refused entry may remain behind the label.
  expectScreen(r.term.waitFromEnd(2), R"(


                        KAPAZITÄTEN IN PARALLELSCHALTUNG






                      Kondensator (C1 nF):   1

                      Kondensator (C2 nF):   2.5

                      Kondensator (C3 nF):

                      Kondensator (C4 nF):   4

                      Kondensator (C5 nF):   5)",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)", "input page");
  // Unlike the other two calculations, this one keeps its input page and writes the total beneath
  // it. The entries therefore stay as they were typed, 2.5 rather than 2.500, and the empty C3
  // stays blank instead of turning into 0.
  expectScreen(r.screen(), R"(


                        KAPAZITÄTEN IN PARALLELSCHALTUNG






                      Kondensator (C1 nF):   1

                      Kondensator (C2 nF):   2.5

                      Kondensator (C3 nF):

                      Kondensator (C4 nF):   4

                      Kondensator (C5 nF):   5

                      Gesamtkapazität:          12.500 nF


                               (WEITER (J/N))",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBBB)");
}

// C1 = -2 nF counts as not given, and the total then lies above it.
TEST(Kapi2CapacitanceScreens, SeriesTotalAboveACapacitorShowsTheBanner) {
  // Three entries stand on the page although two are asked for, yet the message for too many
  // inputs doesn't appear, because the negative C1 is left out of the count. What stops the
  // calculation is the comparison 0.5 > -2, and it leads to the banner on row 22 with its request
  // for a key, not to one of the messages of the count rules.
  Kapi2Run r(std::string(kCapacitanceMenu) + "2");
  r.fields({"-2", "1", "0.5"}).go();
  expectScreen(r.screen(), R"(


                        KAPAZITÄTEN IN REIHENSCHALTUNG



                               nur zwei Eingaben


                      Kondensator   C1 (nF):   -2


                      Kondensator   C2 (nF):   1


                      ges.Kapazität Cg (nF):   0.5





         EINGABEFEHLER:       BELIEBIGE TASTE DRÜCKEN)",
               R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

















         RRRRRRRRRRRRRR)");
}

TEST(Kapi2CapacitanceScreens, PlateCapacitorComputesEachMissingValue) {
  // The first three rows leave out a, ε and A in turn and must lead back to the same four values:
  // a = 0.0884 * 100 * 1 / 88.4 = 0.1, ε = 88.4 * 0.1 / (0.0884 * 100) = 1 and A = 88.4 * 0.1 /
  // (0.0884 * 1) = 100. In the last row the formula would give C = 0.0884 * 0.5 * 2 / 2 = 0.0442,
  // so the 2.0 pF expected there proves that the typed value was left alone.
  const std::vector<std::vector<std::string>> cases{
      // A, a, ε, C typed; C, a, ε, A shown from column 45
      {"100", "", "1", "88.4", "        88.4   pF", "         0.100 cm", "         1.0", "       100.000 cm²"},
      {"100", "0.1", "", "88.4", "        88.4   pF", "         0.100 cm", "         1.0", "       100.000 cm²"},
      {"", "0.1", "1", "88.4", "        88.4   pF", "         0.100 cm", "         1.0", "       100.000 cm²"},
      // A = 0.5 passes every rule and nothing is computed.
      {"0.5", "2", "2", "2", "         2.0   pF", "         2.000 cm", "         2.0", "         0.500 cm²"},
  };
  // Every case runs its own script from the menu, and the trace names the four typed entries, with
  // nothing between the slashes where a field was left empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1] + "/" + c[2] + "/" + c[3]);
    Kapi2Run r(std::string(kCapacitanceMenu) + "1");
    r.fields({c[0], c[1], c[2], c[3]}).go();
    // Rows 10, 13, 16 and 19 hold C, a, ε and A, which is not the order of typing. The expected
    // strings keep their leading blanks because the right alignment of the numbers is checked too.
    EXPECT_EQ(r.textFrom(10, 45), c[4]);
    EXPECT_EQ(r.textFrom(13, 45), c[5]);
    EXPECT_EQ(r.textFrom(16, 45), c[6]);
    EXPECT_EQ(r.textFrom(19, 45), c[7]);
  }
}

// A value that reaches into the label's columns keeps every digit.
TEST(Kapi2CapacitanceScreens, PlateCapacitorValueStandsOverTheEndOfItsLabel) {
  // The inputs are chosen to make a nine-digit capacitance, wider than the values in the other
  // cases.
  Kapi2Run r(std::string(kCapacitanceMenu) + "1");
  // C = 0.0884 * 10000 * 1000 / 0.001, with 0.0884 and 0.001 in single precision
  r.fields({"1000", "0.001", "10000", ""}).go();
  // Reading starts at column 20, where the label begins, so that label and value are compared in
  // one string and a lost digit or a damaged label would show. Near 884000000 neighbouring
  // single-precision numbers are 64 apart, and 883999936 is the one just below the round value.
  EXPECT_EQ(r.textFrom(10, 20), "Kapazität                 883999936.0   pF");
  EXPECT_EQ(r.textFrom(16, 20), "Dielektrizitätskonstante      10000.0");
}

TEST(Kapi2CapacitanceScreens, PlateCapacitorCountRules) {
  // Entries are in the order A, a, ε, C. Four values of 1 count as too many, whereas the case with
  // A = 0.5 above gets through with four values. One entry and two entries lead to the same
  // message, so the text says that something is missing but not how much.
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases{
      {{"1", "1", "1", "1"}, "nur drei Eingaben"},
      {{"", "", "", ""}, "Eingaben fehlen"},
      {{"100", "2", "", ""}, "eine Eingabe fehlt"},
      {{"100", "", "", ""}, "eine Eingabe fehlt"},
      {{"", "", "2", "2"}, "eine Eingabe fehlt"},
      {{"", "2", "", "2"}, "eine Eingabe fehlt"},
  };
  for (const auto& [typed, message] : cases) {
    SCOPED_TRACE(message);
    Kapi2Run r(std::string(kCapacitanceMenu) + "1");
    r.fields(typed).go();
    // The messages share row 22 but not their starting column: the longest of the three begins at
    // column 30, the others at 31. A new message needs its column added to this choice.
    EXPECT_EQ(r.textFrom(22, message == "eine Eingabe fehlt" ? 30 : 31), message);
  }
}

// At the result prompt a letter, a blank and a cursor key must all leave the page as it is. The
// value is read again after the keys to show that no new calculation was started, and the beep
// count shows that the keys are passed over silently.
TEST(Kapi2CapacitanceScreens, PlateCapacitorResultPromptIgnoresOtherKeys) {
  Kapi2Run r(std::string(kCapacitanceMenu) + "1");
  r.fields({"100", "0.1", "1", ""}).keys("x ").press(frame::extendedKey(frame::scan::Up)).go();
  EXPECT_EQ(r.textFrom(23, 32), "WEITER (J/N)");
  EXPECT_EQ(r.textFrom(10, 45), "        88.4   pF");
  EXPECT_EQ(r.term.beeps, 0);
}

TEST(Kapi2CapacitanceScreens, CapacitorsInSeries) {
  // C2 = 100 * 50 / (100 - 50) = 100 and C1 = 300 * 75 / (300 - 75) = 100. The case with Cg
  // missing is covered by TwoEqualCapacitorsInSeries above.
  const std::vector<std::vector<std::string>> cases{
      // C1, C2, Cg typed; C1, C2, Cg shown from column 38
      {"100", "", "50", "        100.000 nF", "        100.000 nF", "         50.000 nF"},
      {"", "300", "75", "        100.000 nF", "        300.000 nF", "         75.000 nF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + "/" + c[1] + "/" + c[2]);
    Kapi2Run r(std::string(kCapacitanceMenu) + "2");
    r.fields({c[0], c[1], c[2]}).go();
    // Here the results stand in the order of typing, C1, C2, Cg, on the same rows 10, 13 and 16 as
    // the input fields.
    EXPECT_EQ(r.textFrom(10, 38), c[3]);
    EXPECT_EQ(r.textFrom(13, 38), c[4]);
    EXPECT_EQ(r.textFrom(16, 38), c[5]);
  }
}

TEST(Kapi2CapacitanceScreens, CapacitorsInSeriesCountRules) {
  // A series total must be smaller than either capacitor. With C1 = 100 and Cg = 150 the formula
  // would give C2 = 100 * 150 / (100 - 150) = -300, and with Cg = 100 it would divide by zero, so
  // both are refused beforehand. Cg alone gets the same message, while C1 alone is reported as a
  // missing input. The -1 is not counted, which leaves C2 as the single input.
  const std::vector<std::pair<std::vector<std::string_view>, std::pair<int, std::string>>> cases{
      {{"1", "1", "1"}, {31, "nur zwei Eingaben"}},
      {{"", "", ""}, {31, "Eingaben fehlen"}},
      {{"100", "", "150"}, {17, "falsche Eingaben (kann nicht berechnet werden)"}},
      {{"100", "", "100"}, {17, "falsche Eingaben (kann nicht berechnet werden)"}},
      {{"", "", "50"}, {17, "falsche Eingaben (kann nicht berechnet werden)"}},
      {{"", "100", "200"}, {17, "falsche Eingaben (kann nicht berechnet werden)"}},
      {{"100", "", ""}, {30, "eine Eingabe fehlt"}},
      {{"-1", "100", ""}, {30, "eine Eingabe fehlt"}},
  };
  // The starting column travels with each expected message because the three columns in use, 17,
  // 30 and 31, depend on the text.
  for (const auto& [typed, message] : cases) {
    SCOPED_TRACE(message.second);
    Kapi2Run r(std::string(kCapacitanceMenu) + "2");
    r.fields(typed).go();
    EXPECT_EQ(r.textFrom(22, message.first), message.second);
  }
}

// The x acknowledges the banner. Afterwards the C1 label must stand without the earlier -2 behind
// it, and row 22, where the banner was, must be empty. The whole run gives exactly one beep.
TEST(Kapi2CapacitanceScreens, AfterTheBannerTheSeriesScreenStartsAgain) {
  Kapi2Run r(std::string(kCapacitanceMenu) + "2");
  r.fields({"-2", "1", "0.5"}).keys("x").go();
  EXPECT_EQ(r.term.beeps, 1);
  EXPECT_EQ(r.textFrom(10, 23), "Kondensator   C1 (nF):");
  EXPECT_EQ(r.textFrom(22, 1), "");
}

// Here an empty page is a valid input: the sum of five missing values is 0, and no message about
// missing inputs appears as it does on the plate and series screens.
TEST(Kapi2CapacitanceScreens, ParallelWithAllFieldsEmptyWritesZero) {
  Kapi2Run r(std::string(kCapacitanceMenu) + "3");
  r.fields({"", "", "", "", ""}).go();
  EXPECT_EQ(r.textFrom(20, 23), "Gesamtkapazität:           0.000 nF");
}

}  // namespace
}  // namespace kapi2::test
