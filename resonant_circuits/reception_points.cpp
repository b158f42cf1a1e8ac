/*
 * Computes the second frequency at which a transmitter is received, the intermediate frequency or
 * the transmitter frequency from the other two, plus a wavelength. The menu passes its digit on as
 * the option, which selects both the input fields and the formula. Input repeats until the fields
 * are complete and their relations hold; then the result page is drawn from the shared members.
 */
#include "resonant_circuits/reception_points.h"

#include "resonant_circuits/option_fields.h"
#include "resonant_circuits/kapi3_ladders.h"

namespace kapi3 {

using namespace frame;

namespace {

void pointsHeader(TextConsole& con) {
  screenHeader(con, 2, 21, "  DIE ZWEI EMPFANGSPUNKTE EINES SENDERS  ");
  con.hideCursor();
}

}  // namespace

void ReceptionPoints::receptionPointsOptionMenu() {
  std::vector<MenuText> bars = menuTexts(23, 10, 21, 36,
                                         {{11, "  < 1 >  Senderfrequenz"},
                                          {12, "         Zwischenfreuqenz"},
                                          {15, "  < 2 >  Senderfrequenz"},
                                          {16, "         zweiter Empfangspunkt"},
                                          {19, "  < 3 >  Zwischenfreuqenz"},
                                          {20, "         zweiter Empfangspunkt"}});
  // A heading in the same list as the bars; no entry belongs to it.
  bars.push_back({7, 32, " berechnen mit... "});
  SubMenu menu{.title = [this] { pointsHeader(con); }, .bars = bars, .choice = std::nullopt, .hideCursor = true};
  menu.entries = numberedEntries("123", [this](char option) { receptionPointsScreen(option); });
  runSubMenu(con, menu);
}

// The fields refer to the members and the relations capture this, so the result must not outlive
// the object. A relation that yields true rejects the input.
OptionFields ReceptionPoints::pointsOption(char option) {
  // Each option's two fields and the relations between them that restart the option.
  const Range kept = positiveUpTo(pow10(6));
  switch (option) {
    case '1':
      return {{{fs, 10, 20, "Senderfrequenz       fs kHz:", 54, kept},
               {fz, 14, 20, "Zwischenfrequenz     fz kHz:", 54, kept}},
              // The second point lies 2 · fz below fs, which must leave it above 0.
              {{1, [this] { return fz >= fs; }}, {1, [this] { return !(2 * fz < fs); }}}};
    case '2':
      return {{{fs, 10, 20, "Senderfrequenz         fs kHz:", 54, kept},
               {fe2, 14, 20, "zweiter Empfangspunkt fe2 kHz:", 54, kept}},
              {{1, [this] { return fe2 > fs; }}}};
    default:
      return {{{fz, 10, 20, "Zwischenfrequenz       fz:", 54, kept},
               {fe2, 14, 20, "zweiter Empfangspunkt fe2:", 54, kept}},
              {{1, [this] { return fe2 < fz; }}}};
  }
}

void ReceptionPoints::receptionPointsScreen(char option) {
  // Built once for all rounds: the relations read the members when called and so see the newest
  // entries.
  const OptionFields shown = pointsOption(option);
  for (;;) {
    pointsHeader(con);
    writeLabels(shown.fields);
    if (readFields(shown.fields, shown.relations) == FieldsRead::Complete) break;
  }
  computeOption(option);
  receptionPointsResultScreen();
}

void ReceptionPoints::computeOption(char option) {
  switch (option) {
    case '1':
      // With fs = 1000 and fz = 455, fe2 is 90. fz = 500 would give 0 and a division by zero
      // below, which the relation rules out.
      fe2 = fs - 2 * fz;
      // 300000 km/s divided by kHz gives metres: 300000 / 90 = 3333.
      lambda = pow10(4) * 30 / fe2;
      break;
    case '2':
      fz = (fs - fe2) / 2;
      lambda = pow10(4) * 30 / fe2;
      break;
    default:
      fs = 2 * fz + fe2;
      lambda = pow10(4) * 30 / fe2;
      break;
  }
}

void ReceptionPoints::receptionPointsResultScreen() {
  pointsHeader(con);
  writeResults<float>({{fs, receiverKilohertzLadder(), 10, 49, "Senderfrequenz         fs:", 20},
                       {fz, receiverKilohertzLadder(), 13, 49, "Zwischenfrequenz       fz:", 20},
                       {fe2, receiverKilohertzLadder(), 16, 49, "zweiter Empfangspunkt fe2:", 20},
                       {lambda, wavelengthLadder(), 19, 49, "Wellenlänge              :", 20, Order::LabelFirst}});
  // On yes this returns through receptionPointsScreen() to the menu's entry.
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide})) returnToMainMenu();
}

}  // namespace kapi3
