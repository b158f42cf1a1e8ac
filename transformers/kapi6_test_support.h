#pragma once
// KAPI_6 on a key script for the screen tests: the ways into each topic, whole
// expected screens built from the title bands and sketches, and their checks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame/test_support/screen_test_support.h"
#include "transformers/kapi6_program.h"

namespace kapi6::screens {

using Kapi6Run = screentest::ProgramRun<Kapi6>;

// The title's key and the keys from the main menu on.
inline constexpr std::string_view kToMainsMethodMenu = " 1xj";
inline constexpr std::string_view kToTransformerMenu = " 2";
inline constexpr std::string_view kToIdealCaseMenu = " 21xj";
inline constexpr std::string_view kToLossyCaseMenu = " 22j";

// The main menu's two bars, from column 11.
inline constexpr std::string_view kMainsBar = "        < 1 >   N E T Z - T R A N S F O R M A T O R         ";
inline constexpr std::string_view kTransformerBar = "        < 2 >   T R A N S F O R M A T O R                   ";

// Back in the main menu: both its bars on their rows.
inline void expectMainMenu(const frame::ScreenModel& s) {
  EXPECT_EQ(s.textAt(12, 11, 60), kMainsBar);
  EXPECT_EQ(s.textAt(15, 11, 60), kTransformerBar);
}

using screentest::ExpectedScreen;

inline ExpectedScreen band(int col, std::string_view title) {
  ExpectedScreen p;
  p.titleBand(2, col, title);
  return p;
}
inline ExpectedScreen mainsHeader() { return band(22, "  N E T Z - T R A N S F O R M A T O R  "); }
inline ExpectedScreen transformerHeader() { return band(26, "  T R A N S F O R M A T O R  "); }
inline ExpectedScreen idealHeader() { return band(25, "   TRANSFORMATOR OHNE VERLUSTE   "); }
inline ExpectedScreen lossyHeader() { return band(25, "  TRANSFORMATOR MIT VERLUSTE  "); }

inline ExpectedScreen& withTwoWindingSketch(ExpectedScreen& p) {
  return p.rows(8, 5,
                {"primär           sekundär",
                 "o────────┐ ███ ┌────────o",
                 "         ) ███ (",
                 "P1  U1   ) ███ (   P2  U2",
                 "         ) ███ (",
                 "         ) ███ (",
                 "N1  I1   ) ███ (   N2  I2",
                 "         ) ███ (",
                 "o────────┘ ███ └────────o"});
}

// TwoPrimaryMainsScreen as it waits for its first field.
inline ExpectedScreen twoPrimaryMainsScreen() {
  return mainsHeader()
      .put(10, 25, "Spannung 1 prim.  Up1 V:")
      .put(12, 25, "Spannung 2 prim.  Up2 V:")
      .put(14, 25, "Spannung sek.     Us  V:")
      .put(16, 25, "Strom sekundär    IS  A:")
      .put(18, 25, "Eisenquerschnitt    cm²:");
}

// Where the program waits: a field at its input position.
inline void expectWaitingAt(const frame::ScreenModel& s, int row, int col) {
  EXPECT_EQ(s.row(), row);
  EXPECT_EQ(s.writeColumn(), col);
}

// The keys to a menu, the key of its entry, each entry typed into a field and ended
// with Enter, the keys after; then the run until the script is used up.
inline void play(Kapi6Run& r, std::string_view toMenu, char key, const std::vector<std::string>& entries = {},
                 std::string_view after = {}) {
  r.keys(toMenu).keys(std::string(1, key)).fields(entries).keys(after);
  r.run();
}

// A value outside the range of the field at row, col is read again in place, without
// a Beep, the refused text blanked first; a value inside then leaves the field.
inline void expectReadAgain(std::string_view toMenu, char key, std::vector<std::string> entries, int row, int col,
                            const std::string& refused, const std::string& accepted) {
  entries.push_back(refused);
  Kapi6Run again;
  play(again, toMenu, key, entries);
  expectWaitingAt(again.screen(), row, col);
  EXPECT_EQ(again.screen().textAt(row, col, static_cast<int>(refused.size())), std::string(refused.size(), ' '));
  EXPECT_EQ(again.term.beeps, 0);
  entries.push_back(accepted);
  Kapi6Run left;
  play(left, toMenu, key, entries);
  EXPECT_NE(left.screen().row(), row) << "the field is left";
}

}  // namespace kapi6::screens
