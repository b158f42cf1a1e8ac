#pragma once
// A CalcScreen's InputCountCheck messages compared whole. Each case types its values
// into the screen's fields; the screen as it waits for the message's key must be the
// screen's picture with no value given (at its own message), with the case's values
// in their fields and the case's message on row 22 in place of that one (and its key
// prompt on row 23, where the variant gives the message a prompt of its own).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace screentest {

struct CountMessageScreen {
  std::string_view keys;                    // from the program's start to the first field
  std::vector<std::pair<int, int>> fields;  // each field's row and input column
  std::string_view noneGivenText;           // the whole screen at the message for no value given
  std::string_view noneGivenColors;
  char messageColor;  // the program's variant of the message
};

struct CountMessageCase {
  std::vector<std::string_view> typed;
  int col;
  std::string_view message;
  std::string_view keyPrompt = {};  // at column 26
};

// A program's variant of the three messages of "exactly two of three".
struct TwoOfThreeMessages {
  CountMessageCase onlyTwo, missing, oneMissing;  // their column, text and key prompt; no values
};

// The cases of "exactly two of three" on a screen, from three values it takes as
// given: all three, none, only values of 0 and below, each one alone, and one beside
// a negative one.
inline std::vector<CountMessageCase> twoOfThreeCases(std::array<std::string_view, 3> given,
                                                     const TwoOfThreeMessages& m) {
  auto with = [](CountMessageCase c, std::vector<std::string_view> typed) {
    c.typed = std::move(typed);
    return c;
  };
  return {with(m.onlyTwo, {given[0], given[1], given[2]}),
          with(m.missing, {"", "", ""}),
          with(m.missing, {"-1", "0", "-3"}),
          with(m.oneMissing, {given[0], "", ""}),
          with(m.oneMissing, {"", given[1], ""}),
          with(m.oneMissing, {"", "", given[2]}),
          with(m.oneMissing, {"-1", given[1], ""})};
}

template <class Program>
void expectCountMessages(const CountMessageScreen& screen, const std::vector<CountMessageCase>& cases) {
  for (const CountMessageCase& c : cases) {
    std::string typed;
    for (std::string_view t : c.typed) typed += std::string(t) + "|";
    SCOPED_TRACE(typed);
    ProgramRun<Program> r;
    r.term.keys(screen.keys);
    for (std::string_view t : c.typed) r.term.line(t);
    r.run();
    ExpectedScreen want(screen.noneGivenText, screen.noneGivenColors);
    want.put(22, 1, std::string(80, ' '), 'N').put(22, c.col, c.message, screen.messageColor);
    if (!c.keyPrompt.empty()) want.put(23, 1, std::string(80, ' '), 'N').put(23, 26, c.keyPrompt, screen.messageColor);
    for (std::size_t i = 0; i < c.typed.size(); ++i)
      want.put(screen.fields.at(i).first, screen.fields.at(i).second, c.typed[i], 'N');
    expectScreen(r.screen(), want);
  }
}

}  // namespace screentest
