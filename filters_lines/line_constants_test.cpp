// The line-constants topic driven through KAPI_7 by key scripts: the legend and
// formula pages, LineTypeMenu and the twin and coaxial line screens.
#include <cmath>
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
// Pages and LineTypeMenu

TEST(LineTypeMenu, IgnoresEverythingButItsDigits) {
  // The key 2 opens the topic from the main menu, the blank passes the legend page and j answers
  // the question under the formulas. What follows meets the menu itself.
  auto s = play([](ScriptedTerminal& t) {
    t.type("2 j").key(kEsc).key(kCtrlEnter).type("03n").key(frame::extendedKey(frame::scan::F10));
  });
  // Running out of keys is the expected end: the menu was still waiting and had taken none of them
  // as a choice.
  EXPECT_EQ(s->outcome.outcome, ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s->term.chainAttempts.empty());
  // The bar is 44 cells wide, so the text is compared together with the blanks that fill it up.
  EXPECT_EQ(s->text(12, 18, 44), "          < 1 >   Doppelleitung             ");
}

TEST(LineNavigation, EveryNoAnswerReturnsToTheMainMenu) {
  // The first two scripts leave from the formula page, the other two from the question after a
  // finished calculation. In the first one the x is a foreign key that the question has to drop
  // before it sees the n.
  const std::vector<std::function<void(ScriptedTerminal&)>> scripts = {
      [](ScriptedTerminal& t) { t.type("2 xn"); },
      [](ScriptedTerminal& t) { t.type("2 N"); },
      [](ScriptedTerminal& t) { t.type("2 j1"); t.fields({"1", "5", "1", "1", "1"}); t.type("n"); },
      [](ScriptedTerminal& t) { t.type("2 j2"); t.fields({"4.4", "1.5", "1", "1", "1"}); t.type("N"); },
  };
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    auto s = play(scripts[i]);
    EXPECT_TRUE(s->onMainMenu()) << "script " << i << "\n" << s->screen().dump();
    // N stands for the normal colours here. After a division message the same two cells read BB,
    // so this tells the two ways back to the menu apart.
    EXPECT_EQ(s->colors(2, 18, 2), "NN") << i;
  }
}

// ---------------------------------------------------------------------------
// TwinLineScreen

void openTwinLine(ScriptedTerminal& t) { t.type("2 j1"); }

// The script stops after opening the screen, which leaves it waiting in its first field with
// nothing typed.
TEST(TwinLineScreen, LayoutBeforeTheFields) {
  auto s = play(openTwinLine);
  EXPECT_EQ(s->text(2, 30, 20), std::string(20, ' '));
  EXPECT_EQ(s->text(3, 30, 20), "    Doppelleitung   ");
  // The title band is three rows high with its text in the middle row; all three are in reverse.
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(s->colors(row, 30, 20), std::string(20, 'R')) << row;
  EXPECT_EQ(s->text(8, 15, 27), "Drahtdurchmesser      d mm:");
  EXPECT_EQ(s->text(10, 15, 27), "Drahtabstand          a mm:");
  EXPECT_EQ(s->text(12, 15, 27), "Länge                 l  m:");
  EXPECT_EQ(s->text(14, 15, 27), "Permeabilität           µr:");
  EXPECT_EQ(s->text(16, 15, 27), "Dielektrizitätskonstante ε:");
  // Every field is required: there is no hint.
  EXPECT_EQ(s->text(6, 1, 80), std::string(80, ' '));
  // The cursor waits where d is typed, two cells after the end of its 27-cell label.
  EXPECT_EQ(s->screen().row(), 8);
  EXPECT_EQ(s->screen().cursorColumn(), 44);
}

// One run of a calculation screen: the five inputs in the order the screen reads them, then the
// two results as they appear, unit included. The coaxial tests use it too, with D and d in the
// first two places.
struct LineCase {
  std::vector<std::string> fields;
  std::string inductance, capacitance;
};

TEST(TwinLineScreen, InductanceAndCapacitance) {
  // The first row is the base case with 2a/d = 10. The next two scale it through the length and
  // through µr and ε. The last sits on the upper limits of d, a and l, where the constant 0.4f
  // (0.400000006 as a double) becomes visible: 0.4 · 10^6 · ln 100 would be 1842068.07, the screen
  // shows 1842068.10.
  const std::vector<LineCase> cases = {
      {{"1", "5", "1", "1", "1"}, "       0.92 µH", "      11.99 pF"},
      {{"1", "5", "100", "1", "1"}, "      92.10 µH", "    1198.65 pF"},
      {{"1", "5", "1", "100", "10"}, "      92.10 µH", "     119.87 pF"},
      {{"20", "1000", "1000000", "1", "1"}, " 1842068.10 µH", " 5993263.93 pF"},
  };
  for (const LineCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openTwinLine(t);
      t.fields(c.fields);
    });
    EXPECT_EQ(s->text(18, 15, 27), "Induktivität            µH:");
    EXPECT_EQ(s->text(20, 15, 27), "Kapazität               pF:");
    // Fourteen cells hold the eleven of the number, a blank and the two of the unit.
    EXPECT_EQ(s->text(18, 44, 14), c.inductance) << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2];
    EXPECT_EQ(s->text(20, 44, 14), c.capacitance) << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2];
    EXPECT_EQ(s->text(23, 33, 12), "weiter (j/n)");
    EXPECT_EQ(s->colors(23, 33, 12), std::string(12, 'B'));
    // The closing question asks for a hidden cursor, so a visible one would mean the run stopped
    // earlier, in a field.
    EXPECT_FALSE(s->screen().cursorVisible());
  }
}

// The five inputs are chosen so that each has a different effect on the results; a swapped pair of
// factors would show. With 2a/d = 7.5 the logarithm is 2.0149, which gives 20.15 µH and 753.39 pF.
TEST(TwinLineScreen, InputsWrittenBackAndResultsAgainstTheTextbook) {
  auto s = play([](ScriptedTerminal& t) {
    openTwinLine(t);
    t.fields({"0.8", "3", "25", "1", "2.2"});
  });
  // The cell after the unit is compared as well, to see that nothing is left standing directly
  // behind the rewritten value.
  EXPECT_EQ(s->text(8, 44, 15), "       0.80 mm ");
  EXPECT_EQ(s->text(10, 44, 15), "       3.00 mm ");
  EXPECT_EQ(s->text(12, 44, 15), "      25.00 m  ");
  EXPECT_EQ(s->text(14, 44, 15), "       1.00 µr ");
  EXPECT_EQ(s->text(16, 44, 15), "       2.20 ε  ");
  // L = 0.4 µr l ln(2a/d) µH, C = 27.6 ε l / ln(2a/d) pF
  const double ln = std::log(2 * 3 / 0.8);
  // The expected value uses double constants where the screen uses float ones. At this size the
  // difference is far below the two decimals shown.
  EXPECT_EQ(s->text(18, 44, 14), number("%11.2f µH", 0.4 * 1 * 25 * ln));
  EXPECT_EQ(s->text(20, 44, 14), number("%11.2f pF", 27.6 * 2.2 * 25 / ln));
}

TEST(TwinLineScreen, ValuesOutsideTheirRangesAreReadAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openTwinLine(t);
    // The last entry of each row is the one that is accepted. An empty entry is refused like 0, as
    // these fields demand a value above 0. Should a single refused value be taken, the entries
    // after it would slip into the wrong fields and the checks below would fail.
    t.fields({"21", "", "-1", "1",     // d
                  "1001", "0", "5",        // a
                  "1000001", "", "100",    // l
                  "101", "0", "1",         // µr
                  "10.5", "", "10"});      // ε: 10 is the limit here
  });
  // A value outside its range is read again silently; the beep belongs to the input count message
  // of the impedance screen.
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(8, 44, 14), "       1.00 mm");
  EXPECT_EQ(s->text(10, 44, 14), "       5.00 mm");
  EXPECT_EQ(s->text(12, 44, 13), "     100.00 m");
  EXPECT_EQ(s->text(16, 44, 13), "      10.00 ε");
  EXPECT_EQ(s->text(18, 44, 14), "      92.10 µH");
  // 27.6 / ln 10 · 10 · 100 = 11986.53, which confirms that both the limit ε = 10 and the length
  // 100 were taken.
  EXPECT_EQ(s->text(20, 44, 14), "   11986.53 pF");
}

TEST(TwinLineScreen, OverlappingWiresAskForTheSpacingAgain) {
  // d = 4 with a = 1 would put the wires into each other; the spacing is read again.
  auto s = play([](ScriptedTerminal& t) {
    openTwinLine(t);
    // Both 1 and 1.9 are refused, since 2 and 3.8 are below d = 4; 5 is the first spacing that
    // fits, and the three ones after it are l, µr and ε.
    t.fields({"4", "1", "1.9", "5", "1", "1", "1"});
  });
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(10, 44, 14), "       5.00 mm");
  // 2a/d = 2.5 gives 0.37 µH and, in the line below, 30.12 pF.
  EXPECT_EQ(s->text(18, 44, 14), number("%11.2f µH", 0.4 * std::log(2 * 5 / 4.0)));
  EXPECT_EQ(s->text(20, 44, 14), number("%11.2f pF", 27.6 / std::log(2 * 5 / 4.0)));
}

TEST(TwinLineScreen, TouchingWiresEndInTheDivisionMessage) {
  // 2a = d makes the logarithm 0; the typed values still stand under the message.
  auto s = play([](ScriptedTerminal& t) {
    openTwinLine(t);
    t.fields({"2", "1", "1", "1", "1"});
  });
  EXPECT_EQ(s->text(22, 26, 24), "Eingaben fehlerhaft  ◄─┘");
  EXPECT_EQ(s->colors(22, 26, 24), std::string(24, 'B'));
  // The raw text 2 instead of 2.00 mm shows that the run broke off before the results were
  // written.
  EXPECT_EQ(s->text(8, 44, 2), "2 ");
  EXPECT_EQ(s->text(10, 44, 2), "1 ");
  // For the same reason the label of the inductance is missing, although L itself is computed
  // before the division.
  EXPECT_EQ(s->text(18, 15, 27), std::string(27, ' '));

  // The same run once more with one key added: the first play stops at the message, this one goes
  // past it.
  auto after = play([](ScriptedTerminal& t) {
    openTwinLine(t);
    t.fields({"2", "1", "1", "1", "1"});
    t.type("x");
  });
  EXPECT_TRUE(after->onMainMenu()) << after->screen().dump();
  // The menu is drawn in the bright colours the message left.
  EXPECT_EQ(after->colors(2, 18, 2), "BB");
  EXPECT_EQ(after->text(22, 26, 19), std::string(19, ' '));
}

TEST(TwinLineScreen, YesDrawsTheScreenAnewWithEmptyFields) {
  auto s = play([](ScriptedTerminal& t) {
    openTwinLine(t);
    t.fields({"1", "5", "1", "1", "1"});
    // The q is no answer and is dropped; the capital J counts as yes and starts the next round.
    t.type("qJ");
  });
  EXPECT_EQ(s->text(8, 15, 27), "Drahtdurchmesser      d mm:");
  // From column 43 to the right edge, so the old number and its unit are both covered.
  EXPECT_EQ(s->text(8, 43, 38), std::string(38, ' '));
  EXPECT_EQ(s->text(18, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s->text(23, 1, 80), std::string(80, ' '));
}

// ---------------------------------------------------------------------------
// CoaxLineScreen

void openCoaxLine(ScriptedTerminal& t) { t.type("2 j2"); }

// Same checks as for the twin line, with the longer labels: 38 cells from column 12, and the
// fields at column 51.
TEST(CoaxLineScreen, LayoutBeforeTheFields) {
  auto s = play(openCoaxLine);
  EXPECT_EQ(s->text(3, 30, 18), "  Koaxialleitung  ");
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(s->colors(row, 30, 18), std::string(18, 'R')) << row;
  EXPECT_EQ(s->text(2, 30, 18), std::string(18, ' '));
  EXPECT_EQ(s->text(8, 12, 38), "Drahtdurchmesser des Außenleiters  mm:");
  EXPECT_EQ(s->text(10, 12, 38), "Drahtdurchmesser des Innenleiters  mm:");
  EXPECT_EQ(s->text(12, 12, 38), "Länge                               m:");
  EXPECT_EQ(s->text(14, 12, 38), "Permeabilität                      µr:");
  EXPECT_EQ(s->text(16, 12, 38), "Dielektrizitätskonstante            ε:");
  EXPECT_EQ(s->screen().row(), 8);
  EXPECT_EQ(s->screen().cursorColumn(), 51);
}

TEST(CoaxLineScreen, InductanceAndCapacitance) {
  // D / d is 10 in the last two rows, so L per metre is 0.2 · ln 10 = 0.4605. The length 1000
  // scales both results, while ε = 100 changes the capacitance alone: 0.46 µH stays as for ε = 1.
  const std::vector<LineCase> cases = {
      {{"4.4", "1.5", "1", "1", "1"}, "       0.22 µH", "      51.39 pF"},
      {{"10", "1", "1000", "1", "1"}, "     460.52 µH", "   24016.48 pF"},
      {{"10", "1", "1", "1", "100"}, "       0.46 µH", "    2401.65 pF"},
  };
  for (const LineCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openCoaxLine(t);
      t.fields(c.fields);
    });
    EXPECT_EQ(s->text(18, 12, 13), "Induktivität:");
    EXPECT_EQ(s->text(20, 12, 10), "Kapazität:");
    // Coaxial results stand at column 51, in the column of the inputs, as on the twin screen with
    // its column 44.
    EXPECT_EQ(s->text(18, 51, 14), c.inductance) << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2];
    EXPECT_EQ(s->text(20, 51, 14), c.capacitance) << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2];
    EXPECT_EQ(s->text(23, 33, 12), "weiter (j/n)");
    EXPECT_EQ(s->colors(23, 33, 12), std::string(12, 'B'));
    EXPECT_FALSE(s->screen().cursorVisible());
  }
}

// D / d = 5 gives ln 5 = 1.6094, hence 38.63 µH and 3435.98 pF.
TEST(CoaxLineScreen, InputsWrittenBackAndResultsAgainstTheTextbook) {
  auto s = play([](ScriptedTerminal& t) {
    openCoaxLine(t);
    t.fields({"6", "1.2", "40", "3", "2.5"});
  });
  EXPECT_EQ(s->text(8, 51, 15), "       6.00 mm ");
  EXPECT_EQ(s->text(10, 51, 15), "       1.20 mm ");
  EXPECT_EQ(s->text(12, 51, 15), "      40.00 m  ");
  EXPECT_EQ(s->text(14, 51, 15), "       3.00 µr ");
  EXPECT_EQ(s->text(16, 51, 15), "       2.50 ε  ");
  // L = 0.2 µr l ln(D/d) µH, C = 55.3 ε l / ln(D/d) pF
  const double ln = std::log(6 / 1.2);
  EXPECT_EQ(s->text(18, 51, 14), number("%11.2f µH", 0.2 * 3 * 40 * ln));
  EXPECT_EQ(s->text(20, 51, 14), number("%11.2f pF", 55.3 * 2.5 * 40 / ln));
}

TEST(CoaxLineScreen, ValuesOutsideTheirRangesAreReadAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openCoaxLine(t);
    // Of the two refused numbers for d, 10.5 lies under the limit of 20 for D and fails against
    // the D = 10 just accepted. The length 10000000001 is one above its limit, a step that a float
    // could not tell from 10^10.
    t.fields({"21", "0", "10",            // D
                  "10.5", "", "1",            // d above D
                  "10000000001", "-2", "1",   // l
                  "101", "1",                 // µr
                  "101", "0", "100"});        // ε: 100 is the limit here
  });
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(8, 51, 14), "      10.00 mm");
  EXPECT_EQ(s->text(10, 51, 14), "       1.00 mm");
  EXPECT_EQ(s->text(16, 51, 13), "     100.00 ε");
  // The results follow from D = 10, d = 1, l = 1, µr = 1 and ε = 100, the accepted entry of each
  // row.
  EXPECT_EQ(s->text(18, 51, 14), "       0.46 µH");
  EXPECT_EQ(s->text(20, 51, 14), "    2401.65 pF");
}

TEST(CoaxLineScreen, EqualDiametersEndInTheDivisionMessageAndTheMainMenu) {
  auto s = play([](ScriptedTerminal& t) {
    openCoaxLine(t);
    // The check on d refuses v > D, so 5 against 5 is accepted. ln 1 = 0 then reaches the
    // division.
    t.fields({"5", "5", "1", "1", "1"});
  });
  EXPECT_EQ(s->text(22, 26, 24), "Eingaben fehlerhaft  ◄─┘");
  EXPECT_EQ(s->text(10, 51, 2), "5 ");

  auto after = play([](ScriptedTerminal& t) {
    openCoaxLine(t);
    t.fields({"5", "5", "1", "1", "1"});
    // An arrow key arrives as an extended key, not as a character, and must end the message just
    // as the x does on the twin screen.
    t.key(frame::extendedKey(frame::scan::Up));
  });
  EXPECT_TRUE(after->onMainMenu()) << after->screen().dump();
  EXPECT_EQ(after->colors(2, 18, 2), "BB");
}

TEST(CoaxLineScreen, PromptTakesCapitalJAndDropsOtherKeys) {
  auto s = play([](ScriptedTerminal& t) {
    openCoaxLine(t);
    t.fields({"4.4", "1.5", "1", "1", "1"});
    // x and Esc must leave the question open. If either counted as no, the main menu would stand
    // here in place of a fresh screen.
    t.type("x").key(kEsc).type("J");
  });
  EXPECT_EQ(s->text(8, 12, 38), "Drahtdurchmesser des Außenleiters  mm:");
  // Columns 50 to 80 hold the field and the cell before it; the old D of 4.40 mm has to be gone.
  EXPECT_EQ(s->text(8, 50, 31), std::string(31, ' '));
  EXPECT_EQ(s->text(18, 1, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace kapi7::topic_tests
