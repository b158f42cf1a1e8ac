/*
 * Runs a Kapi7 on the console it is given; the result becomes the exit code.
 */
#include "filters_lines/kapi7_program.h"
#include "frame/program_main.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi7::Kapi7(con).run(); });
}
