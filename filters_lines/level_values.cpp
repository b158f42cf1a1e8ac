#include "filters_lines/level_values.h"

#include <string>

#include "filters_lines/screen_writes.h"

namespace kapi7 {

using namespace frame;

namespace {

const std::string kBlankMenuBar(32, ' ');

}  // namespace

void LevelValues::twoPortSketch() {
  writeAt(6, 20, "   Eingang ┌────────────────┐ Ausgang");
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
  writeAt(22, 10, "1 dB = 0.1151 Np                           1 Np = 8.686 dB");
  if (!yesNoPrompt(con, {23, 32, "Berechnung (j/n)"})) returnToMainMenu();
  levelMenu();
}

void LevelValues::levelMenu() {
  con.clearScreen();
  titleBand(con, 2, 28, "  Dezibel und Neperwerte  ");
  const std::string& blank = kBlankMenuBar;
  reverseBand(con, 8, 25,
              {blank, "   < 1 >  Spannungsdämpfung     ", blank, blank, "   < 2 >  Leistungsdämpfung     ", blank,
               blank, "   < 3 >  Spannungsverstärkung  ", blank, blank, "   < 4 >  Leistungsverstärkung  ", blank});
  reverseBand(con, 23, 32, {" A U S W A H L "});
  switch (subMenuChoice(con, "1234")) {
    case '1': voltageAttenuationScreen();
    case '2': powerAttenuationScreen();
    case '3': voltageGainScreen();
    default: powerGainScreen();
  }
}

void LevelValues::levelScreenTop(int bandCol, std::string_view paddedTitle, bool gain) {
  screenHeader(con, 2, bandCol, paddedTitle);
  twoPortSketch();
  if (gain) {
    writeAt(8, 34, "Verstärkungs-");
    writeAt(10, 38, "glied");
  } else {
    writeAt(9, 33, "Dämpfungsglied");
  }
}

void LevelValues::voltageAttenuationScreen() {
  for (;;) {
    levelScreenTop(30, "  Spannungsdämpfung  ", false);
    writeAt(14, 27, "Eingangsspannung  U1 V:");
    writeAt(16, 27, "Ausgangsspannung  U2 V:");
    readField(U1, 14, 52, [](Real v) { return v <= 0 || v > pow10(8); });
    readField(U2, 16, 52, [this](Real v) { return v <= 0 || v > U1; });

    Np = naturalLog(U1 / U2);
    dB = Np * 8.686f;
    ratio = U1 / U2;

    writeValue(con, 14, 51, "####.## V", U1);
    writeValue(con, 16, 51, "####.## V", U2);
    writeAt(18, 27, "Spannungsverhältnis   :");
    writeValue(con, 18, 51, "####.## ", ratio);
    writeAt(20, 27, "Spannungsdämpfung   dB:");
    writeValue(con, 20, 51, "####.## dB =", dB);
    writeValue(con, 20, 62, "####.## Np", Np);
    if (!yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LevelValues::powerAttenuationScreen() {
  for (;;) {
    levelScreenTop(28, "  Leistungsdämpfung  ", false);
    writeAt(14, 23, "Eingangsleistung    mW:");
    writeAt(16, 23, "Ausgangsspannung    mW:");
    readField(P1, 14, 47, [](Real v) { return v <= 1 || v > pow10(6); });
    // The output may exceed the input here: the attenuation then comes out negative.
    readField(P2, 16, 47, [](Real v) { return v <= 0 || v > pow10(9); });

    Np = naturalLog(P1 / P2) * 0.5f;
    dB = Np * 8.686f;

    writeValue(con, 14, 47, "####.## mW", P1);
    writeValue(con, 16, 47, "####.## mW", P2);
    writeAt(18, 23, "Leistungsdämpfung     :");
    writeValue(con, 18, 47, "####.## dB =", dB);
    writeValue(con, 18, 57, "####.## Np", Np);
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)"})) returnToMainMenu();
  }
}

void LevelValues::voltageGainScreen() {
  for (;;) {
    levelScreenTop(26, "  Spannungsverstärkung  ", true);
    writeAt(14, 22, "Eingangsspannung  U1 mV:");
    writeAt(16, 22, "Ausgangsspannung  U2 mV:");
    // U2 must lie above U1 and at most 1E9, so U1 has to stay below 1E9.
    readField(U1, 14, 48, [](Real v) { return v <= 0 || v >= pow10(9); });
    readField(U2, 16, 48, [this](Real v) { return v <= U1 || v > pow10(9); });

    Np = naturalLog(U2 / U1);
    dB = Np * 8.686f;

    writeValue(con, 14, 48, "####.## mV", U1);
    writeValue(con, 16, 48, "####.## mV", U2);
    writeAt(18, 22, "Spannungsverstärkung   :");
    writeValue(con, 18, 48, "####.### dB =", dB);
    writeValue(con, 18, 60, "####.### Np", Np);
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LevelValues::powerGainScreen() {
  for (;;) {
    levelScreenTop(26, "  Leistungsverstärkung  ", true);
    writeAt(14, 22, "Eingangsleistung       W:");
    writeAt(16, 22, "Ausgangsleistung       W:");
    readField(P1, 14, 48, [](Real v) { return v <= 0 || v > pow10(6); });
    readField(P2, 16, 48, [this](Real v) { return v < P1 || v > pow10(6); });

    Np = naturalLog(P2 / P1) * 0.5f;
    dB = Np * 8.686f;

    writeValue(con, 14, 48, "####.## W", P1);
    writeValue(con, 16, 48, "####.## W", P2);
    writeAt(18, 22, "Leistungsverstärkung    :");
    writeValue(con, 18, 48, "####.### dB =", dB);
    writeValue(con, 18, 59, "####.### Np", Np);
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

}  // namespace kapi7
