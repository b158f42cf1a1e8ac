#pragma once
// KAPI_1 driven by a key script: from the title through its menus into a screen,
// with the fields typed one after the other.
#include <initializer_list>
#include <string_view>

#include "dc_basics/kapi1_program.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace kapi1::test {

struct Kapi1Run : screentest::ProgramRun<Kapi1> {
  // Keys as typed, one key per character.
  Kapi1Run& keys(std::string_view utf8) {
    term.keys(utf8);
    return *this;
  }
  Kapi1Run& press(const frame::Key& k) {
    term.press(k);
    return *this;
  }
  // Each value typed into its field, ended with Enter; "" leaves the field empty.
  Kapi1Run& fields(std::initializer_list<std::string_view> values) {
    for (std::string_view v : values) term.line(v);
    return *this;
  }
  // Runs until the script is used up; the screen as it waits for the next key.
  const frame::ScreenModel& last() {
    outcome = run();
    return screen();
  }
  // The screen at the n-th key wait from the end (1: the last one).
  const frame::ScreenModel& fromEnd(std::size_t n) const { return term.snapshots.at(term.snapshots.size() - n); }
  // The text of a row from a column, as long as want.
  std::string at(int row, int col, std::string_view want) const { return screentest::textAt(screen(), row, col, want); }

  frame::ScriptedRun outcome;
};

// The title's key and the main-menu keys of each topic, up to its first screen.
inline constexpr std::string_view kTitle = " ";

}  // namespace kapi1::test
