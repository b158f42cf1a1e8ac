/*
 * Runs the Kapi44 program on the text console that runOnTerminal supplies.
 */
#include "frame/program_main.h"
#include "rl_circuits/kapi44_program.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi4::Kapi44(con).run(); });
}
