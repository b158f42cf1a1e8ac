// formatNumber and plainNumber on generated patterns and values. Properties:
// - a pattern without a number field or with 25 or more positions raises
//   IllegalFunctionCall, a value that is not finite Overflow, nothing else
//   escapes;
// - head and tail come out unchanged around the number field;
// - the fixed form is exactly as wide as the field, blanks before a sign and
//   digits, "0" only where a position is free, "," every three digits;
// - the "%" forms: the full fixed form 1 to 4 positions too wide, else the
//   exponent form with B - 1 mantissa digits, d decimals and E or D;
// - the digits are those of the 16-digit expansion (taken from the C library's
//   printf, independent of the code under test) rounded half up to d places;
// - a single-precision value is written exactly like its widened double but
//   with E for D;
// - plainNumber rounds to 7 or 16 digits, uses the exponent form exactly when
//   the digits do not fit, and parseNumber reads it back.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "frame/number_pattern.h"
#include "frame/parse_number.h"
#include "frame/runtime_error.h"

namespace {

using frame::ErrorCode;
using frame::RuntimeError;

std::string show(std::string_view text) {
  std::string s;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127 && c != '\\') {
      s += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      s += buf;
    }
  }
  return s;
}

std::string g_context;

[[noreturn]] void fail(const char* property, const std::string& detail) {
  std::fprintf(stderr, "\nPROPERTY FAILED: %s\n%s\n%s\n", property, g_context.c_str(), detail.c_str());
  std::abort();
}

#define CHECK(cond, detail)            \
  do {                                 \
    if (!(cond)) fail(#cond, (detail)); \
  } while (0)

// |v| = 0.digits x 10^point, from printf's exact digits rounded half up to n
// significant digits; no trailing zeros, empty for zero.
struct Digits {
  std::string digits;
  int point = 0;
};

Digits exactRounded(double v, int n) {
  static char buf[1024];
  Digits r;
  if (v == 0) return r;
  std::snprintf(buf, sizeof buf, "%.800e", std::fabs(v));
  std::string all;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') all += *p;
  r.point = std::atoi(p + 1) + 1;
  bool up = all[n] >= '5';
  r.digits = all.substr(0, n);
  if (up) {
    int i = n - 1;
    while (i >= 0 && r.digits[i] == '9') r.digits[i--] = '0';
    if (i < 0) {
      r.digits.insert(r.digits.begin(), '1');
      r.digits.pop_back();
      ++r.point;
    } else {
      ++r.digits[i];
    }
  }
  while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
  return r;
}

__extension__ typedef unsigned __int128 Int;

Int pow10(int n) {
  Int r = 1;
  while (n-- > 0) r *= 10;
  return r;
}

std::string toString(Int v) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v != 0);
  return s;
}

struct Field {
  std::string head, tail;
  int hashes = 0;  // integer '#'s
  int commaAfter = 0;  // 0: no ','
  bool point = false;
  int decimals = 0;
  int positions() const { return hashes + (commaAfter ? 1 : 0); }
  bool legal() const { return (hashes > 0 || point) && positions() + decimals + 1 < 25; }
  std::string pattern() const {
    std::string p = head;
    for (int i = 1; i <= hashes; ++i) {
      p += '#';
      if (i == commaAfter) p += ',';
    }
    if (point) p += '.' + std::string(decimals, '#');
    return p + tail;
  }
};

// The digits that the fixed forms must show: the 16-digit expansion rounded
// half up to d places, as integer digits (no leading zeros) and d decimals.
void expectedFixed(double v, int d, std::string& intPart, std::string& decimals) {
  Digits x = exactRounded(v, 16);
  Int q = 0;
  if (!x.digits.empty()) {
    std::string m = x.digits + std::string(16 - x.digits.size(), '0');
    Int mantissa = std::stoull(m);  // value = mantissa x 10^(point - 16)
    int shift = x.point - 16 + d;
    if (shift >= 0) {
      q = mantissa * pow10(shift);
    } else if (shift > -18) {
      Int div = pow10(-shift);
      q = mantissa / div + ((mantissa % div) * 2 >= div ? 1 : 0);
    }
  }
  std::string s = toString(q);
  if (static_cast<int>(s.size()) < d + 1) s.insert(0, d + 1 - s.size(), '0');
  intPart = s.substr(0, s.size() - d);
  decimals = s.substr(s.size() - d);
  std::size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

void checkFixed(const Field& f, double v, const std::string& number, bool overflowed) {
  const int B = f.positions(), d = f.decimals;
  const int width = B + (f.point ? 1 + d : 0);
  std::size_t i = 0;
  if (overflowed) {
    CHECK(number[0] == '%', number);
    i = 1;
    int excess = static_cast<int>(number.size()) - 1 - width;
    CHECK(excess >= 1 && excess <= 4, number);
  } else {
    CHECK(static_cast<int>(number.size()) == width, number);
  }
  std::size_t blanks = 0;
  while (i < number.size() && number[i] == ' ') ++i, ++blanks;
  CHECK(!overflowed || blanks == 0, number);
  bool minus = i < number.size() && number[i] == '-';
  if (minus) ++i;
  CHECK(minus == (v < 0), number);
  std::string shownInt, grouped;
  while (i < number.size() && (std::isdigit(static_cast<unsigned char>(number[i])) || number[i] == ',')) {
    grouped += number[i];
    if (number[i] != ',') shownInt += number[i];
    ++i;
  }
  std::string shownDecimals;
  if (f.point) {
    CHECK(i < number.size() && number[i] == '.', number);
    shownDecimals = number.substr(i + 1);
    CHECK(static_cast<int>(shownDecimals.size()) == d, number);
    for (char c : shownDecimals) CHECK(std::isdigit(static_cast<unsigned char>(c)), number);
  } else {
    CHECK(i == number.size(), number);
  }
  std::string intPart, decimals;
  expectedFixed(v, d, intPart, decimals);
  if (intPart.empty()) {
    // the "0" takes a free position, and only then
    bool free = !overflowed && B - (minus ? 1 : 0) >= 1;
    CHECK(shownInt == (free ? "0" : ""), number);
  } else {
    CHECK(shownInt == intPart, number + "\nwant " + intPart + "." + decimals);
  }
  CHECK(shownDecimals == decimals, number + "\nwant " + intPart + "." + decimals);
  // grouping: a ',' between every three digits from the right
  if (f.commaAfter && !intPart.empty()) {
    std::string want;
    for (std::size_t k = 0; k < intPart.size(); ++k) {
      if (k > 0 && (intPart.size() - k) % 3 == 0) want += ',';
      want += intPart[k];
    }
    CHECK(grouped == want, number);
  } else if (!f.commaAfter) {
    CHECK(grouped.find(',') == std::string::npos, number);
  }
}

void checkExponent(const Field& f, double v, const std::string& number, char letter) {
  const int B = f.positions(), d = f.decimals;
  int k = std::max(B - 1, 0);
  if (k + d <= 0) k = 1;
  const std::size_t e = 2 + k + 1 + d;  // where the letter stands
  CHECK(number.size() >= e + 4, number);
  CHECK(number[0] == '%', number);
  CHECK(number[1] == (v < 0 ? '-' : ' '), number);
  for (int i = 0; i < k + d + 1; ++i) {
    char c = number[2 + i];
    CHECK(i == k ? c == '.' : std::isdigit(static_cast<unsigned char>(c)) != 0, number);
  }
  // the first mantissa digit is significant
  CHECK(number[k == 0 ? 3 : 2] != '0', number);
  CHECK(number[e] == letter, number);
  CHECK(number[e + 1] == '+' || number[e + 1] == '-', number);
  // two exponent digits; from 100 on "%" stands for the first of three
  const bool hundred = number[e + 2] == '%';
  CHECK(number.size() == e + 4 + (hundred ? 1 : 0), number);
  const std::size_t x = e + 2 + (hundred ? 1 : 0);
  CHECK(std::isdigit(static_cast<unsigned char>(number[x])) && std::isdigit(static_cast<unsigned char>(number[x + 1])),
        number);
  const int sign = number[e + 1] == '-' ? -1 : 1;
  const int low = std::atoi(number.c_str() + x);
  if (!hundred) {
    // the fixed form must have been five or more positions too wide
    int intDigits = sign * low + k;
    int needed = intDigits + (f.commaAfter ? (intDigits - 1) / 3 : 0) + (v < 0 ? 1 : 0);
    CHECK(needed - B >= 5, number);
  }
  // rounded at most three times: to 16 digits, to d places, to k + d digits
  const long double m = std::strtold(number.substr(2, k + 1 + d).c_str(), nullptr);
  const long double a = std::fabs(static_cast<long double>(v));
  bool found = false;
  for (int hundreds = hundred ? 1 : 0; hundreds <= (hundred ? 3 : 0); ++hundreds) {
    int exponent = sign * (hundreds * 100 + low);
    long double shown = m * std::pow(10.0L, exponent);
    long double tolerance =
        0.5L * std::pow(10.0L, exponent - d) + 0.5L * std::pow(10.0L, -d) + a * 1e-15L;
    if (std::fabs(shown - a) <= tolerance) found = true;
  }
  CHECK(found, number);
}

void checkFormatted(const Field& f, double v, bool single, const std::string& out) {
  CHECK(out.size() >= f.head.size() + f.tail.size(), out);
  CHECK(out.compare(0, f.head.size(), f.head) == 0, show(out));
  CHECK(out.compare(out.size() - f.tail.size(), f.tail.size(), f.tail) == 0, show(out));
  std::string number = out.substr(f.head.size(), out.size() - f.head.size() - f.tail.size());
  g_context += "\nnumber field: \"" + number + "\"";
  const char letter = single ? 'E' : 'D';
  if (number.find(letter) != std::string::npos)
    checkExponent(f, v, number, letter);
  else
    checkFixed(f, v, number, !number.empty() && number[0] == '%');
}

void checkPlain(double v, int n, const std::string& out) {
  g_context += "\nplain: \"" + out + "\"";
  CHECK(out.size() >= 3 && out.back() == ' ', out);
  CHECK(out[0] == (v < 0 ? '-' : ' '), out);
  std::string body = out.substr(1, out.size() - 2);
  Digits want = exactRounded(v, n);
  std::string digits;
  int point;
  std::size_t e = body.find('E');
  const int len = static_cast<int>(want.digits.size());
  bool fits = want.digits.empty() || (want.point <= n && len - want.point <= n);
  CHECK((e == std::string::npos) == fits, out);
  if (e == std::string::npos) {
    std::size_t dot = body.find('.');
    std::string intPart = body.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : body.substr(dot + 1);
    CHECK(dot == std::string::npos || (!frac.empty() && frac.back() != '0'), out);
    CHECK(intPart.empty() || intPart == "0" || intPart[0] != '0', out);
    CHECK(intPart != "0" || want.digits.empty(), out);
    digits = intPart + frac;
    point = static_cast<int>(intPart.size());
  } else {
    std::string m = body.substr(0, e);
    CHECK(m.size() == 1 || (m[1] == '.' && m.size() > 2 && m.back() != '0'), out);
    digits = m.substr(0, 1) + (m.size() > 1 ? m.substr(2) : "");
    std::string x = body.substr(e + 1);
    CHECK((x[0] == '+' || x[0] == '-') && (x.size() == 3 || (x.size() == 4 && x[1] != '0')), out);
    point = std::atoi(x.c_str()) + 1;
  }
  std::size_t nz = digits.find_first_not_of('0');
  point -= nz == std::string::npos ? 0 : static_cast<int>(nz);
  digits = nz == std::string::npos ? "" : digits.substr(nz);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  CHECK(digits == want.digits, out + "\nwant 0." + want.digits + "E" + std::to_string(want.point));
  if (!digits.empty()) CHECK(point == want.point, out);
  // parseNumber reads the plain form back to the same rounded value
  std::string decimal = (v < 0 ? "-0." : "0.") + (want.digits.empty() ? "0" : want.digits) + "e" +
                        std::to_string(want.point);
  const double expected = std::strtod(decimal.c_str(), nullptr);
  try {
    double back = frame::parseNumber(out);
    CHECK(back == expected, out);
  } catch (const RuntimeError& e) {
    // the maximum rounded up to 16 digits lies beyond double precision
    CHECK(e.code() == ErrorCode::Overflow && std::isinf(expected), out);
  }
}

template <class T>
void run(const Field& f, bool structured, const std::string& pattern, T value) {
  const bool single = sizeof(T) == sizeof(float);
  const double v = static_cast<double>(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a (%.17g) %s", v, v, single ? "single" : "double");
  g_context = "pattern: \"" + show(pattern) + "\"\nvalue: " + buf;

  std::string out;
  try {
    out = frame::formatNumber(pattern, value);
  } catch (const RuntimeError& e) {
    if (e.code() == ErrorCode::IllegalFunctionCall) {
      CHECK(!structured || !f.legal(), "IllegalFunctionCall for a legal pattern");
      return;
    }
    CHECK(e.code() == ErrorCode::Overflow && !std::isfinite(v), "error " + std::to_string(e.number()));
    return;
  } catch (...) {
    fail("only RuntimeError escapes", "");
  }
  CHECK(std::isfinite(v), "no error for a value that is not finite");
  if (structured) {
    CHECK(f.legal(), "no error for an illegal pattern");
    checkFormatted(f, v, single, out);
  }
  if (single) {
    // the single form is the widened double's with E for D
    std::string wide = frame::formatNumber(pattern, v);
    CHECK(wide.size() == out.size(), show(out) + " vs " + show(wide));
    for (std::size_t i = 0; i < out.size(); ++i)
      CHECK(out[i] == wide[i] || (out[i] == 'E' && wide[i] == 'D'), show(out) + " vs " + show(wide));
  }
  checkPlain(v, single ? 7 : 16, frame::plainNumber(value));
}

double decimalValue(FuzzedDataProvider& in) {
  // m x 10^e: decimal values on and around rounding boundaries
  long long m = in.ConsumeIntegralInRange<long long>(-999999999999999999LL, 999999999999999999LL);
  int e = in.ConsumeIntegralInRange<int>(-40, 40);
  std::string s = std::to_string(m) + "e" + std::to_string(e);
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

double specialValue(FuzzedDataProvider& in) {
  const double values[] = {0.0, -0.0, 0.5, -0.5, 0.005, 0.995, 9.995, 999.995, 9999.995,
                           1e20, -1e20, 1e100, 1e300,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  double v = values[in.ConsumeIntegralInRange<std::size_t>(0, std::size(values) - 1)];
  return in.ConsumeBool() ? std::nextafter(v, in.ConsumeBool() ? INFINITY : -INFINITY) : v;
}

std::string someText(FuzzedDataProvider& in, std::size_t most) {
  std::string s = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, most));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool single = in.ConsumeBool();
  const int valueKind = in.ConsumeIntegralInRange(0, 2);
  const bool structured = in.ConsumeIntegralInRange(0, 7) != 0;

  double v;
  if (valueKind == 0)
    v = single ? static_cast<double>(in.ConsumeFloatingPoint<float>()) : in.ConsumeFloatingPoint<double>();
  else if (valueKind == 1)
    v = decimalValue(in);
  else
    v = specialValue(in);
  if (in.ConsumeBool()) {
    // raw bits reach every exponent and NaN payload
    std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
    if (single) {
      std::uint32_t b32 = static_cast<std::uint32_t>(bits);
      float f;
      std::memcpy(&f, &b32, sizeof f);
      v = f;
    } else {
      std::memcpy(&v, &bits, sizeof v);
    }
  }

  Field f;
  std::string pattern;
  if (structured) {
    f.head = someText(in, 4);
    for (char& c : f.head)
      if (c == '#') c = 'H';
    if (!f.head.empty() && f.head.back() == '.') f.head.back() = ' ';
    const bool noField = in.ConsumeIntegralInRange(0, 15) == 0;
    if (!noField) {
      f.hashes = in.ConsumeIntegralInRange(0, 25);
      if (f.hashes > 0 && in.ConsumeBool()) f.commaAfter = in.ConsumeIntegralInRange(1, f.hashes);
      f.point = f.hashes == 0 || in.ConsumeBool();
      if (f.point) f.decimals = in.ConsumeIntegralInRange(1, 25);
    }
    f.tail = someText(in, 6);
    if (noField) {
      for (char& c : f.tail)
        if (c == '#') c = 'H';
    }
    if (!f.tail.empty() && (f.tail[0] == '#' || f.tail[0] == '.' || f.tail[0] == ',')) f.tail[0] = ' ';
    pattern = f.pattern();
  } else {
    pattern = in.ConsumeRemainingBytesAsString();
  }

  if (single) {
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
      v = std::copysign(std::numeric_limits<double>::infinity(), v);
    run(f, structured, pattern, static_cast<float>(v));
  } else {
    run(f, structured, pattern, v);
  }
  return 0;
}
