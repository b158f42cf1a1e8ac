/*
 * Explains decibel and neper for a two-port on two pages and computes them on four screens.
 * Control runs from attenuationIntroPage through gainIntroPage and levelMenu into one screen, each
 * step calling the next. The screens follow one pattern: draw, read two bounded inputs into
 * members, compute the neper value first and the decibel value from it, write the results, then
 * ask whether to go round again. The bounds of the fields keep each quotient above zero, as the
 * logarithm needs.
 */
#include "filters_lines/level_values.h"

#include "frame/input_count_check.h"

namespace kapi7 {

using namespace frame;

// The box takes columns 31 to 48, which leaves 16 columns inside. The inscription is left to the
// caller, since attenuation and gain pages differ there.
void LevelValues::twoPortSketch() {
  writeAt(6, 20, "   Eingang ┌────────────────┐ Ausgang");
  // The left lines start at column 21 and are 11 cells long, so their "┤" lands in column 31 on
  // the side of the box.
  for (int row : {7, 11}) {
    writeAt(row, 21, "o─────────┤");
    writeAt(row, 48, "├─────────o");
  }
  for (int row : {8, 9, 10}) {
    writeAt(row, 31, "│");
    writeAt(row, 48, "│");
  }
  writeAt(9, 20, "U1, I1, P1");
  writeAt(9, 50, "U2, I2, P2");
  writeAt(12, 31, "└────────────────┘");
}

// Goes on to the gain page by calling it, so there is no way back from there to this page.
void LevelValues::attenuationIntroPage() {
  con.clearScreen();
  twoPortSketch();
  titleBand(con, 1, 26, "   Dezibel und Neperwerte   ");
  writeAt(9, 33, "Dämpfungsglied");
  writeAt(14, 32, "a = Dämpfungsmass");
  writeAt(16, 8, "   Dämpfung in Dezibel, dB:");
  writeAt(16, 43, "      Dämpfung in Neper");
  writeAt(18, 8, "             U1           I1");
  writeAt(19, 8, "adB = 20·lg ──── = 20·lg ────");
  writeAt(20, 8, "             U2           I2");
  writeAt(18, 43, "          U1        I1            P1");
  writeAt(19, 43, "aNp = ln ──── = ln ──── = 0.5·ln ────");
  writeAt(20, 43, "          U2        I2            P2");
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken"});
  gainIntroPage();
}

void LevelValues::gainIntroPage() {
  con.clearScreen();
  twoPortSketch();
  titleBand(con, 1, 26, "   Dezibel und Neperwerte   ");
  writeAt(8, 32, "  Verstärkungs-");
  writeAt(10, 32, "      glied");
  writeAt(14, 33, "v = Verstärkungsmass");
  writeAt(16, 8, "  Verstärkung in Dezibel");
  writeAt(16, 43, "     Verstärkung in Neper");
  writeAt(18, 8, "             U2           I2");
  writeAt(19, 8, "vdB = 20·lg ──── = 20·lg ────");
  writeAt(20, 8, "             U1           I1");
  writeAt(18, 43, "          U2        I2            P2");
  writeAt(19, 43, "vNp = ln ──── = ln ──── = 0.5·ln ────");
  writeAt(20, 43, "          U1        I1            P1");
  // The same factor as in the calculations: 1 / 8.686 gives 0.1151.
  writeAt(22, 10, "1 dB = 0.1151 Np                           1 Np = 8.686 dB");
  // Relies on returnToMainMenu not coming back; otherwise a "no" would fall through into the menu.
  if (!yesNoPrompt(con, {23, 32, "Berechnung (j/n)"})) returnToMainMenu();
  levelMenu();
}

void LevelValues::levelMenu() {
  // The digit in a bar's text and the key in entries are separate literals, so both must change
  // together.
  runSubMenu(con, {.title = [this] { titleBand(con, 2, 28, "  Dezibel und Neperwerte  "); },
                   .bars = menuTexts(25, 8, 19, 32,
                                     {{9, "   < 1 >  Spannungsdämpfung"},
                                      {12, "   < 2 >  Leistungsdämpfung"},
                                      {15, "   < 3 >  Spannungsverstärkung"},
                                      {18, "   < 4 >  Leistungsverstärkung"}}),
                   .choice = Prompt{23, 32, " A U S W A H L ", ReverseText},
                   .entries = {{'1', [this] { voltageAttenuationScreen(); }},
                               {'2', [this] { powerAttenuationScreen(); }},
                               {'3', [this] { voltageGainScreen(); }},
                               {'4', [this] { powerGainScreen(); }}}});
}

// The header goes first because it starts the screen afresh for each round. The blanks around the
// title are part of the band and give it its width.
void LevelValues::levelScreenTop(int bandCol, std::string_view paddedTitle, bool gain) {
  screenHeader(con, 2, bandCol, paddedTitle);
  twoPortSketch();
  // "Verstärkungsglied" has 17 letters and the box is 16 columns wide inside, hence two rows;
  // "Dämpfungsglied" fits on one.
  if (gain) {
    writeAt(8, 34, "Verstärkungs-");
    writeAt(10, 38, "glied");
  } else {
    writeAt(9, 33, "Dämpfungsglied");
  }
}

// The loop has no exit of its own: the screen is left only through the "no" answer at its end.
void LevelValues::voltageAttenuationScreen() {
  // The condition on U2 names the values to refuse and reads U1, so U1 must be read first. With U1
  // = 10, an entry of 10.5 is asked again and 10 passes. The ratio is therefore at least 1 and the
  // attenuation not negative.
  const Fields<double> fields{{U1, 14, 27, "Eingangsspannung  U1 V:", 52, above(0).atMost(pow10(8))},
                              {U2, 16, 27, "Ausgangsspannung  U2 V:", 52, above(0), Entry::AtInput,
                               [this](Real v) { return v > U1; }}};
  for (;;) {
    levelScreenTop(30, "  Spannungsdämpfung  ", false);
    writeLabels(fields);
    readFields(fields);

    // Np must be set before dB, which is derived from it: 10 V to 1 V gives ln 10 = 2.30 Np and
    // 2.3026 · 8.686 = 20.00 dB.
    Np = naturalLog(U1 / U2);
    dB = Np * 8.686f;
    ratio = U1 / U2;

    // The order of the last two matters: the "=" of the decibel pattern falls in column 62, where
    // the neper value then starts and covers it.
    writeResults<double>({{U1, plain("####.## V"), 14, 51, {}},
                          {U2, plain("####.## V"), 16, 51, {}},
                          {ratio, plain("####.## "), 18, 51, "Spannungsverhältnis   :", 27, Order::LabelFirst},
                          {dB, plain("####.## dB ="), 20, 51, "Spannungsdämpfung   dB:", 27, Order::LabelFirst},
                          {Np, plain("####.## Np"), 20, 62, {}}});
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LevelValues::powerAttenuationScreen() {
  // The output may exceed the input here: the attenuation then comes out negative.
  const Fields<double> fields{{P1, 14, 23, "Eingangsleistung    mW:", 47, above(1).atMost(pow10(6))},
                              {P2, 16, 23, "Ausgangsspannung    mW:", 47, above(0).atMost(pow10(9))}};
  for (;;) {
    levelScreenTop(28, "  Leistungsdämpfung  ", false);
    writeLabels(fields);
    readFields(fields);

    // Power goes with the square of the voltage, so half the logarithm gives the same level. For 2
    // mW to 1 mW: 0.5 · ln 2 = 0.35 Np, or 3.01 dB.
    Np = naturalLog(P1 / P2) * 0.5f;
    dB = Np * 8.686f;

    writeResults<double>({{P1, plain("####.## mW"), 14, 47, {}},
                          {P2, plain("####.## mW"), 16, 47, {}},
                          {dB, plain("####.## dB ="), 18, 47, "Leistungsdämpfung     :", 23, Order::LabelFirst},
                          {Np, plain("####.## Np"), 18, 57, {}}});
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)"})) returnToMainMenu();
  }
}

// U2 has no lower bound of its own, as the condition on it already demands more than U1, which is
// above zero. Equal voltages are refused, so the gain comes out above zero.
void LevelValues::voltageGainScreen() {
  // U2 must lie above U1 and at most 1E9, so U1 has to stay below 1E9.
  const Fields<double> fields{{U1, 14, 22, "Eingangsspannung  U1 mV:", 48, above(0).below(pow10(9))},
                              {U2, 16, 22, "Ausgangsspannung  U2 mV:", 48, atMost(pow10(9)), Entry::AtInput,
                               [this](Real v) { return v <= U1; }}};
  for (;;) {
    levelScreenTop(26, "  Spannungsverstärkung  ", true);
    writeLabels(fields);
    readFields(fields);

    Np = naturalLog(U2 / U1);
    dB = Np * 8.686f;

    // Three decimals make the pattern one cell wider than on the attenuation screens, so the "="
    // falls in column 60, where the neper value begins.
    writeResults<double>({{U1, plain("####.## mV"), 14, 48, {}},
                          {U2, plain("####.## mV"), 16, 48, {}},
                          {dB, plain("####.### dB ="), 18, 48, "Spannungsverstärkung   :", 22, Order::LabelFirst},
                          {Np, plain("####.### Np"), 18, 60, {}}});
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LevelValues::powerGainScreen() {
  // Unlike the voltage gain, P2 may equal P1 and gives 0 dB. That is why P1 may reach the same
  // upper bound as P2 and still leave a valid output.
  const Fields<double> fields{{P1, 14, 22, "Eingangsleistung       W:", 48, above(0).atMost(pow10(6))},
                              {P2, 16, 22, "Ausgangsleistung       W:", 48, atMost(pow10(6)), Entry::AtInput,
                               [this](Real v) { return v < P1; }}};
  for (;;) {
    levelScreenTop(26, "  Leistungsverstärkung  ", true);
    writeLabels(fields);
    readFields(fields);

    // For 1 W to 1000 W: 0.5 · ln 1000 = 3.454 Np, or 30.000 dB.
    Np = naturalLog(P2 / P1) * 0.5f;
    dB = Np * 8.686f;

    writeResults<double>({{P1, plain("####.## W"), 14, 48, {}},
                          {P2, plain("####.## W"), 16, 48, {}},
                          {dB, plain("####.### dB ="), 18, 48, "Leistungsverstärkung    :", 22, Order::LabelFirst},
                          {Np, plain("####.### Np"), 18, 59, {}}});
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

}  // namespace kapi7
