/*
 * The public functions pass a start column and a padded title to one helper, which fixes the row
 * and hides the key line and the cursor.
 */
#include "transformers/transformer_headers.h"

#include <string_view>

#include "frame/topic_screens.h"

namespace kapi6 {

using namespace frame;

namespace {

// A longer title needs a smaller col: 39 characters start at 22.
void band(TextConsole& con, int col, std::string_view title) {
  screenHeader(con, 2, col, title, KeyLine::Hide);
  con.hideCursor();
}

}  // namespace

void mainsTransformerHeader(TextConsole& con) { band(con, 22, "  N E T Z - T R A N S F O R M A T O R  "); }

void transformerHeader(TextConsole& con) { band(con, 26, "  T R A N S F O R M A T O R  "); }

void idealTransformerHeader(TextConsole& con) { band(con, 25, "   TRANSFORMATOR OHNE VERLUSTE   "); }

void lossyTransformerHeader(TextConsole& con) { band(con, 25, "  TRANSFORMATOR MIT VERLUSTE  "); }

}  // namespace kapi6
