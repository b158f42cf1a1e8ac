/*
 * Runs Kapi3 on the console that runOnTerminal provides and returns its result.
 */
#include "frame/program_main.h"
#include "resonant_circuits/kapi3_program.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi3::Kapi3(con).run(); });
}
