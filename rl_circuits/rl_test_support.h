#pragma once
// Test steps shared by the screen tests of KAPI_4 and KAPI_44: the key scripts that
// lead to a topic's screens.
#include <string>
#include <string_view>

#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"
#include "rl_circuits/kapi44_program.h"
#include "rl_circuits/kapi4_program.h"

namespace kapi4::rltest {

using screentest::EventTerminal;
using screentest::ProgramRun;
using screentest::trimmedRows;

// KAPI_4 from its title to the case menu of the series (1) or the parallel (2) circuit.
inline EventTerminal& toCaseMenu(EventTerminal& t, char circuit) {
  return t.keys(" 1").keys(std::string(1, circuit)).keys("xj");
}

// KAPI_44 from its menu to the resonance-frequency menu, or to the resonance-resistance menu.
inline EventTerminal& toFrequencyMenu(EventTerminal& t) { return t.keys("1xj"); }
inline EventTerminal& toResistanceMenu(EventTerminal& t) { return t.keys("2xxxj"); }

}  // namespace kapi4::rltest
