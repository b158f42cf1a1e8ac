/*
 * Checks how the screen model wraps, scrolls, clears and colours, then the code page 437
 * conversions and the key helpers. Each test builds its own objects, so none depends on another.
 * In the model tests cursorColumn() stays at 80 on a full row while writeColumn() reads 81, which
 * marks a wrap that is still pending.
 */
#include "frame/screen_model.h"

#include <gtest/gtest.h>

#include "frame/cp437.h"
#include "frame/keys.h"
#include "frame/test_support/scripted_terminal.h"
#include "frame/text_console.h"

namespace frame {
namespace {

TEST(ScreenModel, EightyCharactersOnRow24LeaveTheScreenUnmoved) {
  ScreenModel s;
  s.setCursorPosition(1, 1);
  s.writeCp437("top");
  s.setCursorPosition(24, 1);
  // Fills columns 1 to 80. A wrap made at once would scroll here and push "top" off row 1.
  s.writeCp437(std::string(80, 'x'));
  EXPECT_EQ(s.rowText(1).substr(0, 3), "top");
  EXPECT_EQ(s.rowText(24), std::string(80, 'x'));
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.cursorColumn(), 80);
  EXPECT_EQ(s.writeColumn(), 81);
}

TEST(ScreenModel, LineEndAfterColumn80MovesOneRowNotTwo) {
  ScreenModel s;
  s.setCursorPosition(23, 1);
  s.writeCp437(std::string(80, 'y'));
  s.lineEnd();
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.writeColumn(), 1);
}

TEST(ScreenModel, DeferredWrapMovesOnlyWithTheNextCharacter) {
  ScreenModel s;
  s.setCursorPosition(5, 79);
  s.writeCp437("ab");
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.cursorColumn(), 80);
  // "b" filled column 80, so "c" first wraps to row 6, lands in column 1 and leaves the write
  // column at 2.
  s.writeCp437("c");
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.writeColumn(), 2);
  EXPECT_EQ(s.rowText(6)[0], 'c');
}

TEST(ScreenModel, LineEndOnRow24ScrollsRowsOneTo24Only) {
  ScreenModel s;
  for (int r = 1; r <= 24; ++r) {
    s.setCursorPosition(r, 1);
    // Row 1 gets 'A', row 2 'B' and row 24 'X', so one scroll must leave 'B' on row 1 and 'X' on
    // row 23.
    s.writeCp437(std::string(1, static_cast<char>('A' + r - 1)));
  }
  s.at(25, 1).ch = '#';
  s.setCursorPosition(24, 5);
  s.lineEnd();
  EXPECT_EQ(s.rowText(1)[0], 'B');
  EXPECT_EQ(s.rowText(23)[0], 'X');
  EXPECT_EQ(s.rowText(24), std::string(80, ' '));
  EXPECT_EQ(s.rowText(25)[0], '#');
  EXPECT_EQ(s.row(), 24);
}

TEST(ScreenModel, ClearScreenBlanksRows1To24InTheBackgroundAndHomes) {
  ScreenModel s;
  s.setColors(ReverseText);
  s.setCursorPosition(10, 10);
  s.writeCp437("bar");
  s.at(25, 1).ch = '#';
  s.setColors(NormalText);
  s.clearScreen();
  EXPECT_EQ(s.rowText(10), std::string(80, ' '));
  // The blanks take the colours in force at the clear, not the ReverseText that "bar" was written
  // in.
  EXPECT_EQ(s.colorRow(10), std::string(80, 'N'));
  EXPECT_EQ(s.rowText(25)[0], '#');
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.writeColumn(), 1);
}

TEST(ScreenModel, CellsTakeTheCurrentColoursAndBlinkFromForeground16Up) {
  ScreenModel s;
  s.setColors(BrightText);
  s.writeCp437("a");
  s.setColors(BlinkingText);
  s.writeCp437("b");
  s.setColors(MagentaText);
  s.writeCp437("c");
  EXPECT_EQ(s.colorRow(1).substr(0, 3), "BKM");
  EXPECT_TRUE(s.at(1, 2).blink);
  // Blinking is kept in its own flag, so the stored foreground stays below 16.
  EXPECT_EQ(s.at(1, 2).fg, 15);
}

TEST(ScreenModel, TabToMovesOnTheRowOrToTheNextRow) {
  ScreenModel s;
  s.setCursorPosition(3, 5);
  s.tabTo(20);
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.writeColumn(), 20);
  // Column 10 lies left of write column 20, so the tab has to go down a row.
  s.tabTo(10);
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.writeColumn(), 10);
}

TEST(TextConsole, Utf8TextsLandAsCodePage437) {
  ScriptedTerminal term;
  TextConsole con(term);
  con.writeAt(2, 1, "Ω µ ä ß ═ ║ █ ▀ ▄ √ ² τ π ε °");
  con.writeAt(3, 1, "Ctrl + ");
  con.writeCodes(enterSymbol());
  // Counts cells, not UTF-8 bytes: 15 symbols and 14 spaces make 29.
  EXPECT_EQ(con.screen().textAt(2, 1, 29), "Ω µ ä ß ═ ║ █ ▀ ▄ √ ² τ π ε °");
  EXPECT_EQ(con.screen().at(2, 1).ch, 0xEA);
  EXPECT_EQ(con.screen().at(2, 3).ch, 0xE6);
  EXPECT_EQ(con.screen().at(2, 5).ch, 0x84);
  EXPECT_EQ(con.screen().textAt(3, 1, 10), "Ctrl + ◄─┘");
  EXPECT_EQ(con.screen().at(3, 8).ch, 17);
}

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 1; code < 256; ++code) {
    std::string one(1, static_cast<char>(code));
    EXPECT_EQ(toCp437(cp437ToUtf8(one)), one) << code;
  }
  EXPECT_EQ(toCp437("μ"), "\xE6");  // Greek mu as micro
  EXPECT_EQ(toCp437("€"), "?");
}

TEST(Cp437, LookAlikesAndCharactersWithoutCode) {
  struct Case {
    char32_t ch;
    int code;
  };
  // Look-alikes share a code, as β does with ß at 0xE1; -1 means no code, which toCp437 writes as
  // "?".
  for (const Case& c : {Case{U'μ', 0xE6}, Case{U'β', 0xE1}, Case{U'∑', 0xE4}, Case{U'∈', 0xEE},
                        Case{U'€', -1}, Case{U'\u0080', -1}, Case{U'\uFFFF', -1}, Case{U'\U0001F600', -1}})
    EXPECT_EQ(unicodeToCp437(c.ch), c.code) << "U+" << std::hex << static_cast<unsigned>(c.ch);
}

TEST(Keys, FindInStringAndKeySets) {
  // Positions count from 1 and 0 means not found. An empty key is therefore found at 1, and
  // inKeySet has to reject it itself.
  EXPECT_EQ(findInString("JjNn", ""), 1);
  EXPECT_EQ(findInString("", "J"), 0);
  EXPECT_EQ(findInString("JjNn", "n"), 4);
  EXPECT_EQ(findInString("JjNn", "x"), 0);
  EXPECT_FALSE(inKeySet("", "JjNn"));
  EXPECT_FALSE(inKeySet(extendedKey(scan::Up), "JjNn"));
  EXPECT_TRUE(inKeySet("j", "JjNn"));
  EXPECT_EQ(repeatChar(3, ' '), "   ");
  EXPECT_EQ(charString(27), std::string(1, '\x1b'));
}

}  // namespace
}  // namespace frame
