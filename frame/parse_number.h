#pragma once
// ParseNumber: the number in a typed text.
#include <string_view>

namespace frame {

// Text as code page 437 bytes. Gives 0 for a text without a number; raises
// Overflow for a number beyond double precision and TypeMismatch for a % or &
// suffix on a number that does not fit a 16- or 32-bit integer.
double parseNumber(std::string_view text);

}  // namespace frame
