// The filter topic driven through KAPI_7 by key scripts: FilterMenu, the sketches
// and InfoScreens, and the three CalcScreens with their checks and ladders.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "filters_lines/kapi7_script_fixture.h"
#include "frame/cp437.h"

namespace kapi7::topic_tests {
namespace {

using frame::ScriptedRun;
using frame::ScriptedTerminal;

// ---------------------------------------------------------------------------
// FilterMenu

TEST(FilterMenu, IgnoresEscCtrlEnterAndForeignKeys) {
  // The first key opens the filter menu; none of the following ones is among its choices 1 to 3.
  auto s = play([](ScriptedTerminal& t) {
    t.type("1").key(kEsc).key(kCtrlEnter).type("40an").key(frame::extendedKey(frame::scan::F1));
  });
  // The script ran out while the menu was still waiting for a choice, so no key ended the run.
  EXPECT_EQ(s->outcome.outcome, ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s->term.chainAttempts.empty());
  // The title is still in place, which shows that no page has replaced the menu.
  EXPECT_EQ(s->text(3, 23, 34), "  R - C  UND  C - R  SIEBGLIEDER  ");
  EXPECT_EQ(s->text(10, 10, 40), "  < 1 >  Zeitkonstante von Siebgliedern ");
}

// ---------------------------------------------------------------------------
// Sketches and InfoScreens

// The places of the low-pass sketch that the screens build on.
void expectRcSketch(const Kapi7Run& s) {
  // The arguments are row, first column and number of cells. The four terminals mark the ends of
  // the two conductors in columns 10 and 24.
  EXPECT_EQ(s.text(8, 10, 1), "o");
  EXPECT_EQ(s.text(8, 24, 1), "o");
  EXPECT_EQ(s.text(20, 10, 1), "o");
  EXPECT_EQ(s.text(20, 24, 1), "o");
  EXPECT_EQ(s.text(12, 10, 1), "o");  // junctions of the capacitor
  EXPECT_EQ(s.text(12, 24, 1), "o");
  EXPECT_EQ(s.text(12, 11, 13), "─────┤ ├─────");
  EXPECT_EQ(s.text(10, 17, 1), "C");
  // Row 12 is left out because the capacitor's junction is there, and rows 14 to 17 because the
  // resistor interrupts this conductor.
  for (int row : {9, 10, 11, 13, 18, 19}) EXPECT_EQ(s.text(row, 10, 1), "│") << row;
  // The right conductor has no resistor, so only the junction row is missing from this list.
  for (int row : {9, 10, 11, 13, 14, 15, 16, 17, 18, 19}) EXPECT_EQ(s.text(row, 24, 1), "│") << row;
  // The resistor sits in the left conductor between the junction and the bottom terminal.
  EXPECT_EQ(s.text(14, 8, 5), "┌─┴─┐");
  EXPECT_EQ(s.text(15, 8, 5), "│ R │");
  EXPECT_EQ(s.text(16, 8, 5), "│   │");
  EXPECT_EQ(s.text(17, 8, 5), "└─┬─┘");
  // Nothing left of column 8.
  for (int row = 8; row <= 20; ++row) EXPECT_EQ(s.text(row, 1, 7), std::string(7, ' ')) << row;
}

// The page must still be waiting after x, q, Esc and the Down key; otherwise the final J would not
// find the prompt.
TEST(FilterInfo, PromptDropsForeignKeysAndOpensTheCalcScreenOnCapitalJ) {
  auto s = play([](ScriptedTerminal& t) {
    t.type("11xq").key(kEsc).key(frame::extendedKey(frame::scan::Down)).type("J");
  });
  EXPECT_EQ(s->text(3, 20, 34), "  Zeitkonstante von Siebgliedern  ");
  // This label with its unit appears on the form only, so it proves that the information page has
  // been left.
  EXPECT_EQ(s->text(10, 38, 19), "Widerstand      kΩ:");
}

// Every no answer of the topic leads to the main menu, not to FilterMenu.
TEST(FilterNavigation, EveryNoAnswerReturnsToTheMainMenu) {
  // The first three scripts decline on the information pages, the last three after a finished
  // calculation. Small and capital letters are mixed so that both count as no.
  const std::vector<std::function<void(ScriptedTerminal&)>> scripts = {
      [](ScriptedTerminal& t) { t.type("11n"); },
      [](ScriptedTerminal& t) { t.type("12N"); },
      [](ScriptedTerminal& t) { t.type("13n"); },
      [](ScriptedTerminal& t) { t.type("11j"); t.fields({"10", "100", ""}); t.type("n"); },
      [](ScriptedTerminal& t) { t.type("12j"); t.fields({"1", "1", "", ""}); t.type("N"); },
      [](ScriptedTerminal& t) { t.type("13j"); t.fields({"1", "1", ""}); t.type("n"); },
  };
  // The index goes into the failure text, since the scripts carry no names.
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    auto s = play(scripts[i]);
    EXPECT_TRUE(s->onMainMenu()) << "script " << i << "\n" << s->screen().dump();
    // Back there in NormalText, so the banner is not bright.
    EXPECT_EQ(s->colors(2, 18, 2), "NN") << i;
  }
}

// ---------------------------------------------------------------------------
// TimeConstantScreen

void openTimeConstant(ScriptedTerminal& t) { t.type("11j"); }

// The script ends as the first field starts to wait, so the screen is seen before anything has
// been typed.
TEST(TimeConstantScreen, LayoutBeforeTheFields) {
  auto s = play(openTimeConstant);
  expectRcSketch(*s);
  EXPECT_EQ(s->text(3, 20, 34), "  Zeitkonstante von Siebgliedern  ");
  // The band is three rows high and coloured throughout, although only the middle row holds text.
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(s->colors(row, 20, 34), std::string(34, 'R')) << row;
  EXPECT_EQ(s->text(2, 20, 34), std::string(34, ' '));
  EXPECT_EQ(s->text(7, 28, 17), "nur zwei Eingaben");
  EXPECT_EQ(s->colors(7, 28, 17), std::string(17, 'B'));
  EXPECT_EQ(s->text(10, 38, 19), "Widerstand      kΩ:");
  EXPECT_EQ(s->text(13, 38, 19), "Kondensator     nF:");
  EXPECT_EQ(s->text(16, 38, 19), "τ (tau)         µs:");
  EXPECT_EQ(s->colors(10, 38, 19), std::string(19, 'N'));
  // The cursor stands at the start of the first field, ready for the resistance.
  EXPECT_EQ(s->screen().row(), 10);
  EXPECT_EQ(s->screen().cursorColumn(), 58);
}

// Shared by the ladder tests of all three forms; the number of entries follows the number of
// fields of the form.
struct LadderCase {
  // Entries in the order in which the form asks for them; an empty string leaves the field blank,
  // so that its value is computed.
  std::vector<std::string> fields;
  std::vector<std::string> results;  // each at column 58 of its field's row
};

TEST(TimeConstantScreen, ResultsThroughTheirLadders) {
  // The band is chosen before rounding: 999.999 kΩ is still below 1000 and therefore prints as
  // 1000.00 kΩ, not as 1.00 MΩ. The other cases lie in or at the edge of a band, or leave out a
  // different field each time.
  const std::vector<LadderCase> cases = {
      {{"10", "100", ""}, {"  10.00 kΩ", " 100.00 nF", "   1.00 ms"}},
      {{"1000", "1", ""}, {"   1.00 MΩ", "   1.00 nF", "   1.00 ms"}},
      {{"999.999", "1", ""}, {"1000.00 kΩ", "   1.00 nF", "1000.00 µs"}},
      // a typed 0.001 lies below the single-precision limit 0.001
      {{"0.001", "500", ""}, {"   0.00 kΩ", " 500.00 nF", "   0.50 µs"}},
      {{"0.5", "2", ""}, {" 500.00 Ω", "   2.00 nF", "   1.00 µs"}},
      {{"1000", "1000", ""}, {"   1.00 MΩ", "   1.00 µF", "   1.00 s"}},
      {{"2", "0.5", ""}, {"   2.00 kΩ", " 500.00 pF", "   1.00 µs"}},
      {{"10", "", "1000"}, {"  10.00 kΩ", " 100.00 nF", "   1.00 ms"}},
      {{"", "100", "1000"}, {"  10.00 kΩ", " 100.00 nF", "   1.00 ms"}},
      {{"4.7", "22", ""}, {"   4.70 kΩ", "  22.00 nF", " 103.40 µs"}},
      // a negative entry is not given and is replaced by the computed value
      {{"10", "-5", "1000"}, {"  10.00 kΩ", " 100.00 nF", "   1.00 ms"}},
  };
  const int rows[] = {10, 13, 16};
  // These labels have no unit but the same 19 cells as the input labels, so nothing of the old
  // text may remain beside them.
  const char* const bareLabels[] = {"Widerstand        :", "Kondensator       :", "τ (tau)           :"};
  for (const LadderCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openTimeConstant(t);
      t.fields(c.fields);
    });
    for (int i = 0; i < 3; ++i) {
      // The width is counted in CP437, where Ω and µ take one cell each, while in UTF-8 they take
      // several bytes. The extra cell must be blank, which catches leftovers of a longer entry.
      EXPECT_EQ(s->text(rows[i], 58, static_cast<int>(frame::toCp437(c.results[i]).size()) + 1), c.results[i] + " ")
          << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2] << " row " << rows[i];
      EXPECT_EQ(s->text(rows[i], 38, 19), bareLabels[i]);
    }
    EXPECT_EQ(s->text(23, 33, 12), "weiter (j/n)");
    // The prompt is bright and comes with a hidden cursor, unlike the fields before it.
    EXPECT_EQ(s->colors(23, 33, 12), std::string(12, 'B'));
    EXPECT_FALSE(s->screen().cursorVisible());
  }
}

// The expected text is computed rather than written out, so this test checks the product itself
// and not just a stored result.
TEST(TimeConstantScreen, ProductOfTheTypedValues) {
  // kΩ · nF = µs: 3.3 kΩ and 47 nF give 155.1 µs.
  const double tauMicro = 3.3 * 47;
  // Seven cells for the number, a blank and the unit need 11 bytes in UTF-8 plus the terminator,
  // so 32 is ample.
  char want[32];
  std::snprintf(want, sizeof want, "%7.2f µs", tauMicro);
  auto s = play([](ScriptedTerminal& t) {
    openTimeConstant(t);
    t.fields({"3.3", "47", ""});
  });
  EXPECT_EQ(s->text(16, 58, 10), want);
}

// The message column is part of the case, because it changes with the message: 31 for the shortest
// text, 17 for the longest.
struct CheckCase {
  std::vector<std::string> fields;
  std::string message;
  int col;
};

// Needs a run whose script ends while the message is still waiting for a key; a further key would
// start the form again and clear it.
void expectInputError(const Kapi7Run& s, const CheckCase& c, const std::string& context) {
  // The byte length can serve as the cell count here because the messages contain only ASCII
  // characters. A message with an umlaut would need the CP437 length.
  EXPECT_EQ(s.text(22, c.col, static_cast<int>(c.message.size())), c.message) << context;
  EXPECT_EQ(s.colors(22, c.col, static_cast<int>(c.message.size())), std::string(c.message.size(), 'B')) << context;
  // This text does contain an umlaut, so its 27 cells are written out.
  EXPECT_EQ(s.text(23, 26, 27), "irgendeine Taste drücken...") << context;
  // Exactly one beep means that the run met exactly one input error.
  EXPECT_EQ(s.term.beeps, 1) << context;
}

TEST(TimeConstantScreen, InputCountCheck) {
  // Zero and negative entries count as missing, so -1, 0 and -3 give the same message as three
  // blank fields. The last three cases each give a different single value.
  const std::vector<CheckCase> cases = {
      {{"10", "100", "1000"}, "nur zwei Eingaben", 30},
      {{"", "", ""}, "Eingaben fehlen", 31},
      {{"-1", "0", "-3"}, "Eingaben fehlen", 31},
      {{"", "", "1000"}, "eine Eingabe fehlt", 30},
      {{"", "100", ""}, "eine Eingabe fehlt", 30},
      {{"10", "", ""}, "eine Eingabe fehlt", 30},
  };
  for (const CheckCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openTimeConstant(t);
      t.fields(c.fields);
    });
    // The joined entries name the failing case in the test output.
    expectInputError(*s, c, c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2]);
    // The message waits before the prompt: no result was written.
    EXPECT_EQ(s->text(10, 38, 19), "Widerstand      kΩ:");
  }
}

// The second round leaves R blank although the first one stored 10 in it. If that value had
// survived, three values would be given and the same error would come again.
TEST(TimeConstantScreen, AfterAnInputErrorEveryFieldIsAskedAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openTimeConstant(t);
    t.fields({"10", "100", "1000"});
    // Any key dismisses the message; it is not taken as part of the next entry.
    t.type("x");
    t.fields({"", "100", "1000"});
  });
  // R is computed as 1000 / 100 = 10, the same number as the one typed in the first round.
  EXPECT_EQ(s->text(10, 58, 10), "  10.00 kΩ");
  EXPECT_EQ(s->text(13, 58, 10), " 100.00 nF");
  EXPECT_EQ(s->text(16, 58, 10), "   1.00 ms");
  // The restart cleared the message.
  EXPECT_EQ(s->text(22, 1, 80), std::string(80, ' '));
}

TEST(TimeConstantScreen, FieldsAboveTheirBoundsAreReadAgainInPlace) {
  auto s = play(
      [](ScriptedTerminal& t) {
        openTimeConstant(t);
        // Each refused number is one above its limit and is followed by the answer to the repeated
        // question. For tau that answer is blank, which leaves two given values.
        t.fields({"100000001", "10", "10000000001", "100", "10000000001", ""});
      },
      true);
  // Each refused value was asked again at its own place, its entry blanked first,
  // with no message.
  bool typed = false, askedAgainInPlace = false;
  // The final screen cannot show a refused entry any more, so the recorded snapshots are searched
  // in order.
  for (const frame::ScreenModel& snap : s->term.snapshots) {
    // CP437 rows have one byte per cell, so offset 57 is column 58. The flag is needed because the
    // field is also blank before the first digit is typed.
    if (snap.rowCp437(10).substr(57, 9) == "100000001") typed = true;
    // Counts only when the blanked field and the cursor at its start are seen after the refused
    // number.
    if (typed && snap.row() == 10 && snap.cursorColumn() == 58 && snap.rowCp437(10).substr(57, 9) == "         ")
      askedAgainInPlace = true;
  }
  EXPECT_TRUE(askedAgainInPlace);
  // A value above its limit is refused silently; the beep belongs to the count messages.
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(10, 58, 10), "  10.00 kΩ");
  EXPECT_EQ(s->text(13, 58, 10), " 100.00 nF");
  EXPECT_EQ(s->text(16, 58, 10), "   1.00 ms");
}

// The limits are inclusive: 10^8 for the resistance and 10^10 for the time constant pass on the
// first try, so each needs one entry only.
TEST(TimeConstantScreen, TheBoundsThemselvesAreAccepted) {
  auto s = play([](ScriptedTerminal& t) {
    openTimeConstant(t);
    t.fields({"100000000", "", "10000000000"});
  });
  // 1E8 kΩ shown in MΩ, overflowing its pattern; C = 1E10 / 1E8 nF.
  EXPECT_EQ(s->text(10, 58, 13), "%100000.00 MΩ");
  EXPECT_EQ(s->text(13, 58, 10), " 100.00 nF");
  // 10^10 µs are 10000 s, one digit more than the pattern holds, so a percent sign is put in
  // front. The two blanks at the end make up the 13 cells read.
  EXPECT_EQ(s->text(16, 58, 13), "%10000.00 s  ");
}

TEST(TimeConstantScreen, YesDrawsTheScreenAnewWithEmptyFields) {
  auto s = play([](ScriptedTerminal& t) {
    openTimeConstant(t);
    t.fields({"10", "100", ""});
    // The x is ignored by the prompt, and the capital J is taken as yes.
    t.type("xJ");
  });
  EXPECT_EQ(s->text(10, 38, 19), "Widerstand      kΩ:");
  // From column 57 to the right edge at column 80 the row must be empty, so neither the old entry
  // nor the old result is left.
  EXPECT_EQ(s->text(10, 57, 24), std::string(24, ' '));
  EXPECT_EQ(s->text(16, 57, 24), std::string(24, ' '));
  // The prompt of the finished round has to be gone as well.
  EXPECT_EQ(s->text(23, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s->text(7, 28, 17), "nur zwei Eingaben");
}

// ---------------------------------------------------------------------------
// LowPassScreen

void openLowPass(ScriptedTerminal& t) { t.type("12j"); }

// The band is four rows high here because the title takes two lines.
TEST(LowPassScreen, LayoutBeforeTheFields) {
  auto s = play(openLowPass);
  EXPECT_EQ(s->text(2, 21, 39), std::string(39, ' '));
  EXPECT_EQ(s->text(3, 21, 39), "  Grenzfrequenz und Zeitkonstante von  ");
  EXPECT_EQ(s->text(4, 21, 39), "     Niederfrequenz - Siebgliedern     ");
  EXPECT_EQ(s->text(5, 21, 39), std::string(39, ' '));
  for (int row = 2; row <= 5; ++row) EXPECT_EQ(s->colors(row, 21, 39), std::string(39, 'R')) << row;
  // The row below the band is back in normal colour, which fixes its lower edge.
  EXPECT_EQ(s->colors(6, 21, 39), std::string(39, 'N'));
  // The sketch's terminals named as output and input.
  EXPECT_EQ(s->text(8, 10, 15), "o      Ua     o");
  // Reading all 15 cells also checks that the minus sign of the sketch has been overwritten.
  EXPECT_EQ(s->text(20, 10, 15), "o      U      o");
  EXPECT_EQ(s->colors(8, 17, 2), "NN");
  EXPECT_EQ(s->text(8, 32, 17), "nur zwei Eingaben");
  EXPECT_EQ(s->colors(8, 32, 17), std::string(17, 'B'));
  EXPECT_EQ(s->text(12, 38, 19), "Widerstand      MΩ:");
  EXPECT_EQ(s->text(14, 38, 19), "Kondensator     nF:");
  EXPECT_EQ(s->text(16, 38, 19), "τ (tau)         ms:");
  EXPECT_EQ(s->text(18, 38, 19), "Grenzfrequenz   Hz:");
}

// The first five cases cover the five pairs that can be computed, one for each branch of the form.
// The remaining ones probe the ladders.
TEST(LowPassScreen, TheFirstGivenPairComputesTheOtherTwo) {
  // In the first case 159 / (10 · 1000) = 0.0159 MΩ prints as 15.90 KΩ, and 0.0159 · 10 = 0.159 ms
  // prints as 159.00 µs.
  const std::vector<LadderCase> cases = {
      {{"", "10", "", "1000"}, {"  15.90 KΩ", "  10.00 nF", " 159.00 µs", "   1.00 kHz"}},
      {{"", "100", "1", ""}, {"  10.00 KΩ", " 100.00 nF", "   1.00 ms", " 159.00 Hz"}},
      {{"1", "1", "", ""}, {"   1.00 MΩ", "   1.00 nF", "   1.00 ms", " 159.00 Hz"}},
      {{"2", "", "", "159"}, {"   2.00 MΩ", " 500.00 pF", "   1.00 ms", " 159.00 Hz"}},
      {{"0.000002", "", "0.002", ""}, {"   2.00 Ω", "   1.00 µF", "   2.00 µs", "  79.50 kHz"}},
      {{"10", "", "2000", ""}, {"  10.00 MΩ", " 200.00 nF", "   2.00 s", "   0.08 Hz"}},
      // a typed 0.001 lies below the single-precision 0.001: the next band takes it
      {{"0.001", "1", "", ""}, {"1000.00 Ω", "   1.00 nF", "   0.00 ms", " 159.00 kHz"}},
      {{"1", "1000", "", ""}, {"   1.00 MΩ", "   1.00 µF", "   1.00 s", "   0.16 Hz"}},
  };
  const int rows[] = {12, 14, 16, 18};
  const char* const bareLabels[] = {"Widerstand        :", "Kondensator       :", "τ (tau)           :",
                                    "Grenzfrequenz     :"};
  for (const LadderCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openLowPass(t);
      t.fields(c.fields);
    });
    // Typed values are checked along with the computed ones, since the form prints all four again
    // through their ladders.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(s->text(rows[i], 58, static_cast<int>(frame::toCp437(c.results[i]).size()) + 1), c.results[i] + " ")
          << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2] << "/" << c.fields[3] << " row " << rows[i];
      EXPECT_EQ(s->text(rows[i], 38, 19), bareLabels[i]);
    }
    EXPECT_EQ(s->text(23, 33, 12), "weiter (j/n)");
  }
}

TEST(LowPassScreen, CutOffFrequencyAgainstTheTextbook) {
  // fg = 1 / (2π R C) with 0.47 MΩ and 3.3 nF; the screen's 159 stands for 1000/2π.
  const double fg = 1 / (2 * 3.14159265358979 * 0.47e6 * 3.3e-9);
  auto s = play([](ScriptedTerminal& t) {
    openLowPass(t);
    t.fields({"0.47", "3.3", "", ""});
  });
  // The number fills the seven cells of the pattern; leading blanks are skipped in the conversion.
  const double shown = std::stod(s->text(18, 58, 7));
  // The rounded constant is about 0.1 % too small, so 0.2 % leaves room for it and for the two
  // printed decimals.
  EXPECT_NEAR(shown, fg, fg * 0.002);
  EXPECT_EQ(s->text(18, 65, 3), " Hz");
}

TEST(LowPassScreen, InputCountCheck) {
  // Three values that include tau and the frequency are still reported as too many. Only those two
  // by themselves give the message about wrong inputs, as each follows from the other.
  const std::vector<CheckCase> cases = {
      {{"1", "1", "1", "1"}, "nur zwei Eingaben", 30},
      {{"1", "1", "1", ""}, "nur zwei Eingaben", 30},
      {{"", "1", "1", "1"}, "nur zwei Eingaben", 30},
      {{"1", "", "1", "1"}, "nur zwei Eingaben", 30},
      {{"1", "1", "", "1"}, "nur zwei Eingaben", 30},
      {{"", "", "1", "159"}, "falsche Eingaben (kann nicht berechnet werden)", 17},
      {{"", "", "", ""}, "Eingaben fehlen", 31},
      // one value alone cannot be computed from
      {{"1", "", "", ""}, "eine Eingabe fehlt", 30},
      {{"", "1", "", ""}, "eine Eingabe fehlt", 30},
      {{"", "", "1", ""}, "eine Eingabe fehlt", 30},
      {{"", "", "-4", "1"}, "eine Eingabe fehlt", 30},
  };
  for (const CheckCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openLowPass(t);
      t.fields(c.fields);
    });
    // The script stops after the fourth field, so the message is still on the screen.
    expectInputError(*s, c, c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2] + "/" + c.fields[3]);
    EXPECT_EQ(s->text(12, 38, 19), "Widerstand      MΩ:");
  }
}

TEST(LowPassScreen, OneValueAloneStartsTheScreenAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openLowPass(t);
    t.fields({"", "10", "", ""});
    t.type(" ");
    // Now two values are given, and R = 159 / (10 · 1000) = 0.0159 MΩ follows.
    t.fields({"", "10", "", "1000"});
  });
  EXPECT_EQ(s->text(12, 58, 10), "  15.90 KΩ");
  EXPECT_EQ(s->text(18, 58, 11), "   1.00 kHz");
  // The single beep comes from the first round; the second one passes the check.
  EXPECT_EQ(s->term.beeps, 1);
}

// All four fields are tried one above their limits. The capacitance limit is 10^12 here, a hundred
// times that of the time constant form.
TEST(LowPassScreen, FieldsAboveTheirBoundsAreReadAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openLowPass(t);
    // The two blanks answer the repeated questions for tau and the frequency, so 1 MΩ and 1 nF
    // remain as the given pair.
    t.fields({"100000001", "1", "1000000000001", "1", "10000000001", "", "10000000001", ""});
  });
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(12, 58, 10), "   1.00 MΩ");
  EXPECT_EQ(s->text(14, 58, 10), "   1.00 nF");
  EXPECT_EQ(s->text(18, 58, 10), " 159.00 Hz");
}

// ---------------------------------------------------------------------------
// HighPassScreen

void openHighPass(ScriptedTerminal& t) { t.type("13j"); }

TEST(HighPassScreen, LayoutBeforeTheFields) {
  auto s = play(openHighPass);
  EXPECT_EQ(s->text(3, 15, 49), "  Grenzfrequenz von Hochfrequenz - Siebgliedern  ");
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(s->colors(row, 15, 49), std::string(49, 'R')) << row;
  // Both names belong to the sketch itself; this form does not write them separately.
  EXPECT_EQ(s->text(15, 8, 1), "U");
  EXPECT_EQ(s->text(15, 27, 2), "Ua");
  // The hint starts two columns further right than in the time constant form.
  EXPECT_EQ(s->text(7, 30, 17), "nur zwei Eingaben");
  EXPECT_EQ(s->colors(7, 30, 17), std::string(17, 'B'));
  EXPECT_EQ(s->text(12, 38, 19), "Widerstand      MΩ:");
  EXPECT_EQ(s->text(14, 38, 19), "Kondensator     nF:");
  EXPECT_EQ(s->text(16, 38, 19), "Grenzfrequenz   Hz:");
}

TEST(HighPassScreen, ResultsThroughTheirLadders) {
  // In the second case 0.000159 · 0.1 = 0.0000159, and 159 divided by that is 10^7 Hz, printed as
  // 10.00 MHz. The frequency 0.159 Hz lies below the lowest band and prints rounded as 0.16 Hz.
  const std::vector<LadderCase> cases = {
      {{"0.01", "1", ""}, {"  10.00 kΩ", "   1.00 nF", "  15.90 kHz"}},
      {{"0.000159", "0.1", ""}, {" 159.00 Ω", " 100.00 pF", "  10.00 MHz"}},
      {{"1", "", "159"}, {"   1.00 MΩ", "   1.00 nF", " 159.00 Hz"}},
      {{"", "1000", "0.159"}, {"   1.00 MΩ", "   1.00 µF", "   0.16 Hz"}},
      // no band takes a resistance from 1000 MΩ on: written unscaled, too wide
      {{"", "0.000001", "0.0001"}, {"% 159.00D+10 MΩ", "   0.00 nF", "   0.00 Hz"}},
  };
  const int rows[] = {12, 14, 16};
  for (const LadderCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openHighPass(t);
      t.fields(c.fields);
    });
    // As in the other ladder tests, one cell more than the result is read, so that text left
    // behind it would show.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(s->text(rows[i], 58, static_cast<int>(frame::toCp437(c.results[i]).size()) + 1), c.results[i] + " ")
          << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2] << " row " << rows[i];
    EXPECT_EQ(s->text(12, 38, 19), "Widerstand        :");
    EXPECT_EQ(s->text(16, 38, 19), "Grenzfrequenz     :");
  }
}

TEST(HighPassScreen, InputCountCheck) {
  // All three fields filled, none filled, and each field filled alone; these are the counts that
  // the shared rules refuse.
  const std::vector<CheckCase> cases = {
      {{"1", "1", "1"}, "nur zwei Eingaben", 30},
      {{"", "", ""}, "Eingaben fehlen", 31},
      {{"1", "", ""}, "eine Eingabe fehlt", 30},
      {{"", "1", ""}, "eine Eingabe fehlt", 30},
      {{"", "", "1"}, "eine Eingabe fehlt", 30},
  };
  for (const CheckCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openHighPass(t);
      t.fields(c.fields);
    });
    expectInputError(*s, c, c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2]);
  }
}

TEST(HighPassScreen, FieldsAboveTheirBoundsAreReadAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openHighPass(t);
    // The entries 1001 and 1000001 are just above the lower limits of this form. The accepted pair
    // of 0.01 MΩ and 1 nF then gives 15900 Hz.
    t.fields({"1001", "0.01", "1000001", "1", "10000000001", ""});
  });
  // Three refusals without a beep show that none of them went through the count message.
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(12, 58, 10), "  10.00 kΩ");
  EXPECT_EQ(s->text(16, 58, 11), "  15.90 kHz");
}

// Checks the part of the redraw that is special to this form: its own sketch has to come back
// along with the labels.
TEST(HighPassScreen, YesDrawsTheSketchAndScreenAnew) {
  auto s = play([](ScriptedTerminal& t) {
    openHighPass(t);
    t.fields({"0.01", "1", ""});
    t.type("j");
  });
  EXPECT_EQ(s->text(12, 38, 19), "Widerstand      MΩ:");
  // The result 10.00 kΩ was printed here and must have been cleared before the field is asked
  // again.
  EXPECT_EQ(s->text(12, 57, 24), std::string(24, ' '));
  EXPECT_EQ(s->text(15, 8, 1), "U");
  EXPECT_EQ(s->text(23, 33, 12), std::string(12, ' '));
}

}  // namespace
}  // namespace kapi7::topic_tests
