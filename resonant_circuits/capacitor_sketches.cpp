/*
 * Draws the coil and capacitor diagrams as blocks of text at fixed screen positions, keeping no
 * state between calls. Box-drawing characters take several bytes in UTF-8 but one screen column,
 * so strokes must be lined up by characters, not bytes.
 */
#include "resonant_circuits/capacitor_sketches.h"

#include "frame/topic_screens.h"

namespace kapi3 {

using namespace frame;

// The ◄ at the top of each diagonal is the arrow head of the variable capacitor.

void tuningSketch(TextConsole& con) {
  writeRows(con, 13, 50,
            {"┌─────────┐◄",
             "│         │ /",
             "█       ═══/═",
             "█ L       /   Ca...Ce",
             "█       ═/═══",
             "│       / │",
             "└─────────┘"});
}

// The Cp branch makes this the widest sketch: its label row has 34 characters and, starting at
// column 43, ends at column 76.
void parallelCapacitorSketch(TextConsole& con) {
  writeRows(con, 14, 43,
            {"┌───────────o───────────────┐",
             "│           │  ◄            │",
             "█         ════/           ═════",
             "█ L          /   Ca...Ce        Cp",
             "█         ══/══           ═════",
             "│          /│               │",
             "└───────────o───────────────┘"});
}

void seriesCapacitorSketch(TextConsole& con) {
  writeRows(con, 8, 50,
            {"┌─────────┐",
             "│         │  ◄",
             "█       ════/",
             "█ L        /  Ca...Ce",
             "█       ══/══",
             "│        /│",
             "│       ═════",
             "│              Cs",
             "│       ═════",
             "└─────────┘"});
}

}  // namespace kapi3
