#pragma once
// WriteFormatted and WriteNumber on the console.
#include <string_view>

#include "frame/real.h"
#include "frame/text_console.h"

namespace frame {

enum class LineEnd { Yes, No };

// The pattern in UTF-8 ("####.## kΩ"); the value in its stored precision.
void writeFormatted(TextConsole& con, std::string_view pattern, float value, LineEnd end = LineEnd::Yes);
void writeFormatted(TextConsole& con, std::string_view pattern, double value, LineEnd end = LineEnd::Yes);
template <class T>
void writeFormatted(TextConsole& con, std::string_view pattern, const Quantity<T>& q,
                    LineEnd end = LineEnd::Yes) {
  writeFormatted(con, pattern, q.value(), end);
}

void writeNumber(TextConsole& con, float value);
void writeNumber(TextConsole& con, double value);

}  // namespace frame
