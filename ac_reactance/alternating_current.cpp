/*
 * Presents alternating voltage and waves as a chain of text screens: formulas, then a table, then
 * a menu whose five entries each open one calculation. Every calculation loops over the same
 * steps: draw the entry page, read the fields, reject a wrong number of values, fill in the
 * quantities still at 0, show the results and ask whether to repeat. The quantities are references
 * into a Quantities object handed to the constructor, so results are written to storage outside
 * this class. A field left blank reads as 0, and 0 marks a value as still to be computed.
 */
#include "ac_reactance/alternating_current.h"

#include <string>

#include "ac_reactance/input_error_banner.h"

namespace kapi2 {

using namespace frame;

namespace {

// Picks unit and scale by size: 0.0005 V lies in the first band, is multiplied by 10^6 and shows
// as 500.00 µV. The bands exclude their bounds, so a value of exactly 1 or 1000 matches none of
// them and takes the unscaled V format at the end, as do zero and negative values.
const Ladder& voltageLadder() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Ladder l{{
                            {above(0.000001f).below(0.001f), times(pow10(6)), "####.## µV"},
                            {above(0.001f).below(1), times(pow10(3)), "####.## mV"},
                            {above(1).below(1000), unscaled, "####.## V"},
                            {above(1000), dividedBy(1000), "####.## kV"},
                        },
                        "####.## V"};
  return l;
}

// Expects a value in Hz: 2000 is divided by 10^3 and shows as 2.00 kHz. Exactly 1000 is in neither
// of the first two bands and falls to the closing Hz format, giving 1000.00 Hz. The first band has
// no lower bound, so 0 also stays in Hz.
const Ladder& frequencyLadder() {
  static const Ladder l{{
                            {below(1000), unscaled, "####.## Hz"},
                            {above(1000).below(pow10(6)), dividedBy(pow10(3)), "####.## kHz"},
                            {above(pow10(6)), dividedBy(pow10(6)), "####.## MHz"},
                        },
                        "####.## Hz"};
  return l;
}

const Prompt kNext{23, 32, "WEITER (J/N)", NormalText};

// Forty-five columns, the width of the two text rows below, so the reversed band keeps a straight
// right edge. Count columns and not bytes when changing it, because Ä takes two bytes in UTF-8.
const std::string kWaveBandBlank(45, ' ');

// Shared by the entry and result pages of audioLongWaveScreen. It passes its own blank rows around
// two text rows, which makes the band four rows high, rows 2 to 5, where the one-line headers take
// three.
void audioLongWaveHeader(TextConsole& con) {
  screenHeader(con, 2, 17,
               {kWaveBandBlank, "  FREQUENZ - WELLENLÄNGE - SCHWINGUNGSDAUER  ",
                "      ( TONFREQUENZ UND LANGWELLEN )         ", kWaveBandBlank},
               KeyLine::Hide);
}

}  // namespace

// Ends by calling the next page instead of returning, as the [[noreturn]] declarations demand: a
// key leads to the table and from there to the menu.
void AlternatingCurrent::acInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 26, {" WECHSELSTROMKURVE - FREQUENZ "});
  writeAt(6, 11, "GRUNDFORMELN");
  writeAt(8, 5, "Um = U * √2 = 1,414 * U");
  // The row given to draw is that of the fraction bar; numerator and denominator land one row
  // above and below it. Formulas stacked in one column therefore need three rows each, and here
  // they stand four apart.
  FormulaRow().text("U = ").fraction("Um", "√2").text(" = 0,707 * Um").draw(con, 12, 5);
  FormulaRow().text("Y = ").fraction("300000", "f").text(" = 300000 * T").draw(con, 16, 5);
  FormulaRow().text("f = ").fraction("300000", "Y").text(" = ").fraction("1", "T").draw(con, 20, 5);
  FormulaRow().text("T = ").fraction("Y", "300000").text(" = ").fraction("1", "f").draw(con, 8, 33);
  FormulaRow().text("w = 2πf;  f = ").fraction("w", "2π").draw(con, 12, 33);
  writeAt(8, 52, "U = Effektivspannung Ueff");
  writeAt(10, 52, "Um= Maximalspannung  Umax");
  writeAt(12, 52, "Y = Wellenlänge in km");
  writeAt(14, 52, "f = Frequenz in Hz");
  writeAt(16, 52, "T = Schwingungsdauer in s");
  writeAt(18, 52, "w = Kreisfrequenz = 2πf");
  writeAt(20, 30, "300000 km/s ist die Ausbreitungsgeschwindigkeit");
  // The 28 blanks push the words to column 58, so both rows of the sentence end at column 76.
  writeAt(21, 30, std::string(28, ' ') + "elektrischer Wellen");
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken"});
  wavelengthTablePage();
}

// Each table row multiplies to the same wave speed of 300000 km/s: 1000 m times 300 kHz, or 1 m
// times 300 MHz.
void AlternatingCurrent::wavelengthTablePage() {
  screenHeader(con, 2, 17, " WICHTIGE WERTE FÜR FREQUENZ UND WELLENLÄNGE ", KeyLine::Hide);
  const char* rule = "╟────────╫──────────╢";
  reverseBand(con, 7, 27,
              {"╔════════╦══════════╗", "║ 1000 m ║  300 kHz ║", rule, "║  300 m ║ 1000 kHz ║", rule,
               "║  100 m ║    3 MHz ║", rule, "║   30 m ║   10 MHz ║", rule, "║   10 m ║   30 MHz ║", rule,
               "║    3 m ║  100 MHz ║", rule, "║    1 m ║  300 MHz ║", "╚════════╩══════════╝"});
  // returnToMainMenu must not come back here; if it did, a no would run on into the menu below.
  if (!yesNoPrompt(con, {23, 30, "Berechnung (J/N)", NormalText}, "JjNn")) returnToMainMenu();
  acMenu();
}

// The digits in the bar texts and the keys of the entries are separate lists and have to be kept
// in step. Entry 3 fills two rows, 13 and 14, but has one key. The bar texts are padded to the 52
// columns given to menuTexts.
void AlternatingCurrent::acMenu() {
  con.hideKeyLine();
  runSubMenu(con, {.title = [this] { titleBand(con, 2, 24, "  WECHSELSTROMKURVE - FREQUENZ  "); },
                   .bars = menuTexts(15, 6, 21, 52,
                                     {{7, " < 1 >  Effektiv und Maximalspannung bei Sinusform  "},
                                      {10, " < 2 >  Frequenz und Kreisfrequenz bei Wechselstrom "},
                                      {13, " < 3 >  Frequenz - Wellenlänge und Schwingungsdauer "},
                                      {14, "              ( Tonfrequenz und Langwelle )         "},
                                      {17, " < 4 >  Mittel und Kurzwelle                        "},
                                      {20, " < 5 >  Meterwelle ( UKW ) und Dezimeterwelle       "}}),
                   .choice = Prompt{23, 32, "   A U S W A H L  ", ReverseText},
                   .entries = {{'1', [this] { peakVoltageScreen(); }},
                               {'2', [this] { angularFrequencyScreen(); }},
                               {'3', [this] { audioLongWaveScreen(); }},
                               {'4', [this] { mediumShortWaveScreen(); }},
                               {'5', [this] { vhfUhfScreen(); }}}});
}

void AlternatingCurrent::peakVoltageScreen() {
  // Binds the members themselves, so readFields stores straight into U and Um and one list serves
  // all passes of the loop. The numbers are the label's row and column and the entry's column; the
  // last item is the largest value accepted.
  const Fields<float> fields{{U, 12, 23, "Effektivspannung Ueff V: ", 48, atMost(pow10(8))},
                             {Um, 15, 23, "Maximalspannung  Umax V: ", 48, atMost(pow10(8))}};
  // One character per value: g for given, - for not given. A negative entry counts as not given.
  static const CountRules<InputErrorKind> rules{{"--", InputErrorKind::InputsMissing},
                                                {"gg", InputErrorKind::OnlyOneInput}};
  for (;;) {
    screenHeader(con, 2, 17, "  Effektiv und Maximalspannung bei Sinusform  ", KeyLine::Hide);
    writeAt(8, 30, "nur eine Eingabe");
    writeLabels(fields);
    readFields(fields);
    // Has to run before the formulas: with both values typed neither would be computed, and with
    // none both would come out as 0.
    if (auto kind = inputCountCheck({{U}, {Um}}, rules)) {
      inputError(*kind);
      continue;
    }
    // Um = 10 gives U = 7.07, and the next line then finds Um filled and leaves it. With U = 5
    // typed, this line is skipped and Um becomes 7.07.
    if (U == 0) U = 0.707f * Um;
    if (Um == 0) Um = 1.414f * U;
    screenHeader(con, 2, 17, "  EFFEKTIV UND MAXIMALSPANNUNG BEI SINUSFORM  ", KeyLine::Hide);
    writeResults<float>({{U, voltageLadder(), 11, 48, "Effektivspannung Ueff:", 18},
                         {Um, voltageLadder(), 15, 48, "Maximalspannung  Umax:", 18}});
    // Comes back only to repeat the screen with a fresh entry page; a no leads to the main menu
    // and is the way out of the endless loop.
    nextOrMainMenu(kNext);
  }
}

// Uses 6.28 for 2π in both directions, so 50 Hz gives 314.00.
void AlternatingCurrent::angularFrequencyScreen() {
  const Fields<float> fields{{f, 13, 25, "Frequenz   f (Hz): ", 45, atMost(pow10(8))},
                             {w, 16, 25, "Kreisfrequenz   w: ", 45, atMost(pow10(12))}};
  static const CountRules<InputErrorKind> rules{{"--", InputErrorKind::InputsMissing},
                                                {"gg", InputErrorKind::OnlyOneInput}};
  for (;;) {
    screenHeader(con, 2, 17, "  FREQUENZ UND KREISFREQUENZ BEI WECHSELSTROM  ", KeyLine::Hide);
    writeAt(8, 30, "nur eine Eingabe ");
    writeLabels(fields);
    readFields(fields);
    // The values stand in the other order than the fields, which changes nothing because both
    // rules read the same either way round.
    if (auto kind = inputCountCheck({{w}, {f}}, rules)) {
      inputError(*kind);
      continue;
    }
    if (w == 0) w = f * 6.28f;
    if (f == 0) f = w / 6.28f;
    con.clearScreen();
    titleBand(con, 2, 17, "  FREQUENZ UND KREISFREQUENZ BEI WECHSELSTROM  ");
    // The frequency changes its unit through the ladder, while w keeps one fixed format at any
    // size.
    writeResults<float>({{f, frequencyLadder(), 10, 44, "Frequenz     :", 25},
                         {w, plain("########,.## w"), 14, 39, "Kreisfrequenz:", 25, Order::LabelFirst}});
    nextOrMainMenu(kNext);
  }
}

// Works in m, kHz and µs, which sets the constants: 300000 divided by kHz gives metres, 1000
// divided by µs gives kHz, and 300 times µs gives metres.
void AlternatingCurrent::audioLongWaveScreen() {
  const Fields<float> fields{{lambda, 11, 25, "Wellenlänge         m: ", 48, atMost(pow10(6))},
                             {f, 14, 25, "Frequenz        f kHz: ", 48, atMost(pow10(8))},
                             {T, 17, 25, "Schwingungsdauer t µs:", 48, atMost(pow10(4))}};
  // A star stands for a value that may be given or not, so the three starred patterns catch any
  // pair of entries.
  static const CountRules<InputErrorKind> rules{{"ggg", InputErrorKind::OnlyOneInput},
                                                {"gg*", InputErrorKind::OnlyOneInput},
                                                {"*gg", InputErrorKind::OnlyOneInput},
                                                {"g*g", InputErrorKind::OnlyOneInput},
                                                {"---", InputErrorKind::InputsMissing}};
  for (;;) {
    audioLongWaveHeader(con);
    writeAt(8, 32, "nur eine Eingabe ");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = inputCountCheck({{lambda}, {f}, {T}}, rules)) {
      inputError(*kind);
      continue;
    }
    // The order serves a period typed alone: T = 20 gives f = 50 here, the next line is skipped
    // because T is filled, and the one after gives 6000 m. With f alone the wavelength comes first
    // and the last line adds the period.
    if (lambda == 0 && f == 0) f = 1000 / T;
    if (lambda == 0 && T == 0) lambda = 300000 / f;
    if (lambda == 0) lambda = 300 * T;
    if (f == 0) f = 300000 / lambda;
    // Tests for 0 and not for a positive value, so a negative period typed beside a wavelength
    // stays as typed and is shown that way.
    if (T == 0) T = 1000 / f;
    audioLongWaveHeader(con);
    writeResults<float>(
        {{lambda, plain("############,.### m"), 12, 38, "Wellenlänge     :", 18, Order::LabelFirst},
         {f, plain("############,.### kHz"), 14, 38, "Frequenz        :", 18, Order::LabelFirst},
         {T, plain("############,.### µs"), 16, 38, "Schwingungsdauer:", 18, Order::LabelFirst}});
    nextOrMainMenu(kNext);
  }
}

void AlternatingCurrent::mediumShortWaveScreen() {
  // The period has no upper bound here, unlike on the other two wave screens.
  const Fields<float> fields{{lambda, 10, 20, "Wellenlänge       m: ", 45, atMost(pow10(6))},
                             {f, 13, 20, "Frequrnz        kHz: ", 45, atMost(pow10(9))},
                             {T, 16, 20, "Schwingungsdauer µs:", 45}};
  static const CountRules<bool> allThree{{"ggg", true}};
  static const CountRules<InputErrorKind> rules{{"---", InputErrorKind::InputsMissing},
                                                {"gg*", InputErrorKind::OnlyOneInput},
                                                {"g*g", InputErrorKind::OnlyOneInput},
                                                {"*gg", InputErrorKind::OnlyOneInput}};
  for (;;) {
    screenHeader(con, 2, 25, "  MITTEL UND KURZWELLEN  ", KeyLine::Hide);
    writeAt(7, 30, "nur eine Eingabe ");
    writeLabels(fields);
    readFields(fields);
    // Must come before the rules below: gg* also fits three given values and would show the
    // message for one input in place of the banner.
    if (inputCountCheck({{lambda}, {f}, {T}}, allThree)) {
      inputErrorBanner(con);
      continue;
    }
    if (auto kind = inputCountCheck({{lambda}, {f}, {T}}, rules)) {
      inputError(*kind);
      continue;
    }
    // A lone period goes through the frequency: T = 1 gives f = 1000 kHz, from which the next line
    // gets 300 m. That line needs f filled, so the two cannot change places.
    if (lambda == 0 && f == 0) f = 1000 / T;
    if (lambda == 0) lambda = 300000 / f;
    if (f == 0) f = 300000 / lambda;
    if (T == 0) T = 1000 / f;
    screenHeader(con, 2, 25, "  MITTEL UND KURZWELLEN  ");
    writeResults<float>(
        {{f, plain("##########,.### kHz"), 10, 38, "Frequenz        :", 18, Order::LabelFirst},
         {lambda, plain("##########,.### m"), 13, 38, "Wellenlänge     :", 18, Order::LabelFirst},
         {T, plain("##########,.### µs"), 16, 38, "Schwingungsdauer:", 18, Order::LabelFirst}});
    nextOrMainMenu(kNext);
  }
}

// Takes the frequency in MHz, so the constant is 300 and not 300000: 300 divided by 100 MHz gives
// 3 m.
void AlternatingCurrent::vhfUhfScreen() {
  const Fields<float> fields{{lambda, 10, 22, "Wellenlänge       m:", 45, atMost(pow10(6))},
                             {f, 13, 22, "Frequenz        MHz:", 45, atMost(pow10(5))},
                             {T, 16, 22, "Schwingungsdauer µs:", 45, atMost(pow10(5))}};
  static const CountRules<InputErrorKind> rules{{"gg*", InputErrorKind::OnlyOneInput},
                                                {"*gg", InputErrorKind::OnlyOneInput},
                                                {"---", InputErrorKind::InputsMissing},
                                                {"g*g", InputErrorKind::OnlyOneInput}};
  for (;;) {
    screenHeader(con, 2, 20, "  METERWELLEN (UKW) UND DEZIMETERWELLEN  ", KeyLine::Hide);
    writeAt(7, 33, "nur eine Eingabe ");
    writeLabels(fields);
    readFields(fields);
    if (auto kind = inputCountCheck({{lambda}, {f}, {T}}, rules)) {
      inputError(*kind);
      continue;
    }
    // Everything goes through the wavelength: these two lines get it from whichever of f and T was
    // typed, and the two after them derive the rest from it. T = 0.01 gives 3 m and then 100 MHz.
    if (lambda == 0 && T == 0) lambda = 300 / f;
    if (lambda == 0 && f == 0) lambda = 300 * T;
    if (f == 0) f = 300 / lambda;
    if (T == 0) T = lambda / 300;
    screenHeader(con, 2, 20, "  METERWELLEN (UKW) UND DEZIMETERWELLEN  ");
    writeResults<float>(
        {{f, plain("##########,.### MHz"), 10, 39, "Frequenz        :", 22, Order::LabelFirst},
         {lambda, plain("##########,.### m"), 13, 39, "Wellenlänge     :", 22, Order::LabelFirst},
         {T, plain("##########,.### µs"), 16, 39, "Schwingungsdauer:", 22, Order::LabelFirst}});
    nextOrMainMenu(kNext);
  }
}

}  // namespace kapi2
