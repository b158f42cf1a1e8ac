#pragma once
// The in-memory terminal of the tests: keys come from a script; when it is used
// up, the program ends. Chained programs are looked up in a set of names.
#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "frame/runtime_error.h"
#include "frame/terminal.h"

namespace frame {

// Thrown when a chain succeeds on the scripted terminal: the test sees the target.
struct ProgramChained {
  std::string target;
};

// Thrown when a program waits for a key after the script is used up.
struct ScriptExhausted {};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;
  // Keys as UTF-8 text, one key per character ("12jn"), plus named keys added with key().
  explicit ScriptedTerminal(std::string_view utf8Keys) { type(utf8Keys); }

  // Appends every character of the UTF-8 text as one key (umlauts as code page 437).
  ScriptedTerminal& type(std::string_view utf8Keys);
  // Appends a text and Enter (13).
  ScriptedTerminal& line(std::string_view utf8Text);
  // A screen's fields typed one after the other, each text ended with Enter ("" leaves
  // its field empty).
  template <class Texts>
  ScriptedTerminal& fields(const Texts& utf8Texts) {
    for (const auto& t : utf8Texts) line(t);
    return *this;
  }
  ScriptedTerminal& fields(std::initializer_list<std::string_view> utf8Texts) {
    return fields<std::initializer_list<std::string_view>>(utf8Texts);
  }
  ScriptedTerminal& key(const Key& k);

  // The program files that exist (e.g. "FOLVAR"), matched to a chain's target by the
  // frame's rule.
  std::set<std::string> available;
  // What to raise for a name that is not available.
  ErrorCode failureError = ErrorCode::FileNotFound;

  Key readKey(const ScreenModel& screen) override;
  void discardTypeAhead() override { discarded = true; }
  void beep() override { ++beeps; }
  void pause(const ScreenModel&, int milliseconds) override { pauses.push_back(milliseconds); }
  void chainProgram(const ScreenModel& screen, std::string_view target) override;

  std::size_t keysLeft() const { return keys_.size(); }

  int beeps = 0;
  bool discarded = false;
  std::vector<std::string> chainAttempts;
  // Each pause's length in milliseconds, in turn.
  std::vector<int> pauses;
  // The screen as it stood at each key wait, for tests that look at earlier screens.
  std::vector<ScreenModel> snapshots;
  bool keepSnapshots = false;
  // The screen at the n-th key wait from the end (1: the last).
  const ScreenModel& waitFromEnd(std::size_t n) const { return snapshots.at(snapshots.size() - n); }

 private:
  std::deque<Key> keys_;
};

}  // namespace frame
