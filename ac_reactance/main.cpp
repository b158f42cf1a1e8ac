/*
 * Runs Kapi2 on a console; runOnTerminal's result becomes the exit code.
 */
#include "ac_reactance/kapi2_program.h"
#include "frame/program_main.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { kapi2::Kapi2(con).run(); });
}
