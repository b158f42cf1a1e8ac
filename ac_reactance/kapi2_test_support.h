#pragma once
// KAPI_2 driven by key scripts: the ways from the title to each topic menu, and a
// run that types the fields of a CalcScreen.
#include <string>
#include <string_view>
#include <vector>

#include "ac_reactance/kapi2_program.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace kapi2::test {

// From the title screen: the key that leaves it, then the menu keys and page keys.
inline constexpr std::string_view kAcMenu = " 1xj";
inline constexpr std::string_view kInductanceMenu = " 31xxj";
inline constexpr std::string_view kCapacitanceMenu = " 32xxj";
inline constexpr std::string_view kReactanceMenu = " 32xxj4x";

struct Kapi2Run : screentest::ProgramRun<Kapi2> {
  explicit Kapi2Run(std::string_view lead = {}) { term.keys(lead); }
  Kapi2Run& keys(std::string_view k) {
    term.keys(k);
    return *this;
  }
  Kapi2Run& press(const frame::Key& k) {
    term.press(k);
    return *this;
  }
  // Each value typed into its field and ended with Enter.
  Kapi2Run& fields(const std::vector<std::string_view>& values) {
    for (std::string_view v : values) term.line(v);
    return *this;
  }
  // Runs the script to its end: the screen then is the one at the last key wait.
  Kapi2Run& go() {
    outcome = run();
    return *this;
  }
  std::string text(int row, int col, int width) const { return screen().textAt(row, col, width); }
  // A row's text from a column to its last non-blank character.
  std::string from(int row, int col) const {
    std::string t = screen().textAt(row, col, 81 - col);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  }

  frame::ScriptedRun outcome;
};

}  // namespace kapi2::test
