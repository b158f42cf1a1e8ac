#pragma once
// Running KAPI_5 on the in-memory terminal in the tests.
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "frame/cp437.h"
#include "frame/scripted_run.h"
#include "frame/scripted_terminal.h"
#include "frame/text_console.h"
#include "rc_circuits/kapi5_program.h"

namespace kapi5::testing {

// The characters of a screen from row, col on, count cells long, as UTF-8.
inline std::string cells(const frame::ScreenModel& s, int row, int col, int count) {
  return frame::cp437ToUtf8(s.rowCp437(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(count)));
}
// The colour letters of the same cells (N normal, B bright, R reverse).
inline std::string colours(const frame::ScreenModel& s, int row, int col, int count) {
  return s.colorRow(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(count));
}

// One screen row built from texts placed at their columns (1-based), blanks elsewhere.
inline std::string rowOf(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string cp437(80, ' ');
  for (const auto& [col, utf8] : texts) {
    std::string t = frame::toCp437(utf8);
    cp437.replace(static_cast<std::size_t>(col - 1), t.size(), t);
  }
  return frame::cp437ToUtf8(cp437.substr(0, 80));
}

// A result written through a ladder, read back in base units: "   5.324 mA" at
// row, col gives 0.005324. The unit must be one of the programs' own.
inline double resultValue(const frame::ScreenModel& s, int row, int col) {
  std::string text = cells(s, row, col, 12);
  std::size_t blank = text.find(' ', text.find_first_not_of(' '));
  double number = std::stod(text.substr(0, blank));
  std::string unit = text.substr(blank + 1);
  unit.erase(unit.find_last_not_of(' ') + 1);
  static const std::pair<const char*, double> prefixes[] = {
      {"Ω", 1},     {"kΩ", 1e3}, {"MΩ", 1e6},  {"pF", 1e-12}, {"nF", 1e-9}, {"µF", 1e-6},
      {"Hz", 1},    {"kHz", 1e3}, {"MHz", 1e6}, {"mV", 1e-3},  {"V", 1},     {"kV", 1e3},
      {"µA", 1e-6}, {"mA", 1e-3}, {"A", 1},     {"µS", 1e-6},  {"mS", 1e-3}, {"S", 1}};
  for (const auto& [name, factor] : prefixes)
    if (unit == name) return number * factor;
  throw std::runtime_error("no unit in \"" + text + "\"");
}

struct Session {
  frame::ScriptedTerminal term;
  frame::TextConsole con{term};
  frame::ScriptedRun result;

  Session() { term.keepSnapshots = true; }

  // The title's key, the MainMenu entry, the legend's key and "j" on the formula page.
  Session& toCaseMenu(char topic) {
    term.type(" ").type(std::string(1, topic)).type(" ").type("j");
    return *this;
  }
  Session& keys(std::string_view utf8) {
    term.type(utf8);
    return *this;
  }
  Session& fields(std::initializer_list<std::string_view> entries) {
    for (std::string_view e : entries) term.line(e);
    return *this;
  }
  Session& fields(const std::vector<std::string>& entries) {
    for (const std::string& e : entries) term.line(e);
    return *this;
  }
  Session& run() {
    result = frame::runScripted<Kapi5>(con);
    return *this;
  }

  const frame::ScreenModel& screen() const { return con.screen(); }
  std::string row(int r) const { return con.screen().rowText(r); }
  std::string at(int r, int col, int count) const { return cells(con.screen(), r, col, count); }
  // The screen at a key wait, counted from the last one (0: the wait at which the
  // script ran out).
  const frame::ScreenModel& wait(std::size_t fromEnd) const {
    return term.snapshots[term.snapshots.size() - 1 - fromEnd];
  }
};

}  // namespace kapi5::testing
