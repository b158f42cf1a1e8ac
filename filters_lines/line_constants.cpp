#include "filters_lines/line_constants.h"

#include <string_view>

#include "filters_lines/screen_writes.h"

namespace kapi7 {

using namespace frame;

void LineConstants::lineBand() { titleBand(con, 2, 18, "  Induktivität und Kapazität von Leitungen  "); }

void LineConstants::lineLegendPage() {
  con.clearScreen();
  lineBand();
  writeAt(7, 10, "a = Abstand in mm");
  writeAt(9, 10, "d = Durchmesser in mm");
  writeAt(11, 10, "l = Länge in m");
  writeAt(13, 10, "L = Induktivität in µH");
  writeAt(15, 10, "C = Kapazität in pF");
  writeAt(17, 10, "d = Durchmesser des");
  writeAt(18, 10, "    Innenleiters");
  writeAt(20, 10, "D = Durchmesser des");
  writeAt(21, 10, "    Aussenleiters");
  writeAt(7, 37, "µr = relative Permeabilität (Luft:µr=1)");
  writeAt(9, 37, "ε  = Dielektrizitätskonstante (Luft:ε=1)");
  writeAt(11, 37, "ln = natürliche Logarithmus ");
  writeAt(13, 37, "     ln a = 2.3026 * lg a");
  writeAt(15, 37, "lg = dekadische Logarithmus");
  writeAt(17, 37, "     lg a = 0.4343 * ln a");
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken"});
  lineFormulaPage();
}

void LineConstants::lineFormulaPage() {
  con.clearScreen();
  writeHighlighted(con, 3, 22, "Induktivität und Kapazität von Leitungen");

  writeAt(5, 7, "    Doppelleitung:");
  writeAt(6, 7, "    Induktivität");
  writeRows(con, 8, 7,
            {"                          2 · a",
             "    L = 0.4 · µr · l · ln ─────",
             "                            d",
             "                           2 · a",
             "      = 0.92 · µr · l · lg ─────",
             "                             d"});
  writeAt(15, 7, "    Kapazität:");
  writeRows(con, 17, 7,
            {"         27.6 · ε · l",
             "    C = ──────────────",
             "              2 · a",
             "           ln ─────",
             "                d"});

  writeAt(5, 50, "Koaxialleitung:");
  writeAt(6, 50, " Induktivität:");
  writeRows(con, 7, 47,
            {"                       D",
             "L = 0.2 · µr · l · ln ───",
             "                       d",
             "                        D",
             "  = 0.46 · µr · l · lg ───",
             "                        d"});
  writeAt(14, 50, "Kapazität:");
  writeRows(con, 16, 45,
            {"    55.3 · ε · l     24 · ε · l",
             "C = ──────────── = ────────────",
             "           D              D",
             "        ln ───         lg ───",
             "           d              d"});

  if (!yesNoPrompt(con, {23, 32, "Berechnung (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  lineTypeMenu();
}

void LineConstants::lineTypeMenu() {
  con.clearScreen();
  lineBand();
  const std::string_view blank = "                                            ";
  reverseBand(con, 10, 18,
              {blank, blank,
               "          < 1 >   Doppelleitung             ",
               blank, blank,
               "          < 2 >   Koaxialleitung            ",
               blank, blank});
  reverseBand(con, 20, 35, {" Auswahl: "});
  if (subMenuChoice(con, "12") == '1') twinLineScreen();
  coaxLineScreen();
}

void LineConstants::twinLineScreen() {
  for (;;) {
    screenHeader(con, 2, 30, "    Doppelleitung   ");
    writeAt(8, 15, "Drahtdurchmesser      d mm:");
    writeAt(10, 15, "Drahtabstand          a mm:");
    writeAt(12, 15, "Länge                 l  m:");
    writeAt(14, 15, "Permeabilität           µr:");
    writeAt(16, 15, "Dielektrizitätskonstante ε:");
    readField(d, 8, 44, [](Real v) { return v <= 0 || v > 20; });
    // Wires that would overlap are not a line: the spacing is asked again.
    readField(a, 10, 44, [this](Real v) { return v <= 0 || v > 1000 || 2 * v < d; });
    readField(l, 12, 44, [](Real v) { return v <= 0 || v > pow10(6); });
    readField(mur, 14, 44, [](Real v) { return v <= 0 || v > 100; });
    readField(eps, 16, 44, [](Real v) { return v <= 0 || v > 10; });

    // Touching wires (2a = d) make the logarithm 0: the capacitance divides by it.
    L = naturalLog(2 * a / d) * 0.4f * mur * l;
    C = 27.6f / naturalLog(2 * a / d) * eps * l;

    writeValue(con, 16, 44, "########.## ε", eps);
    writeValue(con, 14, 44, "########.## µr", mur);
    writeValue(con, 12, 44, "########.## m", l);
    writeValue(con, 10, 44, "########.## mm", a);
    writeValue(con, 8, 44, "########.## mm", d);
    writeAt(18, 15, "Induktivität            µH:");
    writeAt(20, 15, "Kapazität               pF:");
    writeValue(con, 18, 44, "########.## µH", L);
    writeValue(con, 20, 44, "########.## pF", C);
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LineConstants::coaxLineScreen() {
  for (;;) {
    screenHeader(con, 2, 30, "  Koaxialleitung  ");
    writeAt(8, 12, "Drahtdurchmesser des Außenleiters  mm:");
    writeAt(10, 12, "Drahtdurchmesser des Innenleiters  mm:");
    writeAt(12, 12, "Länge                               m:");
    writeAt(14, 12, "Permeabilität                      µr:");
    writeAt(16, 12, "Dielektrizitätskonstante            ε:");
    readField(D, 8, 51, [](Real v) { return v <= 0 || v > 20; });
    readField(d, 10, 51, [this](Real v) { return v <= 0 || v > D; });
    readField(l, 12, 51, [](Real v) { return v <= 0 || v > pow10(10); });
    readField(mur, 14, 51, [](Real v) { return v <= 0 || v > 100; });
    readField(eps, 16, 51, [](Real v) { return v <= 0 || v > 100; });

    // Equal diameters make the logarithm 0: the capacitance divides by it.
    L = naturalLog(D / d) * 0.2f * mur * l;
    C = 55.3f / naturalLog(D / d) * eps * l;

    writeValue(con, 8, 51, "########.## mm", D);
    writeValue(con, 10, 51, "########.## mm", d);
    writeValue(con, 12, 51, "########.## m", l);
    writeValue(con, 14, 51, "########.## µr", mur);
    writeValue(con, 16, 51, "########.## ε", eps);
    writeAt(18, 12, "Induktivität:");
    writeValue(con, 18, 51, "########.## µH", L);
    writeAt(20, 12, "Kapazität:");
    writeValue(con, 20, 51, "########.## pF", C);
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi7
