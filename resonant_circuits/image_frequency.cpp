/*
 * Computes a receiver's four frequencies from any two of them, using fsp - fo = fo - fe = fz
 * behind all six options. The menu hands the chosen digit to imageFrequencyScreen, which uses it
 * twice: imageOption picks the two fields to read, and computeOption derives the other two values.
 * The members fe, fz, fo and fsp carry the data between these steps, so the result screen must
 * come after a successful computeOption.
 */
#include "resonant_circuits/image_frequency.h"

#include "resonant_circuits/option_fields.h"
#include "resonant_circuits/kapi3_ladders.h"

namespace kapi3 {

using namespace frame;

namespace {

void imageHeader(TextConsole& con) { screenHeader(con, 2, 22, "  EMPFANG UND SPIEGELFREQUENZSTÖRUNG  "); }

}  // namespace

void ImageFrequency::imageFrequencyOptionMenu() {
  // Each menu column is a coloured block over rows 10 to 21, 31 characters wide, and the listed
  // texts are placed on rows inside it.
  std::vector<MenuText> bars = menuTexts(6, 10, 21, 31,
                                         {{11, " < 1 >  eingestellte Frequenz"},
                                          {12, "        Zwischenfrequenz"},
                                          {15, " < 2 >  eingestellte Frequenz"},
                                          {16, "        Oszillatorfrequenz"},
                                          {19, " < 3 >  eingestellte Frequenz"},
                                          {20, "        möglicher Störsenderz"}});
  addMenuTexts(bars, 45, 10, 21, 31,
                     {{11, " < 4 >  Zwischenfrequenz"},
                      {12, "        Oszillatorfrequenz"},
                      {15, " < 5 >  Zwischenfrequenz"},
                      {16, "        möglicher Störsender"},
                      {19, " < 6 >  Oszillatorfrequenz"},
                      {20, "        möglicher Stötsender"}});
  bars.push_back({7, 32, "  berechnen mit.. "});
  SubMenu menu{.title = [this] { imageHeader(con); }, .bars = bars, .choice = std::nullopt, .hideCursor = true};
  menu.entries = numberedEntries("123456", [this](char option) { imageFrequencyScreen(option); });
  runSubMenu(con, menu);
}

// The relations capture this and read the members when they are evaluated, so they see the values
// just typed, not those present when the option was built.
OptionFields ImageFrequency::imageOption(char option) {
  // Each option's two fields and the relation between them that restarts the option.
  const Range kept = positiveUpTo(pow10(6));
  switch (option) {
    case '1':
      return {{{fe, 10, 20, "Eingestellte Frequenz fe kHz:", 54, kept},
               {fz, 14, 20, "Zwischenfrequenz      fz kHz:", 54, kept}}};
    // fo has no field range here; its upper limit of 10^8 sits in the relation, so exceeding it
    // restarts the whole option instead of asking for the one field again. Equality with fe is
    // refused too, which keeps fz above 0.
    case '2':
      return {{{fe, 10, 20, "Eingestellte Frequenz fe kHz:", 54, kept},
               {fo, 14, 20, "Oszillatorfrequenz    fo kHz:", 54}},
              {{1, [this] { return fo <= fe || fo > pow10(8); }}}};
    case '3':
      return {{{fe, 10, 20, "Eingestellte Frequenz fe kHz:", 54, kept},
               {fsp, 14, 20, "möglicher Störsender fsp kHz:", 54, kept}},
              {{1, [this] { return fsp < fe; }}}};
    case '4':
      return {{{fz, 10, 20, "Zwischenfrequenz      fz kHz:", 54, kept},
               {fo, 14, 20, "Oszillatorfrequenz    fo kHz:", 54, kept}},
              {{1, [this] { return fo < fz; }}}};
    case '5':
      return {{{fz, 10, 20, "Zwischenfrequenz      fz kHz:", 54, kept},
               {fsp, 14, 20, "möglicher Störsender fsp kHz:", 54, kept}},
              {{1, [this] { return fsp < fz; }}}};
    default:
      return {{{fo, 10, 20, "Oszillatorfrequenz    fo kHz:", 54, kept},
               {fsp, 14, 20, "möglicher Störsender fsp kHz:", 54, kept}},
              {{1, [this] { return fsp < fo; }}}};
  }
}

void ImageFrequency::imageFrequencyScreen(char option) {
  const OptionFields shown = imageOption(option);
  // Each pass repaints the header and labels, which clears away the previous attempt. A broken
  // relation or a negative fe leads back here; only a successful computation leaves the loop.
  for (;;) {
    imageHeader(con);
    writeLabels(shown.fields);
    if (readFields(shown.fields, shown.relations) == FieldsRead::RestartScreen) continue;
    if (computeOption(option)) break;
    inputError(InputErrorKind::WrongInputs);
  }
  imageFrequencyResultScreen();
}

bool ImageFrequency::computeOption(char option) {
  switch (option) {
    // With fe = 1000 and fz = 460, fsp = 1920 and fo = 1460.
    case '1':
      fsp = 2 * fz + fe;
      fo = fsp - fz;
      return true;
    case '2':
      fz = fo - fe;
      fsp = fo + fz;
      return true;
    case '3':
      fz = (fsp - fe) / 2;
      fo = fsp - fz;
      return true;
    // No sign check is needed: the relation has already ensured fo >= fz, so fe cannot fall below
    // 0.
    case '4':
      fsp = fo + fz;
      fe = fsp - 2 * fz;
      return true;
    case '5':
      fo = fsp - fz;
      fe = fsp - 2 * fz;
      // The relation fsp >= fz is not enough for a valid fe: 460 and 700 pass it but give fe =
      // -220. Exactly 0 is accepted, as with 460 and 920.
      return !(fe < 0);
    default:
      fz = fsp - fo;
      fe = fsp - 2 * fz;
      return !(fe < 0);
  }
}

void ImageFrequency::imageFrequencyResultScreen() {
  imageHeader(con);
  writeResults<float>({{fe, receiverKilohertzLadder(), 10, 49, "eingestellte Frequenz:", 20},
                       {fz, receiverKilohertzLadder(), 12, 49, "Zwischenfrequenz     :", 20},
                       {fo, receiverKilohertzLadder(), 14, 49, "Oszillatorfrequenz   :", 20},
                       {fsp, receiverKilohertzLadder(), 16, 49, "möglicher Störsender :", 20}});
  // A yes simply returns, and the option menu is shown again.
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
}

}  // namespace kapi3
