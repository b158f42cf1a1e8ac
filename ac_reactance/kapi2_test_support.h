#pragma once
// KAPI_2 driven by key scripts: the ways from the title to each topic menu.
#include <string_view>

#include "ac_reactance/kapi2_program.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace kapi2::test {

// From the title screen: the key that leaves it, then the menu keys and page keys.
inline constexpr std::string_view kAcMenu = " 1xj";
inline constexpr std::string_view kInductanceMenu = " 31xxj";
inline constexpr std::string_view kCapacitanceMenu = " 32xxj";
inline constexpr std::string_view kReactanceMenu = " 32xxj4x";

struct Kapi2Run : screentest::ProgramRun<Kapi2, Kapi2Run> {
  explicit Kapi2Run(std::string_view lead = {}) { term.keys(lead); }
  // Runs the script to its end: the screen then is the one at the last key wait.
  Kapi2Run& go() {
    run();
    return *this;
  }
};

}  // namespace kapi2::test
