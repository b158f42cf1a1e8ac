// Every program under random keys, as a user who types anything anywhere: each run
// must end the way a program ends (Ctrl+Enter, *Break*, a chain), never by an
// exception of the program's own, a sanitizer report or a hang (the test's timeout). The keys lean towards digits and Enter so that the runs get past the
// menus into the fields, and towards the answers of the prompts.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ac_reactance/kapi2_program.h"
#include "dc_basics/kapi11_program.h"
#include "dc_basics/kapi1_program.h"
#include "filters_lines/kapi7_program.h"
#include "frame/keys.h"
#include "frame/test_support/screen_test_support.h"
#include "rc_circuits/kapi5_program.h"
#include "resonant_circuits/kapi3_program.h"
#include "rl_circuits/kapi44_program.h"
#include "rl_circuits/kapi4_program.h"
#include "sources_heating/kapi8_program.h"
#include "transformers/kapi6_program.h"

namespace {

using frame::Key;

// A key as a user might press it at any wait.
Key randomKey(std::mt19937& rng) {
  static const std::string typed = "0123456789012345678901234567890123456789..-eEjJnNjjnn  aZx,";
  std::uniform_int_distribution<int> pick(0, 99);
  const int p = pick(rng);
  if (p < 55) return Key(1, typed[std::uniform_int_distribution<std::size_t>(0, typed.size() - 1)(rng)]);
  if (p < 80) return Key(1, frame::EnterChar);
  if (p < 84) return Key(1, frame::EscChar);
  if (p < 88) return Key(1, '\b');
  if (p < 90) return Key(1, '\t');
  if (p < 96) {
    static const int scans[] = {frame::scan::Left, frame::scan::Right, frame::scan::Up,  frame::scan::Down,
                                frame::scan::Home, frame::scan::End,   frame::scan::Del, frame::scan::F1};
    return frame::extendedKey(scans[std::uniform_int_distribution<int>(0, 7)(rng)]);
  }
  if (p < 97) return Key(1, frame::CtrlEnterChar);
  // Other control keys, Ctrl+C (which ends the program in a field) seldom.
  const char c = static_cast<char>(std::uniform_int_distribution<int>(1, 31)(rng));
  return Key(1, c == 3 && pick(rng) < 80 ? 'x' : c);
}

// A program that ends or starts another is started again on the same screen with the
// keys that are left, as the next program of a chain would be, until every key is read.
template <class P>
void soak(const char* name, int runs, int keysPerRun) {
  for (int seed = 1; seed <= runs; ++seed) {
    std::mt19937 rng(static_cast<std::uint32_t>(seed * 7919));
    screentest::EventTerminal term;
    frame::TextConsole con(term);
    term.available = {"FOLVAR", "KAPI_1", "KAPI_11", "KAPI_4", "KAPI_44", "VIVUD"};
    term.press(Key(1, ' '));
    for (int i = 0; i < keysPerRun; ++i) term.press(randomKey(rng));
    int starts = 0;
    try {
      for (;;) {
        ++starts;
        // Now and then a program to start is missing, and its start is retried after a key.
        if (starts % 4 == 0) term.available.clear();
        if (starts % 4 == 1) term.available = {"FOLVAR", "KAPI_1", "KAPI_11", "KAPI_4", "KAPI_44", "VIVUD"};
        P program(con);
        if (frame::runProgram(program).outcome == frame::ScriptedRun::Outcome::ScriptUsedUp) break;
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << ", seed " << seed << ", start " << starts << ": " << e.what() << "\n"
                    << con.screen().dump();
    } catch (...) {
      ADD_FAILURE() << name << ", seed " << seed << ", start " << starts << ": an exception of no known kind\n"
                    << con.screen().dump();
    }
  }
}

constexpr int kRuns = 150;
constexpr int kKeys = 1500;

TEST(RandomKeys, Kapi1) { soak<kapi1::Kapi1>("KAPI_1", kRuns, kKeys); }
TEST(RandomKeys, Kapi11) { soak<kapi1::Kapi11>("KAPI_11", kRuns, kKeys); }
TEST(RandomKeys, Kapi2) { soak<kapi2::Kapi2>("KAPI_2", kRuns, kKeys); }
TEST(RandomKeys, Kapi3) { soak<kapi3::Kapi3>("KAPI_3", kRuns, kKeys); }
TEST(RandomKeys, Kapi4) { soak<kapi4::Kapi4>("KAPI_4", kRuns, kKeys); }
TEST(RandomKeys, Kapi44) { soak<kapi4::Kapi44>("KAPI_44", kRuns, kKeys); }
TEST(RandomKeys, Kapi5) { soak<kapi5::Kapi5>("KAPI_5", kRuns, kKeys); }
TEST(RandomKeys, Kapi6) { soak<kapi6::Kapi6>("KAPI_6", kRuns, kKeys); }
TEST(RandomKeys, Kapi7) { soak<kapi7::Kapi7>("KAPI_7", kRuns, kKeys); }
TEST(RandomKeys, Kapi8) { soak<kapi8::Kapi8>("KAPI_8", kRuns, kKeys); }

}  // namespace
