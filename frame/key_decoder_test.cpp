/*
 * Checks how terminal bytes become PC key values, at two levels. A table of byte strings runs
 * through decodeKeys, which treats its input as complete, and show() turns the resulting keys into
 * text to compare. Separate tests call decodeKey directly, because only there can the final flag
 * be false and the consumed count be seen. A seeded random run then checks the progress and bounds
 * that the loop in decodeKeys relies on.
 */
#include "frame/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace frame {
namespace {

// An ExtendedKey becomes 0 and its scan code, so Enter followed by Up gives "13 0,72". The cast
// keeps codes above 127 positive: 0x84 prints as 132 even where char is signed.
std::string show(const std::vector<Key>& keys) {
  std::string s;
  for (const Key& k : keys) {
    if (!s.empty()) s += ' ';
    if (isExtended(k)) s += "0," + std::to_string(scanCodeOf(k));
    else s += std::to_string(static_cast<unsigned char>(k[0]));
  }
  return s;
}

std::string hex(std::string_view bytes) {
  std::string s;
  for (char c : bytes) {
    // Room for two digits, a space and the terminating zero; the cast below keeps a signed 0xC3
    // from widening to eight digits.
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
    s += buf;
  }
  return s;
}

struct Case {
  const char* what;
  // Built from a plain literal this ends at the first zero byte, so a row that needs one must pass
  // a sized std::string, as Ctrl+@ does.
  std::string bytes;
  std::string keys;  // as show() writes them
};

class KeyBytes : public ::testing::TestWithParam<Case> {};

TEST_P(KeyBytes, DecodeToPcKeys) {
  const Case& c = GetParam();
  EXPECT_EQ(show(decodeKeys(c.bytes)), c.keys) << c.what;
}

// A hex escape swallows every hex digit behind it, so a literal is split where such a character
// follows, as in "\xAC" "b". Modified function keys are computed: in ESC [ 1;5 P the 5 less one is
// 4, the Ctrl bit, and Ctrl+F1 is 93 + 1 = 94.
const Case kCases[] = {
    // Plain bytes.
    {"letters and digits", "aZ7", "97 90 55"},
    {"Enter is CR", "\r", "13"},
    {"Ctrl+J is the CtrlEnterKey", "\n", "10"},
    {"Backspace as DEL", "\x7f", "8"},
    {"Backspace as BS", "\x08", "8"},
    {"Tab", "\t", "9"},
    {"Ctrl+C is a character", "\x03", "3"},
    {"Ctrl+Z is a character", "\x1a", "26"},
    {"Ctrl+@ is an ExtendedKey", std::string(1, '\0'), "0,3"},
    // UTF-8 letters to code page 437.
    {"umlauts", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C", "132 148 129 142 153 154"},
    {"sharp s", "\xC3\x9F", "225"},
    {"micro sign", "\xC2\xB5", "230"},
    {"Greek mu for micro", "\xCE\xBC", "230"},
    {"section sign", "\xC2\xA7", "21"},
    {"character outside the code page is dropped", "a\xE2\x82\xAC" "b", "97 98"},
    {"Latin-1 byte from a non-UTF-8 terminal", "\xE4", "132"},
    {"stray continuation byte", "\x80" "a", "97"},
    // Esc.
    {"Esc alone", "\x1b", "27"},
    {"Esc twice", "\x1b\x1b", "27 27"},
    {"Esc then Enter", "\x1b\r", "27 13"},
    {"digits, Esc, digits typed ahead", "123\x1b" "45", "49 50 51 27 52 53"},
    {"Esc then a letter or digit is no Alt key", "\x1bx\x1b" "1", "27 120 27 49"},
    {"Esc then an umlaut", "\x1b\xC3\xA4", "27 132"},
    {"Esc then Esc and an arrow", "\x1b\x1b[A", "27 0,72"},
    {"Esc then a bracket with nothing behind it", "\x1b[", "27 91"},
    {"Esc then O with nothing behind it", "\x1bO", "27 79"},
    // Cursor keys, normal and application mode, and their modifiers.
    {"arrows CSI", "\x1b[A\x1b[B\x1b[D\x1b[C", "0,72 0,80 0,75 0,77"},
    {"arrows SS3", "\x1bOA\x1bOB\x1bOD\x1bOC", "0,72 0,80 0,75 0,77"},
    {"Home End xterm", "\x1b[H\x1b[F\x1bOH\x1bOF", "0,71 0,79 0,71 0,79"},
    {"Home End vt220 and rxvt", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", "0,71 0,79 0,71 0,79"},
    {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "0,82 0,83 0,73 0,81"},
    {"Ctrl+Left Ctrl+Right xterm", "\x1b[1;5D\x1b[1;5C", "0,115 0,116"},
    {"Ctrl+Home Ctrl+End xterm", "\x1b[1;5H\x1b[1;5F", "0,119 0,117"},
    {"Ctrl+Home Ctrl+End vt220 style", "\x1b[1;5~\x1b[4;5~", "0,119 0,117"},
    {"Ctrl+arrows rxvt", "\x1bOd\x1bOc\x1bOa\x1bOb", "0,115 0,116 0,141 0,145"},
    {"Ctrl+Home Ctrl+End rxvt", "\x1b[7^\x1b[8^", "0,119 0,117"},
    {"Ctrl+arrows old SS3 with modifier", "\x1bO5D\x1bO5C", "0,115 0,116"},
    {"Shift+arrows are arrows", "\x1b[1;2A\x1b[a\x1b[2$", "0,72 0,72 0,82"},
    {"Ctrl+PgUp Ctrl+PgDn Ctrl+Del", "\x1b[5;5~\x1b[6;5~\x1b[3;5~", "0,132 0,118 0,147"},
    {"Alt+arrows", "\x1b[1;3A\x1b[1;3D", "0,152 0,155"},
    {"Shift+Tab", "\x1b[Z", "0,15"},
    // F1 to F10 in every usual encoding.
    {"F1-F4 SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", "0,59 0,60 0,61 0,62"},
    {"F1-F4 CSI with modifier", "\x1b[1;5P\x1b[1;2S", "0,94 0,87"},
    {"F1-F5 vt220", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", "0,59 0,60 0,61 0,62 0,63"},
    {"F6-F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "0,64 0,65 0,66 0,67 0,68"},
    {"F11 F12", "\x1b[23~\x1b[24~", "0,133 0,134"},
    {"F1-F5 Linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "0,59 0,60 0,61 0,62 0,63"},
    {"Ctrl+F10 xterm", "\x1b[21;5~", "0,103"},
    {"Alt+F4", "\x1b[1;3S", "0,107"},
    // Ctrl+Enter as terminals with modified-key reporting send it.
    {"Ctrl+Enter CSI u", "\x1b[13;5u", "10"},
    {"Ctrl+Enter modifyOtherKeys", "\x1b[27;5;13~", "10"},
    {"Enter CSI u without Ctrl", "\x1b[13u", "13"},
    {"Ctrl+C CSI u", "\x1b[99;5u", "3"},
    {"Esc CSI u", "\x1b[27u", "27"},
    {"umlaut CSI u", "\x1b[228u", "132"},
    // Keypad in application mode gives its characters.
    {"keypad digits and point", "\x1bOq\x1bOy\x1bOp\x1bOn", "49 57 48 46"},
    {"keypad Enter and operators", "\x1bOM\x1bOk\x1bOm", "13 43 45"},
    // Alt with a letter or digit, where the terminal reports it.
    {"Alt+x Alt+1 CSI u", "\x1b[120;3u\x1b[49;3u", "0,45 0,120"},
    // Nothing of ours: dropped whole, what follows still arrives.
    {"focus reports", "\x1b[I\x1b[O" "a", "97"},
    {"SGR mouse report", "\x1b[<0;10;5M" "b", "98"},
    {"unknown tilde code", "\x1b[99~" "c", "99"},
    {"sequence broken by a control byte", "\x1b[1;\r", "13"},
};

// Test names carry the row's index, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, KeyBytes, ::testing::ValuesIn(kCases));

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  // Between them these starts stop the decoder in decodeEscape, in both branches of decodeSequence
  // and in decodeUtf8; each must ask for more bytes instead of guessing.
  for (std::string_view start : {"\x1b", "\x1b[", "\x1bO", "\x1b[1;5", "\x1b[[", "\xC3", "\xE2\x94"}) {
    KeyDecodeStep step = decodeKey(start, false);
    EXPECT_EQ(step.consumed, 0u) << hex(start);
    EXPECT_FALSE(step.key.has_value());
  }
}

TEST(KeyDecoder, AnUnfinishedEscapeGivesEscWhenNothingFollows) {
  KeyDecodeStep step = decodeKey("\x1b", true);
  EXPECT_EQ(step.consumed, 1u);
  ASSERT_TRUE(step.key.has_value());
  EXPECT_EQ(*step.key, Key(1, EscChar));
}

TEST(KeyDecoder, TakesOneKeyAtATime) {
  // Three bytes for Up, two for ä, one for Enter. Final stays false to show that a complete key is
  // given at once, whatever follows it.
  std::string bytes = "\x1b[A\xC3\xA4\r";
  KeyDecodeStep first = decodeKey(bytes, false);
  EXPECT_EQ(first.consumed, 3u);
  EXPECT_EQ(first.key, extendedKey(72));
  KeyDecodeStep second = decodeKey(std::string_view(bytes).substr(3), false);
  EXPECT_EQ(second.consumed, 2u);
  EXPECT_EQ(second.key, Key(1, '\x84'));
}

TEST(KeyDecoder, AnEndlessSequenceIsDroppedNotWaitedFor) {
  // With 42 bytes and no final byte this passes MaxSequence, 32, so it is dropped although final
  // is false; otherwise the caller would wait forever.
  std::string bytes = "\x1b[" + std::string(40, '1');
  KeyDecodeStep step = decodeKey(bytes, false);
  EXPECT_GT(step.consumed, 0u);
  EXPECT_FALSE(step.key.has_value());
}

// 0xC4 announces a two-byte character, but with final set decodeUtf8 falls back to the byte's own
// Latin-1 value, which is 142 in code page 437.
TEST(KeyDecoder, ATruncatedUtf8CharacterAtTheEndIsNotLost) {
  // A Latin-1 terminal's lone byte 0xC4 is Ä, not the start of a character that never comes.
  EXPECT_EQ(show(decodeKeys("\xC4")), "142");
}

// The terminal loops on decodeKey: it must always make progress once nothing
// more is coming, never reach past the bytes, and give only well-formed keys.
TEST(KeyDecoder, AnyBytesDecodeWithProgressIntoWellFormedKeys) {
  const std::string alphabet = std::string("\x1b\x1b\x1b[[O;;~u^$@0123456789ACDHPZabcdjpqy\r\n\x7f\x03") +
                               std::string(1, '\0') + "\xC3\xA4\xE2\x94\x80\xF0\x9F\xCE\xBC\xFF";
  // The fixed seed and the plain modulo below repeat the same inputs on every run, so a failure
  // can be reproduced.
  std::mt19937 rng(437);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    // Lengths run from 1 to 12. Zero must stay out, since empty input consumes nothing even when
    // final and would fail the check below.
    int len = 1 + static_cast<int>(rng() % 12);
    for (int i = 0; i < len; ++i) bytes += alphabet[rng() % alphabet.size()];
    for (bool final : {false, true}) {
      KeyDecodeStep step = decodeKey(bytes, final);
      ASSERT_LE(step.consumed, bytes.size()) << hex(bytes);
      if (final) {
        // Zero here would make decodeKeys loop forever, as it removes exactly this many bytes each
        // time round.
        ASSERT_GE(step.consumed, 1u) << hex(bytes);
      }
      if (step.key) {
        // A key given without consuming its bytes would be delivered again on the next call.
        ASSERT_GT(step.consumed, 0u);
        bool single = step.key->size() == 1;
        ASSERT_TRUE(single || isExtended(*step.key)) << hex(bytes);
      }
    }
  }
}

}  // namespace
}  // namespace frame
