/*
 * Explains parallel resistors on a formula page, offers a menu, and computes either two resistors
 * with their total or the total of three. The pages follow one another by direct calls; N at a
 * prompt leads to the main menu, J goes on or repeats the calculation. With two resistors one of
 * the three values must be left empty, so the entries are checked in a fixed order before anything
 * is divided. With three, the fields themselves refuse anything but positive values and no such
 * check follows.
 */
#include "dc_basics/kapi11_parallel_resistors.h"

#include "dc_basics/kapi11_ladders.h"

namespace kapi11 {

using namespace frame;

void ParallelResistors::parallelResistorInfo() {
  con.clearScreen();
  con.hideKeyLine();
  setColors(ReverseText);
  con.hideCursor();
  titleBox(con, 2, 30, {" PARALLELSCHALTUNG "});

  writeHighlighted(con, 7, 2, "         Parallele Widerstände");
  writeAt(9, 2, "             Grundformeln:");
  FormulaRow()
      .text("      ")
      .fraction("1", "Rg")
      .text(" = ")
      .fraction("1", "R1")
      .text(" + ")
      .fraction("1", "R2")
      .text(" + ")
      .fraction("1", "R3")
      .text(" + ...")
      .draw(con, 12, 2);
  writeAt(15, 2, "      Gg = G1 + G2 + G3 + ... ΣG");
  writeHighlighted(con, 17, 2, "         Bei zwei Widerständen");
  FormulaRow()
      .text(" Rg = ")
      .fraction("R1 * R2", "R1 + R2")
      .text("  R2 = ")
      .fraction("R1 * Rg", "R1 - Rg")
      .draw(con, 20, 2);

  writeHighlighted(con, 7, 35, "              Bei drei Widerständen");
  FormulaRow().text("  Rg = ").fraction("R1 * R2 * R3", "R1 * R2 + R1 * R3 + R2 * R3").draw(con, 10, 35);
  // This fraction is set by hand in three parts: the bar ends the text on row 14 in columns 74 to
  // 76, so R above it and n below it go to column 75. Changing the text's length moves the bar but
  // not the letters.
  writeAt(13, 75, "R");
  writeAt(14, 35, "      Bei n gleichen Widerständen Rg = ───");
  writeAt(15, 75, "n");
  writeAt(19, 35, "      Der Gesamtwiderstand ist kleiner als");
  writeAt(20, 35, "      der kleinste Einzelwiderstand");
  if (!yesNoPrompt(con, {23, 32, "BERECHNUNG (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  parallelResistorMenu();
}

void ParallelResistors::parallelResistorMenu() {
  // Both entries call screens that do not return, so the menu is not shown again after a
  // calculation.
  runSubMenu(con, {.title =
                       [this] {
                         con.hideKeyLine();
                         titleBox(con, 3, 28, {" PARALLELE WIDERSTÄNDE "});
                       },
                   .bars = menuTexts(23, 10, 16, 35,
                                     {
                                         {12, "   < 1 >  Mit zwei Widerständen    "},
                                         {14, "   < 2 >  Mit drei Widerständen    "},
                                     }),
                   .choice = Prompt{22, 34, "  AUSWAHL:  ", BrightText},
                   .entries = {
                       {'1', [this] { twoParallelResistorScreen(); }},
                       {'2', [this] { threeParallelResistorScreen(); }},
                   }});
}

// Two upright resistors between the conductors; the open terminals of Rg on the left.
void ParallelResistors::twoParallelResistorSketch() {
  writeRows(con, 8, 5,
            {
                "  ┌──────────o──────────┐",
                "  │          │          │",
                "  │          │          │",
                "  o        ┌─┴─┐      ┌─┴─┐",
                "           │   │      │   │",
                " Rg     R1 │   │   R2 │   │",
                "           │   │      │   │",
                "  o        └─┬─┘      └─┬─┘",
                "  │          │          │",
                "  │          │          │",
                "  └──────────o──────────┘",
            });
}

void ParallelResistors::threeParallelResistorSketch() {
  // The widest row ends at column 37, which leaves the labels from column 45 free.
  writeRows(con, 8, 5,
            {
                "  ┌─────────o────────o────────┐",
                "  │         │        │        │",
                "  │         │        │        │",
                "  o       ┌─┴─┐    ┌─┴─┐    ┌─┴─┐",
                "          │   │    │   │    │   │",
                " Rg    R1 │   │ R2 │   │ R3 │   │",
                "          │   │    │   │    │   │",
                "  o       └─┬─┘    └─┬─┘    └─┬─┘",
                "  │         │        │        │",
                "  │         │        │        │",
                "  └─────────o────────o────────┘",
            });
}

void ParallelResistors::twoParallelResistorScreen() {
  const Fields<float> fields{{R1, 10, 45, "Widerstand     R1 Ω:", 67, atMost(pow10(9))},
                             {R2, 13, 45, "Widerstand     R2 Ω:", 67, atMost(pow10(9))},
                             {Rg, 16, 45, "Ges.Widerstand Rg Ω:", 67, atMost(pow10(9))}};
  // One character for each value in the order R1, R2, Rg: g for given, a dash for missing. The
  // four patterns cover one entry or none; 0 and negative values count as missing.
  static const CountRules<InputErrorKind> kMissing{{"g--", InputErrorKind::OneInputMissing},
                                                   {"-g-", InputErrorKind::OneInputMissing},
                                                   {"--g", InputErrorKind::OneInputMissing},
                                                   {"---", InputErrorKind::InputsMissing}};
  static const CountRules<InputErrorKind> kTooMany{{"ggg", InputErrorKind::OnlyTwoInputs}};
  static const Ladder kOhm = resistanceLadder("####.## Ω", "####.## kΩ", "####.## MΩ");
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    titleBox(con, 2, 28, {" PARALLELE WIDERSTÄNDE ", " MIT ZWEI WIDERSTÄNDEN "});
    twoParallelResistorSketch();
    writeLabels(fields);
    readFields(fields);

    if (auto kind = inputCountCheck({{R1}, {R2}, {Rg}}, kMissing)) {
      inputError(*kind);
      continue;
    }
    // The total must stay below the one resistor given with it.
    if (R2 <= 0 && Rg >= R1) {
      // Equality is refused too, since R1 - Rg is the divisor further down: 200 with a total of
      // 200 would divide by 0, and a total of 300 would give a negative resistor.
      inputError(InputErrorKind::WrongInputs);
      continue;
    }
    if (R1 <= 0 && Rg >= R2) {
      inputError(InputErrorKind::WrongInputs);
      continue;
    }
    // Comes last; from here on exactly two values are given.
    if (auto kind = inputCountCheck({{R1}, {R2}, {Rg}}, kTooMany)) {
      inputError(*kind);
      continue;
    }

    // At most one of the next two lines acts, as a lone total was refused above. R2 = 6000 and Rg
    // = 2000 give 6000 / 4000 * 2000 = 3000.
    if (R1 <= 0) R1 = R2 / (R2 - Rg) * Rg;
    if (R2 <= 0) R2 = R1 / (R1 - Rg) * Rg;
    // Computed in every case, so a typed total is replaced by the one that follows from both
    // resistors: 300 / 900 * 600 = 200.
    Rg = R1 / (R1 + R2) * R2;

    twoParallelResistorSketch();
    writeResults<float>({{R1, kOhm, 10, 67, {}}, {R2, kOhm, 13, 67, {}}, {Rg, kOhm, 16, 67, {}}});
    if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  }
}

void ParallelResistors::threeParallelResistorScreen() {
  // The lower limit makes an empty field invalid, and readFields asks for it again in place. That
  // is why no missing value has to be handled below.
  const Fields<float> fields{{R1, 10, 45, "WIDERSTAND R1: ", 60, positiveUpTo(pow10(9))},
                             {R2, 13, 45, "WIDERSTAND R2: ", 60, positiveUpTo(pow10(9))},
                             {R3, 16, 45, "WIDERSTAND R3: ", 60, positiveUpTo(pow10(9))}};
  static const Ladder kTotal = resistanceLadder("####.## OHM", "####.## kΩ", "####.## MΩ");
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    titleBox(con, 2, 28, {" PARALLELE WIDERSTÄNDE ", " MIT DREI WIDERSTÄNDEN "});
    threeParallelResistorSketch();
    writeLabels(fields);
    readFields(fields);

    // The largest entries give 1e27 here, well within single precision. Three times 3000 gives
    // 2.7e10 / 2.7e7 = 1000, which the ladder writes unscaled as OHM.
    N = R1 * R3 * R2;
    D = R1 * R2 + R1 * R3 + R2 * R3;
    Rg = N / D;

    writeResults<float>({{Rg, kTotal, 20, kRightAfterLabel, "Der Gesamtwiderstand beträgt:", 20, Order::LabelFirst}});
    if (!yesNoPrompt(con, {23, 34, "WEITER (J/N)", NormalText}, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi11
