#pragma once
// Points in the terminal layer where a signal or a typed key is hardest to take
// well: a test stops the program at one of them and sends its signal or key in
// exactly that window. Only a build of the layer made for the terminal tests
// (KAPI_TERMINAL_SEAMS) calls out there; in the programs the calls are empty and
// compile to nothing.

namespace frame {

enum class SeamPoint {
  KeyTaken,       // a key decoded, the key wait not yet left
  ChainStarting,  // a chain found its target, signals not yet blocked
  ChainBlocked,   // signals blocked and the handover set, just before the exec
  SetUp,          // curses has taken the terminal, the program's own modes not yet set
  Ready,          // set up with the signals let through, before the first wait
  TtyGivenBack,   // the modes found at the start are set again
};

#ifdef KAPI_TERMINAL_SEAMS
// Defined by the test program that links this build of the layer.
void terminalSeam(SeamPoint point);
#else
inline void terminalSeam(SeamPoint) {}
#endif

}  // namespace frame
