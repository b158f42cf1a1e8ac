#include "filters_lines/wave_impedance.h"

#include <string_view>

#include "filters_lines/screen_writes.h"

namespace kapi7 {

using namespace frame;

namespace {

const Prompt kCalculate{23, 32, "Berechnung (j/n)"};

}  // namespace

void WaveImpedance::waveImpedanceMenu() {
  con.clearScreen();
  titleBand(con, 2, 22, "  W E L L E N W I D E R S T A N D  ");
  const std::string_view blank = "                                                  ";
  reverseBand(con, 8, 15,
              {blank, blank,
               "  < 1 >  Wellenwiderstand von Leitungen           ",
               blank, blank,
               "  < 2 >  Wellenwiderstand von Koaxialkabeln       ",
               blank, blank,
               "  < 3 >  Wellenwiderstand von Flachkabeln         ",
               blank, blank});
  reverseBand(con, 23, 30, {" Auswahl: "});
  switch (subMenuChoice(con, "123")) {
    case '1': lineImpedanceInfo();
    case '2': coaxImpedanceInfo();
    default: flatCableImpedanceInfo();
  }
}

void WaveImpedance::lineImpedanceInfo() {
  con.clearScreen();
  writeHighlighted(con, 3, 27, "Wellenwiderstand von Leitungen");
  writeAt(5, 6, "Der Wellenwiderstand z in Ω ist ein Kennwert der Leitung, der von ihrer");
  writeAt(6, 6, "Kapazität und Induktivität je Längeneinheit abhängt.");
  writeHighlighted(con, 8, 27, "Wellenwiderstand von Leitungen");
  writeRows(con, 10, 6,
            {"      L'                                   L'",
             "Z = √────   in Ω,H,F            Z = 1000 √────   in Ω,µH,pF",
             "      C'                                   C'"});
  writeRows(con, 14, 6,
            {"      Z² · C'                        10^6 · L'",
             "L' = ────────                   C' = ───────────",
             "       10^6                              Z²"});
  writeAt(18, 6, "    Z = Wellenwiderstand in Ω   L'= Leitungsinduktivität (m) in µH");
  writeAt(20, 6, "    c'= Leitungskapazität je m Länge in pF");
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  lineImpedanceScreen();
}

void WaveImpedance::coaxImpedanceInfo() {
  con.clearScreen();
  writeHighlighted(con, 3, 28, "Wellenwiderstand von Koaxialkabeln");
  writeRows(con, 9, 10,
            {"     138       D",
             "Z = ──── · lg ───",
             "     √ε        d"});
  writeAt(8, 30, "d = Durchmesser des Innenleiters in mm");
  writeAt(10, 30, "D = Durchmesser des Aussenleiters in mm");
  writeAt(12, 30, "ε = Dielektrizitätskonstante (Luft = 1)");
  writeAt(14, 30, "µr= 1 (kein magn. Material Verwendet");
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  coaxImpedanceScreen();
}

void WaveImpedance::flatCableImpedanceInfo() {
  con.clearScreen();
  writeHighlighted(con, 3, 25, "Wellenwiderstand von Flachkabeln");
  writeRows(con, 9, 20,
            {"     276      2 · a",
             "Z = ───── · lg ─────",
             "     √ε         d"});
  writeAt(10, 45, "d = Leiterdurchmesser in mm");
  writeAt(12, 45, "a = Leuterabstand in mm");
  writeAt(15, 18, "µr = 1 (kein magnetisches Material verwendet.");
  if (!yesNoPrompt(con, kCalculate)) returnToMainMenu();
  flatCableImpedanceScreen();
}

void WaveImpedance::lineImpedanceScreen() {
  for (;;) {
    screenHeader(con, 2, 20, "  Wellenwiderstand von Leitungen  ");
    writeHighlighted(con, 6, 28, "nur zwei Eingaben");
    writeAt(10, 18, "Induktivität pro m µH:");
    writeAt(13, 18, "Kapazität pro m    pF:");
    writeAt(16, 18, "Wellenwiderstand    Ω:");
    readField(Lm, 10, 42, [](Real v) { return v > pow10(8); });
    readField(Cm, 13, 42, [](Real v) { return v > pow10(9); });
    readField(Z, 16, 42, [](Real v) { return v > pow10(10); });

    if (auto failed = twoOfThreeCheck(given(Lm), given(Cm), given(Z))) {
      inputError(*failed);
      continue;
    }

    // Each step runs on what the ones before it stored.
    if (Lm > 0 && Cm > 0) Z = squareRoot(Lm / Cm) * 1000;
    if (Cm > 0 && Z > 0) Lm = power(Z, 2) / pow10(6) * Cm;
    if (Z > 0 && Lm > 0) Cm = pow10(6) / power(Z, 2) * Lm;

    writeValue(con, 10, 42, "########.## µH", Lm);
    writeValue(con, 13, 42, "########.## pF", Cm);
    writeValue(con, 16, 42, "########.## Ω", Z);
    if (!yesNoPrompt(con, {23, 33, " weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void WaveImpedance::coaxImpedanceScreen() {
  for (;;) {
    screenHeader(con, 2, 19, "  Wellenwiderstand von Koaxialkabeln  ");
    writeAt(9, 12, "Innendurchmesser Aussenleiter mm:");
    writeAt(11, 12, "Durchmesser Innenleiter       mm:");
    writeAt(13, 12, "Dielektrizitätskonstante       ε:");
    readField(D, 9, 47, [](Real v) { return v <= 0 || v > 100; });
    readField(d, 11, 47, [this](Real v) { return v <= 0 || v > D || v > 20; });
    readField(eps, 13, 47, [](Real v) { return v <= 0 || v > 20; });

    Z = naturalLog(D / d) / (squareRoot(eps) * naturalLog(10)) * 138;

    writeValue(con, 9, 47, "########.## mm", D);
    writeValue(con, 11, 47, "########.## mm", d);
    writeValue(con, 13, 47, "########.## ε", eps);
    writeAt(15, 12, "Wellenwiderstand               Ω:");
    writeValue(con, 15, 47, "########.## Ω", Z);
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  }
}

void WaveImpedance::flatCableImpedanceScreen() {
  for (;;) {
    screenHeader(con, 2, 20, "  Wellenwiderstand von Flachkabeln  ");
    writeAt(9, 15, "Leiterdurchmesser    in mm:");
    writeAt(11, 15, "Leiterabstand        in mm:");
    writeAt(13, 15, "Dielektrizitätskonstante ε:");
    readField(d, 9, 44, [](Real v) { return v <= 0 || v > 50; });
    // Wires that would overlap are not a cable: the spacing is asked again.
    readField(a, 11, 44, [this](Real v) { return v <= 0 || v > 300 || 2 * v < d; });
    readField(eps, 13, 44, [](Real v) { return v <= 0 || v > 20; });

    Z = naturalLog(2 * a / d) / (squareRoot(eps) * naturalLog(10)) * 276;

    writeValue(con, 9, 44, "########.## mm", d);
    writeValue(con, 11, 44, "########.## mm", a);
    writeValue(con, 13, 44, "########.## ε", eps);
    writeAt(15, 15, "Wellenwiderstand         Ω:");
    writeValue(con, 15, 44, "########.## Ω", Z);
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)"})) returnToMainMenu();
  }
}

}  // namespace kapi7
