/*
 * Explains line attenuation on a formula page and computes it on two screens reached through a
 * menu. The neper screen goes straight from two bounded inputs to its result. The length screen
 * links three quantities, any one of which fixes the other two, so a count check sends the round
 * back to its start unless exactly one is given. Both screens repeat until the prompt is answered
 * with no.
 */
#include "filters_lines/line_attenuation.h"

#include "frame/input_count_check.h"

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

  // Relies on returnToMainMenu not coming back, or a "no" would open the menu below.
  if (!yesNoPrompt(con, {23, 30, "Berechnung (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  lineAttenuationMenu();
}

void LineAttenuation::lineAttenuationMenu() {
  runSubMenu(con, {.title = [this] { titleBand(con, 2, 30, "  Leitungsdämpfung  "); },
                   .bars = menuTexts(15, 8, 15, 52,
                                     {{10, "  < 1 >  Leitungsdämpfung in Neper"},
                                      {13, "  < 2 >  Grenz- und Halbwertslänge dB/100m"}}),
                   .choice = Prompt{23, 32, " A U S W A H L ", ReverseText},
                   .entries = {{'1', [this] { neperAttenuationScreen(); }}, {'2', [this] { limitLengthScreen(); }}}});
}

void LineAttenuation::neperAttenuationScreen() {
  const Fields<double> fields{{aPrime, 8, 15, "Dämpfung pro km   a'Np/km:", 42, above(0).atMost(500)},
                              {l, 11, 15, "Leitungslänge         l m:", 42, above(0).atMost(pow10(5))}};
  for (;;) {
    screenHeader(con, 2, 26, "  Leitungsdämpfung in Neper  ");
    writeLabels(fields);
    readFields(fields);

    // The attenuation is given per kilometre and the length in metres, hence the 1000: 0.5 Np/km
    // over 2000 m gives 1.0 Np, shown as 8.7 dB.
    aNp = aPrime * l / 1000;
    aDb = aNp * 8.686f;

    // The inputs are not written again and stay as typed. The "=" stays visible here, as the
    // decibel value starts well to its right.
    writeResults<double>({{aNp, plain("####.# Np ="), 14, 42, "Dämpfung der Leitung     :", 15, Order::LabelFirst},
                          {aDb, plain("####.# dB"), 14, 57, {}}});
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

void LineAttenuation::limitLengthScreen() {
  // There are only upper bounds, because a value of zero or below must pass: it counts as not
  // given.
  const Fields<double> fields{{aPrime, 10, 15, "Dämpfung pro km  a' dB/100m:", 44, atMost(pow10(3))},
                              {lgr, 13, 15, "Grenzlänge in m            :", 44, atMost(pow10(6))},
                              {lh, 16, 15, "Halbwertslänge in m        :", 44, atMost(pow10(4))}};
  // Two values or more start the screen again without a word.
  enum class Check { InputsMissing, SilentRestart };
  // A single given value meets none of these rules and goes on to the calculation.
  static const CountRules<Check> rules{
      {"---", Check::InputsMissing}, {exactly(2), Check::SilentRestart}, {exactly(3), Check::SilentRestart}};
  for (;;) {
    screenHeader(con, 2, 26, "  Grenz- und Halbwertslänge  ");
    writeHighlighted(con, 6, 32, "nur eine Eingabe ");
    writeLabels(fields);
    readFields(fields);

    // This check must come before the calculation: it leaves exactly one value above zero, so the
    // last branch below can divide by lh.
    if (auto failed = inputCountCheck({{aPrime}, {lgr}, {lh}}, rules)) {
      if (*failed == Check::InputsMissing) inputError(InputErrorKind::InputsMissing);
      continue;
    }

    // With aPrime in dB per 100 m, 3 dB are reached after 300 / aPrime metres and 6 dB after 600 /
    // aPrime: 3 dB/100m gives 100 m and 200 m.
    if (aPrime > 0) {
      lgr = 300 / aPrime;
      lh = 600 / aPrime;
    } else if (lgr > 0) {
      // aPrime is worked out first because lh is then computed from it.
      aPrime = 300 / lgr;
      lh = 600 / aPrime;
    } else {
      // A half-value length of 150 m gives 600 / 150 = 4 dB/100m and from that a limit length of
      // 75 m.
      aPrime = 600 / lh;
      lgr = 300 / aPrime;
    }

    writeResults<double>({{aPrime, plain("####.# dB/100m"), 10, 44, {}},
                          {lgr, plain("####.# m"), 13, 44, {}},
                          {lh, plain("####.# m"), 16, 44, {}}});
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", BrightText, Cursor::Hide})) returnToMainMenu();
  }
}

}  // namespace kapi7
