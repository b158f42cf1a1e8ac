#pragma once
// KAPI_11 on the in-memory terminal: the menu keys that lead to a screen, the lines
// typed into its fields, and the screen where the script ends.
#include <initializer_list>
#include <string>
#include <string_view>

#include "dc_basics/kapi11_program.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace kapi11::tests {

struct Kapi11Run : screentest::ProgramRun<kapi1::Kapi11, Kapi11Run> {
  // Runs until the script is used up; the screen as the program then waits.
  const frame::ScreenModel& waiting() {
    EXPECT_EQ(run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
    return screen();
  }
};

// The text that stands at row, col, as long as the expected text.
using screentest::textAt;

// KAPI_11's InputErrorMessage over the screen: the text on row 22, the key prompt.
inline void expectInputError(const frame::ScreenModel& s, int col, std::string_view text) {
  EXPECT_EQ(textAt(s, 22, col, text), text);
  EXPECT_EQ(textAt(s, 23, 26, "beliebige Taste drücken..."), "beliebige Taste drücken...");
}

// Nothing typed in the fields on these rows, width cells from the input column (a fresh screen).
inline void expectFieldsEmpty(const frame::ScreenModel& s, std::initializer_list<int> rows, int col, int width) {
  for (int row : rows) EXPECT_EQ(s.textAt(row, col, width), std::string(static_cast<std::size_t>(width), ' ')) << row;
}

}  // namespace kapi11::tests
