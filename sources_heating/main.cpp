/*
 * Runs the kapi8 program on the terminal console and returns the runner's exit code.
 */
#include "frame/program_main.h"
#include "sources_heating/kapi8_program.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi8::Kapi8(con).run(); });
}
