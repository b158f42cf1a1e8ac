/*
 * Plays key strokes through the program and compares the screens it leaves, from the page of units
 * down to the calculation screens of its five topics. A run collects its keys and field entries
 * first, and last() is called before anything is checked, since later reads look at the screens of
 * that finished run. The key strings follow the menu tree: " 4" stops at the page of units, "j"
 * opens the menu, a digit picks the topic and a further key moves from its text page to the
 * calculation. Full pages are compared once as pictures, and further inputs through single result
 * lines at a given row and column.
 */
#include <gtest/gtest.h>

#include <string>

#include "dc_basics/kapi1_test_support.h"

namespace kapi1::test {
namespace {

using namespace frame;
using screentest::expectScreen;

// The first picture is the text, the second gives the colours cell by cell, with a blank where the
// cell has no mark. The line after the opening bracket is row 1, so a title in the second line
// stands in row 2, which is how the row numbers of the single-line checks elsewhere are counted.
TEST(WorkEnergyInfo, UnitsAndPrompt) {
  Kapi1Run r;
  r.keys(" 4");
  expectScreen(r.last(), R"(

                             ╔══════════════════╗
                             ║ ARBEIT - ENERGIE ║
                             ╚══════════════════╝

                                     P * t
                   GRUNDFORMEL: A = ─────── = U * I * t
                                       A

                                 K = A * PR
                                                   MECHANISCHE ARBEIT

              EINHEITEN:                         1 PS = 1PSh

            1 WATTSEKUNDE = 1Ws = 1J             1 KILOPONDMETER = 1kpm

            1 JOULE = 1J = 1Ws                     WÄRMEEINHEIT

            1 WATTSTUNDE = 1Wh                   1 KALORIE =1cal

            1 KILOWATTSTUNDE = 1kWh              1 KILOKALORIE =1kcal

                               BERECHNUNG (J/N)

)", R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR

                                     BBBBB
                   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
                                       B


                                                   BBBBBBBBBBBBBBBBBB

              BBBBBBBBBB



                                                   BBBBBBBBBBBB






)");
}

// The digits of this menu are the ones used in the key strings below. Entry 2, named MECHANISCHE
// ARBEIT, leads to mass and weight, while work along a path is entry 5, so a test for one must not
// borrow the path of the other.
TEST(WorkEnergyMenu, FiveTopics) {
  Kapi1Run r;
  r.keys(" 4j");
  expectScreen(r.last(), R"(

                             ╔════════════╗
                             ║            ║
                             ║ BERECHNUNG ║
                             ║            ║
                             ╚════════════╝




                      < 1 >  ELEKTRISCHE ARBEIT

                      < 2 >  MECHANISCHE ARBEIT

                      < 3 >  MECHANISCHE LEISTUNG

                      < 4 >  DREHMOMENT

                      < 5 >  ARBEIT


                                AUSWAHL:


)", R"(

                             RRRRRRRRRRRRRR
                             RRRRRRRRRRRRRR
                             RRRRRRRRRRRRRR
                             RRRRRRRRRRRRRR
                             RRRRRRRRRRRRRR



                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                                BBBBBBBB

)");
}

// This text page ends in a wait for a key, not in a j/n question, so "x" is enough to move on. By
// then the run already stands at the calculation, and the text page has to be fetched as the
// screen one wait before the last.
TEST(EnergyCostInfo, AKeyLeadsToTheCalculation) {
  Kapi1Run r;
  r.keys(" 4j1x");
  r.last();
  expectScreen(r.term.waitFromEnd(2), R"(

                             ╔════════════════════╗
                             ║ ELEKTRISCHE ARBEIT ║
                             ╚════════════════════╝




              W = ARBEIT           UMRECHNUNG: 3600000 Wattsekunden (Ws)

              P = LEISTUNG                      = 1000 Wattstunden  (Wh)

              t = ZEIT                          = 1 Kilowattstunde  (kWh)

                                   W = P * t



                   Die Einheit (Ws) wird JOULE (J) genannt



                             irgendeine Taste drücken

)", R"(

                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR




                                   BBBBBBBBBBB





                                   BBBBBBBBB








)");
  // The calculation carries the same words as the text page, but in row 2 from column 30, without
  // the frame. Finding them there shows that the key really led on.
  EXPECT_EQ(r.textLike(2, 30, "ELEKTRISCHE ARBEIT"), "ELEKTRISCHE ARBEIT");
}

// 100 W for 10 hours on 30 days make 100 * 10 * 30 = 30000 Wh, shown as 30.000 kWh. At 2 S for a
// kWh the cost is 30 * 2 = 60.00 S. The fields are typed in the order power, hours, days, price.
TEST(EnergyCostScreen, WorkAndCostOfAMonth) {
  Kapi1Run r;
  r.keys(" 4j1x").fields({"100", "10", "30", "2"});
  expectScreen(r.last(), R"(

                             ELEKTRISCHE ARBEIT
                           ======================


       Arbeit       Leistung
         A             P
      ┌─────────┐
      │   Wh    │                               LEISTUNG       W: 100
      └─o──o──o─┘            Strom I
     ┌──┘  │  └───────(W)─────(A)──┐            ZEIT         Std: 10
     │     │                       │
     │     │                       │            DAUER       TAGE: 30
     │     │                       │
     │     │                       │            STROMPREIS     S: 2
     │     │                      ┌┴┐
    ═╧═    │     Spannung         │ │
    ─┬─    │     U   (V)          │ │           Arbeitskosten:      60.00 S
     │     │                      └┬┘
     │     │                       │            Arbeit       :      30.000 kWh
     │     │                       │
     └─────┴───────────────────────┘
                                                WEITER (J/N)

)", R"(

                             BBBBBBBBBBBBBBBBBB
                           BBBBBBBBBBBBBBBBBBBBBB




















)");
}

// The upper edge of the Wh band: 100 * 10 * 1 gives exactly 1000 Wh, which is not yet turned into
// 1.000 kWh. The cost still counts in kWh, so 1 kWh at 0.5 S costs 0.50 S.
TEST(EnergyCostScreen, AThousandWattHoursStayInWh) {
  Kapi1Run r;
  r.keys(" 4j1x").fields({"100", "10", "1", "0.5"});
  r.last();
  EXPECT_EQ(r.textLike(20, 49, "Arbeit       :    1000.00 Wh"), "Arbeit       :    1000.00 Wh");
  EXPECT_EQ(r.textLike(18, 49, "Arbeitskosten:       0.50 S"), "Arbeitskosten:       0.50 S");
}

// The entries come in pairs, a refused one and its replacement: power 0 then 100, hours 25 then 1,
// days 366 then 1, price 101 then 1. Were one of the refused values taken, the later entries would
// slip into the wrong fields and the work would no longer be 100 * 1 * 1 = 100 Wh.
TEST(EnergyCostScreen, FieldsOutsideTheirBoundsAreAskedAgain) {
  Kapi1Run r;
  r.keys(" 4j1x").fields({"0", "100", "25", "1", "366", "1", "101", "1"});
  r.last();
  EXPECT_EQ(r.textLike(20, 49, "Arbeit       :     100.00 Wh"), "Arbeit       :     100.00 Wh");
}

// The page behind entry 2 explains mass and weight and ends in a j/n question, so the calculation
// tests need a "j" after the digit where the electrical topic takes any key.
TEST(WeightForceInfo, TextAndPrompt) {
  Kapi1Run r;
  r.keys(" 4j2");
  expectScreen(r.last(), R"(

                             ╔════════════════════╗
                             ║ MECHANISCHE ARBEIT ║
                             ╚════════════════════╝


    Jeder Körper hat eine Masse.Die Einheit der Masse ist das Kilogramm (kg).
    Die Erde zieht jede Masse mit ihrer Gewichtskraft an.
    Kräfte werden in Newton (N) gemessen.
    1 N ist die Kraft, die einer Masse von 1 kg in 1 s
    eine Geschwindigkeitszunahme von 1 m/s erteilt.
    Die Gewichtskraft einer Masse an der Erdoberfläche erhält man,
    wenn man die Masse in Kilogramm angibt und
    man sie mit dem Faktor g = 9,81 N/kg ≈ 10 N/kg malnimmt.

         M   D R E H M O M E N T            M = F * r

         F   K R A F T

         r   H E B E L A R M


                               BERECHNUNG (J/N)

)", R"(

                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR



















)");
}

// The entry follows the colon without a gap, so prompt and number read as one piece of text,
// "MASSE (kg)   :10". The force is 10 * 9.81 = 98.10 N, and the factor shown with a decimal comma
// is part of the page, not a field.
TEST(WeightForceScreen, TheMassIsTypedBehindItsPrompt) {
  Kapi1Run r;
  r.keys(" 4j2j").fields({"10"});
  expectScreen(r.last(), R"(



                             MECHANISCHE ARBEIT
                           ======================





                             MASSE (kg)   :10


                             GEWICHTSKRAFT:9,81



      Die Gewichtskraft an der Erdoberfläche beträgt:         98.10 NEWTON
    ========================================================================


                               WEITER (J/N)


)", R"(



                             BBBBBBBBBBBBBBBBBB
                           BBBBBBBBBBBBBBBBBBBBBB


















)");
}

// 1000000000 kg is refused and the prompt is asked once more, then 1 kg is taken and gives 9.81 N.
// The expected text keeps nine blanks behind the 1, because the ten digits of the refused entry
// have to be gone completely.
TEST(WeightForceScreen, AThousandMillionKilogramsAreAskedAgainPromptIncluded) {
  Kapi1Run r;
  r.keys(" 4j2j").fields({"1000000000", "1"});
  r.last();
  // The first entry is blanked behind the prompt written again.
  EXPECT_EQ(r.textLike(11, 30, "MASSE (kg)   :1000000000"), "MASSE (kg)   :1         ");
  const std::string force = "Die Gewichtskraft an der Erdoberfläche beträgt:          9.81 NEWTON";
  EXPECT_EQ(r.textLike(18, 7, force), force);
}

// Kilograms become newtons with 9.810001, not with the nearest single to 9.81: the
// difference shows in the last places of large results.
TEST(WeightForceScreen, LargeMassesShowTheFactorsLastPlaces) {
  // The key path is passed without the leading blank that the other tests type, followed by row,
  // column and the pairs of entries and expected line. At this size neighbouring singles are 1
  // apart, so 1000000 kg shows the factor's sixth decimal as a whole newton: 9810001 instead of
  // 9810000.
  expectResults("4j2j", 18, 7,
                {{{"1000000"}, "Die Gewichtskraft an der Erdoberfläche beträgt:    9810001.00 NEWTON"}});
  // Here singles are 0.125 apart. 123456 * 9.810001 * 1 is about 1211103.48 and lands on
  // 1211103.50, so the last digits come from single precision and would change if the product were
  // formed in double.
  expectResults("4j5j", 19, 15,
                {{{"123456", "1"}, "DIE ARBEIT BETRÄGT:   1211103.50 Nm =   1211103.50 Ws"}});
}

// The title frame is the one part of this page with its own colour. The question stands two
// columns further left than on the weight page, so the position of the prompt belongs to the page
// and can't be shared.
TEST(TorqueInfo, TextAndPrompt) {
  Kapi1Run r;
  r.keys(" 4j4");
  expectScreen(r.last(), R"(

                             ╔════════════╗
                             ║ DREHMOMENT ║
                             ╚════════════╝



    Eine Kraft, die einen Körper um eine Achse zu drehen sucht, übt auf ihn

    ein Drehmoment aus. Das Drehmoment ist umso größer, je größer die Kraft

    und je länger der Hebelarm ist, der senkrecht zur Richtung der Kraft

    steht.

              M  DREHMOMENT

              F  KRAFT         (M) = N * m = Nm   M = F * r

              r  HEBELARM


                             BERECHNUNG (J/N)

)", R"(

                             RRRRRRRRRRRRRR
                             RRRRRRRRRRRRRR
                             RRRRRRRRRRRRRR



















)");
}

// An empty entry leaves its field open, and the open one is worked out from the other two: 50 N *
// 0.2 m = 10.00 Nm. The results repeat the typed values too, in two decimals, while the fields
// above keep them as typed.
TEST(TorqueScreen, ForceAndLeverArmGiveTheTorque) {
  Kapi1Run r;
  r.keys(" 4j4j").fields({"50", "0.2", ""});
  expectScreen(r.last(), R"(

                              DREHMOMENT
                            ==============

                           nur zwei Eingaben


                        KRAFT      (N):     50

                        HEBELARM   (m):     0.2

                        DREHMOMENT(Nm):


                   Das Drehmoment beträgt:     10.00 Nm

                   Die Kraft beträgt:          50.00 N

                   Der Hebelarm beträgt:        0.20 m



                             WEITER (J/N)

)", R"(

                              BBBBBBBBBB
                            BBBBBBBBBBBBBB




















)");
}

// The two remaining ways to leave one field open: 10 Nm / 0.2 m = 50 N, and 10 Nm / 50 N = 0.2 m.
// Both must end in the same three lines as force and lever arm typed directly, which ties the
// three formulas to each other.
TEST(TorqueScreen, AnyTwoGiveTheThird) {
  for (const auto& typed : {std::vector<std::string>{"", "0.2", "10"}, std::vector<std::string>{"50", "", "10"}}) {
    Kapi1Run r;
    r.keys(" 4j4j");
    r.fields(typed);
    r.last();
    EXPECT_EQ(r.textLike(15, 20, "Das Drehmoment beträgt:     10.00 Nm"), "Das Drehmoment beträgt:     10.00 Nm");
    EXPECT_EQ(r.textLike(17, 20, "Die Kraft beträgt:          50.00 N"), "Die Kraft beträgt:          50.00 N");
    EXPECT_EQ(r.textLike(19, 20, "Der Hebelarm beträgt:        0.20 m"), "Der Hebelarm beträgt:        0.20 m");
  }
}

// Exactly two of the three values may be given. Three of them, none or a single one each bring a
// message instead of a result, and a single one is tried in each field, because the check must
// count the entries and not look at one position. The blank at the end of "nur zwei Eingaben "
// belongs to the message and makes it as long as "eine Eingabe fehlt", so both start at 29.
TEST(TorqueScreen, CountCheck) {
  expectMessages("4j4j", {{{"1", "1", "1"}, 29, "nur zwei Eingaben "},
                          {{"", "", ""}, 31, "Eingaben fehlen"},
                          {{"", "", "5"}, 29, "eine Eingabe fehlt"},
                          {{"", "5", ""}, 29, "eine Eingabe fehlt"},
                          {{"5", "", ""}, 29, "eine Eingabe fehlt"}});
}

// Work and torque share the unit Nm, and the page says why they still differ: the path lies along
// the force, the lever arm across it. That is why entries 4 and 5 have separate pages although
// both multiply a force by a length.
TEST(MechanicalWorkInfo, TextAndPrompt) {
  Kapi1Run r;
  r.keys(" 4j5");
  expectScreen(r.last(), R"(

                                   ╔════════╗
                                   ║ ARBEIT ║
                                   ╚════════╝


    Wird ein Körper durch eine Kraft bewegt, so wird Arbeit verrichtet,
    zum Beispiel beim Heben oder Ziehen einer Last. Die Arbeit ist umso
    größer, je größer die Kraft in Wegrichtung und je länger der Weg ist.
    Arbeit = Kraft mal Weg.

              W  ARBEIT

              F  KRAFT IN WEGRICHTUNG      W = F * S

              S  WEG

    Die Einheit der Arbeit ist das Newtonmeter (Nm), die Wattsekunde (Ws)
    oder das JOULE (J).   1 Nm = 1 Ws = 1 J.
    Auch das Drehmoment hat die Einheit Nm, es ist aber keine Arbeit,
    denn seine Kraft wirkt senkrecht zum Hebelarm
    und nicht entlang eines Weges.
                               BERECHNUNG (J/N)

)", R"(

                                   RRRRRRRRRR
                                   RRRRRRRRRR
                                   RRRRRRRRRR



















)");
}

// The field is called KRAFT but takes kilograms, so the entry is turned into newtons first: 10 *
// 9.81 * 2 = 196.20 Nm. The Ws figure is the same number, as 1 Nm = 1 Ws.
TEST(MechanicalWorkScreen, ForceInKilogramsAlongAPath) {
  Kapi1Run r;
  r.keys(" 4j5j").fields({"10", "2"});
  expectScreen(r.last(), R"(

                                 ╔════════╗
                                 ║ ARBEIT ║
                                 ╚════════╝





                        KRAFT (kg):         10


                        WEG    (m):         2





              DIE ARBEIT BETRÄGT:       196.20 Nm =       196.20 Ws
            =========================================================


                               WEITER (J/N)

)", R"(

                                 RRRRRRRRRR
                                 RRRRRRRRRR
                                 RRRRRRRRRR



















)");
}

// The marks <1> and <2> have a colour letter of their own in the second picture, separate from the
// title's. They name the two calculations that can be chosen directly from this page, which
// therefore has no j/n question.
TEST(MechanicalPowerInfo, TextAndTheTwoMarks) {
  Kapi1Run r;
  r.keys(" 4j3");
  expectScreen(r.last(), R"(

                             ╔══════════════════════╗
                             ║ MECHANISCHE LEISTUNG ║
                             ╚══════════════════════╝

    Der Quotient aus Arbeit durch Zeit ist die Leistung.
    Die Leistung gibt also an, welche Arbeit in einer Sekunde vollbracht wird.

              P  LEISTUNG
    <1>       W  ARBEIT    (P) = Nm/s = Ws/s = W
              t  ZEIT

    Die Leistung wird in Nm/s, Ws/s oder J/s angegeben: 1 Nm/s = 1 Ws/s = 1 W.
    Früher gab man die mechanische Leistung in Pferdestärken (PS) an.
    1 PS = 736 W    Die Einheit für die mechanische Leistung ist das Watt.

    Bei Drehbewegungen, wie bei Motoren, ergibt sich die mechanische Leistung
    aus dem Drehmoment und der Winkelgeschwindigkeit OMEGA:   P = M * w

              P  LEISTUNG
    <2>       M  DREHMOMENT
              w  WINKELGESCHWINDIGKEIT   Winkelgeschwindigkeit=2π*Drehzahl
  AUSWAHL: <1>  <2>

)", R"(

                             RRRRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRRRR





    KKK










    KKK


)");
}

// The keys j, n, 3 and Esc must neither leave the page nor start a calculation. The 2 after them
// is still answered, which proves that the page was waiting the whole time.
TEST(MechanicalPowerInfo, AnswersOnlyOneAndTwo) {
  Kapi1Run r;
  r.keys(" 4j3jn3").press(screentest::esc()).keys("2");
  r.last();
  EXPECT_EQ(r.textLike(4, 20, "MECH. LEISTUNG MIT WINKELGESCHWINDIGKEIT"), "MECH. LEISTUNG MIT WINKELGESCHWINDIGKEIT");
}

// A mass is typed again where the screen says KRAFT: 1000 kg * 9.81 * 10 m / 1 s = 98100 W. This
// lies above the W band and is shown as 98.100 kW.
TEST(MechanicalPowerScreen, AMassLiftedAlongAPathInATime) {
  Kapi1Run r;
  r.keys(" 4j31").fields({"1000", "10", "1"});
  expectScreen(r.last(), R"(



                             MECHANISCHE LEISTUNG
                           ========================




                           KRAFT (kg):      1000

                           NEWTON:          9.81

                           METER:           10

                           ZEIT (SEK):      1


              Die mechanische Leistung beträgt:    98.100 kW
            ==================================================


                               WEITER (J/N)

)", R"(



                             BBBBBBBBBBBBBBBBBBBB
                           BBBBBBBBBBBBBBBBBBBBBBBB


















)");
}

// With path and time at 1 the power is just mass * 9.81, so the cases walk along the W band: 1 kg
// gives 9.810 W, 75 kg 735.750 W, and 101.9 kg 999.639 W, just below the step to kW.
TEST(MechanicalPowerScreen, ResultsThroughTheLadder) {
  expectResults("4j31", 19, 15,
                {{{"1", "1", "1"}, "Die mechanische Leistung beträgt:   9.810 W"},
                 // 101.94 kg lifted by 1 m in 1 s is about 1000 W: still in W
                 {{"101.9", "1", "1"}, "Die mechanische Leistung beträgt: 999.639 W"},
                 {{"75", "1", "1"}, "Die mechanische Leistung beträgt: 735.750 W"}});
}

// The torque is typed in Ncm and the speed per minute, so both are scaled: 2 * 3.14 * 1000 / 60 *
// 100 / 100 = 104.667 W. The result depends on 3.14 for π; a more exact π would show 104.720.
TEST(RotaryPowerScreen, RevolutionsAndTorque) {
  Kapi1Run r;
  r.keys(" 4j32").fields({"1000", "100"});
  expectScreen(r.last(), R"(



                   MECH. LEISTUNG MIT WINKELGESCHWINDIGKEIT
                 ============================================






                           UMDREHUNGEN   :  1000


                           DREHMOMENT Ncm:  100



                Die mechanische Leistung beträgt:       104.667 W
              ======================================================


                               WEITER (J/N)

)", R"(



                   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
                 BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB


















)");
}

// 1 turn per minute at 1 Ncm gives about 0.001047 W and drops to the mW band. 3000 turns at 100
// Ncm give 314.000 W, again with π as 3.14.
TEST(RotaryPowerScreen, ResultsThroughTheLadder) {
  expectResults("4j32", 19, 17,
                {{{"1", "1"}, "Die mechanische Leistung beträgt:         1.047 mW"},
                 {{"3000", "100"}, "Die mechanische Leistung beträgt:       314.000 W"}});
}

// After a result, "j" goes back to the empty calculation screen, not to the text page before it.
TEST(WorkMechanicsScreens, YesStartsTheCalculationAnewNotItsTextPage) {
  Kapi1Run r;
  r.keys(" 4j5j").fields({"10", "2"}).keys("j");
  r.last();
  // Row 10 holds the label of the first field, which the text page doesn't have there. The blank
  // start of row 19 shows that the former result line is gone.
  EXPECT_EQ(r.textLike(10, 25, "KRAFT (kg): "), "KRAFT (kg): ");
  EXPECT_EQ(r.textLike(19, 15, "   "), "   ");
}

}  // namespace
}  // namespace kapi1::test
