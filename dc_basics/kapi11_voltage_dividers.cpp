/*
 * Explains voltage division and computes dividers of two or three resistors. Control runs from the
 * explanation page over the formula page to a sub-menu, whose digits open one of two endless
 * screens; an N at a prompt leaves for the main menu. The two-resistor screen reads six values,
 * lets a pattern table name the case that fits those given, fills in the others and writes all six
 * back, while dividerHandler_ takes over when the arithmetic fails. The three-resistor screen
 * needs all its inputs and has one fixed calculation. Both work on the same members.
 */
#include "dc_basics/kapi11_voltage_dividers.h"

#include "dc_basics/kapi11_ladders.h"

namespace kapi11 {

using namespace frame;

namespace {

// Wipes the whole screen, so a page has to write its text after this call.
void dividerBox(TextConsole& con, int row, std::string_view title) {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, row, 30, {title});
}

// What the two-resistor screen computes: which values it was given decides.
enum class DividerCase {
  // Seventeen table rows lead to these fifteen cases: ResistorsFromCurrent and FromU2 are each
  // named by two rows.
  ResistorsFromCurrent,  // U1, U2, I (Ug, if given, replaced)
  AllSix,                // nothing to compute: the screen anew
  FromU1,                // R1, R2, U1
  R2FromVoltages,        // R1, U1, U2 (and an unused I)
  FromU2,                // R1, R2, U2
  FromUg,                // R1, R2, Ug
  R1FromVoltages,        // R2, U1, U2 (and an unused I)
  CurrentAndR2FromR1,    // R1, U1, U2
  CurrentAndR1FromR2,    // R2, U1, U2
  U1FromUg,              // R1, U2, Ug
  U2FromUg,              // R2, U1, Ug
  R2FromCurrent,         // R1, U2, I
  FromCurrentAndR2,      // R2, Ug, I
  FromCurrentAndR1R2,    // R1, R2, Ug, I
  NoneGiven,
};

// The decision table, tested in order on R1, R2, U1, U2, Ug, I (g: above 0, -: not),
// followed by the four tests a few rows make instead: R1 > 1, R2 > 1, U2 > 1, U1 ≥ 0.
const CountRules<DividerCase>& dividerDecisionTable() {
  // A row fits when all ten places agree, with * accepting either outcome. R1 = 1000, R2 = 3000
  // and Ug = 12 read gg--g- and give FromUg; R1 alone reads g----- and fits no row. A minus covers
  // 0 and negative values alike. Just two rows can fit the same input, the pair naming FromU2, so
  // a new row that overlaps another one would make the order matter.
  static const CountRules<DividerCase> table{
      {"--gg-g****", DividerCase::ResistorsFromCurrent},
      {"gggggg****", DividerCase::AllSix},
      {"ggg---****", DividerCase::FromU1},
      {"g-gg-g****", DividerCase::R2FromVoltages},
      {"gg-g--ggg*", DividerCase::FromU2},
      {"gg--g-****", DividerCase::FromUg},
      {"-ggg-g****", DividerCase::R1FromVoltages},
      {"gg*g--***g", DividerCase::FromU2},
      {"g-gg--****", DividerCase::CurrentAndR2FromR1},
      {"-ggg--****", DividerCase::CurrentAndR1FromR2},
      {"g--gg-****", DividerCase::U1FromUg},
      {"-gg-g-****", DividerCase::U2FromUg},
      {"g--g-g****", DividerCase::R2FromCurrent},
      {"-g--gg****", DividerCase::FromCurrentAndR2},
      {"--gggg****", DividerCase::ResistorsFromCurrent},
      {"gg--gg****", DividerCase::FromCurrentAndR1R2},
      {"------****", DividerCase::NoneGiven},
  };
  return table;
}

}  // namespace

void VoltageDividers::dividerInfo() {
  dividerBox(con, 2, " TEILSPANNUNG ");
  writeAt(7, 16, "GRUNDFORMEL: U1 : U2 : U3 :... = R1 : R2 : R3:...");
  writeAt(10, 7, "Die Teilspannungen stehen im gleichen Verhältnis zueinander wie");
  writeAt(12, 7, "die Teilwiderstände. Am grössten Widerstand liegt die grösste Spannung.");
  writeAt(14, 7, "Die Gesamtspannung ist gleich der Summe aller Gleichspannungen.");
  writeAt(16, 20, "U1,U2,U3 usw. = Teilspannungen");
  writeAt(18, 20, "UG            = Gesamtspannung");
  writeAt(20, 20, "ΣU            = Summe aller Spannungen");
  anyKeyWait(con, {23, 25, "beliebige Taste drücken", NormalText});
  dividerFormulaPage();
}

void VoltageDividers::dividerFormulaPage() {
  dividerBox(con, 4, " F O R M E L N ");
  writeAt(9, 12, "Alle Widerstände einer Reihenschaltung werden vom gleichen");
  writeAt(11, 29, "Strom durchflossen.");
  // draw takes the row of the fraction bars: with 14 the numerators stand on row 13 and the
  // denominators on 15, so text nearby must keep all three rows free. This formula is 26 columns
  // wide and ends at column 30, left of the next one at 37.
  FormulaRow()
      .text("I = ")
      .fraction("U1", "R1")
      .text(" = ")
      .fraction("U2", "R2")
      .text(" = ")
      .fraction("U3", "R3")
      .text(" = .. = ")
      .fraction("Ug", "Rg")
      .draw(con, 14, 5);
  FormulaRow()
      .text("U1 = ")
      .fraction("U2 * R1", "R2")
      .text("  U2 = ")
      .fraction("U1 * R2", "R1")
      .text("  R1 = ")
      .fraction("U1 * R2", "U2")
      .draw(con, 14, 37);
  writeAt(17, 5, "Bei zwei Widerständen gilt:");
  FormulaRow()
      .fraction("U1", "U2")
      .text(" = ")
      .fraction("R1", "R2")
      .text("    ")
      .fraction("U1", "Ug")
      .text(" = ")
      .fraction("R1", "Rg")
      .draw(con, 20, 9);
  FormulaRow()
      .text("R2 = ")
      .fraction("U2 * R1", "U1")
      .text("  Ug = ")
      .fraction("U1 * Rg", "R1")
      .text("  Rg = ")
      .fraction("Ug * R1", "U1")
      .draw(con, 20, 37);
  // returnToMainMenu has to leave the method, or an N would fall through into the divider menu.
  if (!yesNoPrompt(con, {23, 30, "BERECHNUNG (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  dividerMenu();
}

void VoltageDividers::dividerMenu() {
  // The reverse block is 46 columns wide from column 17 and covers rows 11 to 18, with the two
  // texts on rows 13 and 16 inside it. The digits in the texts have to match the keys in entries.
  runSubMenu(con, {.title =
                       [this] {
                         con.hideKeyLine();
                         titleBox(con, 3, 30, {"                 ", " SPANNUNGSTEILER ", "                 "});
                       },
                   .bars = menuTexts(17, 11, 18, 46,
                                     {
                                         {13, " < 1 >  SPANNUNGSTEILER MIT ZWEI WIDERSTÄNDEN "},
                                         {16, " < 2 >  SPANNUNGSTEILER MIT DREI WIDERSTÄNDEN "},
                                     }),
                   .choice = Prompt{23, 31, " A U S W A H L: ", ReverseText},
                   .entries = {
                       {'1', [this] { twoResistorDividerScreen(); }},
                       {'2', [this] { threeResistorDividerScreen(); }},
                   }});
}

// The source on the left, R1 over R2 on the right, their voltages measured between.
void VoltageDividers::twoResistorDividerSketch() {
  // Thirteen lines fill rows 8 to 20 and columns 5 to 34, which keeps clear of the labels from
  // column 47 and of the messages on row 22.
  writeRows(con, 8, 5,
            {
                " ┌──────────(I)─────────┐",
                " │                      │",
                " │            ┬       ┌─┴─┐",
                " │          (U1)      │   │ R1",
                " │            │       │   │",
                " o            ┴       └─┬─┘",
                "(Ug)                    o",
                " o            ┬       ┌─┴─┐",
                " │            │       │   │",
                " │          (U2)      │   │ R2",
                " │            ┴       └─┬─┘",
                " │                      │",
                " └──────────────────────┘",
            });
}

void VoltageDividers::threeResistorDividerSketch() {
  // Drawn twice in each turn of the three-resistor screen, beside the fields and again beside the
  // results. It fills rows 8 to 20 like the other sketch and ends at column 34, so the result
  // labels can start at 42.
  writeRows(con, 8, 5,
            {
                " ┌──────────(I)─────────┐",
                " │            ┬       ┌─┴─┐",
                " │          (U1)      │   │ R1",
                " │            ┴       └─┬─┘",
                " │                      │",
                " o            ┬       ┌─┴─┐",
                "(Ug)        (U2)      │   │ R2",
                " o            ┴       └─┬─┘",
                " │                      │",
                " │            ┬       ┌─┴─┐",
                " │          (U3)      │   │ R3",
                " │            ┴       └─┬─┘",
                " └──────────────────────┘",
            });
}

// A pass that returns, after a J, six given values or an input error, comes round this loop to a
// cleared screen. After a calculation error the callback given to dividerHandler_ calls this
// method again instead.
void VoltageDividers::twoResistorDividerScreen() {
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    setColors(ReverseText);
    dividerHandler_.armedFor([this] { twoResistorDividerPass(); });
  }
}

void VoltageDividers::twoResistorDividerPass() {
  // Only upper bounds are set here, since an empty or zero field is how the user asks for that
  // value. The decision table sorts out what was given.
  const Fields<float> fields{{R1, 8, 47, "Widerstand   R1 Ω:", 66, atMost(pow10(9))},
                             {R2, 10, 47, "Widerstand   R2 Ω:", 66, atMost(pow10(9))},
                             {U1, 12, 47, "Spannung     U1 V:", 66, atMost(pow10(9))},
                             {U2, 14, 47, "Spannung     U2 V:", 66, atMost(pow10(9))},
                             {Ug, 16, 47, "Ges.Spannung Ug V:", 66, atMost(pow10(9))},
                             {I, 18, 47, "Strom        I  A:", 66, atMost(pow10(6))}};
  static const Ladder kOhm = resistanceLadder("####.## Ω", "####.## kΩ", "####.## MΩ");
  titleBox(con, 2, 18, {" SPANNUNGSTEILER MIT ZWEI WIDERSTÄNDEN "});
  twoResistorDividerSketch();
  con.showCursor(5, 10);
  writeLabels(fields);
  readFields(fields);

  // The order of these ten tests is the order of the places in the table's patterns. Moving one
  // here without moving its place in each row would pick wrong cases.
  const auto chosen = inputCountCheck(
      {{R1}, {R2}, {U1}, {U2}, {Ug}, {I}, {R1, above(1)}, {R2, above(1)}, {U2, above(1)}, {U1, atLeast(0)}},
      dividerDecisionTable());
  if (!chosen) {
    // No row names these values: nothing can be computed from them.
    inputError(InputErrorKind::WrongInputs);
    return;
  }
  switch (*chosen) {
    case DividerCase::ResistorsFromCurrent:
      // 3 V and 9 V at 0.003 A give 1000 Ω and 3000 Ω.
      R1 = U1 / I;
      R2 = U2 / I;
      Ug = U1 + U2;
      break;
    case DividerCase::AllSix: return;
    case DividerCase::FromU1:
      I = U1 / R1;
      // The current is the same through both resistors, so the voltages go with the resistances: 3
      // V * 3000 / 1000 = 9 V.
      U2 = U1 * R2 / R1;
      Ug = U1 + U2;
      break;
    case DividerCase::R2FromVoltages:
      R2 = U2 * R1 / U1;
      Ug = U1 + U2;
      break;
    case DividerCase::FromU2:
      I = U2 / R2;
      U1 = U2 * R1 / R2;
      Ug = U1 + U2;
      break;
    case DividerCase::FromUg:
      // Each step feeds the next: 1000 + 3000 = 4000 Ω, 12 V / 4000 Ω = 3 mA, then U1 = 3 V and
      // from it U2 = 9 V.
      Rg = R1 + R2;
      I = Ug / Rg;
      U1 = R1 * I;
      U2 = U1 * R2 / R1;
      break;
    case DividerCase::R1FromVoltages:
      R1 = U1 * R2 / U2;
      Ug = U1 + U2;
      break;
    case DividerCase::CurrentAndR2FromR1:
      I = U1 / R1;
      R2 = U2 * R1 / U1;
      Ug = U1 + U2;
      break;
    case DividerCase::CurrentAndR1FromR2:
      I = U2 / R2;
      R1 = U1 * R2 / U2;
      Ug = U1 + U2;
      break;
    case DividerCase::U1FromUg:
      // Equal voltages give U1 = 0, which passes the test below; the division by U1 for R2 then
      // ends in the handler.
      U1 = Ug - U2;
      // A total voltage typed below the other voltage: no divider has it.
      if (U1 < 0) dividerHandler_.report();
      I = U1 / R1;
      R2 = U2 * R1 / U1;
      break;
    case DividerCase::U2FromUg:
      U2 = Ug - U1;
      if (U2 < 0) dividerHandler_.report();
      I = U2 / R2;
      R1 = U1 * R2 / U2;
      break;
    case DividerCase::R2FromCurrent:
      // R2 must be known first, because U1 is divided by it: 9 V / 0.003 A = 3000 Ω, then 9 * 1000
      // / 3000 = 3 V.
      R2 = U2 / I;
      U1 = U2 * R1 / R2;
      Ug = U1 + U2;
      break;
    case DividerCase::FromCurrentAndR2:
      // 0.003 A * 3000 Ω = 9 V, which leaves 3 V of 12 V for R1. The divisor below is U2, so U1 =
      // 0 is a valid result here and gives R1 = 0.
      U2 = I * R2;
      U1 = Ug - U2;
      // A total voltage typed below the other voltage: no divider has it.
      if (U1 < 0) dividerHandler_.report();
      R1 = U1 * R2 / U2;
      break;
    case DividerCase::FromCurrentAndR1R2:
      U1 = I * R1;
      U2 = I * R2;
      R2 = U2 * R1 / U1;
      // The typed total only helped to choose the row; it gives way to the sum, so 99 becomes 3 +
      // 9 = 12.
      Ug = U1 + U2;
      break;
    case DividerCase::NoneGiven: inputError(InputErrorKind::InputsMissing); return;
  }

  // The typed values are written again too, so that all six appear scaled and with their units: an
  // entry of 3000 turns into 3.00 kΩ.
  writeResults<float>({{R1, kOhm, 8, 66, {}},
                       {R2, kOhm, 10, 66, {}},
                       {U1, voltageLadder(), 12, 66, {}},
                       {U2, voltageLadder(), 14, 66, {}},
                       {Ug, voltageLadder(), 16, 66, {}},
                       {I, currentLadder(), 18, 66, {}}});
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", NormalText, Cursor::Hide}, "jJnN")) returnToMainMenu();
}

void VoltageDividers::threeResistorDividerScreen() {
  // All five values are required above 0, because Rg and Ug serve as divisors. U1 and U3 must stay
  // below 10^6, whereas U2 and Ug may reach it.
  const Fields<float> fields{{U1, 8, 45, "Spannung       U1 V: ", 66, above(0).below(pow10(6))},
                             {U2, 10, 45, "Spannung       U2 V: ", 66, positiveUpTo(pow10(6))},
                             {U3, 12, 45, "Spannung       U3 V: ", 66, above(0).below(pow10(6))},
                             {Rg, 14, 45, "ges.Widerstand Rg Ω: ", 66, positiveUpTo(pow10(9))},
                             {Ug, 16, 45, "ges.Spannung   Ug V: ", 66, positiveUpTo(pow10(6))}};
  static const Ladder kOhm = resistanceLadder("####.## Ω", "####.## kΩ", "####.## MΩ");
  for (;;) {
    con.clearScreen();
    con.showCursor(5, 10);
    titleBox(con, 3, 23, {" SPANNUNGSTEILER MIT 3 WIDERSTÄNDEN "});
    threeResistorDividerSketch();
    writeLabels(fields);
    readFields(fields);
    // The closing prompt passes no Cursor::Hide, so the cursor is switched off here; showCursor at
    // the top of the loop brings it back.
    con.hideCursor();

    // Each resistor follows from its own voltage; their sum is not checked against Ug.
    R1 = U1 * Rg / Ug;
    R2 = U2 * Rg / Ug;
    R3 = U3 * Rg / Ug;
    I = Ug / Rg;

    // The results use other rows and columns than the fields, so the entries have to go before the
    // sketch is drawn again.
    con.clearScreen();
    threeResistorDividerSketch();
    writeResults<float>({{R1, kOhm, 5, 66, "Widerstand       R1:", 42},
                         {R2, kOhm, 7, 66, "Widerstand       R2:", 42},
                         {R3, kOhm, 9, 66, "Widerstand       R3:", 42},
                         {Rg, kOhm, 11, 66, "Widerstand ges.  Rg:", 42},
                         {U1, voltageLadder(), 13, 66, "Spannung         U1:", 42},
                         {U2, voltageLadder(), 15, 66, "Spannung         U2:", 42},
                         {U3, voltageLadder(), 17, 66, "Spannung         U3:", 42},
                         {Ug, voltageLadder(), 19, 66, "Spannung ges.    Ug:", 42},
                         {I, currentLadder(), 21, 66, "Strom             I:", 42}});
    writeHighlighted(con, 2, 20, "Spannungsteiler mit 3 Widerständen");
    if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi11
