#pragma once
// Code page 437: the screen's character set. Source texts are UTF-8; the screen,
// key values and KeySets hold code page 437 bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// The Unicode character that shows a code page 437 code (codes below 32 as their glyphs).
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 code of a Unicode character, or -1 when the code page has none.
// ASCII, control codes included, maps to itself.
int unicodeToCp437(char32_t ch);

// UTF-8 text to code page 437 bytes; a character the code page lacks becomes '?'.
std::string toCp437(std::string_view utf8);

// Code page 437 bytes to UTF-8, every code shown as its glyph (codes below 32 too).
std::string cp437ToUtf8(std::string_view cp437);

}  // namespace frame
