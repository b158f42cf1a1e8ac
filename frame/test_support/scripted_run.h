#pragma once
// Runs a program on the in-memory terminal until its key script is used up, it
// ends, or it starts another program; the test then reads the screen.
#include <string>

#include "frame/test_support/scripted_terminal.h"
#include "frame/text_console.h"

namespace frame {

struct ScriptedRun {
  enum class Outcome { ScriptUsedUp, Ended, Chained } outcome = Outcome::ScriptUsedUp;
  int exitCode = 0;
  std::string chainedTo;
};

// Runs a program object until it ends, starts another program or waits for a key
// after the script is used up.
template <class ProgramType>
ScriptedRun runProgram(ProgramType& program) {
  ScriptedRun r;
  try {
    program.run();
    r.outcome = ScriptedRun::Outcome::Ended;
  } catch (const ScriptExhausted&) {
    r.outcome = ScriptedRun::Outcome::ScriptUsedUp;
  } catch (const ProgramEnd& e) {
    r.outcome = ScriptedRun::Outcome::Ended;
    r.exitCode = e.exitCode;
  } catch (const ProgramChained& c) {
    r.outcome = ScriptedRun::Outcome::Chained;
    r.chainedTo = c.target;
  }
  return r;
}

template <class ProgramType>
ScriptedRun runScripted(TextConsole& con) {
  ProgramType program(con);
  return runProgram(program);
}

}  // namespace frame
