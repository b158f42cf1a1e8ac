// parseNumber on any text. Properties:
// - only RuntimeError with Overflow or TypeMismatch escapes, and the result is
//   finite and never negative zero;
// - blanks, tabs and line ends anywhere, and the case of letters, change nothing;
// - a character that cannot continue a number, appended, changes nothing;
// - an integer suffix never changes a value that already fits it;
// - a plain decimal number with at most 18 significant digits gives exactly the
//   C library's strtod value (C locale), an &H or &O number of at most 52 bits
//   exactly strtoull's.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/parse_number.h"
#include "frame/runtime_error.h"

namespace {

using frame::ErrorCode;
using frame::RuntimeError;

// Two failures are equal when their codes match, whatever value holds; two successes compare by
// value alone, so the default code never matters there.
struct Outcome {
  bool ok = false;
  double value = 0;
  ErrorCode code = ErrorCode::Overflow;
  bool operator==(const Outcome& o) const {
    return ok == o.ok && (ok ? value == o.value : code == o.code);
  }
};

std::string show(std::string_view text) {
  std::string s;
  for (unsigned char c : text) {
    char buf[8];
    if (c >= 32 && c < 127 && c != '\\') {
      s += static_cast<char>(c);
    } else {
      // The escape needs four characters and the terminator, which fits the eight bytes of buf.
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      s += buf;
    }
  }
  return s;
}

std::string describe(const Outcome& o) {
  char buf[64];
  if (o.ok)
    std::snprintf(buf, sizeof buf, "%.17g", o.value);
  else
    std::snprintf(buf, sizeof buf, "error %d", static_cast<int>(o.code));
  return buf;
}

[[noreturn]] void fail(const char* property, std::string_view text, const std::string& detail) {
  std::fprintf(stderr, "\nPROPERTY FAILED: %s\ntext: \"%s\"\n%s\n", property, show(text).c_str(),
               detail.c_str());
  std::abort();
}

// Turns a call that returns or throws into an Outcome that can be compared. The checks on escaping
// errors and on the result sit here, so they also cover each rewritten text, not just the fuzzer's
// own input.
Outcome parse(std::string_view text) {
  Outcome o;
  try {
    o.value = frame::parseNumber(text);
    o.ok = true;
  } catch (const RuntimeError& e) {
    if (e.code() != ErrorCode::Overflow && e.code() != ErrorCode::TypeMismatch)
      fail("only Overflow or TypeMismatch", text, describe({false, 0, e.code()}));
    o.code = e.code();
  } catch (...) {
    fail("only RuntimeError escapes", text, "");
  }
  if (o.ok && !std::isfinite(o.value)) fail("finite result", text, describe(o));
  // Needs signbit because -0.0 == 0 is true, so the comparison in Outcome would let a negative
  // zero pass.
  if (o.ok && o.value == 0 && std::signbit(o.value)) fail("no negative zero", text, "");
  return o;
}

void expectSame(const char* property, std::string_view text, const Outcome& a, std::string_view other,
                const Outcome& b) {
  if (!(a == b))
    fail(property, text, describe(a) + "\nvs \"" + show(other) + "\": " + describe(b));
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal number (after blanks are gone): sign, digits, point,
// exponent with digits; nothing before or after.
bool plainDecimal(const std::string& s, int& significant) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Counts from the first nonzero digit on, across the point and including trailing zeros:
  // "0.0120" gives 3, "100" gives 3, "0.00" gives 0.
  significant = 0;
  bool any = false, leading = true;
  auto digit = [&](char c) {
    any = true;
    if (c != '0') leading = false;
    if (!leading) ++significant;
  };
  while (i < s.size() && isDigit(s[i])) digit(s[i++]);
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && isDigit(s[i]);) digit(s[i++]);
  // A sign or a point without digits, such as "+" or "-.", is no number.
  if (!any) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // At most six exponent digits are consumed; a seventh leaves i short of the end, so the final
    // test returns false and the text is not compared.
    std::size_t start = i;
    while (i < s.size() && isDigit(s[i]) && i - start < 6) ++i;
    if (i == start) return false;
  }
  return i == s.size();
}

void checkAgainstCLibrary(std::string_view text, const Outcome& got) {
  std::string s;
  for (char c : text)
    if (!isBlank(c)) s += c;
  int significant = 0;
  if (plainDecimal(s, significant) && significant <= 18) {
    // strtod knows no D exponent and would stop there: "1D5" would read as 1 instead of 100000.
    for (char& c : s)
      if (c == 'D' || c == 'd') c = 'E';
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    double want = std::strtod(s.c_str(), nullptr);
    // ERANGE can also report underflow. The isinf test keeps that case out, so a tiny or zero
    // result is still compared as a value below.
    if (errno == ERANGE && std::isinf(want)) {
      if (got.ok || got.code != ErrorCode::Overflow) fail("Overflow beyond double", text, describe(got));
    } else if (!got.ok || got.value != want) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "strtod: %.17g", want);
      fail("same as strtod", text, describe(got) + "\n" + buf);
    }
    return;
  }
  // &H with up to 13 digits, &O with up to 17
  if (s.size() >= 2 && s[0] == '&') {
    bool hex = s[1] == 'H' || s[1] == 'h';
    bool oct = s[1] == 'O' || s[1] == 'o';
    if (!hex && !oct) return;
    std::string digits = s.substr(2);
    // 13 hex digits are 52 bits and 17 octal digits 51, so the conversion to double below is
    // exact.
    if (digits.empty() || digits.size() > (hex ? 13u : 17u)) return;
    for (char c : digits) {
      bool fits = hex ? std::isxdigit(static_cast<unsigned char>(c)) : (c >= '0' && c <= '7');
      // Any other character, a type suffix included, ends the check without a verdict.
      if (!fits) return;
    }
    double want = static_cast<double>(std::strtoull(digits.c_str(), nullptr, hex ? 16 : 8));
    if (!got.ok || got.value != want) fail("same as strtoull", text, describe(got));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 512) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Outcome got = parse(text);

  std::string squeezed, upper, lower, spread;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!isBlank(c)) squeezed += c;
    upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    spread += c;
    // The blank changes with the position and also follows the last character: "12" becomes "1",
    // tab, "2", space.
    spread += "\t \r\n"[i % 4];
  }
  expectSame("blanks are skipped", text, got, squeezed, parse(squeezed));
  expectSame("blanks are skipped", text, got, spread, parse(spread));
  expectSame("case does not matter", text, got, upper, parse(upper));
  expectSame("case does not matter", text, got, lower, parse(lower));
  // Failing texts take part too: the longer text must then give the same error code.
  std::string longer = text + "Z;";
  expectSame("the number ends at an unfitting character", text, got, longer, parse(longer));

  // Only whole values qualify, by value and not by spelling, so "1.5E1" counts as 15. The bounds
  // below are those of signed 16-bit and 32-bit integers.
  if (got.ok && got.value == std::trunc(got.value)) {
    if (got.value >= -32768 && got.value <= 32767)
      expectSame("a fitting % suffix changes nothing", text, got, text + "%", parse(text + "%"));
    if (got.value >= -2147483648.0 && got.value <= 2147483647.0)
      expectSame("a fitting & suffix changes nothing", text, got, text + "&", parse(text + "&"));
  }
  for (const char* suffix : {"!", "#"})
    expectSame("! and # are accepted", text, got, text + suffix, parse(text + suffix));

  // Takes the original text, since the function removes blanks itself, and returns silently for
  // forms it cannot compare.
  checkAgainstCLibrary(text, got);
  return 0;
}
