#include "transformers/two_winding_sketch.h"

#include "frame/topic_screens.h"

namespace kapi6 {

void twoWindingSketch(frame::TextConsole& con) {
  // The core is three columns of blocks; each winding faces it from its side.
  frame::writeRows(con, 8, 5,
                   {"primär           sekundär",
                    "o────────┐ ███ ┌────────o",
                    "         ) ███ (",
                    "P1  U1   ) ███ (   P2  U2",
                    "         ) ███ (",
                    "         ) ███ (",
                    "N1  I1   ) ███ (   N2  I2",
                    "         ) ███ (",
                    "o────────┘ ███ └────────o"});
}

}  // namespace kapi6
