#pragma once
// Test steps shared by the screen tests of KAPI_4 and KAPI_44: the key scripts that
// lead to a topic's screens, and the rows of a screen as text.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"
#include "rl_circuits/kapi44_program.h"
#include "rl_circuits/kapi4_program.h"

namespace kapi4::rltest {

using screentest::EventTerminal;
using screentest::ProgramRun;

// Each value typed into its field and ended with Enter.
inline EventTerminal& fields(EventTerminal& t, std::initializer_list<std::string_view> values) {
  for (std::string_view v : values) t.line(v);
  return t;
}

// KAPI_4 from its title to the case menu of the series (1) or the parallel (2) circuit.
inline EventTerminal& toCaseMenu(EventTerminal& t, char circuit) {
  return t.keys(" 1").keys(std::string(1, circuit)).keys("xj");
}

// KAPI_44 from its menu to the resonance-frequency menu, or to the resonance-resistance menu.
inline EventTerminal& toFrequencyMenu(EventTerminal& t) { return t.keys("1xj"); }
inline EventTerminal& toResistanceMenu(EventTerminal& t) { return t.keys("2xxxj"); }

// The rows of a screen as UTF-8 text without trailing blanks.
inline std::vector<std::string> rows(const frame::ScreenModel& s, int first, int last) {
  std::vector<std::string> out;
  for (int r = first; r <= last; ++r) {
    std::string text = s.rowText(r);
    text.erase(text.find_last_not_of(' ') + 1);
    out.push_back(text);
  }
  return out;
}

}  // namespace kapi4::rltest
