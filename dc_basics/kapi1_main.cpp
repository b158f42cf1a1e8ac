/*
 * Runs a temporary Kapi1 on the terminal's console until it ends.
 */
#include "dc_basics/kapi1_program.h"
#include "frame/program_main.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi1::Kapi1(con).run(); });
}
