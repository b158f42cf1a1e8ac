/*
 * Keys wait in one queue: type, line and key append, readKey takes from the front. A missing key
 * and a chain that finds its program both leave the running program by an exception, which the
 * test catches.
 */
#include "frame/test_support/scripted_terminal.h"

#include <algorithm>

#include "frame/chain_target.h"
#include "frame/cp437.h"
#include "frame/runtime_error.h"

namespace frame {

ScriptedTerminal& ScriptedTerminal::type(std::string_view utf8Keys) {
  for (char c : toCp437(utf8Keys)) keys_.push_back(Key(1, c));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::line(std::string_view utf8Text) {
  type(utf8Text);
  keys_.push_back(Key(1, EnterChar));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::key(const Key& k) {
  keys_.push_back(k);
  return *this;
}

Key ScriptedTerminal::readKey(const ScreenModel& screen) {
  // Copied before the empty check, so the wait that ends the run is in snapshots too.
  if (keepSnapshots) snapshots.push_back(screen);
  if (keys_.empty()) throw ScriptExhausted{};
  Key k = keys_.front();
  keys_.pop_front();
  return k;
}

void ScriptedTerminal::chainProgram(const ScreenModel&, std::string_view target) {
  std::string name(target);
  chainAttempts.push_back(name);
  if (std::any_of(available.begin(), available.end(),
                  [&](const std::string& file) { return namesChainTarget(target, file); }))
    throw ProgramChained{name};
  raise(failureError);
}

}  // namespace frame
