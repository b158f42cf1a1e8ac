/*
 * Runs the topic of tuning a resonant circuit with a variable capacitor, from its menu to the
 * results. The menu leads to the formula page here or to the two pages of the trimming topic; the
 * formula page leads on to a menu of six options, each naming three known quantities. The chosen
 * digit selects the fields to read and then the formulas for the other quantities, so the two
 * switches over it have to agree. All values pass between these steps in the members, where they
 * remain from one option to the next until overwritten.
 */
#include "resonant_circuits/tuning.h"

#include "resonant_circuits/capacitor_sketches.h"
#include "resonant_circuits/option_fields.h"
#include "resonant_circuits/kapi3_ladders.h"

namespace kapi3 {

using namespace frame;

namespace {

void tuningHeader(TextConsole& con) { screenHeader(con, 2, 26, "  SCHWINGKREIS - ABSTIMMUNG  "); }

// Exactly 1000 belongs to neither step and takes the last pattern, so it is shown as 1000.00 µH;
// only values above it change to mH.
const Ladder kInductance{{{above(1).below(1000), unscaled, "####.## µH"},
                          {above(1000).below(pow10(6)), dividedBy(1000), "####.## mH"}},
                         "####.## µH"};
const Ladder kRatio = plain("####.##");

}  // namespace

void Tuning::tuningMenu() {
  std::vector<MenuText> bars = menuTexts(17, 9, 17, 47,
                                         {{10, "  < 1 >  SCHWINGKREISABSTIMMUNG"},
                                          {13, "  < 2 >  SCHWINGKREIS MIT PARALLELKONDENSATOR"},
                                          {16, "  < 3 >  SCHWINGKREIS MIT SERIENKONDENSATOR"}});
  // Entries 2 and 3 hand over to the other topic object, whose pages lead back to the main menu
  // and not to this menu.
  runSubMenu(con, {.title = [this] { tuningHeader(con); },
                   .bars = bars,
                   .choice = std::nullopt,
                   .choiceBand = ChoiceBand{21, 32, "  A U S W A H L  "},
                   .hideCursor = true,
                   .entries = {{'1', [this] { tuningInfo(); }},
                               {'2', [this] { trimming_.parallelCapacitorInfo(); }},
                               {'3', [this] { trimming_.seriesCapacitorInfo(); }}}});
}

void Tuning::tuningInfo() {
  tuningHeader(con);
  writeAt(6, 14, "Grundformeln:");
  FormulaRow()
      .text("fo = ")
      .fraction("1", "2π √(L · C)")
      .text(" = fu · √")
      .fraction("Ce", "Ca")
      .text(" = fu · √Vc")
      .draw(con, 9, 5);
  FormulaRow()
      .text("fu = ")
      .fraction("1", "2π √(L · Ce)")
      .text(" = fo · √")
      .fraction("Ca", "Ce")
      .text(" = ")
      .fraction("fo", "√Vc")
      .draw(con, 13, 5);
  FormulaRow()
      .text("Ca = Ce · (")
      .fraction("fu", "fo")
      .text(")² = ")
      .fraction("Ce", "Vc")
      .text(" ;  Ce = Ca · (")
      .fraction("fo", "fu")
      .text(")²")
      .draw(con, 17, 5);
  // Both forms give the same L, because fu² · Ce = fo² · Ca follows from the formulas above. The
  // constant fits frequencies in MHz, with C in pF and L in µH.
  FormulaRow().text("L = ").fraction("25330", "fu² · Ce").text(" = ").fraction("25330", "fo² · Ca").draw(con, 21, 5);
  writeAt(6, 47, "Ca = Anfangskapazität (Drehko)");
  writeAt(7, 47, "Ce = Endkapazität     (Drehko)");
  writeAt(8, 47, "fo = obere Frequenz   (mit Ca)");
  writeAt(9, 47, "fu = untere Frequenz  (mit Ce)");
  writeAt(10, 47, "Vc = Kapazitätsverhältnis");
  tuningSketch(con);
  if (!yesNoPrompt(con, {23, 34, "Berechnung (j/n)"})) returnToMainMenu();
  tuningOptionMenu();
}

void Tuning::tuningOptionMenu() {
  std::vector<MenuText> bars = menuTexts(7, 9, 21, 31,
                                         {{10, "  < 1 >  Anfangskapazität"},
                                          {11, "         Endkapazität"},
                                          {12, "         obere Frequenz"},
                                          {14, "  < 2 >  Endkapazität"},
                                          {15, "         Kapazitätsverhältnis"},
                                          {16, "         obere Frequenz"},
                                          {18, "  < 3 >  Anfangskapazität"},
                                          {19, "         Kapazitätsverhältnis"},
                                          {20, "         obere Frequenz"}});
  // The right column shares its rows with the left one. Options 1 to 3 start from the upper
  // frequency, 4 and 5 from the lower one, and 6 takes both in place of the capacitance ratio.
  addMenuTexts(bars, 44, 9, 21, 31,
                     {{10, "  < 4 >  Anfangskapazität"},
                      {11, "         Endkapazität"},
                      {12, "         untere Frequenz"},
                      {14, "  < 5 >  Endkapazität"},
                      {15, "         Kapazitätsverhältnis"},
                      {16, "         untere Frequenz"},
                      {18, "  < 6 >  Anfangskapazität"},
                      {19, "         Obere Frequenz"},
                      {20, "         untere Frequenz"}});
  bars.push_back({6, 32, " berechnen mit... "});
  SubMenu menu{.title = [this] { tuningHeader(con); }, .bars = bars, .choice = std::nullopt, .hideCursor = true};
  // The digit is passed on unchanged and selects the fields as well as the formulas. When
  // tuningScreen returns after a yes, control is back in this menu.
  menu.entries = numberedEntries("123456", [this](char option) { tuningScreen(option); });
  runSubMenu(con, menu);
}

// Options 2, 3 and 5 ask for the ratio itself, so they have no two like quantities to compare and
// give no relations. The relations read the members when they are called, not when the list is
// built.
OptionFields Tuning::tuningOption(char option) {
  // Each option's fields, and the relations to an earlier field that restart the option.
  switch (option) {
    // Position 1 is Ce, counted from 0, so a Ce not above Ca is refused before fo is asked for.
    case '1':
      return {{{Ca, 10, 23, "Anfangskapazität Ca  pF:", 51, positiveUpTo(pow10(12))},
               {Ce, 13, 23, "Endkapazität     Ce  pF:", 51},
               {fo, 16, 23, "obere Frequenz   fo kHz:", 51, positiveUpTo(pow10(9))}},
              {{1, [this] { return Ce <= Ca; }}}};
    case '2':
      return {{{Ce, 10, 23, "Endkapazität     Ce  pF:", 48, positiveUpTo(pow10(9))},
               {Vc, 13, 23, "Kapazitätsverhältnis   :", 48, positiveUpTo(pow10(6))},
               {fo, 16, 23, "obere Frequenz   fo kHz:", 48, positiveUpTo(pow10(9))}}};
    case '3':
      return {{{Ca, 10, 23, "Anfangskapazität   Ca  pF:", 51, positiveUpTo(pow10(9))},
               {Vc, 13, 23, "Kapazitätsverhältnis     :", 51, positiveUpTo(pow10(3))},
               {fo, 16, 23, "obere Frequenz     fo kHz:", 51, positiveUpTo(pow10(9))}}};
    // Here the upper bound of Ce is part of the relation: a value over 10^9 restarts the whole
    // option, while Ca over the same bound is only read again.
    case '4':
      return {{{Ca, 10, 23, "Anfangskapazität   Ca  pF:", 51, positiveUpTo(pow10(9))},
               {Ce, 13, 23, "Endkapazität       Ce  pF:", 51},
               {fu, 16, 23, "untere Frequenz    fu kHz:", 51, positiveUpTo(pow10(9))}},
              {{1, [this] { return Ce <= Ca || Ce > pow10(9); }}}};
    case '5':
      return {{{Ce, 10, 23, "Endkapazität       Ce  pF:", 51, positiveUpTo(pow10(9))},
               {Vc, 13, 23, "Kapazitätsverhältnis     :", 51, positiveUpTo(pow10(3))},
               {fu, 16, 23, "untere Frequenz    fu kHz:", 51, positiveUpTo(pow10(9))}}};
    // Takes option 6. The relation belongs to position 2, since fo is the last field and fu has to
    // be known before the two can be compared.
    default:
      return {{{Ca, 10, 23, "Anfangskapazität   Ca  pF:", 51, positiveUpTo(pow10(9))},
               {fu, 13, 23, "untere Frequenz    fu kHz:", 51, positiveUpTo(pow10(9))},
               {fo, 16, 23, "obere Frequenz     fo kHz:", 51}},
              {{2, [this] { return fo <= fu || fo > pow10(9); }}}};
  }
}

void Tuning::tuningScreen(char option) {
  // Built once, ahead of the loop: a restart draws the same labels and fills the same members
  // again.
  const OptionFields shown = tuningOption(option);
  for (;;) {
    tuningHeader(con);
    writeLabels(shown.fields);
    // The loop ends only with a complete set of fields, so computeOption never runs on input that
    // broke a relation.
    if (readFields(shown.fields, shown.relations) == FieldsRead::Complete) break;
  }
  computeOption(option);
  tuningResultScreen();
}

// Each case must set every displayed quantity that its option does not read, or the result page
// would show a value left from an earlier run. The order counts as well: the ratio or the missing
// capacitance comes first, then the frequency, and L last from a frequency and the capacitance
// that belongs to it.
void Tuning::computeOption(char option) {
  switch (option) {
    // Ca = 50, Ce = 450 and fo = 1500 give Vc = 9 and fu = 1500 / 3 = 500.
    case '1':
      Vc = Ce / Ca;
      fu = fo / squareRoot(Vc);
      foSquared = power(fo, 2);
      // Solving fo = 1 / (2π √(L · C)) for L gives 0.02533 / (f² · C) in base units; the factor
      // 10^6 is needed because the frequency is in kHz here. With fo = 1500 and Ca = 50: 2.533 ·
      // 10^10 / (2250000 · 50) = 225.16 µH.
      L = pow10(6) * 25330 / (foSquared * Ca);
      break;
    case '2':
      Ca = Ce / Vc;
      fu = fo / squareRoot(Vc);
      fuSquared = power(fu, 2);
      // Pairs fu with Ce, the lower frequency with the larger capacitance. 500² · 450 equals 1500²
      // · 50, so L agrees with option 1; mixing the pairs would be off by the factor Vc.
      L = pow10(6) * 25330 / (fuSquared * Ce);
      break;
    case '3':
      Ce = Vc * Ca;
      fu = fo / squareRoot(Vc);
      fuSquared = power(fu, 2);
      L = pow10(6) * 25330 / (fuSquared * Ce);
      break;
    // The reverse of option 1: the lower frequency is known and is multiplied by the root, 500 · 3
    // = 1500.
    case '4':
      Vc = Ce / Ca;
      fo = fu * squareRoot(Vc);
      fuSquared = power(fu, 2);
      L = pow10(6) * 25330 / (fuSquared * Ce);
      break;
    case '5':
      Ca = Ce / Vc;
      fo = fu * squareRoot(Vc);
      fuSquared = power(fu, 2);
      L = pow10(6) * 25330 / (fuSquared * Ce);
      break;
    // With both frequencies known the ratio comes from them: (1500 / 500)² = 9, so Ca = 50 gives
    // Ce = 450. Ce has to be set before Vc and L, which are both formed from it.
    default:
      ratioSquared = power(fo / fu, 2);
      Ce = Ca * ratioSquared;
      Vc = Ce / Ca;
      fuSquared = power(fu, 2);
      L = pow10(6) * 25330 / (fuSquared * Ce);
      break;
  }
}

// The same page serves all six options, listing typed and derived values alike without telling
// them apart.
void Tuning::tuningResultScreen() {
  tuningHeader(con);
  writeResults<float>({{Ca, picofaradLadder(), 10, 46, "Anfangskapazität      :", 20},
                       {Ce, picofaradLadder(), 12, 46, "Endkapazität          :", 20},
                       {Vc, kRatio, 14, 46, "Kapazitätsverhältnis  :", 20, Order::LabelFirst},
                       {fo, kilohertzLadder(), 16, 46, "obere Frequenz        :", 20},
                       {fu, kilohertzLadder(), 18, 46, "untere Frequenz       :", 20},
                       {L, kInductance, 20, 46, "Induktivität (Spule)  :", 20}});
  // A no leaves for the main menu; a yes simply returns, through tuningScreen, to the option menu.
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
}

}  // namespace kapi3
