#include "filters_lines/line_attenuation.h"

#include <string>

#include "filters_lines/screen_writes.h"

namespace kapi7 {

using namespace frame;

void LineAttenuation::lineAttenuationFormulaPage() {
  con.clearScreen();
  titleBand(con, 2, 30, "   Leitungsdämpfung   ");

  writeAt(6, 5, "    Leitungsdämpfung:");
  writeAt(8, 5, " a     l");
  writeAt(9, 5, "─── = ───");
  writeAt(10, 5, " a'    l'");
  writeAt(12, 5, "     a'·l");
  writeAt(13, 5, "a = ─────");
  writeAt(14, 5, "      l'");

  writeAt(16, 5, "Grenzlänge von Leitungen");
  writeAt(18, 7, "       350");
  writeAt(19, 7, "lgr = ─────  (a' in Np/km)");
  writeAt(20, 7, "        a'     3000");
  writeAt(21, 7, "            = ──────  (a' in dB/km)");
  writeAt(22, 7, "                a'");

  writeAt(6, 45, "Halbwertslänge von Leitungen");
  writeAt(8, 48, "      700");
  writeAt(9, 48, "lh = ─────  (Np/km)");
  writeAt(10, 48, "       a'     6000");
  writeAt(11, 48, "           = ──────  (dB/km)");
  writeAt(12, 48, "               a'");

  writeAt(14, 35, "a  = Dämpfungsmass der Leitung dB,Np");
  writeAt(15, 35, "a' = Dämpfungsmass pro Längeneinheit dB,Np");
  writeAt(16, 35, "l  = Leitungslänge in m");
  writeAt(17, 35, "l' = gewählte Längeneinheit");
  writeAt(19, 35, "lgr= Grenzlänge in m");
  writeAt(20, 35, "lh = Halbwertslänge in m");

  if (!yesNoPrompt(con, {23, 30, "Berechnung (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  lineAttenuationMenu();
}

void LineAttenuation::lineAttenuationMenu() {
  con.clearScreen();
  titleBand(con, 2, 30, "  Leitungsdämpfung  ");
  const std::string blank(52, ' ');
  reverseBand(con, 8, 15,
              {blank, blank, "  < 1 >  Leitungsdämpfung in Neper                  ", blank, blank,
               "  < 2 >  Grenz- und Halbwertslänge dB/100m          ", blank, blank});
  reverseBand(con, 23, 32, {" A U S W A H L "});
  if (subMenuChoice(con, "12") == '1') neperAttenuationScreen();
  limitLengthScreen();
}

void LineAttenuation::neperAttenuationScreen() {
  for (;;) {
    screenHeader(con, 2, 26, "  Leitungsdämpfung in Neper  ");
    writeAt(8, 15, "Dämpfung pro km   a'Np/km:");
    writeAt(11, 15, "Leitungslänge         l m:");
    readField(aPrime, 8, 42, [](Real v) { return v <= 0 || v > 500; });
    readField(l, 11, 42, [](Real v) { return v <= 0 || v > pow10(5); });

    aNp = aPrime * l / 1000;
    aDb = aNp * 8.686f;

    writeAt(14, 15, "Dämpfung der Leitung     :");
    writeValue(con, 14, 42, "####.# Np =", aNp);
    writeValue(con, 14, 57, "####.# dB", aDb);
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LineAttenuation::limitLengthScreen() {
  for (;;) {
    screenHeader(con, 2, 26, "  Grenz- und Halbwertslänge  ");
    writeHighlighted(con, 6, 32, "nur eine Eingabe ");
    writeAt(10, 15, "Dämpfung pro km  a' dB/100m:");
    writeAt(13, 15, "Grenzlänge in m            :");
    writeAt(16, 15, "Halbwertslänge in m        :");
    readField(aPrime, 10, 44, [](Real v) { return v > pow10(3); });
    readField(lgr, 13, 44, [](Real v) { return v > pow10(6); });
    readField(lh, 16, 44, [](Real v) { return v > pow10(4); });

    if (aPrime <= 0 && lgr <= 0 && lh <= 0) {
      inputError(InputErrorKind::InputsMissing);
      continue;
    }
    // Two values or more: the screen starts again without a word.
    if ((aPrime > 0 && lgr > 0) || (aPrime > 0 && lh > 0) || (lgr > 0 && lh > 0)) continue;

    if (aPrime > 0) {
      lgr = 300 / aPrime;
      lh = 600 / aPrime;
    } else if (lgr > 0) {
      aPrime = 300 / lgr;
      lh = 600 / aPrime;
    } else {
      aPrime = 600 / lh;
      lgr = 300 / aPrime;
    }

    writeValue(con, 10, 44, "####.# dB/100m", aPrime);
    writeValue(con, 13, 44, "####.# m", lgr);
    writeValue(con, 16, 44, "####.# m", lh);
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

}  // namespace kapi7
