/*
 * Explains the series circuit on one page, then adds up to five resistors for as long as the user
 * answers J. seriesResistorInfo leads into seriesResistorScreen and neither returns: an N at
 * either prompt leaves through returnToMainMenu. The five values are read straight into members,
 * summed into Rg and written through a ladder that picks the unit.
 */
#include "dc_basics/kapi11_series_resistors.h"

#include "dc_basics/kapi11_ladders.h"
#include "frame/keys.h"

namespace kapi11 {

using namespace frame;

void SeriesResistors::header() {
  con.clearScreen();
  con.hideKeyLine();
  setColors(ReverseText);
  // The prompts of both screens hide the cursor, so it has to be brought back before the fields
  // are typed.
  con.showCursor(5, 10);
  titleBox(con, 2, 30, {" REIHENSCHALTUNG "});
}

void SeriesResistors::seriesResistorInfo() {
  header();
  writeHighlighted(con, 7, 20, "GRUNDFORMEL: Rg = R1 + R2 + R3 +... ΣR");
  writeAt(10, 7, "Der Gesamtwiderstand ist gleich der Summe aller Einzelwiderstände");
  writeAt(13, 22, "(Σ = Griechischer Buchstabe SIGMA)");
  writeAt(15, 22, "R1,R2,R3 usw. = Teilwiderstände");
  writeAt(17, 22, "Rg =            Gesamtwiderstand");
  writeAt(19, 22, "ΣR =            Summe aller Widerstände");
  if (!yesNoPrompt(con, {23, 31, "BERECHNUNG (J/N)", NormalText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  seriesResistorScreen();
}

// Three resistors in a row between the terminals, the conductor back down the right.
void SeriesResistors::seriesResistorSketch() {
  writeRows(con, 11, 5,
            {
                "   ┌────┐   ┌────┐   ┌────┐",
                "o──┤ R1 ├───┤ R2 ├───┤ R3 ├──┐",
                "   └────┘   └────┘   └────┘  │",
                "Rg                           │",
                "                             │",
                "o────────────────────────────┘",
            });
}

void SeriesResistors::seriesResistorScreen() {
  // Only an upper bound of 10^9 applies: an empty field counts as 0, and a negative entry is added
  // with its sign, so 1500 and -500 give 1000.
  const Fields<float> fields{{R1, 10, 45, "Widerstand R1:", 61, atMost(pow10(9))},
                             {R2, 12, 45, "Widerstand R2:", 61, atMost(pow10(9))},
                             {R3, 14, 45, "Widerstand R3:", 61, atMost(pow10(9))},
                             {R4, 16, 45, "Widerstand R4:", 61, atMost(pow10(9))},
                             {R5, 18, 45, "Widerstand R5:", 61, atMost(pow10(9))}};
  static const Ladder kTotal = resistanceLadder("####.## Ω", "####.### kΩ", "####.### MΩ");
  for (;;) {
    header();
    seriesResistorSketch();
    writeLabels(fields);
    readFields(fields);

    Rg = R1 + R2 + R3 + R4 + R5;

    // The value follows its label without a gap: 29 characters from column 20 put it at column 49.
    writeResults<float>({{Rg, kTotal, 20, kRightAfterLabel, "Der Gesamtwiderstand beträgt:", 20, Order::LabelFirst}});
    writeAt(21, 18, repeatChar(44, '='));
    if (!yesNoPrompt(con, {23, 34, "WEITER J/N)", NormalText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi11
