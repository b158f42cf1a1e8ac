#include "frame/write_formatted.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/cp437.h"
#include "frame/line_editor.h"
#include "frame/test_support/scripted_terminal.h"

namespace frame {
namespace {

// A value written where an entry was typed, and what the row reads afterwards.
struct OverEntry {
  const char* name;
  int entryCol;
  const char* typed;
  int valueCol;
  const char* pattern;
  float value;
  const char* rowAfter;  // from column 41 on
};

class ValueOverEntry : public ::testing::TestWithParam<OverEntry> {};

TEST_P(ValueOverEntry, BlanksWhatTheValueLeavesOfTheEntry) {
  const OverEntry& c = GetParam();
  ScriptedTerminal term;
  TextConsole con(term);
  con.writeAt(9, 41, "Q :");
  term.line(c.typed);
  con.setCursorPosition(9, c.entryCol);
  readInputLine(con);
  con.writeAt(9, 75, "end");
  con.setCursorPosition(9, c.valueCol);
  writeFormatted(con, c.pattern, c.value);
  EXPECT_EQ(con.screen().textAt(9, 41, 40), c.rowAfter);
  EXPECT_EQ(con.screen().row(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueOverEntry,
    ::testing::Values(
        // The value starts left of the entry and ends inside it.
        OverEntry{"StartsLeft", 47, "57.148", 45, "####.##", 57.148f, "Q :   57.15                       end   "},
        // From the entry's own column, narrower than the entry.
        OverEntry{"SameColumn", 45, "1.58976e+06", 45, "####.## kV", 1589.76f,
                  "Q : 1589.76 kV                    end   "},
        // Wider than the entry: the entry is covered whole.
        OverEntry{"Covers", 47, "5", 45, "####.##", 5.0f, "Q :    5.00                       end   "},
        // Beside the entry, touching none of its cells: the entry stays.
        OverEntry{"Beside", 45, "123", 55, "##.#", 1.5f, "Q : 123        1.5                end   "}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ValueOverText, WhereNoEntryStoodNothingIsBlanked) {
  ScriptedTerminal term;
  TextConsole con(term);
  con.writeAt(9, 45, "1.58976e+06");
  con.setCursorPosition(9, 45);
  writeFormatted(con, "####.##", 3.5f, LineEnd::No);
  EXPECT_EQ(con.screen().textAt(9, 45, 11), "   3.50e+06");
}

TEST(ValueOverEntry, AnEntryRunningOntoTheNextRowIsBlankedThere) {
  ScriptedTerminal term;
  TextConsole con(term);
  term.line("123456789");
  con.setCursorPosition(5, 76);
  readInputLine(con);
  con.setCursorPosition(5, 76);
  writeNumber(con, 7.0f);
  EXPECT_EQ(con.screen().textAt(5, 76, 5), " 7   ");
  EXPECT_EQ(con.screen().textAt(6, 1, 5), "     ");
}

TEST(ValueOverEntry, TheBlanksKeepTheEntrysColours) {
  ScriptedTerminal term;
  TextConsole con(term);
  con.setColors(BrightText);
  term.line("123456");
  con.setCursorPosition(9, 50);
  readInputLine(con);
  con.setColors(NormalText);
  con.setCursorPosition(9, 50);
  writeFormatted(con, "#.#", 1.0f, LineEnd::No);
  EXPECT_EQ(con.screen().colorRow(9).substr(49, 6), "NNNBBB");
  EXPECT_EQ(con.screen().textAt(9, 50, 6), "1.0   ");
}

}  // namespace
}  // namespace frame
