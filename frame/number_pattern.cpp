#include "frame/number_pattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "frame/runtime_error.h"

// Choices where a value or pattern leaves room:
// - -0.0 is zero: no minus sign.
// - The 16-digit expansion, too, rounds the exact value half up.
// - The exponent form writes its point even for a field without decimals, and
//   a field without integer positions (".##") gets no mantissa digit before it.
// - When rounding the mantissa carries (9.99 to 10.0), the exponent grows by one.
// - Infinity and NaN cannot be stored in a quantity; formatting one raises Overflow.

namespace frame {

namespace {

// A non-negative decimal number 0.digits x 10^point. digits has no trailing
// zeros; an empty digits is zero. All rounding below works on these digits, so
// no binary rounding ever decides a shown digit.
struct Decimal {
  std::string digits;
  int point = 0;
  bool zero() const { return digits.empty(); }
  char at(int i) const { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; }
};

void dropTrailingZeros(Decimal& x) {
  while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
  if (x.digits.empty()) x.point = 0;
}

// Keeps the first `keep` digits, rounding half up (away from zero) on the first
// dropped one; keep <= 0 leaves at most a carry into the place before them.
void roundTo(Decimal& x, int keep) {
  if (x.zero() || keep >= static_cast<int>(x.digits.size())) return;
  if (keep < 0) {
    x = Decimal{};
    return;
  }
  bool up = x.digits[keep] >= '5';
  x.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && x.digits[i] == '9') x.digits[i--] = '0';
    if (i < 0) {
      x.digits.insert(x.digits.begin(), '1');
      ++x.point;
    } else {
      ++x.digits[i];
    }
  }
  dropTrailingZeros(x);
}

// The exact decimal value of |v| (a double has at most 767 significant
// digits), rounded half up to n significant digits.
Decimal decimalOf(double v, int n) {
  Decimal x;
  v = std::fabs(v);
  if (v == 0) return x;
  char buf[800];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 770);
  std::string_view s(buf, res.ptr - buf);  // d.ddd...e+XX
  std::size_t e = s.find('e');
  x.digits.reserve(e);
  x.digits += s[0];
  x.digits.append(s.substr(2, e - 2));
  x.point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
  dropTrailingZeros(x);
  roundTo(x, n);
  return x;
}

// The three pieces of a pattern; only the number field's shape is kept.
struct Field {
  std::string_view head, tail;
  int positions = 0;  // B: the integer '#'s plus one for the ','
  bool grouping = false;
  bool point = false;
  int decimals = 0;  // d
};

Field parsePattern(std::string_view p) {
  std::size_t start = 0;
  while (start < p.size() && p[start] != '#' &&
         !(p[start] == '.' && start + 1 < p.size() && p[start + 1] == '#'))
    ++start;
  if (start == p.size()) raise(ErrorCode::IllegalFunctionCall);

  Field f;
  f.head = p.substr(0, start);
  std::size_t i = start;
  for (; i < p.size(); ++i) {
    if (p[i] == '#') {
      ++f.positions;
    } else if (p[i] == ',' && !f.grouping && i > start) {
      f.grouping = true;
      ++f.positions;
    } else {
      break;
    }
  }
  if (i + 1 < p.size() && p[i] == '.' && p[i + 1] == '#') {
    f.point = true;
    for (++i; i < p.size() && p[i] == '#'; ++i) ++f.decimals;
  }
  f.tail = p.substr(i);
  if (f.positions + f.decimals + 1 >= 25) raise(ErrorCode::IllegalFunctionCall);
  return f;
}

void appendTwoDigits(std::string& s, int n) {
  s += static_cast<char>('0' + n / 10);
  s += static_cast<char>('0' + n % 10);
}

std::string numberField(const Field& f, double value, char exponentLetter) {
  if (!std::isfinite(value)) raise(ErrorCode::Overflow);
  const bool negative = value < 0;  // -0.0 is zero and shows no sign
  const int d = f.decimals;
  Decimal x = decimalOf(value, 16);
  roundTo(x, x.point + d);

  const int intDigits = x.zero() ? 0 : std::max(x.point, 0);
  const int commas = f.grouping && intDigits > 0 ? (intDigits - 1) / 3 : 0;
  const int needed = intDigits + commas + (negative ? 1 : 0);
  const int excess = needed - f.positions;

  std::string s;
  if (excess <= 4) {
    if (excess <= 0) {
      int fillers = f.positions - needed;
      bool leadingZero = intDigits == 0 && fillers > 0;
      s.append(fillers - (leadingZero ? 1 : 0), ' ');
      if (negative) s += '-';
      if (leadingZero) s += '0';
    } else {
      s += '%';
      if (negative) s += '-';
    }
    for (int i = 0; i < intDigits; ++i) {
      if (f.grouping && i > 0 && (intDigits - i) % 3 == 0) s += ',';
      s += x.at(i);
    }
    if (f.point) {
      s += '.';
      for (int j = 0; j < d; ++j) s += x.at(x.point + j);
    }
    return s;
  }

  // Too wide even for "%" and the full digits: a mantissa as wide as the field.
  int k = std::max(f.positions - 1, 0);
  if (k + d <= 0) k = 1;
  roundTo(x, k + d);
  const int exponent = x.point - k;
  s += '%';
  s += negative ? '-' : ' ';
  for (int i = 0; i < k; ++i) s += x.at(i);
  s += '.';
  for (int i = k; i < k + d; ++i) s += x.at(i);
  s += exponentLetter;
  s += exponent < 0 ? '-' : '+';
  int a = std::abs(exponent);
  if (a >= 100) {
    s += '%';
    a %= 100;
  }
  appendTwoDigits(s, a);
  return s;
}

std::string formatted(std::string_view pattern, double value, char exponentLetter) {
  Field f = parsePattern(pattern);
  std::string s(f.head);
  s += numberField(f, value, exponentLetter);
  s += f.tail;
  return s;
}

std::string plain(double value, int significant) {
  if (!std::isfinite(value)) raise(ErrorCode::Overflow);
  std::string s(1, value < 0 ? '-' : ' ');
  Decimal x = decimalOf(value, significant);
  const int len = static_cast<int>(x.digits.size());
  if (x.zero()) {
    s += '0';
  } else if (x.point <= significant && len - x.point <= significant) {
    if (len <= x.point) {
      s += x.digits;
      s.append(x.point - len, '0');
    } else if (x.point <= 0) {
      s += '.';
      s.append(-x.point, '0');
      s += x.digits;
    } else {
      s.append(x.digits, 0, x.point);
      s += '.';
      s.append(x.digits, x.point);
    }
  } else {
    s += x.digits[0];
    if (len > 1) {
      s += '.';
      s.append(x.digits, 1);
    }
    int exponent = x.point - 1;
    s += 'E';
    s += exponent < 0 ? '-' : '+';
    int a = std::abs(exponent);
    if (a >= 100) s += static_cast<char>('0' + a / 100);
    appendTwoDigits(s, a % 100);
  }
  s += ' ';
  return s;
}

}  // namespace

// A float widens to double exactly, so its exact base-2 value shows beyond the
// seventh digit.
std::string formatNumber(std::string_view pattern, float value) {
  return formatted(pattern, static_cast<double>(value), 'E');
}

std::string formatNumber(std::string_view pattern, double value) {
  return formatted(pattern, value, 'D');
}

std::string plainNumber(float value) { return plain(static_cast<double>(value), 7); }

std::string plainNumber(double value) { return plain(value, 16); }

}  // namespace frame
