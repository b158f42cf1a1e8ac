/*
 * Runs Vivud on the console that runOnTerminal supplies; the temporary program object lives until
 * run returns.
 */
#include "frame/program_main.h"
#include "outside/vivud.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { outside::Vivud(con).run(); });
}
