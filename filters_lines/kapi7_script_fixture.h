#pragma once
// Runs KAPI_7 on a key script and reads the screen it leaves behind, for the
// screen tests: each script ends where its test wants to look.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filters_lines/kapi7_program.h"
#include "frame/test_support/screen_test_support.h"

namespace kapi7::topic_tests {

inline const frame::Key kEsc(1, frame::EscChar);
inline const frame::Key kCtrlEnter(1, frame::CtrlEnterChar);

struct Kapi7Run : screentest::ProgramRun<Kapi7, Kapi7Run> {
  // The title key, then a main-menu digit.
  Kapi7Run& openTopic(char digit) { return keys(" ").keys(std::string(1, digit)); }
  // Where the program waits for its next key (a field waits at its input position,
  // a prompt right behind its text).
  std::pair<int, int> waitingAt() const { return {screen().row(), screen().writeColumn()}; }
  bool onMainMenu() const {
    return text(9, 11, 60) == "    < 1 >   R - C UND C - R - S I E B G L I E D E R         " &&
           text(20, 11, 60) == "    < 6 >   D Ä M P F U N G S G L I E D E R                 " &&
           text(24, 3, 8) == "Auswahl:";
  }
};

// The title key, then the script; runs until the script is used up.
inline std::unique_ptr<Kapi7Run> play(const std::function<void(frame::ScriptedTerminal&)>& script,
                                      bool snapshots = false) {
  auto s = std::make_unique<Kapi7Run>();
  s->term.keepSnapshots = snapshots;
  s->term.type(" ");
  script(s->term);
  s->run();
  return s;
}

// A number as printf writes it, for a result computed in the test.
inline std::string number(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// The colour letters of a run of n cells in one colour with a NormalText cell on
// either side, to show where a highlighted text begins and ends.
inline std::string edged(int n, char inner) {
  std::string s(static_cast<std::size_t>(n) + 2, inner);
  s.front() = 'N';
  s.back() = 'N';
  return s;
}

// A script's entries for a failure message.
inline std::string joined(const std::vector<std::string>& entries) {
  std::string s;
  for (const std::string& e : entries) s += e + " ";
  return s;
}

// Texts expected at their places: compares each and names the place of a mismatch.
struct At {
  int row;
  int col;
  std::string text;
};

inline void expectTexts(const Kapi7Run& s, const std::vector<At>& texts, const std::string& context = {}) {
  for (const At& a : texts)
    EXPECT_EQ(s.textLike(a.row, a.col, a.text), a.text) << context << " at " << a.row << "," << a.col;
}

}  // namespace kapi7::topic_tests
