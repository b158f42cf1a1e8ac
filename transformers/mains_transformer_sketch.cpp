/*
 * Writes the winding diagram with one writeRows call; the leading blanks inside the strings are
 * part of the picture and keep the core line in one column, character 17 of every row.
 */
#include "transformers/mains_transformer_sketch.h"

#include "frame/topic_screens.h"

namespace kapi6 {

void mainsTransformerSketch(frame::TextConsole& con) {
  // Half blocks at the ends of each winding keep neighbouring windings apart.
  frame::writeRows(con, 8, 5,
                   {"                ║ ▄─────────o",
                    "o─────────────▄ ║ █           Us1",
                    "              █ ║ █─────────o",
                    "    primär    █ ║ █           Us2",
                    "              █ ║ ▀─────────o",
                    "              █ ║ ▄─────────o",
                    "o─────────────█ ║ █           Us3",
                    "Up            █ ║ ▀─────────o",
                    "o─────────────█ ║ ▄─────────o",
                    "              █ ║ █",
                    "o─────────────█ ║ █           Us4",
                    "              █ ║ █",
                    "o─────────────▀ ║ █",
                    "                ║ ▀─────────o"});
  // Comes after the drawing, so it sets the colours for what the page writes next.
  con.setColors(frame::NormalText);
}

}  // namespace kapi6
