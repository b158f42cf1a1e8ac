/*
 * Converts text between UTF-8 and code page 437 through one table of 256 glyphs. The way to
 * Unicode is a plain index into it; the way back uses a sorted reverse table that is built from it
 * at compile time, together with a few lookalike characters. Input that cannot be converted never
 * raises an error: the lookup of a single character answers -1, and the text conversion writes
 * '?'.
 */
#include "frame/cp437.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace frame {
namespace {

// The position is the code, sixteen to a row: 'ä' is the fifth glyph of the ninth row, hence 0x84.
// A glyph left out would shift all later codes without an error from the compiler, which would
// fill the end with 0.
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',    U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►',    U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ',    U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0',    U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@',    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P',    U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`',    U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p',    U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç',    U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É',    U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á',    U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░',    U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└',    U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨',    U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α',    U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡',    U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

struct Mapping {
  char32_t ch;
  std::uint8_t code;
};

// Characters that look alike in German texts and should reach the code page anyway.
constexpr Mapping kAliases[] = {
    {U'μ', 0xE6},  // Greek mu, typed by many keyboards for micro
    {U'Ω', 0xEA},  // ohm sign
    {U'β', 0xE1},  // beta looks like sharp s on the code page
    {U'∑', 0xE4},
    {U'∈', 0xEE},
};

// Every character above ASCII that reaches the code page, sorted for a binary
// search: texts are converted at every write, a linear search showed in the
// start-up time. Where two codes show the same character, the upper half's wins,
// then the one of the control codes' glyphs, then an alias.
constexpr auto kReverse = [] {
  // Entries beyond n stay zero, so the sort and the search must both stop at n.
  std::array<Mapping, 128 + 31 + std::size(kAliases)> table{};
  std::size_t n = 0;
  auto add = [&](char32_t ch, int code) {
    // The first entry for a character wins, so the order of the add calls below decides which code
    // it gets.
    for (std::size_t i = 0; i < n; ++i)
      if (table[i].ch == ch) return;
    table[n++] = {ch, static_cast<std::uint8_t>(code)};
  };
  for (int code = 0x80; code < 256; ++code) add(kGlyphs[code], code);
  // Code 0 is left out because its glyph is the space, which as ASCII belongs to 0x20.
  for (int code = 1; code < 32; ++code) add(kGlyphs[code], code);
  add(kGlyphs[0x7F], 0x7F);
  for (const Mapping& a : kAliases) add(a.ch, a.code);
  std::sort(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(n),
            [](const Mapping& a, const Mapping& b) { return a.ch < b.ch; });
  return std::pair{table, n};
}();

}  // namespace

char32_t cp437ToUnicode(std::uint8_t code) { return kGlyphs[code]; }

int unicodeToCp437(char32_t ch) {
  // ASCII never reaches the table: a line feed stays 10, while the glyph '◙' is looked up and
  // gives 10 as well.
  if (ch < 0x80) return static_cast<int>(ch);
  const auto& [table, size] = kReverse;
  auto end = table.begin() + static_cast<std::ptrdiff_t>(size);
  auto it = std::lower_bound(table.begin(), end, ch, [](const Mapping& a, char32_t c) { return a.ch < c; });
  // lower_bound gives the first entry not below ch, which may be the end or a different character;
  // the end has to be ruled out before it is read.
  return it != end && it->ch == ch ? it->code : -1;
}

std::string toCp437(std::string_view utf8) {
  std::string out;
  // Each sequence yields one byte, so the result is never longer than the input.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    char32_t ch;
    int len;
    // The lead byte gives the length and the top bits. For 'ä', C3 A4: 0xC3 leaves 3, and 3 * 64 +
    // 0x24 is 0xE4, which the code page has at 0x84. A stray continuation byte fits none of the
    // patterns and becomes one '?'.
    if (b < 0x80) { ch = b; len = 1; }
    else if ((b & 0xE0) == 0xC0) { ch = b & 0x1F; len = 2; }
    else if ((b & 0xF0) == 0xE0) { ch = b & 0x0F; len = 3; }
    else if ((b & 0xF8) == 0xF0) { ch = b & 0x07; len = 4; }
    else { out += '?'; ++i; continue; }
    // A sequence cut off by the end of the text gives a single '?' for all the bytes left.
    if (i + len > utf8.size()) { out += '?'; break; }
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) { ok = false; break; }
      ch = (ch << 6) | (c & 0x3F);
    }
    // Just the lead byte is given up, so what follows is read afresh: C3 41 becomes "?A".
    if (!ok) { out += '?'; ++i; continue; }
    i += len;
    int code = unicodeToCp437(ch);
    out += static_cast<char>(code < 0 ? '?' : code);
  }
  return out;
}

namespace {
// Splits the character into groups of six bits behind a lead byte: '█', U+2588, becomes E2 96 88.
void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) out += static_cast<char>(ch);
  else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}
}  // namespace

std::string cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  // Where char is signed, codes from 0x80 up would be negative indexes without the cast. Code 0
  // comes out as a space, so toCp437 turns it into 0x20 and not back into 0.
  for (char c : cp437) appendUtf8(out, kGlyphs[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace frame
