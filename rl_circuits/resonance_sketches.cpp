/*
 * Draws four fixed circuit pictures on a text console, each held as a table of row numbers and
 * texts that one helper writes from a common left column. The functions keep no state and set no
 * colours. They write only the rows in their tables, so a caller that wants older text gone clears
 * the screen first.
 */
#include "rl_circuits/resonance_sketches.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace kapi4 {

namespace {

// Leading blanks are part of each text: every row starts at the same col, and the blanks keep the
// lines of the picture aligned.
void draw(frame::TextConsole& con, int col, std::initializer_list<std::pair<int, std::string_view>> rows) {
  for (const auto& [row, text] : rows) con.writeAt(row, col, text);
}

}  // namespace

// The widest row has 15 characters, so from column 5 the picture ends at column 19, left of
// lcSeriesSketch, which uses the same rows from column 22.
void lcParallelSketch(frame::TextConsole& con) {
  draw(con, 5, {
                   {9, "      │"},
                   {10, "      │"},
                   {11, "  ┌───o────┐"},
                   {12, "  │        │"},
                   {13, "  │ C      █ L"},
                   {14, " ═══       █"},
                   {15, "  │ XC     █ XL"},
                   {16, "  │        │"},
                   {17, "  └───o────┘"},
                   {18, "      │"},
                   {19, "      │"},
               });
}

void lcSeriesSketch(frame::TextConsole& con) {
  draw(con, 22, {
                    {9, "  │"},
                    {10, "  │"},
                    {11, "  │"},
                    {12, "  █ L"},
                    {13, "  █"},
                    {14, "  █ XL"},
                    {15, "  │"},
                    {16, "  │ C"},
                    {17, " ═══"},
                    {18, "  │ XC"},
                    {19, "  │"},
                });
}

// The loop is 11 characters wide and ends at column 20, clear of the labels that seriesScreen
// writes from column 35.
void rlcSeriesSketch(frame::TextConsole& con) {
  draw(con, 10, {
                    {9, "  ┌───────┐"},
                    {10, " ┌┴┐      │"},
                    {11, " │R│      │"},
                    {12, " └┬┘      │"},
                    {13, "  │       o"},
                    {14, "  █ L     U"},
                    {15, "  █ UL"},
                    {16, "  │       o"},
                    {17, "  │ C     │"},
                    {18, " ═══      │"},
                    {19, "  │ UC    │"},
                    {20, "  └───────┘"},
                });
}

// The top row is 8, directly below the hint that parallelScreen writes on row 7.
void parallelResonantSketch(frame::TextConsole& con) {
  draw(con, 10, {
                    {8, "    L  IL"},
                    {9, "  ┌██████┐"},
                    {10, "  │      │"},
                    {11, " ┌┴┐  C  │"},
                    {12, " │R│     │"},
                    {13, " └┬┘ ││  │"},
                    {14, "  o──┤├──o"},
                    {15, "  │  ││  │"},
                    {16, "  │  IC  │"},
                    {17, "I ↑      │"},
                    {18, "  │      │"},
                    {19, "  o  U   o"},
                });
}

}  // namespace kapi4
