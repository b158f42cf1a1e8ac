/*
 * Runs the program on the terminal and returns its exit status.
 */
#include "frame/program_main.h"
#include "rc_circuits/kapi5_program.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi5::Kapi5(con).run(); });
}
