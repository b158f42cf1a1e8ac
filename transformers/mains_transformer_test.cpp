// The mains transformer driven through KAPI_6 by key scripts: its two pages, the
// menu of variants, the three CalcScreens with their bounds, their result screens,
// the numbers of turns beyond 16 bits and the division by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "transformers/kapi6_test_support.h"

namespace kapi6::screens {
namespace {

using frame::ScriptedRun;
using screentest::ctrlEnter;
using screentest::esc;

// The sketch is spelled out again instead of being drawn by mainsTransformerSketch, so a shifted
// or altered winding in the program shows up as a mismatch here.
ExpectedScreen mainsLegendPage() {
  return mainsHeader()
      .rows(8, 5,
            {"                ║ ▄─────────o",
             "o─────────────▄ ║ █           Us1",
             "              █ ║ █─────────o",
             "    primär    █ ║ █           Us2",
             "              █ ║ ▀─────────o",
             "              █ ║ ▄─────────o",
             "o─────────────█ ║ █           Us3",
             "Up            █ ║ ▀─────────o",
             "o─────────────█ ║ ▄─────────o",
             "              █ ║ █",
             "o─────────────█ ║ █           Us4",
             "              █ ║ █",
             "o─────────────▀ ║ █",
             "                ║ ▀─────────o"})
      .rows(9, 45,
            {"P  = Leistung", "Ps = sek. Leistung", "Np = prim. Windungen", "Ns = sek.  Windungen",
             "Ae = Eisenquerschnitt", "Up = prim. Spannung", "Us = sek.  Spannung", "Ip = prim. Strom",
             "Is = sek.  Strom", "B  = magn. Flussdichte in", "     Wb/cm² = 10000 Gauß"})
      .put(23, 28, "irgendeine Taste drücken");
}

TEST(MainsPages, LegendPageWithItsSketchWaitsForAnyKeyInNormalText) {
  Kapi6Run r;
  // The script ends right after the 1, so the run stops while the page is still waiting for its
  // key and the screen can be compared as it stands.
  r.term.keys(" 1");
  r.run();
  mainsLegendPage().expectOn(r.screen());
  EXPECT_FALSE(r.screen().cursorVisible());
}

TEST(MainsPages, AnyKeyLeadsToTheFormulaPage) {
  Kapi6Run r;
  // F1 is an extended key with no character of its own; it has to count as "any key" just as a
  // letter does.
  r.term.keys(" 1").press(frame::extendedKey(frame::scan::F1));
  r.run();
  mainsHeader()
      .put(6, 6, "     Nennleistung")
      .put(8, 6, "P = Ps1 + Ps2 + Ps3 + ...")
      .put(10, 6, "  = Summe aller Leistungen")
      .put(12, 6, "   Eisenquerschnitt")
      .put(14, 6, "Ae = ≈ 1.2 √P cm², W")
      .put(16, 6, "  Sekundärwindungszahl")
      .rows(18, 6,
            {"            Us                   P", "Ns = 40 * ─────  V, cm²   Ip = ────",
             "            Ae                  Up"})
      .put(6, 50, "    Windungszahl")
      .rows(8, 50, {"             U", "N  = ─────────────────", "     4.44 * B * f * Ae"})
      .put(12, 50, "bei 50 Hz und 1.2 Tesla;")
      .put(14, 50, "  Prim. Windungszahl")
      .rows(16, 50, {"            Up", "Np = 37.5 * ──   V, cm²", "            Ae"})
      .put(23, 30, "BERECHNUNG (J/N)", 'B')
      .expectOn(r.screen());
  EXPECT_FALSE(r.screen().cursorVisible());
  // The prompt is the last text written and has its own colour, 'B', so this checks that the
  // foreground went back to NormalText afterwards.
  EXPECT_EQ(r.con.colors().fg, frame::NormalText.fg);
}

ExpectedScreen mainsMethodMenu() {
  ExpectedScreen p = mainsHeader().put(6, 32, " BERECHNEN MIT... ", 'R');
  const std::string blank(33, ' ');
  // The blank red panel has to be laid down first because the later rows overwrite parts of it.
  // Rows 9, 13, 18 and 23 receive no text and remain as the panel's edges and the gaps between the
  // three variants.
  for (int row = 9; row <= 23; ++row) p.put(row, 25, blank, 'R');
  return p
      .rows(10, 25,
            {"  < 1 >  SPANNUNG PRIMÄR         ", "         SPANNUNG SEKUNDÄR       ",
             "         STROM SEKUNDÄR          "},
            'R')
      .rows(14, 25,
            {"  < 2 >  2* SPANNUNG PRIMÄR      ", "         SPANNUNG SEKUNDÄR       ",
             "         STROM SEKUNDÄR          ", "         EISENQUERSCHNITT        "},
            'R')
      .rows(19, 25,
            {"  < 3 >  2* SPANNUNG PRIMÄR      ", "         2* SPANNUNG SEKUNDÄR    ",
             "         2* STROM SEKUNDÄR       ", "         EISENQUERSCHNITT        "},
            'R');
}

TEST(MainsPages, FormulaPageAnswersOnlyItsLettersAndYesOpensTheMenuOfVariants) {
  Kapi6Run r;
  // The first x leaves the legend page. Esc, Ctrl+Enter and the second x then reach the formula
  // page, which must ignore them, and the capital J shows that upper case is accepted.
  r.term.keys(" 1x").press(esc()).press(ctrlEnter()).keys("xJ");
  r.run();
  mainsMethodMenu().expectOn(r.screen());
  EXPECT_FALSE(r.screen().cursorVisible());
}

TEST(MainsPages, NoOnTheFormulaPageReturnsToTheMainMenu) {
  Kapi6Run r;
  // Here x leaves the legend page and the small n answers the formula page's question.
  r.term.keys(" 1xn");
  r.run();
  expectMainMenu(r.screen());
}

TEST(MainsMethodMenu, IgnoresEscCtrlEnterAndEveryOtherKey) {
  Kapi6Run r;
  // The digits 4 and 0 lie just outside the valid choices 1 to 3, and j and n would be answers on
  // the page before, so a menu that accepts too much would leave this screen.
  r.term.keys(kToMainsMethodMenu).press(esc()).press(ctrlEnter()).keys("40jn");
  r.term.press(frame::extendedKey(frame::scan::Down));
  // ScriptUsedUp means the program was still asking for a key when the script ran out, so none of
  // these keys ended it. The empty chainAttempts adds that no other program was called up either.
  EXPECT_EQ(r.run().outcome, ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  mainsMethodMenu().expectOn(r.screen());
}

// ---------------------------------------------------------------------------
// OnePrimaryMainsScreen

ExpectedScreen onePrimaryMainsScreen() {
  return mainsHeader()
      .put(10, 25, "Spannung primär   Up V:")
      .put(13, 25, "Spannung sekundär Us V:")
      .put(16, 25, "Strom sekundär    Is A:")
      .put(19, 25, "Eisenquerschnitt   cm²:");
}

TEST(OnePrimaryMains, FieldsAtColumn50AfterAllLabels) {
  Kapi6Run r;
  // No field has been entered yet, so finding all four labels proves that they are drawn before
  // the first field is read, with the cursor waiting in that field.
  play(r, kToMainsMethodMenu, '1');
  onePrimaryMainsScreen().expectOn(r.screen());
  expectWaitingAt(r.screen(), 10, 50);
}

TEST(OnePrimaryMains, ComputesTheCrossSectionWhenItIsNotGiven) {
  Kapi6Run r;
  // The two blanks are typed into the last field without being entered, so this run shows the
  // input screen with its entries; the second run enters an empty field and goes on to the
  // results.
  play(r, kToMainsMethodMenu, '1', {"230", "12", "1"}, "  ");
  onePrimaryMainsScreen().put(10, 50, "230").put(13, 50, "12").put(16, 50, "1").put(19, 50, "  ").expectOn(r.screen());

  Kapi6Run result;
  // Turns are rounded to whole numbers before printing: 480 / 4.1569 is 115.47, hence 115.0. The
  // current is 12 W / 230 V = 52.17 mA. The expected wire diameters agree with √(I / 2): 1 A gives
  // 0.71 mm and 52.17 mA gives 0.16 mm.
  play(result, kToMainsMethodMenu, '1', {"230", "12", "1", ""});
  // Ae = 1.2 · √12 = 4.157 cm²; Np = 37.5 · 230 / 4.157 = 2074.85; Ns = 40 · 12 / 4.157 = 115.5.
  mainsHeader()
      .put(10, 5, "Spannung     prim. :").put(10, 26, " 230.00 V")
      .put(12, 5, "Strom        prim. :").put(12, 26, "  52.17 mA")
      .put(14, 5, "Windungen    prim. :").put(14, 25, " 2075.0  Wdg")
      .put(16, 5, "Drahtstärke  prim. :").put(16, 27, "  0.16 mm")
      .put(18, 5, "Nennleistung       :").put(18, 26, "  12.00 W")
      .put(10, 46, "Spannung     sek. :").put(10, 66, "  12.00 V")
      .put(12, 46, "Strom        sek. :").put(12, 66, "   1.00 A")
      .put(14, 46, "Windungszahl sek. :").put(14, 65, "  115.0  Wdg")
      .put(16, 46, "Drahtstärke  sek. :").put(16, 67, "  0.71 mm")
      .put(18, 46, "Eisenquerschnitt  :").put(18, 67, "  4.2  cm²")
      .put(23, 35, "WEITER J/N)", 'B')
      .expectOn(result.screen());
  EXPECT_FALSE(result.screen().cursorVisible());
}

TEST(OnePrimaryMains, TypedCrossSectionAndScaledLines) {
  Kapi6Run r;
  // 0.5 V at 2 mA: 1 mW; Ip = 1 mW / 5000 V = 0.2 µA falls below every band.
  play(r, kToMainsMethodMenu, '1', {"5000", "0.5", "0.002", "2.5"});
  const frame::ScreenModel& s = r.screen();
  EXPECT_EQ(s.textAt(10, 26, 10), "   5.00 kV");
  EXPECT_EQ(s.textAt(12, 26, 9), "   0.00 A");
  // The typed 2.5 cm² replaces the value from the power formula: 37.5 · 5000 / 2.5 = 75000 turns,
  // and for the secondary 40 · 0.5 / 2.5 = 8.
  EXPECT_EQ(s.textAt(14, 25, 12), "75000.0  Wdg");
  EXPECT_EQ(s.textAt(18, 26, 9), "   0.00 W");
  EXPECT_EQ(s.textAt(10, 66, 10), " 500.00 mV");
  EXPECT_EQ(s.textAt(12, 66, 10), "   2.00 mA");
  EXPECT_EQ(s.textAt(14, 65, 12), "    8.0  Wdg");
  EXPECT_EQ(s.textAt(16, 67, 9), "  0.03 mm");
  EXPECT_EQ(s.textAt(18, 67, 10), "  2.5  cm²");
}

TEST(OnePrimaryMains, MicroampereBandOfThePrimaryCurrent) {
  Kapi6Run r;
  // 1 W at 10000 V: 100 µA.
  play(r, kToMainsMethodMenu, '1', {"10000", "1", "1", "50"});
  // 0.0001 A lies between 1e-6 and 0.001, the band that is multiplied by 10^6. The variant with
  // four windings has no such band and shows a current of this size as 0.00 A.
  EXPECT_EQ(r.screen().textAt(12, 26, 10), " 100.00 µA");
  EXPECT_EQ(r.screen().textAt(10, 26, 10), "  10.00 kV");
}

TEST(OnePrimaryMains, YesLeadsToTheMenuOfVariantsAndNoToTheMainMenu) {
  Kapi6Run yes;
  // The x before the j must be ignored by the prompt, as on the formula page; the second run
  // answers with a capital N.
  play(yes, kToMainsMethodMenu, '1', {"230", "12", "1", ""}, "xj");
  mainsMethodMenu().expectOn(yes.screen());

  Kapi6Run no;
  play(no, kToMainsMethodMenu, '1', {"230", "12", "1", ""}, "N");
  expectMainMenu(no.screen());
}

// ---------------------------------------------------------------------------
// Numbers of turns beyond 16 bits

TEST(MainsTurns, TurnsBeyond32767AreCountedInFull) {
  // Up is the voltage to type; Np and Ns are the expected texts of the two turns fields, twelve
  // columns wide with their unit.
  struct Case {
    std::string Up;
    std::string Np, Ns;
  };
  // Us = 230 V, Is = 1 A, Ae = 10 cm².
  for (const Case& c : {Case{"10000", "37500.0  Wdg", "  920.0  Wdg"}, Case{"8000", "30000.0  Wdg", "  920.0  Wdg"}}) {
    // One case lies on each side of 32767: 37.5 · 10000 / 10 = 37500 and 37.5 · 8000 / 10 = 30000.
    // The secondary stays at 40 · 230 / 10 = 920 in both, so a difference can come from the
    // primary alone.
    SCOPED_TRACE(c.Up);
    Kapi6Run r;
    play(r, kToMainsMethodMenu, '1', {c.Up, "230", "1", "10"});
    EXPECT_EQ(r.screen().textAt(14, 25, 12), c.Np);
    EXPECT_EQ(r.screen().textAt(14, 65, 12), c.Ns);
    // The error message for a failed calculation beeps once, so a count of zero shows that the
    // large number of turns did not take that path.
    EXPECT_EQ(r.term.beeps, 0);
  }
}

TEST(MainsTurns, AQuotientOfExactly32767AndAHalfRoundsToTheEvenNumber) {
  // 37.5 · 8738 / 10 = 32767.5 exactly, a tie between 32767 and 32768.
  Kapi6Run r;
  // 32767.5 has an exact single precision value, so this is a true tie. Rounding halves upwards
  // would give 32768 as well; the tie that tells the two rules apart is 862.5, which must become
  // 862 in the check of turns per volt.
  play(r, kToMainsMethodMenu, '1', {"8738", "1", "1", "10"});
  EXPECT_EQ(r.screen().textAt(14, 25, 12), "32768.0  Wdg");
}

// ---------------------------------------------------------------------------
// Bounds of the fields

struct Bound {
  // The digit pressed in the menu of variants; it decides which input screen the row and the
  // earlier entries belong to.
  char variant;
  std::vector<std::string> before;  // the fields before, in range
  int row;
  // The refused entry is typed first and must leave the cursor in the same field; the accepted one
  // then has to be taken there.
  std::string refused, accepted;
};

TEST(MainsBounds, AValueOutOfRangeIsReadAgainInPlaceWithoutAMessage) {
  // Most pairs straddle a limit closely. Zero and negative voltages are refused, while upper
  // limits are included: 10000 passes and 10001 does not. The cross-section of variant 2 is the
  // exception, since 100 itself is refused there but accepted in variants 1 and 3. The limit of
  // the secondary current is 1000000 in variant 1 and 1000 in the other two. An empty voltage is
  // refused, although an empty cross-section is a valid way of leaving it out.
  const Bound bounds[] = {
      {'1', {}, 10, "10001", "10000"},
      {'1', {}, 10, "0", "0.001"},
      {'1', {}, 10, "-5", "1"},
      {'1', {"230"}, 13, "1000001", "1000000"},
      {'1', {"230", "12"}, 16, "1E7", "1000000"},
      {'1', {"230", "12", "1"}, 19, "100.5", "100"},
      {'2', {}, 10, "1000001", "1000000"},
      {'2', {"230", "115", "12"}, 16, "1000.5", "1000"},
      {'2', {"230", "115", "12", "1"}, 18, "100", "99.9"},
      {'3', {}, 8, "", "1000000"},
      {'3', {"230", "115", "12"}, 14, "1001", "1000"},
      {'3', {"230", "115", "12", "1", "6", "0.5"}, 20, "100.5", "100"},
  };
  for (const Bound& b : bounds) {
    // All rows share one test, so the trace names the variant, the screen row and the refused
    // entry of the one that fails.
    SCOPED_TRACE(std::string(1, b.variant) + " row " + std::to_string(b.row) + " " + b.refused);
    expectReadAgain(kToMainsMethodMenu, b.variant, b.before, b.row, 50, b.refused, b.accepted);
  }
}

TEST(MainsBounds, ANegativeCrossSectionCountsAsNotGiven) {
  Kapi6Run r;
  // The cross-section has no lower bound that sends the user back: -3 is taken and then replaced
  // by 1.2 · √12 = 4.157 cm², giving the same 4.2 cm² and 2075 turns as an empty field.
  play(r, kToMainsMethodMenu, '1', {"230", "12", "1", "-3"});
  EXPECT_EQ(r.screen().textAt(18, 67, 10), "  4.2  cm²");
  EXPECT_EQ(r.screen().textAt(14, 25, 12), " 2075.0  Wdg");
}

// ---------------------------------------------------------------------------
// TwoPrimaryMainsScreen

TEST(TwoPrimaryMains, BothPrimariesForTheFullPower) {
  // This run stops with a 0 typed but not yet entered in the cross-section field, so the labels
  // and entries can be compared before the result screen replaces them.
  Kapi6Run typed;
  play(typed, kToMainsMethodMenu, '2', {"1500", "1500", "24", "2"}, "0");
  twoPrimaryMainsScreen()
      .put(10, 50, "1500").put(12, 50, "1500").put(14, 50, "24").put(16, 50, "2").put(18, 50, "0")
      .expectOn(typed.screen());

  // Each primary is dimensioned for the whole 48 W, not for half of it, so both carry 32 mA. The
  // equal voltages also show the different scaling: 1500 V appears as 1.50 kV for the first
  // primary and as 1500.00 V for the second.
  Kapi6Run r;
  play(r, kToMainsMethodMenu, '2', {"1500", "1500", "24", "2", ""});
  // P = 48 W, Ae = 1.2 · √48 = 8.314 cm², Ip = 48 W / 1500 V = 32 mA,
  // Np = 37.5 · 1500 / 8.314 = 6765.9, Ns = 40 · 24 / 8.314 = 115.5.
  mainsHeader()
      .put(10, 5, "Spannung    prim. 1 :").put(10, 28, "   1.50 kV")
      .put(11, 5, "Strom       prim. 1 :").put(11, 28, "  32.00 mA")
      .put(12, 5, "Windungen   prim. 1 :").put(12, 27, " 6766.00 Wdg ")
      .put(13, 5, "Drahtstärke prim. 1 :").put(13, 28, "   0.13 mm")
      .put(15, 5, "Spannung    prim. 2 :").put(15, 28, "1500.00 V")
      .put(16, 5, "Strom       prim. 2 :").put(16, 28, "  32.00 mA")
      .put(17, 5, "Windungen   prim. 2 :").put(17, 27, " 6766.00 Wdg")
      .put(18, 5, "Drahtstärke prim. 2 :").put(18, 29, "  0.13 mm")
      .put(10, 44, "Spannung      sek. :").put(10, 66, "  24.00 V")
      .put(11, 44, "Strom         sek. :").put(11, 66, "   2.00 A")
      .put(12, 44, "Windungszahl  sek. :").put(12, 65, "  115.00 Wdg")
      .put(13, 44, "Drahtstärke   sek. :").put(13, 65, "    1.00 mm")
      .put(16, 44, "Nennleistung       :").put(16, 66, "  48.00 W")
      .put(18, 44, "Eisenquerschnitt   :").put(18, 65, "    8.31 cm²")
      .put(23, 35, "WEITER (J/N)", 'B')
      .expectOn(r.screen());
}

TEST(TwoPrimaryMains, TheSecondPrimaryVoltageHasNoKilovoltBand) {
  Kapi6Run r;
  // Is = 1000 A, its bound: 12 kW; the second primary at 0.5 V carries 24000 A.
  play(r, kToMainsMethodMenu, '2', {"1500", "0.5", "12", "1000", "50"});
  const frame::ScreenModel& s = r.screen();
  // The picture ####.## has room for four digits before the point. 12000 W / 0.5 V = 24000 A needs
  // five, so the number is printed in full behind a % sign and the text grows by one column. 1000
  // A is just outside the band below 1000 and has no kiloampere band, so it is printed unscaled
  // and still fits.
  EXPECT_EQ(s.textAt(10, 28, 10), "   1.50 kV");
  EXPECT_EQ(s.textAt(15, 28, 10), " 500.00 mV");
  EXPECT_EQ(s.textAt(16, 28, 11), "%24000.00 A");
  EXPECT_EQ(s.textAt(11, 66, 9), "1000.00 A");
  EXPECT_EQ(s.textAt(16, 66, 10), "  12.00 kW");
  EXPECT_EQ(s.textAt(18, 65, 12), "   50.00 cm²");
}

// ---------------------------------------------------------------------------
// FourWindingMainsScreen

ExpectedScreen fourWindingMainsScreen() {
  // Labels without entries; the test adds the typed values at column 50, where all seven fields
  // begin.
  return mainsHeader()
      .put(8, 25, "Spannung 1 prim.  Up1 V:")
      .put(10, 25, "Spannung 2 prim.  Up2 V:")
      .put(12, 25, "Spannung 1 sek.   Us1 V:")
      .put(14, 25, "Strom 1 sek.      Is1 A:")
      .put(16, 25, "Spannung 2 sek.   Us2 V:")
      .put(18, 25, "Strom 2 sek.      IS2 A:")
      .put(20, 25, "Eisenquerschnitt    cm²:");
}

TEST(FourWindingMains, CrossSectionWithoutTheFactorOfTheOtherVariants) {
  Kapi6Run typed;
  // Six fields are entered and the seventh is left open, so the cursor must be waiting in the
  // cross-section field at row 20.
  play(typed, kToMainsMethodMenu, '3', {"230", "115", "12", "1", "6", "0.5"});
  fourWindingMainsScreen()
      .put(8, 50, "230").put(10, 50, "115").put(12, 50, "12").put(14, 50, "1").put(16, 50, "6").put(18, 50, "0.5")
      .expectOn(typed.screen());
  expectWaitingAt(typed.screen(), 20, 50);

  Kapi6Run r;
  // With the factor 1.2 the cross-section would be 4.6 cm² and the first primary would need 1856
  // turns instead of 2227, so these numbers fix the formula of this variant. Both primaries again
  // carry the full power: 15 W / 230 V = 65.22 mA and 15 W / 115 V = 130.43 mA.
  play(r, kToMainsMethodMenu, '3', {"230", "115", "12", "1", "6", "0.5", ""});
  // P = 12 W + 3 W = 15 W, Ae = √15 = 3.873 cm².
  mainsHeader()
      .put(9, 5, "Spannung     prim. 1 :").put(9, 28, " 230.00 V")
      .put(10, 5, "Strom        prim. 1 :").put(10, 28, "  65.22 mA")
      .put(11, 5, "Windungen    prim. 1 :").put(11, 27, " 2227.00 Wdg")
      .put(12, 5, "Drahtstärke  prim. 1 :").put(12, 27, "    0.18 mm")
      .put(14, 5, "Spannung     prim. 2 :").put(14, 28, " 115.00 V")
      .put(15, 5, "Strom        prim. 2 :").put(15, 28, " 130.43 mA")
      .put(16, 5, "Windungen    prim. 2 :").put(16, 27, " 1113.00 Wdg")
      .put(17, 5, "Drahtstärke  prim. 2 :").put(17, 27, "    0.26 mm")
      .put(19, 5, "Nennleistung         :").put(19, 28, "  15.00 W")
      .put(9, 44, "Spannung    sek. 1 :").put(9, 65, "  12.00 V")
      .put(10, 44, "Strom       sek. 1 :").put(10, 65, "   1.00 A")
      .put(11, 44, "Windungen   sek. 1 :").put(11, 64, "  124.00 Wdg")
      .put(12, 44, "Drahtstärke sek. 1 :").put(12, 64, "    0.71 mm")
      .put(14, 44, "Spannung    sek. 2 :").put(14, 65, "   6.00 V")
      .put(15, 44, "Strom       sek. 2 :").put(15, 65, " 500.00 mA")
      .put(16, 44, "Windungen   sek. 2 :").put(16, 64, "   62.00 Wdg")
      .put(17, 44, "Drahtstärke sek. 2 :").put(17, 64, "    0.50 mm")
      .put(19, 44, "Eisenquerschnitt   :").put(19, 64, "    3.9  cm²")
      .put(23, 35, "WEITER (J/N)", 'B')
      .expectOn(r.screen());
}

TEST(FourWindingMains, CurrentsBelowOneMilliampereStayInAmpere) {
  Kapi6Run r;
  // P = 0.5 mW + 0.5 mW = 1 mW; 1 mW / 10 V = 0.1 mA, 1 mW / 0.5 V = 2 mA.
  play(r, kToMainsMethodMenu, '3', {"10", "0.5", "0.5", "0.001", "1", "0.0005", "1"});
  // The milliampere band includes its lower end, so the first secondary current of exactly 0.001 A
  // is shown as 1.00 mA. The second, 0.0005 A, lies below it and falls back to 0.00 A, as does the
  // 0.1 mA of the first primary.
  const frame::ScreenModel& s = r.screen();
  EXPECT_EQ(s.textAt(10, 28, 9), "   0.00 A");
  EXPECT_EQ(s.textAt(15, 28, 10), "   2.00 mA");
  EXPECT_EQ(s.textAt(9, 65, 10), " 500.00 mV");
  EXPECT_EQ(s.textAt(10, 65, 10), "   1.00 mA");
  EXPECT_EQ(s.textAt(15, 65, 9), "   0.00 A");
  EXPECT_EQ(s.textAt(19, 28, 10), "   1.00 mW");
}

// Textbook check: N = U / (4.44 · B · f · Ae) with B = 1.2 T, f = 50 Hz gives about
// 37.5 turns per volt on 1 cm²; the secondary's 40 allows for its losses.
TEST(FourWindingMains, TurnsPerVoltAgreeWithTheTransformerEquation) {
  Kapi6Run r;
  play(r, kToMainsMethodMenu, '3', {"230", "115", "12", "1", "6", "0.5", "10"});
  // The factor 1e-4 turns 1 cm² into square metres, which gives 37.54 turns per volt, independent
  // of the constant used by the program.
  const double perVolt = 1 / (4.44 * 1.2 * 50 * 1e-4);
  EXPECT_NEAR(perVolt, 37.5, 0.05);
  // Eight columns hold the number without its unit; std::stod skips the leading blanks.
  const double primary = std::stod(r.screen().textAt(11, 27, 8));
  EXPECT_EQ(primary, 862) << "37.5 · 230 / 10 = 862.5, a tie: the even neighbour";
  // The equation gives 37.54 · 23 = 863.4 turns. The tolerance of 1.5 covers the 0.9 lost by using
  // 37.5 and the 0.5 lost by rounding the tie down, 1.4 together.
  EXPECT_NEAR(primary, perVolt * 230 / 10, 1.5);
  // The secondary uses the factor 40: 40 · 12 / 10 = 48.
  EXPECT_EQ(std::stod(r.screen().textAt(11, 64, 8)), 48);
}

// ---------------------------------------------------------------------------
// DivisionByZero

TEST(MainsDivision, ATinyPowerLeavesNoCrossSectionAndResumesAtTwoPrimaryMainsScreen) {
  for (char variant : {'1', '2', '3'}) {
    SCOPED_TRACE(variant);
    Kapi6Run r;
    r.term.keys(kToMainsMethodMenu).keys(std::string(1, variant));
    // The power is 1E-30 · 1E-30 = 1E-60, far below the smallest single precision number, so it
    // becomes 0. The cross-section derived from it is then 0 too, and the turns are divided by it.
    std::vector<std::string> entries{"230", "1E-30", "1E-30"};
    // Variants 2 and 3 ask for a second primary voltage, and variant 3 also for a second secondary
    // pair, which must be just as tiny to keep the summed power at 0. The empty entry added last
    // leaves the cross-section to be calculated.
    if (variant != '1') entries.insert(entries.begin(), "115");
    if (variant == '3') entries.insert(entries.end(), {"1E-30", "1E-30"});
    entries.push_back("");
    r.fields(entries);
    // This key answers the error message; without it the run would end there and the resumed
    // screen would not be reached.
    r.term.keys("k");
    r.run();
    // The last wait belongs to the resumed input screen, so the message is found at the wait
    // before it.
    const frame::ScreenModel& message = r.term.waitFromEnd(2);
    EXPECT_EQ(message.textAt(22, 20, 48), "Eingaben nicht zulässig  < nicht logisch >   ◄─┘");
    // Columns count from 1 and string positions from 0, so column 20 is position 19.
    EXPECT_EQ(message.colorRow(22).substr(19, 48), std::string(48, 'B'));
    EXPECT_EQ(message.textAt(3, 22, 39), "  N E T Z - T R A N S F O R M A T O R  ");
    EXPECT_EQ(r.term.beeps, 1);
    // The same screen is expected for all three variants, with empty fields and the cursor in the
    // first one: the user does not return to the screen where the bad values were typed.
    twoPrimaryMainsScreen().expectOn(r.screen());
    expectWaitingAt(r.screen(), 10, 50);
  }
}

TEST(MainsDivision, TheResumedScreenCalculatesAsUsual) {
  Kapi6Run r;
  r.term.keys(kToMainsMethodMenu).keys("1");
  // The first calculation fails and k answers its message. The next five entries then go to the
  // screen for two primaries without passing through the menu, and j answers its result screen.
  r.fields({"230", "1E-30", "1E-30", ""});
  r.term.keys("k");
  r.fields({"1500", "1500", "24", "2", ""});
  r.term.keys("j");
  r.run();
  mainsMethodMenu().expectOn(r.screen());
  // The result screen is the wait before the final menu. 6766 turns match a run without an earlier
  // error, so nothing of the failed calculation remains.
  EXPECT_EQ(r.term.waitFromEnd(2).textAt(12, 27, 13), " 6766.00 Wdg ");
}

// A result beyond single precision is a formula's error too: it takes the same path.
TEST(MainsDivision, AnOverflowingCurrentTakesTheSamePath) {
  Kapi6Run r;
  // The voltage is tiny but not zero, so it passes the bounds. The power is 1000 · 1000 = 1E6 W,
  // and 1E6 / 1E-38 = 1E44 A exceeds the single precision limit of about 3.4E38.
  play(r, kToMainsMethodMenu, '1', {"1E-38", "1000", "1000", ""}, "k");
  EXPECT_EQ(r.term.waitFromEnd(2).textAt(22, 20, 48), "Eingaben nicht zulässig  < nicht logisch >   ◄─┘");
  twoPrimaryMainsScreen().expectOn(r.screen());
}

// A refused longer entry is blanked before the field is read again, so the shorter one
// that follows stands alone: the screen at the next field.
TEST(MainsBounds, AFieldReadAgainShowsOnlyTheNewEntry) {
  Kapi6Run r;
  // Without blanking, 230 written over 10001 would leave 23001 on the screen.
  play(r, kToMainsMethodMenu, '1', {"10001", "230"});
  // The first block is the text of the screen and the second its colours, where R marks the title
  // band in rows 2 to 4.
  screentest::expectScreen(r.screen(), R"(


                       N E T Z - T R A N S F O R M A T O R






                        Spannung primär   Up V:  230


                        Spannung sekundär Us V:


                        Strom sekundär    Is A:


                        Eisenquerschnitt   cm²:)",
               R"(

                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)");
}

}  // namespace
}  // namespace kapi6::screens
