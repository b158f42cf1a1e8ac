#pragma once
// KAPI_1 driven by a key script: from the title through its menus into a screen,
// with the fields typed one after the other.
#include <string>
#include <string_view>
#include <vector>

#include "dc_basics/kapi1_program.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace kapi1::test {

struct Kapi1Run : screentest::ProgramRun<Kapi1, Kapi1Run> {
  // Runs until the script is used up; the screen as it waits for the next key.
  const frame::ScreenModel& last() {
    run();
    return screen();
  }
};

// The title's key and the main-menu keys of each topic, up to its first screen.
inline constexpr std::string_view kTitle = " ";

// Typed values and the result row they give, from the label on; no Beep.
struct ResultCase {
  std::vector<std::string> typed;
  std::string result;
};

inline void expectResults(std::string_view menuKeys, int row, int col, const std::vector<ResultCase>& cases) {
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.result);
    Kapi1Run r;
    r.keys(kTitle).keys(menuKeys).fields(c.typed).last();
    EXPECT_EQ(r.textLike(row, col, c.result), c.result);
    EXPECT_EQ(r.term.beeps, 0);
  }
}

struct MessageCase {
  std::vector<std::string> typed;
  int col;
  std::string message;  // on row 22
};

// Each message of the check, then a key: the screen anew with every field empty.
inline void expectMessages(std::string_view menuKeys, const std::vector<MessageCase>& cases) {
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.message);
    Kapi1Run r;
    r.keys(kTitle).keys(menuKeys).fields(c.typed).keys("x");
    const frame::ScreenModel& fresh = r.last();
    const frame::ScreenModel& message = r.term.waitFromEnd(2);
    EXPECT_EQ(screentest::textAt(message, 22, c.col, c.message), c.message);
    EXPECT_EQ(screentest::colorsAt(message, 22, c.col, 1), "M");
    EXPECT_EQ(fresh.rowText(19).find("beträgt"), std::string::npos);
    EXPECT_EQ(fresh.rowText(22), std::string(80, ' '));
  }
}

}  // namespace kapi1::test
