/*
 * Runs the Kapi4 program on the text console that runOnTerminal supplies.
 */
#include "frame/program_main.h"
#include "rl_circuits/kapi4_program.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi4::Kapi4(con).run(); });
}
