#pragma once
// UnitPrefixLadder: the ordered band tests by which a result line picks its unit
// prefix. The first band that holds scales the variable itself and writes it with
// its pattern; when none holds, the fallback pattern writes it unscaled.
//
//   const Ladder kOhm{{
//       {atLeast(1).below(1000), unscaled, "####.## kΩ"},
//       {atLeast(1000), dividedBy(pow10(3)), "####.## MΩ"},
//       {atLeast(0.001f).below(1), times(pow10(3)), "####.## Ω"}},
//       "####.## kΩ"};
#include <optional>
#include <string_view>
#include <vector>

#include "frame/real.h"
#include "frame/text_console.h"
#include "frame/write_formatted.h"

namespace frame {

class Range {
 public:
  Range() = default;
  // lower bounds
  static Range atLeast(Real v) { return Range(v, true); }
  static Range above(Real v) { return Range(v, false); }
  static Range any() { return Range(); }
  // upper bounds
  Range below(Real v) const { return withUpper(v, false); }
  Range atMost(Real v) const { return withUpper(v, true); }

  bool holds(Real x) const {
    if (lo_) {
      if (loIncl_ ? !(x >= *lo_) : !(x > *lo_)) return false;
    }
    if (hi_) {
      if (hiIncl_ ? !(x <= *hi_) : !(x < *hi_)) return false;
    }
    return true;
  }

 private:
  Range(Real lo, bool incl) : lo_(lo), loIncl_(incl) {}
  Range withUpper(Real v, bool incl) const {
    Range r = *this;
    r.hi_ = v;
    r.hiIncl_ = incl;
    return r;
  }
  std::optional<Real> lo_, hi_;
  bool loIncl_ = false, hiIncl_ = false;
};

inline Range atLeast(Real v) { return Range::atLeast(v); }
inline Range above(Real v) { return Range::above(v); }
inline Range below(Real v) { return Range::any().below(v); }
inline Range atMost(Real v) { return Range::any().atMost(v); }
// The usual range of a required field: above 0 and not above its bound.
inline Range positiveUpTo(Real bound) { return Range::above(0).atMost(bound); }

struct Scale {
  enum class Op { None, Times, DividedBy } op = Op::None;
  Real factor = 1;
  Real apply(Real x) const {
    switch (op) {
      case Op::Times: return x * factor;
      case Op::DividedBy: return x / factor;
      default: return x;
    }
  }
};
inline constexpr Scale unscaled{};
inline Scale times(Real f) { return {Scale::Op::Times, f}; }
inline Scale dividedBy(Real f) { return {Scale::Op::DividedBy, f}; }

struct Band {
  Range range;
  Scale scale;
  std::string_view pattern;
};

struct Ladder {
  std::vector<Band> bands;
  std::string_view fallback;

  // The band that takes the value, or nullptr for the fallback.
  const Band* bandFor(Real x) const {
    for (const Band& b : bands)
      if (b.range.holds(x)) return &b;
    return nullptr;
  }
};

// A result line without bands: the value in one pattern.
inline Ladder plain(std::string_view pattern) { return Ladder{{}, pattern}; }

// Whether the band's scale stays in the variable (as the programs mostly have it) or
// only the written value is scaled.
enum class Scaling { StoredBack, ShownOnly };

// Scales var by the first band that holds and writes it at the write position (a line
// end follows unless end says otherwise). A ladder without a fallback writes nothing
// for a value that no band takes.
template <class T>
void writeThroughLadder(TextConsole& con, Quantity<T>& var, const Ladder& ladder, LineEnd end = LineEnd::Yes,
                        Scaling scaling = Scaling::StoredBack) {
  std::string_view pattern = ladder.fallback;
  Quantity<T> shown = var;
  if (const Band* b = ladder.bandFor(var)) {
    shown = b->scale.apply(var);
    pattern = b->pattern;
  }
  if (scaling == Scaling::StoredBack) var = shown;
  if (!pattern.empty()) writeFormatted(con, pattern, shown, end);
}

template <class T>
void writeThroughLadder(TextConsole& con, int row, int col, Quantity<T>& var, const Ladder& ladder,
                        LineEnd end = LineEnd::Yes, Scaling scaling = Scaling::StoredBack) {
  if (ladder.bandFor(var) == nullptr && ladder.fallback.empty()) return;
  con.setCursorPosition(row, col);
  writeThroughLadder(con, var, ladder, end, scaling);
}

}  // namespace frame
