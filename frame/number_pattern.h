#pragma once
// NumberPatterns ("####.## kΩ", "########,.## w"): fixed-width number fields with a
// unit, and the plain number form.
#include <string>
#include <string_view>

namespace frame {

// The text that WriteFormatted writes for the value: head, number field, tail.
// pattern and result are code page 437 bytes. A single-precision value is passed
// as float, a double-precision value as double.
std::string formatNumber(std::string_view pattern, float value);
std::string formatNumber(std::string_view pattern, double value);

// The plain form of WriteNumber, with the blank that follows it ("-1.5 ", " 5 ").
std::string plainNumber(float value);
std::string plainNumber(double value);

}  // namespace frame
