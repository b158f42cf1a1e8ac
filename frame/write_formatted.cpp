/*
 * Formats numbers by a pattern or plainly and passes the text to writeValue, with separate float
 * and double overloads so that each keeps its own precision.
 */
#include "frame/write_formatted.h"

#include "frame/cp437.h"
#include "frame/number_pattern.h"

namespace frame {
namespace {
template <class T>
void write(TextConsole& con, std::string_view pattern, T value, LineEnd end) {
  // Converted first, so that a unit sign such as Ω is a single byte.
  con.writeValue(formatNumber(toCp437(pattern), value));
  if (end == LineEnd::Yes) con.lineEnd();
}
}  // namespace

void writeFormatted(TextConsole& con, std::string_view pattern, float value, LineEnd end) {
  write(con, pattern, value, end);
}
void writeFormatted(TextConsole& con, std::string_view pattern, double value, LineEnd end) {
  write(con, pattern, value, end);
}
void writeNumber(TextConsole& con, float value) { con.writeValue(plainNumber(value)); }
void writeNumber(TextConsole& con, double value) { con.writeValue(plainNumber(value)); }

}  // namespace frame
