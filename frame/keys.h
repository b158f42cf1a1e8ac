#pragma once
// Key values and the small text helpers that the programs test keys with.
// A key value is a text of code page 437 bytes: empty (no key), one character,
// or an ExtendedKey of two characters (0 and the PC scan code).
#include <string>
#include <string_view>

namespace frame {

using Key = std::string;

namespace scan {
inline constexpr int F1 = 59, F10 = 68;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                     PgDn = 81, Ins = 82, Del = 83;
inline constexpr int CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlHome = 119;
}  // namespace scan

inline constexpr char EscChar = 27;
inline constexpr char CtrlEnterChar = 10;
inline constexpr char EnterChar = 13;
inline constexpr char BackspaceChar = 8;
inline constexpr char TabChar = 9;
inline constexpr char CtrlCChar = 3;

inline Key extendedKey(int scanCode) {
  return Key{'\0', static_cast<char>(scanCode)};
}
inline bool isExtended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
inline int scanCodeOf(const Key& k) { return isExtended(k) ? static_cast<unsigned char>(k[1]) : -1; }

// 1-based position of part in text; 0 when absent or text is empty; 1 when part is empty.
int findInString(std::string_view text, std::string_view part);
inline std::string charString(int code) { return std::string(1, static_cast<char>(code)); }
inline std::string repeatChar(int count, char c) { return std::string(count > 0 ? count : 0, c); }

// The KeySet test: a key passes when it is not empty and occurs in the set.
inline bool inKeySet(const Key& key, std::string_view keySet) {
  return !key.empty() && findInString(keySet, key) != 0;
}

// ◄─┘ as code page 437 codes 17, 196, 217.
inline const std::string& enterSymbol() {
  static const std::string s{'\x11', '\xC4', '\xD9'};
  return s;
}

}  // namespace frame
