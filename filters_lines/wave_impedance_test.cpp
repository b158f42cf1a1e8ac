// The wave-impedance topic driven through KAPI_7 by key scripts: its menu, the
// three InfoScreens and the line, coaxial-cable and flat-cable screens.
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

// Number of screen cells a text takes. Characters such as µ and Ω are two bytes in UTF-8 but one
// in code page 437, so the size of the UTF-8 string would be too large for a comparison.
int width(const std::string& utf8) { return static_cast<int>(frame::toCp437(utf8).size()); }

// ---------------------------------------------------------------------------
// WaveImpedanceMenu

TEST(WaveImpedanceMenu, IgnoresEscCtrlEnterAndForeignKeys) {
  auto s = play([](ScriptedTerminal& t) {
    // The 3 opens the menu from the main menu. The keys after it include 4 and 0, the digits on
    // either side of the valid range, and j and n, which mean something to the yes/no questions
    // but nothing here.
    t.type("3").key(kEsc).key(kCtrlEnter).type("40jn").key(frame::extendedKey(frame::scan::PgDn));
  });
  // The run ends for want of keys, with the menu still waiting.
  EXPECT_EQ(s->outcome.outcome, ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s->term.chainAttempts.empty());
  EXPECT_EQ(s->text(3, 22, 35), "  W E L L E N W I D E R S T A N D  ");
  // The 50 cells are the whole bar, filled up with blanks after the text.
  EXPECT_EQ(s->text(10, 15, 50), "  < 1 >  Wellenwiderstand von Leitungen           ");
}

// ---------------------------------------------------------------------------
// InfoScreens

TEST(WaveImpedanceInfo, PromptsDropForeignKeysAndOpenTheirCalcScreens) {
  // A menu key and the title band expected on the screen behind it; row and col name the place of
  // the band's text row.
  struct Case {
    const char* menuKey;
    int row, col;
    const char* title;
  };
  const Case cases[] = {{"1", 3, 20, "  Wellenwiderstand von Leitungen  "},
                        {"2", 3, 19, "  Wellenwiderstand von Koaxialkabeln  "},
                        {"3", 3, 20, "  Wellenwiderstand von Flachkabeln  "}};
  for (const Case& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      // x, Esc and Home are sent while the formula page asks its question. They must neither leave
      // the page nor count as an answer, so that the J still opens the calculation.
      t.type("3").type(c.menuKey).type("x").key(kEsc).key(frame::extendedKey(frame::scan::Home)).type("J");
    });
    EXPECT_EQ(s->text(c.row, c.col, width(c.title)), c.title) << c.menuKey;
    // The reverse colour sets the band of the calculation screen apart from the highlighted
    // heading of the page before it.
    EXPECT_EQ(s->colors(c.row, c.col, width(c.title)), std::string(width(c.title), 'R')) << c.menuKey;
  }
}

TEST(WaveImpedanceNavigation, EveryNoAnswerReturnsToTheMainMenu) {
  // This topic has no page that waits for a key, so the menu digit is followed directly by the
  // answer. The first three scripts decline on the formula pages, the last three after a
  // calculation; on the line screen the empty third field is the value to be computed.
  const std::vector<std::function<void(ScriptedTerminal&)>> scripts = {
      [](ScriptedTerminal& t) { t.type("31n"); },
      [](ScriptedTerminal& t) { t.type("32N"); },
      [](ScriptedTerminal& t) { t.type("33n"); },
      [](ScriptedTerminal& t) { t.type("31j"); t.fields({"0.25", "100", ""}); t.type("n"); },
      [](ScriptedTerminal& t) { t.type("32j"); t.fields({"7.25", "2", "2.3"}); t.type("N"); },
      [](ScriptedTerminal& t) { t.type("33j"); t.fields({"1", "5", "1"}); t.type("n"); },
  };
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    auto s = play(scripts[i]);
    EXPECT_TRUE(s->onMainMenu()) << "script " << i << "\n" << s->screen().dump();
    // Normal colours again: none of these ways out passes through an error message.
    EXPECT_EQ(s->colors(2, 18, 2), "NN") << i;
  }
}

// ---------------------------------------------------------------------------
// LineImpedanceScreen

void openLineImpedance(ScriptedTerminal& t) { t.type("31j"); }

// This screen differs from the two cable screens by its bright hint in row 6 and by the label of
// Z, which is there from the start because Z can be an input.
TEST(LineImpedanceScreen, LayoutBeforeTheFields) {
  auto s = play(openLineImpedance);
  EXPECT_EQ(s->text(2, 20, 34), std::string(34, ' '));
  EXPECT_EQ(s->text(3, 20, 34), "  Wellenwiderstand von Leitungen  ");
  EXPECT_EQ(s->text(6, 28, 17), "nur zwei Eingaben");
  EXPECT_EQ(s->colors(6, 28, 17), std::string(17, 'B'));
  EXPECT_EQ(s->text(10, 18, 22), "Induktivität pro m µH:");
  EXPECT_EQ(s->text(13, 18, 22), "Kapazität pro m    pF:");
  EXPECT_EQ(s->text(16, 18, 22), "Wellenwiderstand    Ω:");
  // The labels are in normal colours, which sets them off from the hint above them.
  EXPECT_EQ(s->colors(10, 18, 22), std::string(22, 'N'));
  EXPECT_EQ(s->screen().row(), 10);
  EXPECT_EQ(s->screen().cursorColumn(), 42);
}

// One run of the line screen: what is typed for L', C' and Z in this order, and what the three
// rows show afterwards.
struct ImpedanceCase {
  std::vector<std::string> fields;
  std::string inductance, capacitance, impedance;
};

TEST(LineImpedanceScreen, AnyTwoGiveTheThird) {
  // The first three rows are one line, 0.25 µH and 100 pF with 50 Ω, and leave out a different
  // value each time, so that each of the three steps has to supply one. The last row checks the
  // step for Z at the limit of L': √(10^8 / 100) · 1000 = 10^6.
  const std::vector<ImpedanceCase> cases = {
      {{"0.25", "100", ""}, "       0.25 µH", "     100.00 pF", "      50.00 Ω"},
      {{"", "100", "50"}, "       0.25 µH", "     100.00 pF", "      50.00 Ω"},
      {{"0.25", "", "50"}, "       0.25 µH", "     100.00 pF", "      50.00 Ω"},
      // a negative value is not given and is replaced by the computed one
      {{"-1", "100", "50"}, "       0.25 µH", "     100.00 pF", "      50.00 Ω"},
      {{"0.25", "-100", "50"}, "       0.25 µH", "     100.00 pF", "      50.00 Ω"},
      // the upper limit itself is accepted; L' comes back too wide for its pattern
      {{"100000000", "100", ""}, "%100000000.00 µH", "     100.00 pF", " 1000000.00 Ω"},
  };
  for (const ImpedanceCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openLineImpedance(t);
      t.fields(c.fields);
    });
    const std::string context = c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2];
    // One cell more than the text is read, to find leftovers directly behind it. The width is
    // taken in cells because the units hold µ and Ω.
    EXPECT_EQ(s->text(10, 42, width(c.inductance) + 1), c.inductance + " ") << context;
    EXPECT_EQ(s->text(13, 42, width(c.capacitance) + 1), c.capacitance + " ") << context;
    EXPECT_EQ(s->text(16, 42, width(c.impedance) + 1), c.impedance + " ") << context;
    // The labels stay as they are.
    EXPECT_EQ(s->text(10, 18, 22), "Induktivität pro m µH:");
    EXPECT_EQ(s->text(16, 18, 22), "Wellenwiderstand    Ω:");
    EXPECT_EQ(s->text(23, 33, 13), " weiter (j/n)");
    EXPECT_EQ(s->colors(23, 33, 13), std::string(13, 'B'));
    EXPECT_FALSE(s->screen().cursorVisible());
  }
}

// Computed in H and F, without the factor 1000 the screen needs for µH and pF, so the test also
// covers that conversion: √(0.3 / 47) · 1000 = 79.89.
TEST(LineImpedanceScreen, ImpedanceAgainstTheTextbook) {
  // Z = √(L'/C') with L' in H and C' in F per metre.
  const double z = std::sqrt(0.3e-6 / 47e-12);
  auto s = play([](ScriptedTerminal& t) {
    openLineImpedance(t);
    t.fields({"0.3", "47", ""});
  });
  EXPECT_EQ(s->text(16, 42, 13), number("%11.2f Ω", z));
}

// A set of inputs with the message it must lead to. The column is part of the case because the
// shortest message starts one further to the right.
struct CheckCase {
  std::vector<std::string> fields;
  std::string message;
  int col;
};

TEST(LineImpedanceScreen, InputCountCheck) {
  // First all three values, then none, then one at a time in each of the three places. The row of
  // negative numbers must read as none given, not as three.
  const std::vector<CheckCase> cases = {
      {{"0.25", "100", "50"}, "nur zwei Eingaben", 30},
      {{"", "", ""}, "Eingaben fehlen", 31},
      {{"-1", "-1", "-1"}, "Eingaben fehlen", 31},
      {{"", "100", ""}, "eine Eingabe fehlt", 30},
      {{"0.25", "", ""}, "eine Eingabe fehlt", 30},
      {{"", "", "50"}, "eine Eingabe fehlt", 30},
  };
  for (const CheckCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openLineImpedance(t);
      t.fields(c.fields);
    });
    const std::string context = c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2];
    const int len = width(c.message);
    // The message stands in row 22 with the request for a key below it. The run stops there,
    // before any result is written.
    EXPECT_EQ(s->text(22, c.col, len), c.message) << context;
    EXPECT_EQ(s->colors(22, c.col, len), std::string(len, 'B')) << context;
    EXPECT_EQ(s->text(23, 26, 27), "irgendeine Taste drücken...") << context;
    // A wrong count beeps once, in contrast to a value above its limit, which is asked again
    // without a sound.
    EXPECT_EQ(s->term.beeps, 1) << context;
  }
}

TEST(LineImpedanceScreen, AfterAnInputErrorEveryFieldIsAskedAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openLineImpedance(t);
    t.fields({"", "100", ""});
    // The q serves as the key that dismisses the message.
    t.type("q");
    // The 100 has to be typed again although it was given before the error. If the screen went
    // back to the missing fields alone, these entries would land in the wrong places.
    t.fields({"", "100", "50"});
  });
  EXPECT_EQ(s->text(10, 42, 14), "       0.25 µH");
  // The new round has cleared the message from row 22.
  EXPECT_EQ(s->text(22, 1, 80), std::string(80, ' '));
}

TEST(LineImpedanceScreen, FieldsAboveTheirBoundsAreReadAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openLineImpedance(t);
    // Each refused number is one above the limit of its field. The empty entry at the end is
    // accepted, since an upper bound alone does not exclude it, and Z is computed from 0.25 and
    // 100.
    t.fields({"100000001", "0.25", "1000000001", "100", "10000000001", ""});
  });
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(16, 42, 13), "      50.00 Ω");
}

// A yes must bring back the hint as well as the labels, and leave neither old values nor the
// question behind.
TEST(LineImpedanceScreen, YesDrawsTheScreenAnewWithEmptyFields) {
  auto s = play([](ScriptedTerminal& t) {
    openLineImpedance(t);
    t.fields({"0.25", "100", ""});
    t.type("J");
  });
  EXPECT_EQ(s->text(6, 28, 17), "nur zwei Eingaben");
  // Starts one cell before the fields and runs to the right edge.
  EXPECT_EQ(s->text(10, 41, 40), std::string(40, ' '));
  EXPECT_EQ(s->text(23, 1, 80), std::string(80, ' '));
}

// ---------------------------------------------------------------------------
// CoaxImpedanceScreen

void openCoaxImpedance(ScriptedTerminal& t) { t.type("32j"); }

// The three labels are 33 cells long from column 12; the fields begin at column 47.
TEST(CoaxImpedanceScreen, LayoutBeforeTheFields) {
  auto s = play(openCoaxImpedance);
  EXPECT_EQ(s->text(3, 19, 38), "  Wellenwiderstand von Koaxialkabeln  ");
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(s->colors(row, 19, 38), std::string(38, 'R')) << row;
  EXPECT_EQ(s->text(9, 12, 33), "Innendurchmesser Aussenleiter mm:");
  EXPECT_EQ(s->text(11, 12, 33), "Durchmesser Innenleiter       mm:");
  EXPECT_EQ(s->text(13, 12, 33), "Dielektrizitätskonstante       ε:");
  // Every field is required: no hint, and the result label comes with the result.
  EXPECT_EQ(s->text(6, 1, 80), std::string(80, ' '));
  // Z is not an input here, so its row stays empty until the calculation.
  EXPECT_EQ(s->text(15, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s->screen().row(), 9);
  EXPECT_EQ(s->screen().cursorColumn(), 47);
}

// One run of a cable screen, shared by the coaxial and the flat cable tests. The first two inputs
// differ: D and d for the former, d and a for the latter.
struct CableCase {
  std::vector<std::string> fields;
  std::vector<std::string> written;  // the three inputs written back, then Z
};

TEST(CoaxImpedanceScreen, ImpedanceFromTheDiameters) {
  // 100 to 1 gives lg 100 = 2 and so twice the factor 138. The last row has D, d and ε all at
  // their upper limits: 138 · lg 5 / √20 = 21.57.
  const std::vector<CableCase> cases = {
      {{"7.25", "2", "2.3"}, {"       7.25 mm", "       2.00 mm", "       2.30 ε", "      50.89 Ω"}},
      // equal diameters are accepted and give no impedance
      {{"5", "5", "1"}, {"       5.00 mm", "       5.00 mm", "       1.00 ε", "       0.00 Ω"}},
      {{"100", "1", "1"}, {"     100.00 mm", "       1.00 mm", "       1.00 ε", "     276.00 Ω"}},
      {{"100", "20", "20"}, {"     100.00 mm", "      20.00 mm", "      20.00 ε", "      21.57 Ω"}},
  };
  // Rows in the order of the written texts: the three inputs and then Z.
  const int rows[] = {9, 11, 13, 15};
  for (const CableCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openCoaxImpedance(t);
      t.fields(c.fields);
    });
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(s->text(rows[i], 47, width(c.written[i]) + 1), c.written[i] + " ")
          << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2] << " row " << rows[i];
    EXPECT_EQ(s->text(15, 12, 33), "Wellenwiderstand               Ω:");
    EXPECT_EQ(s->text(23, 33, 12), "weiter (j/n)");
    EXPECT_EQ(s->colors(23, 33, 12), std::string(12, 'B'));
    EXPECT_FALSE(s->screen().cursorVisible());
  }
}

TEST(CoaxImpedanceScreen, ImpedanceAgainstTheTextbook) {
  // Uses log10 directly where the screen divides two natural logarithms. √2.25 = 1.5 makes it 92 ·
  // lg 5.333 = 66.88.
  const double z = 138 / std::sqrt(2.25) * std::log10(8 / 1.5);
  auto s = play([](ScriptedTerminal& t) {
    openCoaxImpedance(t);
    t.fields({"8", "1.5", "2.25"});
  });
  EXPECT_EQ(s->text(15, 47, 13), number("%11.2f Ω", z));
}

TEST(CoaxImpedanceScreen, ValuesOutsideTheirRangesAreReadAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openCoaxImpedance(t);
    // 20.5 is below the accepted D = 30 and so can fail only on the limit of 20. The empty entry
    // is refused too, unlike on the line screen, because this field asks for a value above 0.
    t.fields({"101", "0", "30",        // D: 100 at most
                  "20.5", "31", "", "2",   // d: 20 at most, and not above D
                  "21", "-1", "1"});       // ε
  });
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(9, 47, 14), "      30.00 mm");
  EXPECT_EQ(s->text(11, 47, 14), "       2.00 mm");
  EXPECT_EQ(s->text(13, 47, 13), "       1.00 ε");
  // 30 to 2 is 15, and with ε = 1 the root drops out: 138 · lg 15 = 162.30.
  EXPECT_EQ(s->text(15, 47, 13), number("%11.2f Ω", 138 * std::log10(15.0)));
}

TEST(CoaxImpedanceScreen, PromptTakesCapitalJAndDropsOtherKeys) {
  auto s = play([](ScriptedTerminal& t) {
    openCoaxImpedance(t);
    t.fields({"7.25", "2", "2.3"});
    // Both foreign keys come before the J, which must still find the question open.
    t.type("x").key(kEsc).type("J");
  });
  EXPECT_EQ(s->text(9, 12, 33), "Innendurchmesser Aussenleiter mm:");
  EXPECT_EQ(s->text(9, 46, 35), std::string(35, ' '));
  // The row of Z is empty again, label included.
  EXPECT_EQ(s->text(15, 1, 80), std::string(80, ' '));
}

// ---------------------------------------------------------------------------
// FlatCableImpedanceScreen

void openFlatCable(ScriptedTerminal& t) { t.type("33j"); }

TEST(FlatCableImpedanceScreen, LayoutBeforeTheFields) {
  // Nothing is typed after the screen opens, so the cursor checks at the end describe the first
  // field.
  auto s = play(openFlatCable);
  EXPECT_EQ(s->text(3, 20, 36), "  Wellenwiderstand von Flachkabeln  ");
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(s->colors(row, 20, 36), std::string(36, 'R')) << row;
  EXPECT_EQ(s->text(9, 15, 27), "Leiterdurchmesser    in mm:");
  EXPECT_EQ(s->text(11, 15, 27), "Leiterabstand        in mm:");
  EXPECT_EQ(s->text(13, 15, 27), "Dielektrizitätskonstante ε:");
  EXPECT_EQ(s->text(15, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s->screen().row(), 9);
  EXPECT_EQ(s->screen().cursorColumn(), 44);
}

TEST(FlatCableImpedanceScreen, ImpedanceFromDiameterAndSpacing) {
  // The second row passes 1000 Ω: 2 · 300 / 0.1 = 6000 and 276 · lg 6000 = 1042.77. The last one
  // takes all three inputs at their limits: 276 · lg 12 / √20 = 66.60.
  const std::vector<CableCase> cases = {
      {{"1", "5", "1"}, {"       1.00 mm", "       5.00 mm", "       1.00 ε", "     276.00 Ω"}},
      // always in Ω, however large
      {{"0.1", "300", "1"}, {"       0.10 mm", "     300.00 mm", "       1.00 ε", "    1042.77 Ω"}},
      // touching wires (2a = d) keep their impedance of 0
      {{"2", "1", "1"}, {"       2.00 mm", "       1.00 mm", "       1.00 ε", "       0.00 Ω"}},
      {{"50", "300", "20"}, {"      50.00 mm", "     300.00 mm", "      20.00 ε", "      66.60 Ω"}},
  };
  // Same rows as on the coaxial screen; the values stand at column 44 instead of 47.
  const int rows[] = {9, 11, 13, 15};
  for (const CableCase& c : cases) {
    auto s = play([&](ScriptedTerminal& t) {
      openFlatCable(t);
      t.fields(c.fields);
    });
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(s->text(rows[i], 44, width(c.written[i]) + 1), c.written[i] + " ")
          << c.fields[0] << "/" << c.fields[1] << "/" << c.fields[2] << " row " << rows[i];
    EXPECT_EQ(s->text(15, 15, 27), "Wellenwiderstand         Ω:");
    EXPECT_EQ(s->text(23, 33, 12), "weiter (j/n)");
    EXPECT_EQ(s->colors(23, 33, 12), std::string(12, 'B'));
  }
}

TEST(FlatCableImpedanceScreen, ImpedanceAgainstTheTextbook) {
  // 2a/d is 15.56 here, which gives about 208.05 Ω.
  const double z = 276 / std::sqrt(2.5) * std::log10(2 * 7 / 0.9);
  auto s = play([](ScriptedTerminal& t) {
    openFlatCable(t);
    t.fields({"0.9", "7", "2.5"});
  });
  EXPECT_EQ(s->text(15, 44, 13), number("%11.2f Ω", z));
}

TEST(FlatCableImpedanceScreen, OverlappingWiresAskForTheSpacingAgain) {
  // a below d/2 would put the wires into each other: no negative impedance is shown.
  auto s = play([](ScriptedTerminal& t) {
    openFlatCable(t);
    // 1 and 1.99 fail against d = 4, the second one narrowly with 3.98. The 3 is accepted as the
    // spacing and the last 1 is ε.
    t.fields({"4", "1", "1.99", "3", "1"});
  });
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(11, 44, 14), "       3.00 mm");
  // 276 · lg 1.5 = 48.60, a positive value because 2a is above d.
  EXPECT_EQ(s->text(15, 44, 13), number("%11.2f Ω", 276 * std::log10(2 * 3 / 4.0)));
}

TEST(FlatCableImpedanceScreen, ValuesOutsideTheirRangesAreReadAgain) {
  auto s = play([](ScriptedTerminal& t) {
    openFlatCable(t);
    // One refused value above the limit and one not above 0 for each field, followed by the one
    // that is taken.
    t.fields({"51", "", "1",      // d: 50 at most
                  "301", "-5", "5",   // a: 300 at most
                  "21", "0", "4"});   // ε: 20 at most
  });
  EXPECT_EQ(s->term.beeps, 0);
  EXPECT_EQ(s->text(9, 44, 14), "       1.00 mm");
  EXPECT_EQ(s->text(11, 44, 14), "       5.00 mm");
  EXPECT_EQ(s->text(13, 44, 13), "       4.00 ε");
  // ε = 4 halves the 276 that the same diameter and spacing give with ε = 1.
  EXPECT_EQ(s->text(15, 44, 13), "     138.00 Ω");
}

TEST(FlatCableImpedanceScreen, YesDrawsTheScreenAnewWithEmptyFields) {
  auto s = play([](ScriptedTerminal& t) {
    openFlatCable(t);
    t.fields({"1", "5", "1"});
    // The a is dropped as a foreign key; the small j is a yes just like the capital one in the
    // tests above.
    t.type("aj");
  });
  EXPECT_EQ(s->text(9, 15, 27), "Leiterdurchmesser    in mm:");
  // The field, the cell before it and the rest of the row are blank, so d waits for a new entry.
  EXPECT_EQ(s->text(9, 43, 38), std::string(38, ' '));
  EXPECT_EQ(s->text(15, 1, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace kapi7::topic_tests
