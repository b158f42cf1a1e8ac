#pragma once
// KAPI_3 on the in-memory terminal: a run from the title over a key script, in which
// '|' ends a typed line (Enter) and every other character is one key.
#include <string>
#include <string_view>

#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"
#include "resonant_circuits/kapi3_program.h"

namespace kapi3::test {

// The WrongInputs message on row 22.
inline std::string wrongInputsRow() { return screentest::rowOf({{17, "falsche Eingaben (kann nicht berechnet werden)"}}); }

// A script: the keys to a screen, an option key where the screen has options, then what is typed.
inline std::string after(std::string_view lead, std::string_view typed) {
  return std::string(lead) + std::string(typed);
}
inline std::string after(std::string_view lead, char option, std::string_view typed) {
  return std::string(lead) + option + std::string(typed);
}

inline void typeScript(screentest::EventTerminal& term, std::string_view script) {
  for (std::size_t end; (end = script.find('|')) != std::string_view::npos; script.remove_prefix(end + 1))
    term.line(script.substr(0, end));
  term.keys(script);
}

// The program after the title's key and the script, waiting for the key after it.
struct Kapi3Run : screentest::ProgramRun<Kapi3> {
  explicit Kapi3Run(std::string_view script) {
    term.keys(" ");
    typeScript(term, script);
    run();
  }
};

}  // namespace kapi3::test
