/*
 * Runs Kapi6 on the terminal and returns the runner's result as exit code.
 */
#include "frame/program_main.h"
#include "transformers/kapi6_program.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi6::Kapi6(con).run(); });
}
