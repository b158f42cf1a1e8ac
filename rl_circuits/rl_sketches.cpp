/*
 * Holds the two circuit pictures as tables of screen rows and prints them through one shared
 * helper. Each picture is a list of row number and text, so moving or extending a sketch means
 * editing its table and nothing else.
 */
#include "rl_circuits/rl_sketches.h"

#include <string_view>
#include <utility>

namespace kapi4 {

namespace {

// Starts each text at column 5, so the indentation inside a string is what places a symbol further
// right.
void draw(frame::TextConsole& con, std::initializer_list<std::pair<int, std::string_view>> rows) {
  for (const auto& [row, text] : rows) con.writeAt(row, 5, text);
}

}  // namespace

void rlSeriesSketch(frame::TextConsole& con) {
  draw(con, {
                {6, "     ┌──(I)──┐"},
                {7, "     │       │"},
                {8, "     o       █"},
                {9, "     │       █ Ul"},
                {10, "     o       █"},
                {11, "f Hz(U)      │"},
                {12, "     o      ┌┴┐"},
                {13, "     │      │R│ Uw"},
                {14, "     o      │ │"},
                {15, "     │      └┬┘"},
                {16, "     └───────┘"},
                {17, "              /↑"},
                {18, "            /  │"},
                {19, "          /  δ │"},
                {20, "    Z  /       │XL"},
                {21, "     /         │"},
                {22, "  /   Φ        │"},
                {23, "───────R───────→"},
            });
}

// Row 15 has no entry, which keeps a gap between the circuit and its triangle. A doubled backslash
// prints as one character, so the slanted rows look a column longer here than on the screen.
void rlParallelSketch(frame::TextConsole& con) {
  draw(con, {
                {6, "o────o──(I)──o─────┐"},
                {7, "     │       │     │"},
                {8, "     │       │    ┌┴┐"},
                {9, "     │       █    │ │"},
                {10, "f   (U)      █ L  │R│"},
                {11, "     │       █    │ │"},
                {12, "     │       │    └┬┘"},
                {13, "     │       │     │"},
                {14, "o────o───────o─────┘"},
                {16, "───────G───────→"},
                {17, "  \\  Φ         │"},
                {18, "    \\          │"},
                {19, "      \\        │ BL"},
                {20, "     Y  \\      │"},
                {21, "          \\    │"},
                {22, "            \\ δ│"},
                {23, "              \\↓"},
            });
}

}  // namespace kapi4
