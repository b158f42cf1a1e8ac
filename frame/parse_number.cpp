#include "frame/parse_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "frame/runtime_error.h"

// Decisions where a typed text leaves room:
// - "&", "&H" or "&O" without digits is a text without a number: 0.
// - &H and &O numbers are unsigned and of any length: &HFFFF is 65535. One
//   beyond double precision raises Overflow like any other number; beyond
//   2^53 it is rounded to the nearest double.
// - A mantissa without digits ("E5", "-") is no number: 0.
// - Negative zero ("-0", an underflowing "-1E-999") gives 0.

namespace frame {

namespace {

constexpr std::size_t kSignificantDigits = 18;
// Far beyond any double's decimal exponent, yet safe from int overflow.
constexpr long long kExponentLimit = 100000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isOctal(char c) { return c >= '0' && c <= '7'; }
bool isHex(char c) { return isDigit(c) || (c >= 'A' && c <= 'F'); }

// The text as the scanner sees it: blanks, tabs and line ends gone, letters
// upper case.
std::string cleaned(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    s += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return s;
}

// from_chars rounds correctly and is independent of the C locale.
double convert(const std::string& s, std::chars_format format, bool large) {
  double v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v, format);
  if (res.ec == std::errc::result_out_of_range) {
    if (large) raise(ErrorCode::Overflow);
    return 0;  // underflow: a number too small to hold is 0
  }
  return v;
}

// &H, &O or & and octal digits; pos stands behind the '&'.
double scanBased(const std::string& s, std::size_t& pos) {
  bool hex = false;
  if (pos < s.size() && s[pos] == 'H') {
    hex = true;
    ++pos;
  } else if (pos < s.size() && s[pos] == 'O') {
    ++pos;
  }
  std::string digits;
  for (; pos < s.size() && (hex ? isHex(s[pos]) : isOctal(s[pos])); ++pos) {
    if (digits.empty() && s[pos] == '0') continue;
    digits += s[pos];
  }
  if (digits.empty()) return 0;
  if (!hex) {
    // Three bits per octal digit, regrouped into hexadecimal digits.
    std::string bits;
    for (char c : digits) {
      int v = c - '0';
      for (int b = 2; b >= 0; --b) bits += ((v >> b) & 1) ? '1' : '0';
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    digits.clear();
    for (std::size_t i = 0; i < bits.size(); i += 4) {
      int v = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0');
      digits += "0123456789ABCDEF"[v];
    }
  }
  return convert(digits, std::chars_format::hex, true);
}

double scanDecimal(const std::string& s, std::size_t& pos) {
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';

  // The value is significant x 10^scale; digits past the 18th only move scale.
  std::string significant;
  long long scale = 0;
  bool anyDigit = false;
  for (; pos < s.size() && isDigit(s[pos]); ++pos) {
    anyDigit = true;
    if (significant.empty() && s[pos] == '0') continue;
    if (significant.size() < kSignificantDigits)
      significant += s[pos];
    else
      ++scale;
  }
  if (pos < s.size() && s[pos] == '.') {
    for (++pos; pos < s.size() && isDigit(s[pos]); ++pos) {
      anyDigit = true;
      if (significant.size() >= kSignificantDigits) continue;
      if (!significant.empty() || s[pos] != '0') significant += s[pos];
      --scale;
    }
  }
  long long exponent = 0;
  if (anyDigit && pos < s.size() && (s[pos] == 'E' || s[pos] == 'D')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negativeExponent = s[pos++] == '-';
    for (; pos < s.size() && isDigit(s[pos]); ++pos)
      exponent = std::min(exponent * 10 + (s[pos] - '0'), kExponentLimit);
    if (negativeExponent) exponent = -exponent;
  }
  if (significant.empty()) return 0;

  // scale is bounded by the text's length, exponent by kExponentLimit.
  long long magnitude = static_cast<long long>(significant.size()) + scale + exponent;
  if (magnitude > 400) raise(ErrorCode::Overflow);
  if (magnitude < -400) return 0;
  std::string number = (negative ? "-" : "") + significant + "E" + std::to_string(scale + exponent);
  return convert(number, std::chars_format::scientific, magnitude > 0);
}

bool isWholeIn(double v, double low, double high) {
  return v == std::trunc(v) && v >= low && v <= high;
}

}  // namespace

double parseNumber(std::string_view text) {
  const std::string s = cleaned(text);
  std::size_t pos = 0;
  double value;
  if (!s.empty() && s[0] == '&') {
    pos = 1;
    value = scanBased(s, pos);
  } else {
    value = scanDecimal(s, pos);
  }
  if (pos < s.size()) {
    if (s[pos] == '%' && !isWholeIn(value, -32768.0, 32767.0)) raise(ErrorCode::TypeMismatch);
    if (s[pos] == '&' && !isWholeIn(value, -2147483648.0, 2147483647.0)) raise(ErrorCode::TypeMismatch);
  }
  return value == 0 ? 0.0 : value;
}

}  // namespace frame
