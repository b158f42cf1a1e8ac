/*
 * Leads from two pages of formulas to a menu of three calculations, each of which reads two of
 * capacitance, inductance and resonance frequency and works out the third. Control runs forward
 * from page to page into the menu, and a declined prompt leaves for the main menu through
 * returnToMainMenu. Input and results meet in the quantities bound by the constructor, so a
 * calculation has to run before resultScreen, which takes no arguments and prints all three. The
 * calculations work in kHz, mH and pF; the ladders pick a unit for display.
 */
#include "rl_circuits/resonance_frequency.h"

#include <string>

#include "rl_circuits/resonance_sketches.h"

namespace kapi4 {

using namespace frame;

namespace {

// A value that no band takes is written unscaled in the line's first unit.
const Ladder kFrequency{{{above(1).below(1000), unscaled, "####.### kHz"},
                         {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### MHz"},
                         {atLeast(0.001f).below(1), times(1000), "####.### Hz"}},
                        "####.### kHz"};
// Scaling affects the display alone, as C itself stays in pF: 25330 is divided by 1000 and shown
// as 25.330 nF.
const Ladder kCapacitance{{{above(1).below(1000), unscaled, "####.### pF"},
                           {atLeast(1000).below(pow10(6)), dividedBy(1000), "####.### nF"},
                           {above(pow10(6)), dividedBy(pow10(6)), "####.### µF"}},
                          "####.### pF"};
const Ladder kInductance{{{above(1).below(1000), unscaled, "####.### mH"},
                          {below(1), times(1000), "####.### µH"},
                          {atLeast(1000), dividedBy(1000), "####.### H"}},
                         "####.### mH"};

}  // namespace

ResonanceFrequency::ResonanceFrequency(Program& program, ResonanceQuantities& quantities)
    : Topic(program),
      C(quantities.C),
      L(quantities.L),
      fres(quantities.fres),
      p(quantities.p),
      s(quantities.s),
      q(quantities.q) {}

void ResonanceFrequency::header() {
  const std::string blanks(37, ' ');
  screenHeader(con, 1, 23, {blanks, "   R E S O N A N Z F R E Q U E N Z   ", blanks}, KeyLine::Hide);
}

void ResonanceFrequency::conditionPage() {
  header();
  lcParallelSketch(con);
  lcSeriesSketch(con);
  writeAt(6, 40, "   Grundformeln:");
  writeAt(8, 40, "Resonanzbedingung: XL = XC");
  // The row passed to draw is that of the fraction bar; numerator and denominator take the rows
  // above and below, so this formula fills rows 10 to 12.
  FormulaRow().text("wL = ").fraction("1", "wC").text("   w²LC = 1").draw(con, 11, 40);
  FormulaRow().text("L = ").fraction("1", "w²C").text(" ; C = ").fraction("1", "w²L").draw(con, 15, 40);
  FormulaRow().text("w = ").fraction("1", "√(L * C)").text(" ; fres = ").fraction("1", "2π√(L * C)").draw(con, 19, 40);
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken", BrightText});
  formulaPage();
}

void ResonanceFrequency::formulaPage() {
  header();
  writeAt(5, 7, "Mit steigender Frequenz wird XL größer und XC kleiner.");
  writeAt(6, 7, "In Serienschaltung hebt sich der Blindwiderstand im Resonanzfall auf.");
  writeAt(7, 7, "In Parallelschaltung hebt sich der Blindleitwert im Resonanzfall auf.");
  writeAt(9, 5, "           mit kHz,mH,pF");
  writeAt(9, 45, "           mit MHz,µH,pF");
  // With L in mH and C in pF, 1 / (2π√(10^-3 * 10^-12)) is about 5.033 * 10^6 Hz, hence 5033 for
  // kHz; its square, rounded, gives 25.33 * 10^6.
  FormulaRow()
      .text("fres = ")
      .fraction("5033", "√(L * C)")
      .text(" ; f²res = ")
      .fraction("25.33 * 10^6", "L * C")
      .draw(con, 12, 5);
  FormulaRow().text("√L = ").fraction("5033", "fres * √C").text(" ; L = ").fraction("25.33 * 10^6", "f²res * C").draw(con, 16, 5);
  FormulaRow().text("√C = ").fraction("5033", "fres * √L").text(" ; C = ").fraction("25.33 * 10^6", "f²res * L").draw(con, 20, 5);
  FormulaRow().text("fres = ").fraction("159", "√(L * C)").text(" ; f²res = ").fraction("25330", "L * C").draw(con, 12, 45);
  FormulaRow().text("√L = ").fraction("159", "fres * √C").text(" ; L = ").fraction("25330", "f²res * C").draw(con, 16, 45);
  FormulaRow().text("√C = ").fraction("159", "fres * √L").text(" ; C = ").fraction("25330", "f²res * L").draw(con, 20, 45);
  // Control does not come back from returnToMainMenu, so menu() is reached after a yes and not
  // otherwise.
  if (!yesNoPrompt(con, {23, 32, "Berechnung (J/N)", BrightText}, "jJnN")) returnToMainMenu();
  menu();
}

void ResonanceFrequency::menu() {
  std::vector<MenuText> bars = menuTexts(24, 7, 17, 35, {{8, "    < 1 >  RESONANZFREQUENZ        "},
                                                         {12, "    < 2 >  KAPAZITÄT               "},
                                                         {16, "    < 3 >  INDUKTIVITÄT  SPULE     "}});
  auto frequency = [this] {
    frequencyScreen();
    resultScreen();
  };
  // The keys are tested against " 123 ", so the space bar opens the first case too.
  runSubMenu(con, {.title = [this] { header(); },
                   .bars = bars,
                   .choiceBand = ChoiceBand{20, 33, "  A U S W A H L  "},
                   .entries = {{' ', frequency},
                               {'1', frequency},
                               {'2',
                                [this] {
                                  capacitanceScreen();
                                  resultScreen();
                                }},
                               {'3', [this] {
                                  inductanceScreen();
                                  resultScreen();
                                }}}});
}

// Both labels are on the screen before the first value is read, and the values land directly in
// the members that the fields name.
void ResonanceFrequency::twoFields(const Fields<float>& fields) {
  header();
  writeLabels(fields);
  readFields(fields);
}

void ResonanceFrequency::frequencyScreen() {
  twoFields({{C, 10, 25, "Kapazität     pF:", 44, positiveUpTo(pow10(9))},
             {L, 13, 25, "Induktivität  mH:", 44, positiveUpTo(pow10(6))}});
  // The fields accept positive values only, which keeps zero and negative input from the root and
  // the division. For 100 pF and 1 mH, p is 100, s is 10 and fres is 503.3 kHz.
  p = L * C;
  s = squareRoot(p);
  fres = 5033 / s;
}

void ResonanceFrequency::capacitanceScreen() {
  twoFields({{fres, 10, 25, "Resonanzfrequenz  kHz:", 48, positiveUpTo(pow10(9))},
             {L, 13, 25, "Induktivität       mH:", 48, positiveUpTo(pow10(6))}});
  // This is C = 25.33 * 10^6 / (f²res * L) from the formula page, with the constant split in two
  // factors.
  C = pow10(6) / (power(fres, 2) * L) * 25.33f;
}

void ResonanceFrequency::inductanceScreen() {
  twoFields({{fres, 10, 25, "Resonanzfrequenz  kHz:", 48, positiveUpTo(pow10(9))},
             {C, 13, 25, "Kapazität          pF:", 48, positiveUpTo(pow10(9))}});
  // For 503.3 kHz and 100 pF, q is 25331089 and L becomes 25330000 / 25331089, about 0.999957 mH.
  q = power(fres, 2) * C;
  L = pow10(3) * 25330 / q;
}

void ResonanceFrequency::resultScreen() {
  header();
  writeResults<float>({{fres, kFrequency, 10, 45, "Resonanzfrequenz:", 25},
                       {C, kCapacitance, 13, 45, "Kapazität       :", 25},
                       {L, kInductance, 16, 45, "Induktivität    :", 25}});
  // On J this simply returns, and runSubMenu shows the menu again for another calculation.
  if (!yesOrElsePrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
}

}  // namespace kapi4
