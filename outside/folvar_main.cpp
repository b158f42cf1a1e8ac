/*
 * Runs a temporary Folvar on the terminal; runOnTerminal's result becomes the exit status.
 */
#include "frame/program_main.h"
#include "outside/folvar.h"

int main() {
  return frame::runOnTerminal([](frame::TextConsole& con) { outside::Folvar(con).run(); });
}
