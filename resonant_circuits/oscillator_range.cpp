/*
 * Runs the oscillator topic, from its text page over a SubMenu to eight ways of computing a tuning
 * range. An option digit selects three input fields in rangeOption and the matching formulas in
 * computeOption, and both work on the same seven members, so the two switches must agree on which
 * values are typed and which are derived. oscillatorRangeScreen repeats input and calculation
 * until the results pass, then shows all seven values. Answering yes there leads back to the
 * option menu, no to the main menu.
 */
#include "resonant_circuits/oscillator_range.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "resonant_circuits/kapi3_ladders.h"

namespace kapi3 {

using namespace frame;

namespace {

// Shared by the text page, the topic's menu and the result page, so these three carry the same
// title band.
void oscillatorHeader(TextConsole& con) { screenHeader(con, 2, 23, "  OSZILLATOR UND SPIEGELFREQUENZ  "); }
// Title of the option menu and of the input screens. It also hides the cursor, which the other
// header leaves to its callers.
void rangeHeader(TextConsole& con) {
  screenHeader(con, 2, 17, "  ABSTIMMBEREICH UND OSZILLATORFREQUENZBEREICH  ");
  con.hideCursor();
}

// An option's test of its results: a value of exactly 0 passes.
bool noneNegative(std::initializer_list<Real> results) {
  return std::none_of(results.begin(), results.end(), [](Real v) { return v < 0; });
}

}  // namespace

// Draws the text page, waits for one key and goes on to the menu. It does not return, since
// oscillatorMenu does not.
void OscillatorRange::oscillatorInfo() {
  oscillatorHeader(con);
  writeAt(6, 6, "Oszillatorfrequenz:(fo höher als fe)");
  writeAt(7, 6, "fo = fe + fz");
  writeAt(7, 45, "fo = Oszillatorfrequenz");
  writeAt(8, 6, "fz = fo - fe");
  writeAt(8, 45, "fe = Empfangsfrequenz");
  writeAt(9, 45, "fz = Zwischenfrequenz");
  writeAt(10, 6, "Abstimmbereich:    fe1...fe2");
  writeAt(11, 6, "Oszillatorbereich: fe1 + fz...fe2 + fz");
  writeAt(12, 6, "Spiegelfrequenz: (fo höher als fe)");
  writeAt(13, 6, "fsp = fe + 2 * fz");
  writeAt(13, 45, "fsp = Spiegelfrequenz");
  writeAt(14, 6, "fsp = fo + fz");
  writeAt(14, 45, "fs  = Senderfrequenz");
  writeAt(16, 6, "Ein Sender wird auch empfangen, wenn seine Frequenz um fz über der");
  writeAt(17, 6, "Oszillatorfrequenz liegt. Er ist dann an zwei Stellen zu hören.");
  writeAt(18, 6, "Die zwei Empfangspunkte eines Senders fs sind:");
  writeAt(19, 35, " Normal-Empfang : fe  = fs");
  writeAt(20, 35, " Spiegel-Empfang:fe2 = fs - 2 fz");
  writeAt(21, 35, " (zweiter Empfangspunkt)");
  anyKeyWait(con, {23, 29, "beliebige Taste drücken", BrightText, Cursor::Hide});
  oscillatorMenu();
}

// Entry 1 stays in this class, while 2 and 3 go to the topics that were passed in by reference.
// oscillatorRangeOptionMenu is declared noreturn, so control does not come back here from entry 1.
void OscillatorRange::oscillatorMenu() {
  // The bar starts in column 13, covers rows 9 to 17 and is 55 wide; the entry rows 10, 13 and 16
  // have to lie inside it.
  std::vector<MenuText> bars = menuTexts(13, 9, 17, 55,
                                         {{10, " < 1 >  ABSTIMMBEREICH UND OSZILLATORFREQUENZBEREICH"},
                                          {13, " < 2 >  EMPFANGS UND SPIEGELFREQUENZSTÖRUNG"},
                                          {16, " < 3 >  DIE ZWEI EMPFANGSPUNKTE EINES SENDERS"}});
  runSubMenu(con, {.title = [this] { oscillatorHeader(con); },
                   .bars = bars,
                   .choice = std::nullopt,
                   .choiceBand = ChoiceBand{21, 32, "  A U S W A H L  "},
                   .hideCursor = true,
                   .entries = {{'1', [this] { oscillatorRangeOptionMenu(); }},
                               {'2', [this] { image_.imageFrequencyOptionMenu(); }},
                               {'3', [this] { points_.receptionPointsOptionMenu(); }}}});
}

// Each option takes three rows, one for each quantity to be typed. Their order matches the order
// of the fields in rangeOption, so a change to one list needs the same change in the other.
void OscillatorRange::oscillatorRangeOptionMenu() {
  std::vector<MenuText> bars = menuTexts(4, 7, 23, 33,
                                         {{8, " < 1 >  Wellenlänge von Lambda 1"},
                                          {9, "        Wellenlänge bis Lambda 2"},
                                          {10, "        Zwischenfrequenz"},
                                          {12, " < 2 >  Wellenlänge von Lambda 1"},
                                          {13, "        Wellenlänge von Lambda 2"},
                                          {14, "        Oszillatorfrequenz von"},
                                          {16, " < 3 >  Wellenlänge von Lambda 1"},
                                          {17, "        Frequenzbereich bis"},
                                          {18, "        Oszillatorfrequenz bis"},
                                          {20, " < 4 >  Wellenlänge von Lambda 1"},
                                          {21, "        Frequenzbereich bis"},
                                          {22, "        Zwischenfrequenz"}});
  // Adds the right-hand block from column 45 with the same rows and width as the left one, so
  // options 5 to 8 stand level with 1 to 4.
  addMenuTexts(bars, 45, 7, 23, 33,
                     {{8, " < 5 >  Wellenlänge von Lambda 2"},
                      {9, "        Frequenzbereich von"},
                      {10, "        Oszillatorfrequenz von"},
                      {12, " < 6 >  Wellenlänge von Lambda 2"},
                      {13, "        Frequenzbereich von"},
                      {14, "        Oszillatorfrequenz bis"},
                      {16, " < 7 >  Zwischenfrequenz"},
                      {17, "        Oszillatorfrequenz von"},
                      {18, "        Oszillatorfrequenz bis"},
                      {20, " < 8 >  Frequenzbereich bis"},
                      {21, "        Oszillatorfrequenz von"},
                      {22, "        Oszillatorfrequenz bis"}});
  bars.push_back({6, 32, " berechnen mit... "});
  SubMenu menu{.title = [this] { rangeHeader(con); }, .bars = bars, .choice = std::nullopt, .hideCursor = true};
  // The digits listed here must each have a case in rangeOption and computeOption; one without a
  // case ends in the logic_error those two throw. When the screen returns after a yes, the option
  // menu is drawn anew.
  menu.entries = numberedEntries("12345678", [this](char option) { oscillatorRangeScreen(option); });
  runSubMenu(con, menu);
}

// Builds the three fields of an option. They are tied to the members lambda1 to fo2, and the
// relation captures this, so the result must not outlive this object. A field gives its row, the
// column and text of its label, the column where typing starts and, where it has one, its range.
OptionFields OscillatorRange::rangeOption(char option) {
  // Each option's fields, and the relations to an earlier field that restart the option.
  const Relation rangeEndsInOrder{1, [this] { return lambda2 <= lambda1 || lambda2 > pow10(4); }};
  switch (option) {
    // lambda2 has no range of its own in options 1 and 2. The relation with index 1, the second
    // field counted from 0, covers it: lambda2 must exceed lambda1 and be at most 10^4 m. With
    // lambda1 = 187, both 187 and 10001 are refused right after lambda2, before the third field is
    // read.
    case '1':
      return {{{lambda1, 10, 20, "Wellenlänge von Lambda1 m:", 52, positiveUpTo(pow10(4))},
               {lambda2, 13, 20, "Wellenlänge bis Lambda2 m:", 52},
               {fz, 16, 20, "Zwischenfrequenz fz kHz  :", 52, positiveUpTo(pow10(9))}},
              {rangeEndsInOrder}};
    case '2':
      return {{{lambda1, 10, 20, "Wellenlänge von Lambda1  m:", 54, positiveUpTo(pow10(4))},
               {lambda2, 13, 20, "Wellenlänge von Lambda2  m:", 54},
               {fo1, 16, 20, "Oszillatorfrequenz fo1 kHz:", 54, positiveUpTo(pow10(9))}},
              {rangeEndsInOrder}};
    // There is no relation between lambda1 and fe2 here, so both ends of the range may coincide:
    // 300 m with 1000 kHz gives lambda2 = 300 m as well.
    case '3':
      return {{{lambda1, 10, 20, "Wellenlänge von Lambda1  m:", 54, positiveUpTo(pow10(4))},
               {fe2, 13, 20, "Frequenzbereich fe2    kHz:", 54, positiveUpTo(pow10(9))},
               {fo2, 16, 20, "Oszillatorfrequenz fo2 kHz:", 54, positiveUpTo(pow10(9))}}};
    // From this option on, frequencies are accepted up to 10^6 kHz, where options 1 to 3 go up to
    // 10^9.
    case '4':
      return {{{lambda1, 10, 20, "Wellenlänge von Lambda1 m:", 52, positiveUpTo(pow10(4))},
               {fe2, 13, 20, "Frequenzbereich fe2 kHz  :", 52, positiveUpTo(pow10(6))},
               {fz, 16, 20, "Zwischenfrequenz fz kHz  :", 52, positiveUpTo(pow10(6))}}};
    case '5':
      return {{{lambda2, 10, 20, "Wellenlänge Lambda2      m:", 54, positiveUpTo(pow10(4))},
               {fe1, 13, 20, "Frequenzbereich fe1    kHz:", 54, positiveUpTo(pow10(6))},
               {fo1, 16, 20, "Oszillatorfrequenz fo1 kHz:", 54, positiveUpTo(pow10(6))}}};
    case '6':
      return {{{lambda2, 10, 20, "Wellenlänge von Lambda2  m:", 54, positiveUpTo(pow10(4))},
               {fe1, 13, 20, "Frequenzbereich fe1    kHz:", 54, positiveUpTo(pow10(6))},
               {fo2, 16, 20, "Oszillatorfrequenz fo2 kHz:", 54, positiveUpTo(pow10(6))}}};
    case '7':
      return {{{fz, 10, 20, "Zwischenfrequenz fz in kHz:", 54, positiveUpTo(pow10(6))},
               {fo1, 13, 20, "Oszillatorfrequenz fo1 kHz:", 54, positiveUpTo(pow10(6))},
               {fo2, 16, 20, "Oszillatorfrequenz fo2 kHz:", 54, positiveUpTo(pow10(6))}}};
    case '8':
      return {{{fe2, 10, 20, "Frequenzbereich fe2    kHz:", 54, positiveUpTo(pow10(6))},
               {fo1, 13, 20, "Oszillatorfrequenz fo1 kHz:", 54, positiveUpTo(pow10(6))},
               {fo2, 16, 20, "Oszillatorfrequenz fo2 kHz:", 54, positiveUpTo(pow10(6))}}};
  }
  throw std::logic_error(std::string("no oscillator-range option ") + option);
}

// The field list is built once and used again on every pass. The loop ends when computeOption
// accepts the values; a broken relation or a refused result starts the screen over.
void OscillatorRange::oscillatorRangeScreen(char option) {
  const OptionFields shown = rangeOption(option);
  for (;;) {
    rangeHeader(con);
    writeLabels(shown.fields);
    // Skips the calculation, because the third field has not been read yet when a relation on the
    // second one fails.
    if (readFields(shown.fields, shown.relations) == FieldsRead::RestartScreen) continue;
    if (computeOption(option)) break;
    inputError(InputErrorKind::WrongInputs);
  }
  oscillatorRangeResultScreen();
}

// Each case derives the four quantities that were not typed and leaves the typed ones alone.
// Frequency and wavelength convert through 300000: 300000 / 187 m = 1604.278 kHz. The oscillator
// lies above the received frequency by fz at both ends of the range.
bool OscillatorRange::computeOption(char option) {
  switch (option) {
    case '1':
      fe1 = pow10(4) * 30 / lambda1;
      fe2 = pow10(4) * 30 / lambda2;
      fo1 = fe1 + fz;
      fo2 = fe2 + fz;
      // No test is needed: quotients and sums of positive inputs cannot be negative.
      return true;
    case '2':
      fe1 = pow10(4) * 30 / lambda1;
      fe2 = pow10(4) * 30 / lambda2;
      // fz comes from the lower-wavelength end and then serves the other end too, so it must be
      // set before fo2. With 187 m and fo1 = 1000 kHz it is 1000 - 1604.278 = -604.278, and the
      // option is refused.
      fz = fo1 - fe1;
      fo2 = fe2 + fz;
      return noneNegative({fe1, fe2, fz, fo2});
    case '3':
      // The same constant converts back: fe2 = 1000 kHz gives 300 m.
      lambda2 = pow10(4) * 30 / fe2;
      fe1 = pow10(4) * 30 / lambda1;
      // Here fz comes from the second end, fo2 - fe2, and is carried over to fo1.
      fz = fo2 - fe2;
      fo1 = fe1 + fz;
      return noneNegative({lambda2, fe1, fz, fo1});
    case '4':
      lambda2 = pow10(4) * 30 / fe2;
      fe1 = pow10(4) * 30 / lambda1;
      fo1 = fe1 + fz;
      fo2 = fe2 + fz;
      return true;
    case '5':
      lambda1 = pow10(4) * 30 / fe1;
      fe2 = pow10(4) * 30 / lambda2;
      fz = fo1 - fe1;
      fo2 = fe2 + fz;
      return noneNegative({lambda1, fe2, fz, fo2});
    case '6':
      lambda1 = pow10(4) * 30 / fe1;
      fe2 = pow10(4) * 30 / lambda2;
      // Needs fe2 from the line above, since only lambda2 was typed for that end.
      fz = fo2 - fe2;
      fo1 = fe1 + fz;
      return noneNegative({lambda1, fe2, fz, fo1});
    case '7':
      fe1 = fo1 - fz;
      fe2 = fo2 - fz;
      // A receiver frequency of 0 has no wavelength.
      if (fe1 == 0 || fe2 == 0) return false;
      lambda1 = pow10(4) * 30 / fe1;
      lambda2 = pow10(4) * 30 / fe2;
      // Refuses an oscillator frequency below fz: fz = 460 and fo1 = 400 give fe1 = -60 and with
      // it a negative lambda1.
      return noneNegative({fe1, fe2, lambda1, lambda2});
    case '8':
      fz = fo2 - fe2;
      fe1 = fo1 - fz;
      // Must come before the divisions, since fe1 is a divisor below. fe2 needs no such test
      // because it was typed and its field accepts positive values only. fo2 = fe2 is refused here
      // through fz = 0.
      if (fz == 0 || fe1 == 0) return false;
      lambda1 = pow10(4) * 30 / fe1;
      lambda2 = pow10(4) * 30 / fe2;
      return noneNegative({fz, fe1, lambda1, lambda2});
  }
  throw std::logic_error(std::string("no oscillator-range option ") + option);
}

// Shows typed and derived values alike, so the page looks the same whichever option led to it.
void OscillatorRange::oscillatorRangeResultScreen() {
  oscillatorHeader(con);
  // The two kinds of frequency use different ladders, and they part at exactly 1000 kHz: fe1, fe2
  // and fz then read 1.000 MHz, while fo1 and fo2 read 1000.000 kHz.
  writeResults<float>({{lambda1, wavelengthLadder(), 8, 49, "Wellenlänge Lambda   1:", 20, Order::LabelFirst},
                       {lambda2, wavelengthLadder(), 10, 49, "Wellenlänge Lambda   2:", 20, Order::LabelFirst},
                       {fe1, receiverKilohertzLadder(), 12, 49, "Frequenzbereich    fe1:", 20},
                       {fe2, receiverKilohertzLadder(), 14, 49, "Frequenzbereich    fe2:", 20},
                       {fz, receiverKilohertzLadder(), 16, 49, "Zwischenfrequenz    fz:", 20},
                       {fo1, oscillatorKilohertzLadder(), 18, 49, "Oszillatorfrequenz fo1:", 20},
                       {fo2, oscillatorKilohertzLadder(), 20, 49, "Oszillatorfrequenz fo2:", 20}});
  // On yes this simply returns, through oscillatorRangeScreen, to the option menu.
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
}

}  // namespace kapi3
