/*
 * Starts the Kapi11 program on the console that runOnTerminal hands over.
 */
#include "dc_basics/kapi11_program.h"
#include "frame/program_main.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi1::Kapi11(con).run(); });
}
