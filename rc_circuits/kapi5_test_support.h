#pragma once
// Running KAPI_5 on the in-memory terminal in the tests, and the checks that the
// series and the parallel circuit go through alike, each driven by the topic's own
// table (Topic) of texts, rows and columns.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/cp437.h"
#include "frame/keys.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/scripted_terminal.h"
#include "frame/text_console.h"
#include "frame/topic_screens.h"
#include "rc_circuits/kapi5_program.h"

namespace kapi5::screen_tests {

using screentest::blanks;
using screentest::colorsAt;
using screentest::letterRuns;
using screentest::rowOf;

// Rows first to last of a screen: the listed ones as given, every other one blank.
inline void expectRows(const frame::ScreenModel& s, int first, int last, const std::map<int, std::string>& listed) {
  screentest::ExpectedScreen want;
  for (const auto& [r, text] : listed) want.put(r, 1, text);
  want.expectTextOn(s, first, last);
}

// A text in BrightText at row, col.
inline void expectBright(const frame::ScreenModel& s, int row, int col, std::string_view text) {
  const int width = frame::screenWidth(text);
  EXPECT_EQ(s.textAt(row, col, width), text) << row;
  EXPECT_EQ(colorsAt(s, row, col, width), std::string(static_cast<std::size_t>(width), 'B')) << row;
}

// A result written through a ladder, read back in base units: "   5.324 mA" at
// row, col gives 0.005324. The unit must be one of the programs' own.
inline double resultValue(const frame::ScreenModel& s, int row, int col) {
  std::string text = s.textAt(row, col, 12);
  std::size_t blank = text.find(' ', text.find_first_not_of(' '));
  double number = std::stod(text.substr(0, blank));
  std::string unit = text.substr(blank + 1);
  unit.erase(unit.find_last_not_of(' ') + 1);
  static const std::pair<const char*, double> prefixes[] = {
      {"Ω", 1},     {"kΩ", 1e3}, {"MΩ", 1e6},  {"pF", 1e-12}, {"nF", 1e-9}, {"µF", 1e-6},
      {"Hz", 1},    {"kHz", 1e3}, {"MHz", 1e6}, {"mV", 1e-3},  {"V", 1},     {"kV", 1e3},
      {"µA", 1e-6}, {"mA", 1e-3}, {"A", 1},     {"µS", 1e-6},  {"mS", 1e-3}, {"S", 1}};
  for (const auto& [name, factor] : prefixes)
    if (unit == name) return number * factor;
  throw std::runtime_error("no unit in \"" + text + "\"");
}

// The result screen's rows from 9 on, every second one: a label at column 8 with
// its value at 26, and where the row has one, a label at 45 with its value at 64.
// values runs along the rows, left before right.
inline std::vector<std::string> resultRows(const std::vector<std::pair<const char*, const char*>>& labels,
                                           const std::vector<const char*>& values) {
  std::vector<std::string> rows;
  std::size_t v = 0;
  for (const auto& [left, right] : labels) {
    const char* leftValue = values.at(v++);
    if (right == nullptr) {
      rows.push_back(rowOf({{8, left}, {26, leftValue}}));
    } else {
      rows.push_back(rowOf({{8, left}, {26, leftValue}, {45, right}, {64, values.at(v++)}}));
    }
  }
  if (v != values.size()) throw std::logic_error("more values than the result screen has places for");
  return rows;
}

struct Session : screentest::ProgramRun<Kapi5, Session> {
  // The title's key, the MainMenu entry and the legend's key.
  Session& toFormulaPage(char topic) {
    term.type(" ").type(std::string(1, topic)).type(" ");
    return *this;
  }
  // And "j" on the formula page.
  Session& toCaseMenu(char topic) { return toFormulaPage(topic).keys("j"); }
  // On from the case menu into one of its cases.
  Session& toCase(char topic, char key) { return toCaseMenu(topic).keys(std::string(1, key)); }
  Session& run() {
    ProgramRun::run();
    return *this;
  }
  // The screen at a key wait, counted from the last one (0: the wait at which the
  // script ran out).
  const frame::ScreenModel& wait(std::size_t fromEnd) const { return term.waitFromEnd(fromEnd + 1); }
};

// What tells the two topics' screens apart.
struct Topic {
  char menuKey;  // its MainMenu entry
  // The header band: its texts on rows 1 on from headerCol, and the colours of each
  // of rows 1 to 4.
  int headerCol;
  std::vector<std::string> header;
  std::string headerColours;
  // The sketch's fixed points, on the legend page and the case screens that show it.
  void (*expectSketch)(const frame::ScreenModel&);
  int formulaPromptRow, formulaPromptCol;  // "BERECHNUNG (J/N)"
  // The case menu: its title on row 7 in ReverseText, and its twelve rows (9 to 12,
  // 14 to 17, 19 to 22) of entries at columns 7 and 44, coloured as entryColours.
  int titleCol;
  std::string title;
  std::vector<std::string> left, right;
  std::string entryColours;
};

inline void expectHeader(const Topic& t, const frame::ScreenModel& s) {
  for (std::size_t i = 0; i < t.header.size(); ++i)
    EXPECT_EQ(s.rowText(static_cast<int>(i) + 1), rowOf({{t.headerCol, t.header[i]}})) << i + 1;
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(s.colorRow(r), t.headerColours) << r;
}

inline void expectCaseMenuTitle(const Topic& t, const frame::ScreenModel& s) {
  EXPECT_EQ(s.textAt(7, t.titleCol, frame::screenWidth(t.title)), t.title);
}

inline void expectFormulaPrompt(const Topic& t, const frame::ScreenModel& s) {
  EXPECT_EQ(s.textAt(t.formulaPromptRow, t.formulaPromptCol, 16), "BERECHNUNG (J/N)");
}

// The formula page's prompt stays for each of the keys given (typed ones, then the
// others), and "J" opens the case menu.
inline void expectFormulaPromptTakesOnlyJN(const Topic& t, std::string_view typed,
                                           const std::vector<frame::Key>& others) {
  Session s;
  s.toFormulaPage(t.menuKey).keys(typed);
  for (const frame::Key& k : others) s.term.key(k);
  s.keys("J").run();
  const std::size_t ignored = static_cast<std::size_t>(frame::screenWidth(typed)) + others.size();
  for (std::size_t w = 1; w <= ignored; ++w) expectFormulaPrompt(t, s.wait(w));
  expectCaseMenuTitle(t, s.screen());
}

inline void expectCaseMenu(const Topic& t) {
  Session s;
  s.toCaseMenu(t.menuKey).run();
  const frame::ScreenModel& at = s.screen();
  expectHeader(t, at);
  std::map<int, std::string> listed{{7, rowOf({{t.titleCol, t.title}})}};
  const int entryRows[] = {9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};
  for (std::size_t i = 0; i < 12; ++i) listed[entryRows[i]] = rowOf({{7, t.left.at(i)}, {44, t.right.at(i)}});
  expectRows(at, 5, 24, listed);
  const int titleWidth = frame::screenWidth(t.title);
  EXPECT_EQ(at.colorRow(7), letterRuns({{t.titleCol - 1, 'N'}, {titleWidth, 'R'}, {81 - t.titleCol - titleWidth, 'N'}}));
  for (int r : entryRows) EXPECT_EQ(at.colorRow(r), t.entryColours) << r;
  EXPECT_FALSE(at.cursorVisible());
}

// The case menu stays as it is for each of the keys given (typed ones, then the
// others): no case opens, nothing is started.
inline void expectCaseMenuIgnores(const Topic& t, std::string_view typed, const std::vector<frame::Key>& others) {
  Session s;
  s.toCaseMenu(t.menuKey).keys(typed);
  for (const frame::Key& k : others) s.term.key(k);
  s.run();
  const std::string menu = s.wait(0).dump();
  const std::size_t ignored = static_cast<std::size_t>(frame::screenWidth(typed)) + others.size();
  for (std::size_t w = 1; w <= ignored; ++w) EXPECT_EQ(s.wait(w).dump(), menu) << w;
  EXPECT_EQ(s.outcome.outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(s.term.chainAttempts.empty());
}

// The keys typed after the topic's case menu lead to the screen that shows text at row, col.
inline void expectOpens(const Topic& t, std::string_view keys, int row, int col, std::string_view text) {
  Session s;
  s.toCaseMenu(t.menuKey).keys(keys).run();
  EXPECT_EQ(s.screen().textAt(row, col, frame::screenWidth(text)), text);
}

// A case screen: its four labels on rows 10 to 16 from labelCol, blank up to fieldCol
// where its fields are read.
struct CaseLabels {
  char key;
  int labelCol, fieldCol;
  std::vector<std::string> labels;
  bool sketch = true;  // or blank left of the labels
};

inline void PrintTo(const CaseLabels& p, std::ostream* os) { *os << "case " << p.key; }

// Three fields typed: each stands where it was read, and the fourth waits.
inline void expectCaseScreen(const Topic& t, const CaseLabels& p) {
  Session s;
  s.toCase(t.menuKey, p.key).fields({"11", "22", "33"}).run();
  const frame::ScreenModel& at = s.screen();
  expectHeader(t, at);
  for (int i = 0; i < 4; ++i) {
    const std::string& label = p.labels.at(static_cast<std::size_t>(i));
    const int width = frame::screenWidth(label);
    const int gap = p.fieldCol - p.labelCol - width;
    EXPECT_EQ(at.textAt(10 + 2 * i, p.labelCol, width), label);
    EXPECT_EQ(at.textAt(10 + 2 * i, p.labelCol + width, gap), blanks(gap)) << label;
  }
  EXPECT_EQ(at.textAt(10, p.fieldCol, 3), "11 ");
  EXPECT_EQ(at.textAt(12, p.fieldCol, 3), "22 ");
  EXPECT_EQ(at.textAt(14, p.fieldCol, 3), "33 ");
  EXPECT_EQ(at.row(), 16);
  EXPECT_EQ(at.cursorColumn(), p.fieldCol);
  if (p.sketch) {
    t.expectSketch(at);
  } else {
    for (int r = 5; r <= 24; ++r) EXPECT_EQ(at.textAt(r, 1, 23), blanks(23)) << r;
  }
}

// A case with its four fields, and the result screen's rows after them (9 on, every
// second one).
struct CaseRun {
  const char* name;
  char key;
  std::vector<std::string> fields;
  std::vector<std::string> rows;
};

// How a parameter shows in the test list: its case and what is typed into it.
inline void printCase(std::ostream& os, char key, const std::vector<std::string>& fields) {
  os << "case " << key << ":";
  for (const std::string& f : fields) os << " " << (f.empty() ? "\"\"" : f);
}
inline void PrintTo(const CaseRun& p, std::ostream* os) { printCase(*os, p.key, p.fields); }

inline Session& runCase(Session& s, const Topic& t, const CaseRun& p) {
  return s.toCase(t.menuKey, p.key).fields(p.fields).run();
}

inline void expectResultRows(const Session& s, const std::vector<std::string>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(s.row(9 + 2 * static_cast<int>(i)), rows[i]) << 9 + 2 * i;
}

// The whole result screen: the header, the rows of values and nothing else but the
// prompt, with no Beep on the way.
inline void expectResultScreen(const Topic& t, const CaseRun& p) {
  Session s;
  runCase(s, t, p);
  const frame::ScreenModel& at = s.screen();
  expectHeader(t, at);
  std::map<int, std::string> listed{{23, rowOf({{35, "WEITER (J/N)"}})}};
  for (std::size_t i = 0; i < p.rows.size(); ++i) listed[9 + 2 * static_cast<int>(i)] = p.rows[i];
  expectRows(at, 5, 24, listed);
  for (int r = 5; r <= 22; ++r) EXPECT_EQ(at.colorRow(r), std::string(80, 'N')) << r;
  EXPECT_EQ(colorsAt(at, 23, 35, 12), std::string(12, 'B'));
  EXPECT_EQ(s.term.beeps, 0);
}

// Case 1 with the resistance typed and the other three fields given: how row 9 shows it.
inline void expectResistancesShown(const Topic& t, const std::vector<std::string>& others,
                                   std::initializer_list<std::pair<const char*, const char*>> typedAndShown) {
  for (const auto& [typed, shown] : typedAndShown) {
    std::vector<std::string> fields{typed};
    fields.insert(fields.end(), others.begin(), others.end());
    Session s;
    runCase(s, t, CaseRun{typed, '1', fields, {}});
    EXPECT_EQ(s.screen().textAt(9, 26, frame::screenWidth(shown)), shown) << typed;
  }
}

// Fields typed into a case, the last of them out of bounds, and where it is asked again.
struct BoundCase {
  const char* name;
  char key;
  std::vector<std::string> fields;
  int row, col;
};

inline void PrintTo(const BoundCase& p, std::ostream* os) { printCase(*os, p.key, p.fields); }

// Asked again in place and silently: the refused text is blanked, the cursor is back on it.
inline void expectAskedAgainInPlace(const Topic& t, const BoundCase& p) {
  Session s;
  s.toCase(t.menuKey, p.key).fields(p.fields).run();
  const frame::ScreenModel& at = s.screen();
  EXPECT_EQ(at.row(), p.row);
  EXPECT_EQ(at.cursorColumn(), p.col);
  const std::string& typed = p.fields.back();
  EXPECT_EQ(at.textAt(p.row, p.col, static_cast<int>(typed.size())), std::string(typed.size(), ' '));
  EXPECT_EQ(s.row(22).find("falsche"), std::string::npos);
  EXPECT_EQ(s.term.beeps, 0);
}

// WrongInputs of KAPI_5: its own Beep first, the message in NormalText at 22,17,
// the key prompt at 23,26 and the routine's Beep, then a key.
inline void expectWrongInputs(const frame::ScreenModel& at) {
  EXPECT_EQ(at.textAt(22, 17, 45), "falsche Eingabe (kann nicht berechnet werden)");
  EXPECT_EQ(at.textAt(23, 26, 26), "beliebige Taste drücken...");
  EXPECT_EQ(colorsAt(at, 22, 17, 45), std::string(45, 'N'));
  EXPECT_EQ(colorsAt(at, 23, 26, 26), std::string(26, 'N'));
}

// WrongInputs stood at the key wait before the last one, with both its Beeps.
inline void expectWrongInputsShown(const Session& s) {
  expectWrongInputs(s.wait(1));
  EXPECT_EQ(s.term.beeps, 2);
}

// WrongInputs was shown and its key pressed (the script's last): the case screen
// stands anew, the message gone, its first field (label at labelCol) waiting empty.
inline void expectCaseScreenAgain(const Session& s, int labelCol, std::string_view label, int fieldCol,
                                  int emptyWidth) {
  expectWrongInputsShown(s);
  const frame::ScreenModel& again = s.screen();
  EXPECT_EQ(s.row(22).find("falsche"), std::string::npos);
  EXPECT_EQ(again.textAt(10, labelCol, frame::screenWidth(label)), label);
  EXPECT_EQ(again.textAt(10, fieldCol, emptyWidth), blanks(emptyWidth));
  EXPECT_EQ(again.row(), 10);
  EXPECT_EQ(again.cursorColumn(), fieldCol);
}

}  // namespace kapi5::screen_tests
