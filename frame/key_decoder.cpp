#include "frame/key_decoder.h"

#include <array>
#include <string>

#include "frame/cp437.h"

namespace frame {
namespace {

constexpr unsigned char Esc = 0x1B;
// A sequence longer than this without its final byte is garbage, not a key.
constexpr std::size_t MaxSequence = 32;

// The scan codes of one key alone and with Shift, Ctrl or Alt held.
struct Variants {
  int plain, shift, ctrl, alt;
};

constexpr Variants Up{72, 72, 141, 152}, Down{80, 80, 145, 160}, Left{75, 75, 115, 155},
    Right{77, 77, 116, 157}, Home{71, 71, 119, 151}, End{79, 79, 117, 159}, PgUp{73, 73, 132, 153},
    PgDn{81, 81, 118, 161}, Ins{82, 82, 146, 162}, Del{83, 83, 147, 163};

constexpr Variants functionKey(int n) {  // n = 1..12
  if (n == 11) return {133, 135, 137, 139};
  if (n == 12) return {134, 136, 138, 140};
  return {58 + n, 83 + n, 93 + n, 103 + n};
}

// Modifier bits as terminals report them: the parameter minus one.
constexpr int ModShift = 1, ModAlt = 2, ModCtrl = 4;

int modifierBits(int param) { return param > 1 ? param - 1 : 0; }

Key pick(const Variants& v, int mods) {
  if (mods & ModCtrl) return extendedKey(v.ctrl);
  if (mods & ModAlt) return extendedKey(v.alt);
  if (mods & ModShift) return extendedKey(v.shift);
  return extendedKey(v.plain);
}

// Alt with a letter or digit, as key reports give it: the key's own scan code.
std::optional<Key> altKey(unsigned char c) {
  static constexpr std::array<int, 26> letters = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') return extendedKey(letters[c - 'a']);
  if (c >= 'A' && c <= 'Z') return extendedKey(letters[c - 'A']);
  if (c >= '1' && c <= '9') return extendedKey(120 + (c - '1'));
  if (c == '0') return extendedKey(129);
  if (c == '-') return extendedKey(130);
  if (c == '=') return extendedKey(131);
  return std::nullopt;
}

std::optional<Key> charKey(char32_t ch) {
  int code = unicodeToCp437(ch);
  if (code < 0) return std::nullopt;
  return Key(1, static_cast<char>(code));
}

// A single control or ASCII byte as the PC keyboard gives it.
Key byteKey(unsigned char b) {
  switch (b) {
    case 0x00: return extendedKey(3);  // Ctrl+@
    case 0x7F: return Key(1, BackspaceChar);
    default: return Key(1, static_cast<char>(b));
  }
}

// A character reported with its modifiers (CSI u, or xterm's CSI 27;m;c~).
std::optional<Key> modifiedChar(int code, int mods) {
  switch (code) {
    case 13: return Key(1, (mods & ModCtrl) ? CtrlEnterChar : EnterChar);
    case 9: return (mods & ModShift) ? extendedKey(15) : Key(1, TabChar);
    case 27: return Key(1, EscChar);
    case 8:
    case 127: return Key(1, BackspaceChar);
    default: break;
  }
  if (code <= 0 || code > 0x10FFFF) return std::nullopt;
  bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
  if ((mods & ModCtrl) && letter) return Key(1, static_cast<char>(code & 0x1F));
  if ((mods & ModAlt) && code < 0x80) return altKey(static_cast<unsigned char>(code));
  return charKey(static_cast<char32_t>(code));
}

// The numbers of a parameter list like "1;5" or "13;5:1" (the first part of each).
std::vector<int> parseParams(std::string_view p) {
  std::vector<int> out;
  int value = -1;
  bool inSub = false;
  for (char c : p) {
    if (c == ';') {
      out.push_back(value);
      value = -1;
      inSub = false;
    } else if (c == ':') {
      inSub = true;
    } else if (c >= '0' && c <= '9' && !inSub) {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 0x10FFFF) value = 0x10FFFF + 1;
    }
  }
  out.push_back(value);
  return out;
}

int param(const std::vector<int>& ps, std::size_t i, int fallback) {
  return i < ps.size() && ps[i] >= 0 ? ps[i] : fallback;
}

std::optional<Key> tildeKey(int code, int mods) {
  switch (code) {
    case 1:
    case 7: return pick(Home, mods);
    case 2: return pick(Ins, mods);
    case 3: return pick(Del, mods);
    case 4:
    case 8: return pick(End, mods);
    case 5: return pick(PgUp, mods);
    case 6: return pick(PgDn, mods);
    case 11: case 12: case 13: case 14: case 15: return pick(functionKey(code - 10), mods);
    case 17: case 18: case 19: case 20: case 21: return pick(functionKey(code - 11), mods);
    case 23: case 24: return pick(functionKey(code - 12), mods);
    default: return std::nullopt;
  }
}

// Cursor keys and F1-F4 by their final letter, shared by CSI and SS3.
std::optional<Key> letterKey(char final, int mods) {
  switch (final) {
    case 'A': return pick(Up, mods);
    case 'B': return pick(Down, mods);
    case 'C': return pick(Right, mods);
    case 'D': return pick(Left, mods);
    case 'H': return pick(Home, mods);
    case 'F': return pick(End, mods);
    case 'P': case 'Q': case 'R': case 'S': return pick(functionKey(final - 'P' + 1), mods);
    default: return std::nullopt;
  }
}

std::optional<Key> csiKey(std::string_view params, char final) {
  auto ps = parseParams(params);
  if (!params.empty() && (params[0] == '<' || params[0] == '?' || params[0] == '>'))
    return std::nullopt;  // mouse and other reports, never keys
  switch (final) {
    case '~': {
      int code = param(ps, 0, 0);
      int mods = modifierBits(param(ps, 1, 1));
      if (code == 27) return modifiedChar(param(ps, 2, 0), mods);
      return tildeKey(code, mods);
    }
    case 'u': return modifiedChar(param(ps, 0, 0), modifierBits(param(ps, 1, 1)));
    case '^': return tildeKey(param(ps, 0, 0), ModCtrl);  // rxvt
    case '$': return tildeKey(param(ps, 0, 0), ModShift);
    case '@': return tildeKey(param(ps, 0, 0), ModCtrl | ModShift);
    case 'Z': return extendedKey(15);  // Shift+Tab
    case 'a': return pick(Up, ModShift);
    case 'b': return pick(Down, ModShift);
    case 'c': return pick(Right, ModShift);
    case 'd': return pick(Left, ModShift);
    default: return letterKey(final, modifierBits(param(ps, 1, 1)));
  }
}

std::optional<Key> ss3Key(std::string_view params, char final) {
  auto ps = parseParams(params);
  // Some terminals put the modifier first ("ESC O 5 A"), others second.
  int mods = modifierBits(ps.size() >= 2 ? param(ps, 1, 1) : param(ps, 0, 1));
  switch (final) {
    case 'M': return Key(1, EnterChar);  // keypad Enter
    case 'a': return pick(Up, ModCtrl);  // rxvt
    case 'b': return pick(Down, ModCtrl);
    case 'c': return pick(Right, ModCtrl);
    case 'd': return pick(Left, ModCtrl);
    case 'j': return Key(1, '*');
    case 'k': return Key(1, '+');
    case 'l': return Key(1, ',');
    case 'm': return Key(1, '-');
    case 'n': return Key(1, '.');
    case 'o': return Key(1, '/');
    case 'X': return Key(1, '=');
    default: break;
  }
  if (final >= 'p' && final <= 'y') return Key(1, static_cast<char>('0' + (final - 'p')));
  return letterKey(final, mods);
}

bool isParamByte(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool isIntermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool isFinal(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

// bytes[0] is ESC, bytes[1] is '[' or 'O'.
KeyDecodeStep decodeSequence(std::string_view bytes, bool final) {
  const bool csi = bytes[1] == '[';
  std::size_t i = 2;
  if (csi && i < bytes.size() && bytes[i] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (i + 1 >= bytes.size()) return final ? KeyDecodeStep{3, std::nullopt} : KeyDecodeStep{};
    char f = bytes[i + 1];
    if (f >= 'A' && f <= 'E') return {4, extendedKey(59 + (f - 'A'))};
    return {4, std::nullopt};
  }
  std::size_t paramsEnd = i;
  while (paramsEnd < bytes.size() && isParamByte(static_cast<unsigned char>(bytes[paramsEnd])))
    ++paramsEnd;
  std::size_t j = paramsEnd;
  // rxvt ends Shift sequences with '$', which is otherwise an intermediate byte.
  while (j < bytes.size() && isIntermediate(static_cast<unsigned char>(bytes[j])) && bytes[j] != '$')
    ++j;
  if (j >= bytes.size()) {
    if (final || j >= MaxSequence) return {j, std::nullopt};
    return {};
  }
  auto f = static_cast<unsigned char>(bytes[j]);
  if (!isFinal(f) && f != '$') return {j, std::nullopt};  // broken off: drop what came
  std::string_view params = bytes.substr(2, paramsEnd - 2);
  char fc = static_cast<char>(f);
  if (j != paramsEnd) return {j + 1, std::nullopt};  // intermediates: no key of ours
  return {j + 1, csi ? csiKey(params, fc) : ss3Key(params, fc)};
}

KeyDecodeStep decodeEscape(std::string_view bytes, bool final) {
  const KeyDecodeStep esc{1, Key(1, EscChar)};
  if (bytes.size() == 1) return final ? esc : KeyDecodeStep{};
  auto next = static_cast<unsigned char>(bytes[1]);
  if (next == '[' || next == 'O') {
    if (bytes.size() > 2) return decodeSequence(bytes, final);
    return final ? esc : KeyDecodeStep{};
  }
  // Esc typed fast with a key behind it, or pasted: Esc, then that key.
  return esc;
}

KeyDecodeStep decodeUtf8(std::string_view bytes, bool final) {
  auto b = static_cast<unsigned char>(bytes[0]);
  std::size_t len = 0;
  char32_t ch = 0;
  if ((b & 0xE0) == 0xC0 && b >= 0xC2) { len = 2; ch = b & 0x1F; }
  else if ((b & 0xF0) == 0xE0) { len = 3; ch = b & 0x0F; }
  else if ((b & 0xF8) == 0xF0 && b <= 0xF4) { len = 4; ch = b & 0x07; }
  if (len != 0) {
    std::size_t k = 1;
    for (; k < len && k < bytes.size(); ++k) {
      auto c = static_cast<unsigned char>(bytes[k]);
      if ((c & 0xC0) != 0x80) break;
      ch = (ch << 6) | (c & 0x3F);
    }
    if (k == len) return {len, charKey(ch)};
    if (k == bytes.size() && !final) return {};  // the rest is on its way
  }
  // Not UTF-8: a terminal in a Latin-1 locale sends the character's own byte.
  return {1, charKey(static_cast<char32_t>(b))};
}

}  // namespace

KeyDecodeStep decodeKey(std::string_view bytes, bool final) {
  if (bytes.empty()) return {};
  auto b = static_cast<unsigned char>(bytes[0]);
  if (b == Esc) return decodeEscape(bytes, final);
  if (b < 0x80) return {1, byteKey(b)};
  return decodeUtf8(bytes, final);
}

std::vector<Key> decodeKeys(std::string_view bytes) {
  std::vector<Key> keys;
  while (!bytes.empty()) {
    KeyDecodeStep step = decodeKey(bytes, true);
    if (step.key) keys.push_back(*step.key);
    bytes.remove_prefix(step.consumed);
  }
  return keys;
}

}  // namespace frame
