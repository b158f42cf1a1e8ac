#pragma once
// KAPI_8 driven by key scripts: the title's key, then the topic's keys and the
// typed fields; the screen is read where the script ends.
#include <array>
#include <string>
#include <string_view>

#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"
#include "sources_heating/kapi8_program.h"

namespace kapi8::test {

using Kapi8Run = screentest::ProgramRun<Kapi8>;

// Runs until the script is used up; the screen then stands at the next key wait.
inline void runToTheEnd(Kapi8Run& r) {
  EXPECT_EQ(r.run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
}

// The EMF result screen with its seven values as they stand at column 48, from
// E on row 8 to Ik on row 20 (an empty text: the row shows only its label).
inline screentest::ExpectedScreen emfResults(const std::array<std::string, 7>& values) {
  static const std::array<const char*, 7> labels{"Klemmenspannung     EMK E :", "Innenwiderstand        Ri :",
                                                 "Außenwiderstand        Ra :", "Spannungsverlust am Ri  U :",
                                                 "Klemmensp. bei Belast.  u :", "Strom                   I :",
                                                 "Kurzschlußstrom        Ik :"};
  screentest::ExpectedScreen e;
  e.titleBand(2, 20, "  Klemmenspannung und Kurzschlußstrom  ");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int row = 8 + 2 * static_cast<int>(i);
    e.put(row, 20, labels[i], 'N');
    if (!values[i].empty()) e.put(row, 48, values[i], 'N');
  }
  e.put(23, 32, "wiederholen (j/n)", 'B');
  return e;
}

// The handler's message for a division by zero, as it stands over a screen.
inline void expectDivisionMessage(const frame::ScreenModel& s) {
  screentest::expectMessage(s, 22, 20, "Eingaben nicht zulässig  < nicht logisch >   ");
}

}  // namespace kapi8::test
