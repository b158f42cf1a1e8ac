/*
 * Drives readInputLine, enterLine and lineItem through a ScriptedTerminal. Keys are queued first,
 * the call then takes them one by one, and afterwards the returned item, the screen rows, the
 * write position and the beeps are compared. Reading past the queued keys throws ScriptExhausted,
 * so a script needs its Enter, or a break key with one more key behind it. Rows and columns count
 * from 1 on a screen of 24 rows by 80 columns. The later tests cover refused lines, which are
 * typed again lower down, and the break keys, which end the program.
 */
#include "frame/line_editor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/cp437.h"
#include "frame/test_support/screen_text.h"
#include "frame/test_support/scripted_terminal.h"

namespace frame {
namespace {

using screentest::rowOf;
// The expected text of a row on which nothing stands.
const std::string blankRow = rowOf({});

using screentest::blanks;
Key ext(int scanCode) { return extendedKey(scanCode); }
// The count constructor keeps '\0' as a key of one character; built from a C string it would be
// empty.
Key ch(char c) { return Key(1, c); }

// Gives each test its own terminal and console, so beeps, snapshots and remembered entries start
// fresh.
class LineEditorTest : public ::testing::Test {
 protected:
  // Types the keys and reads one line at row, col.
  std::string read(int row, int col, std::initializer_list<Key> keys, std::string_view prompt = {}) {
    // All keys are queued before the call, because readInputLine does not return until the line is
    // finished. The list therefore has to bring its own Enter. Several reads in one test work
    // because each takes its keys up to its own Enter and leaves nothing for the next.
    for (const Key& k : keys) term.key(k);
    con.setCursorPosition(row, col);
    return readInputLine(con, prompt);
  }
  std::string row(int r) const { return con.screen().rowText(r); }
  // Marks every row with its number, so that a scroll would show.
  void markRows() {
    for (int r = 1; r <= 24; ++r) con.writeAt(r, 1, "Zeile " + std::to_string(r));
  }
  // An empty range (to below from) checks nothing.
  void expectRowsMarked(int from, int to) {
    for (int r = from; r <= to; ++r)
      EXPECT_EQ(row(r), rowOf({{1, "Zeile " + std::to_string(r)}})) << "row " << r;
  }

  // The terminal must be declared before the console: con is constructed from term, and members
  // are initialised in the order of their declaration.
  ScriptedTerminal term;
  TextConsole con{term};
};

// The line fills columns 58 to 60. Its first and last cells are checked for the bright colour, so
// the typed characters take the colours in force at the call.
TEST_F(LineEditorTest, TypedLineStandsAtTheFieldAndTheWritePositionMovesToTheNextRow) {
  con.setColors(BrightText);
  EXPECT_EQ(read(10, 58, {ch('1'), ch('.'), ch('5'), ch(EnterChar)}), "1.5");
  EXPECT_EQ(row(10), rowOf({{58, "1.5"}}));
  EXPECT_EQ(con.screen().at(10, 58).fg, 15);
  EXPECT_EQ(con.screen().at(10, 60).fg, 15);
  EXPECT_EQ(con.screen().row(), 11);
  EXPECT_EQ(con.screen().writeColumn(), 1);
  EXPECT_EQ(term.beeps, 0);
}

TEST_F(LineEditorTest, EnterOnAnEmptyLineGivesTheEmptyText) {
  EXPECT_EQ(read(5, 20, {ch(EnterChar)}), "");
  EXPECT_EQ(row(5), blankRow);
  EXPECT_EQ(con.screen().row(), 6);
}

// The prompt takes 10 columns from column 3, so the line itself starts at column 13.
TEST_F(LineEditorTest, PromptIsWrittenAtTheWritePositionAndTheLineBehindIt) {
  EXPECT_EQ(read(7, 3, {ch('4'), ch('7'), ch(EnterChar)}, "C1 in pF: "), "47");
  EXPECT_EQ(row(7), rowOf({{3, "C1 in pF: 47"}}));
}

// line and shown differ where a key shortens the line: the cells it gave up must be blanked on the
// screen. "abcd" cut by Ctrl+End after the first character holds "a" and shows "a" with three
// blanks.
struct EditCase {
  const char* name;
  std::vector<Key> keys;  // Enter follows
  std::string line;       // what the editor holds and shows at the field
  std::string shown;      // the field's cells afterwards (blanks where text was taken away)
};

class EditKeys : public LineEditorTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditKeys, LineAndScreen) {
  const EditCase& c = GetParam();
  for (const Key& k : c.keys) term.key(k);
  term.key(ch(EnterChar));
  con.setCursorPosition(8, 11);
  std::string line = readInputLine(con);
  // readInputLine returns the item, not the raw line, so the expected line goes through lineItem
  // too. value() throws if a case's line holds more than one item, so no case here may contain a
  // comma outside quotes.
  std::string expectedItem = lineItem(c.line).value();
  EXPECT_EQ(line, expectedItem);
  EXPECT_EQ(row(8), rowOf({{11, c.shown}}));
  // Keys that are ignored, or that have nothing to move or delete, must stay silent as well.
  EXPECT_EQ(term.beeps, 0);
}

const Key Left = ext(scan::Left), Right = ext(scan::Right), Home = ext(scan::Home), End = ext(scan::End),
          Ins = ext(scan::Ins), Del = ext(scan::Del), CtrlLeft = ext(scan::CtrlLeft),
          CtrlRight = ext(scan::CtrlRight), CtrlEnd = ext(scan::CtrlEnd), Esc = ch(EscChar),
          Bs = ch(BackspaceChar), Tab = ch(TabChar);

// A typed character at the end of a case shows where the cursor was and which mode was on.
// InsertEndsWithLeft: "abc", Home, Ins, X gives "Xabc" with the cursor on a; Left puts it on X and
// ends insert mode, so Y replaces X and the line is "Yabc". Tab pads to a multiple of eight:
// behind "ab" it adds 6 blanks, on a full stop 8. In the last case line holds code page 437 bytes
// while shown is the same text in UTF-8. The names become test names, so they must be unique and
// purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, EditKeys,
    ::testing::Values(
        EditCase{"Overwrite", {ch('a'), ch('b'), ch('c'), Left, Left, ch('X')}, "aXc", "aXc"},
        EditCase{"InsertMode", {ch('a'), ch('b'), ch('c'), Home, Ins, ch('X'), ch('Y')}, "XYabc", "XYabc"},
        EditCase{"InsTwiceIsOverwrite", {ch('a'), ch('b'), Home, Ins, Ins, ch('X')}, "Xb", "Xb"},
        EditCase{"InsertEndsWithLeft", {ch('a'), ch('b'), ch('c'), Home, Ins, ch('X'), Left, ch('Y')}, "Yabc", "Yabc"},
        EditCase{"InsertEndsWithRight", {ch('a'), ch('b'), ch('c'), Home, Ins, ch('X'), Right, ch('Y')}, "XaYc", "XaYc"},
        EditCase{"InsertEndsWithHome", {ch('a'), ch('b'), Home, Ins, ch('X'), Home, ch('Y')}, "Yab", "Yab"},
        EditCase{"InsertEndsWithEnd", {ch('a'), ch('b'), Home, Ins, ch('X'), End, Left, ch('Y')}, "XaY", "XaY"},
        EditCase{"InsertEndsWithCtrlLeft", {ch('a'), ch('b'), Home, Right, Ins, ch('X'), CtrlLeft, ch('Y')}, "YXb", "YXb"},
        EditCase{"InsertEndsWithCtrlRight", {ch('a'), ch(' '), ch('b'), Home, Ins, ch('X'), CtrlRight, ch('Y')}, "Xa Y", "Xa Y"},
        EditCase{"InsertEndsWithCtrlEnd", {ch('a'), ch('b'), ch('c'), Home, Right, Right, Ins, CtrlEnd, Home, ch('Y')},
                 "Yb", "Yb "},
        EditCase{"InsertEndsWithEsc", {ch('a'), ch('b'), Ins, Esc, ch('Y'), ch('Z'), Home, ch('W')}, "WZ", "WZ"},
        EditCase{"BackspaceDeletesLeftOfTheCursor", {ch('a'), ch('b'), ch('c'), Left, Bs}, "ac", "ac "},
        EditCase{"BackspaceAtTheEnd", {ch('a'), ch('b'), ch('c'), Bs}, "ab", "ab "},
        EditCase{"BackspaceAtTheStartDeletesUnderTheCursor", {ch('a'), ch('b'), ch('c'), Home, Bs}, "bc", "bc "},
        EditCase{"BackspaceOnAnEmptyLine", {Bs, ch('a')}, "a", "a"},
        EditCase{"DelDeletesUnderTheCursor", {ch('a'), ch('b'), ch('c'), Home, Right, Del}, "ac", "ac "},
        EditCase{"DelAtTheEndDoesNothing", {ch('a'), ch('b'), Del}, "ab", "ab"},
        EditCase{"LeftStopsAtTheStart", {ch('a'), ch('b'), Left, Left, Left, ch('X')}, "Xb", "Xb"},
        EditCase{"RightStopsAtTheEnd", {ch('a'), ch('b'), Home, Right, Right, Right, ch('X')}, "abX", "abX"},
        EditCase{"HomeAndEnd", {ch('a'), ch('b'), Home, ch('X'), End, ch('Y')}, "XbY", "XbY"},
        EditCase{"CtrlLeftToTheStartOfTheWord", {ch('o'), ch('n'), ch('e'), ch(' '), ch('t'), ch('w'), ch('o'),
                                                ch(' '), ch(' '), ch('x'), ch('y'), CtrlLeft, ch('X')},
                 "one two  Xy", "one two  Xy"},
        EditCase{"CtrlLeftOverBlanksToThePreviousWord", {ch('o'), ch('n'), ch('e'), ch(' '), ch('t'), ch('w'),
                                                        ch('o'), ch(' '), ch(' '), ch('x'), CtrlLeft, CtrlLeft,
                                                        ch('X')},
                 "one Xwo  x", "one Xwo  x"},
        EditCase{"CtrlLeftFromInsideAWord", {ch('a'), ch('b'), ch(' '), ch('c'), ch('d'), ch('e'), Left, CtrlLeft,
                                            ch('X')},
                 "ab Xde", "ab Xde"},
        EditCase{"CtrlRightToTheNextWord", {ch('a'), ch('b'), ch(' '), ch(' '), ch('c'), ch('d'), Home, CtrlRight,
                                           ch('X')},
                 "ab  Xd", "ab  Xd"},
        EditCase{"CtrlRightOnTheLastWordGoesToTheEnd", {ch('a'), ch('b'), ch(' '), ch('c'), Home, CtrlRight,
                                                       CtrlRight, ch('X')},
                 "ab cX", "ab cX"},
        EditCase{"CtrlEndDeletesToTheEnd", {ch('a'), ch('b'), ch('c'), ch('d'), Home, Right, CtrlEnd}, "a", "a   "},
        EditCase{"TabFillsToTheNextMultipleOfEight", {ch('a'), ch('b'), Tab, ch('c')}, "ab" + blanks(6) + "c",
                 "ab" + blanks(6) + "c"},
        EditCase{"TabOnAFullStopAddsEight", {ch('a'), Tab, Tab, ch('c')}, "a" + blanks(15) + "c",
                 "a" + blanks(15) + "c"},
        EditCase{"TabInsertsAlsoInOverwriteMode", {ch('a'), ch('b'), ch('c'), Home, Right, Tab},
                 "a" + blanks(7) + "bc", "a" + blanks(7) + "bc"},
        EditCase{"CtrlEnterIsIgnored", {ch('1'), ch(CtrlEnterChar), ch('2')}, "12", "12"},
        EditCase{"EscErasesTheLine", {ch('1'), ch('2'), ch('3'), ch('4'), Esc, ch('9')}, "9", "9   "},
        EditCase{"FunctionKeysAreIgnored", {ch('1'), ext(scan::F1), ext(60), ext(64), ext(scan::F10), ch('2')},
                 "12", "12"},
        EditCase{"CharactersOfTheCodePage", {ch('\x84'), ch('\xE6'), ch('\x7F')}, "\x84\xE6\x7F", "äµ⌂"}),
    [](const auto& test) { return std::string(test.param.name); });

// After "12" and Left the cursor is on the 2. The key under test must neither move it nor change
// the line, so the X that follows replaces the 2 and gives "1X".
TEST_F(LineEditorTest, KeysWithoutAFunctionBeepAndLeaveTheLineAlone) {
  for (const Key& k : {ext(scan::Up), ext(scan::Down), ext(scan::PgUp), ext(scan::PgDn), ext(scan::CtrlHome),
                       ext(30) /* Alt+A */, ext(69) /* F11 */, ext(133), ch('\x01'), ch('\x1A'), ch('\0'),
                       Key("ab")}) {
    // A new terminal and console for each key, so that the beep count starts at zero and row 3 is
    // empty.
    ScriptedTerminal t;
    TextConsole c{t};
    t.type("12").key(ext(scan::Left)).key(k).type("X").key(ch(EnterChar));
    c.setCursorPosition(3, 5);
    EXPECT_EQ(readInputLine(c), "1X") << "scan " << scanCodeOf(k);
    EXPECT_EQ(c.screen().rowText(3), rowOf({{5, "1X"}}));
    EXPECT_EQ(t.beeps, 1) << "scan " << scanCodeOf(k);
  }
}

TEST_F(LineEditorTest, CursorIsShownWhileEditingTallInInsertModeAndPutBackAfterwards) {
  con.hideCursor(5, 10);
  term.keepSnapshots = true;
  EXPECT_EQ(read(4, 30, {ch('a'), ch('b'), Left, Ins, ch('X'), Right, ch(EnterChar)}), "aXb");
  // One snapshot is taken for each key waited for, before the key acts. The assertion stops the
  // test here if the count is off, as the loop below indexes seen with it.
  ASSERT_EQ(term.snapshots.size(), 7u);
  struct Seen {
    int col, first, last;
  };
  // Read as the state before each key: column 30 before a, 31 before b, 32 before Left, 31 before
  // Ins, 31 and tall before X, 32 still tall before Right, and 33 in the normal shape before
  // Enter, because Right ended insert mode.
  const Seen seen[] = {{30, 6, 7}, {31, 6, 7}, {32, 6, 7}, {31, 6, 7}, {31, 0, 7}, {32, 0, 7}, {33, 6, 7}};
  for (std::size_t i = 0; i < term.snapshots.size(); ++i) {
    const ScreenModel& s = term.snapshots[i];
    EXPECT_TRUE(s.cursorVisible()) << i;
    EXPECT_EQ(s.row(), 4) << i;
    EXPECT_EQ(s.cursorColumn(), seen[i].col) << i;
    EXPECT_EQ(s.cursorFirstLine(), seen[i].first) << i;
    EXPECT_EQ(s.cursorLastLine(), seen[i].last) << i;
  }
  EXPECT_FALSE(con.screen().cursorVisible());
  EXPECT_EQ(con.screen().cursorFirstLine(), 5);
  EXPECT_EQ(con.screen().cursorLastLine(), 10);
}

// No Enter is queued, so the third wait throws out of the editor. The cursor must be put back on
// this path too, not only on a normal return.
TEST_F(LineEditorTest, CursorIsPutBackWhenTheScriptRunsOut) {
  con.hideCursor(5, 10);
  term.type("12");
  con.setCursorPosition(4, 30);
  EXPECT_THROW(readInputLine(con), ScriptExhausted);
  EXPECT_FALSE(con.screen().cursorVisible());
  EXPECT_EQ(con.screen().cursorFirstLine(), 5);
}

// Columns 78 to 80 take "123" and row 6 takes "45". Home has to find its way back over the row
// break, so the 9 lands on row 5. Snapshot 3 is the wait for the fourth key.
TEST_F(LineEditorTest, LineReachingColumn80GoesOnInTheNextRow) {
  term.keepSnapshots = true;
  EXPECT_EQ(read(5, 78, {ch('1'), ch('2'), ch('3'), ch('4'), ch('5'), Home, ch('9'), ch(EnterChar)}), "92345");
  EXPECT_EQ(row(5), rowOf({{78, "923"}}));
  EXPECT_EQ(row(6), rowOf({{1, "45"}}));
  EXPECT_EQ(con.screen().row(), 7);
  EXPECT_EQ(con.screen().writeColumn(), 1);
  // After the third character the cursor stands at the start of the next row.
  EXPECT_EQ(term.snapshots[3].row(), 6);
  EXPECT_EQ(term.snapshots[3].cursorColumn(), 1);
}

// The cursor already waits at the start of row 6 when Enter comes. The line end must not go down
// another row from there, so the write position is row 6 and not 7.
TEST_F(LineEditorTest, LineEndingInColumn80EndsOneRowDown) {
  EXPECT_EQ(read(5, 78, {ch('1'), ch('2'), ch('3'), ch(EnterChar)}), "123");
  EXPECT_EQ(row(5), rowOf({{78, "123"}}));
  EXPECT_EQ(row(6), blankRow);
  EXPECT_EQ(con.screen().row(), 6);
  EXPECT_EQ(con.screen().writeColumn(), 1);
}

// Ten characters from column 71 fill the row exactly to column 80.
TEST_F(LineEditorTest, LineAfterAPromptEndingInColumn80StartsInTheNextRow) {
  std::string prompt(10, 'P');
  EXPECT_EQ(read(5, 71, {ch('7'), ch(EnterChar)}, prompt), "7");
  EXPECT_EQ(row(5), rowOf({{71, prompt}}));
  EXPECT_EQ(row(6), rowOf({{1, "7"}}));
  EXPECT_EQ(con.screen().row(), 7);
}

// Home and Ctrl+End take away all five characters, three on row 5 and two on row 6. The 8 typed
// afterwards covers just one of those cells, so the others must have been blanked.
TEST_F(LineEditorTest, TextDeletedOverARowBreakIsBlankedInBothRows) {
  EXPECT_EQ(read(5, 78, {ch('1'), ch('2'), ch('3'), ch('4'), ch('5'), Home, CtrlEnd, ch('8'), ch(EnterChar)}),
            "8");
  EXPECT_EQ(row(5), rowOf({{78, "8"}}));
  EXPECT_EQ(row(6), blankRow);
}

// From column 1, 255 characters fill three rows (240) and 15 cells of row 4. The limit refuses
// only the extra key: Enter still ends the line.
TEST_F(LineEditorTest, The256thCharacterIsRefusedWithABeep) {
  std::string typed(256, '7');
  term.type(typed).key(ch(EnterChar));
  con.setCursorPosition(1, 1);
  EXPECT_EQ(readInputLine(con), std::string(255, '7'));
  EXPECT_EQ(term.beeps, 1);
  EXPECT_EQ(row(4), rowOf({{1, std::string(15, '7')}}));
  EXPECT_EQ(con.screen().row(), 5);
}

// 252 characters and "ab" make 254. The Tab at position 2 wants six blanks to reach 8, but only
// the first fits. The rest of the line stays behind it, which gives "ab 1" at the start.
TEST_F(LineEditorTest, InsertModeAndTabAlsoStopAt255Characters) {
  term.type(std::string(252, '1')).key(Home).key(Ins).type("ab").key(Tab).key(ch(EnterChar));
  con.setCursorPosition(1, 1);
  std::string line = readInputLine(con);
  EXPECT_EQ(line.size(), 255u);
  EXPECT_EQ(line.substr(0, 4), "ab 1");
  EXPECT_EQ(term.beeps, 1);  // the Tab's second blank
}

// From position 252 a Tab wants four blanks to reach 256. Three fit and stay in the line; the
// refused one gives a single beep.
TEST_F(LineEditorTest, TabCutShortAt255CharactersBeepsOnce) {
  term.type(std::string(252, '1')).key(Tab).key(ch(EnterChar));
  con.setCursorPosition(1, 1);
  EXPECT_EQ(readInputLine(con), std::string(252, '1'));  // trailing blanks are not part of the item
  EXPECT_EQ(term.beeps, 1);
  EXPECT_EQ(row(4), rowOf({{1, std::string(12, '1') + "   "}}));
}

// Columns 70 to 80 hold 11 characters, so the last two of the 13 typed are refused, each with its
// own beep. A scroll would move the row numbers, which the markers on rows 1 to 23 would show.
TEST_F(LineEditorTest, LineIsRefusedPastTheEndOfRow24AndTheScreenDoesNotScroll) {
  markRows();
  EXPECT_EQ(read(24, 70, {ch('1'), ch('2'), ch('3'), ch('4'), ch('5'), ch('6'), ch('7'), ch('8'), ch('9'),
                          ch('0'), ch('1'), ch('2'), ch('3'), ch(EnterChar)}),
            "12345678901");
  EXPECT_EQ(term.beeps, 2);
  expectRowsMarked(1, 23);
  EXPECT_EQ(row(24), rowOf({{1, "Zeile 24"}, {70, "12345678901"}}));
  // The line end finds no row below: the write position stays on row 24.
  EXPECT_EQ(con.screen().row(), 24);
  EXPECT_EQ(con.screen().writeColumn(), 1);
}

TEST_F(LineEditorTest, ALineReadAgainWhereAnEntryStartedBlanksThatEntryFirst) {
  term.keepSnapshots = true;
  con.setColors(BrightText);
  EXPECT_EQ(read(9, 58, {ch('1'), ch('2'), ch('3'), ch('4'), ch('5'), ch(EnterChar)}), "12345");
  con.setColors(NormalText);
  con.writeAt(9, 40, "Label:");
  EXPECT_EQ(read(9, 58, {ch('9'), ch(EnterChar)}), "9");
  // Blanked before the first key, in the cells' own colours; the label stays.
  ASSERT_EQ(term.snapshots.size(), 8u);
  // The first read took six keys (snapshots 0 to 5), so 6 is the wait for the 9.
  const ScreenModel& waiting = term.snapshots[6];
  EXPECT_EQ(waiting.rowText(9), rowOf({{40, "Label:"}}));
  // substr counts from 0, so 57 is column 58, where the old entry began.
  EXPECT_EQ(waiting.colorRow(9).substr(57, 5), "BBBBB");
  EXPECT_EQ(row(9), rowOf({{40, "Label:"}, {58, "9"}}));
}

TEST_F(LineEditorTest, OnlyTheTypedCellsOfAnEarlierEntryAreBlanked) {
  EXPECT_EQ(read(9, 58, {ch('1'), ch('2'), ch('3'), ch('4'), ch('5'), ch('6'), ch(EnterChar)}), "123456");
  // A text written into the entry since: its cells are no longer the entry's.
  con.writeAt(9, 61, "xy");
  // The old entry covered columns 58 to 63 and "xy" took over 61 and 62. The re-read blanks the
  // remaining cells, among them the 6 in column 63.
  EXPECT_EQ(read(9, 58, {ch('7'), ch(EnterChar)}), "7");
  EXPECT_EQ(row(9), rowOf({{58, "7"}, {61, "xy"}}));
  // A line started inside an earlier entry is no re-read of it: nothing is blanked.
  EXPECT_EQ(read(12, 58, {ch('1'), ch('2'), ch('3'), ch('4'), ch(EnterChar)}), "1234");
  EXPECT_EQ(read(12, 59, {ch('9'), ch(EnterChar)}), "9");
  // The 9 replaces only the 2 it was typed over; the rest of the earlier entry stays.
  EXPECT_EQ(row(12), rowOf({{58, "1934"}}));
  // Taking back a character typed now blanks only what this line wrote.
  EXPECT_EQ(read(14, 58, {ch('7'), ch('7'), Bs, ch(EnterChar)}), "7");
  EXPECT_EQ(row(14), rowOf({{58, "7"}}));
}

// "abc" stands where the entry was, but it was written as text after the clear. It is therefore
// not blanked, and the 7 covers only its first letter.
TEST_F(LineEditorTest, AClearedScreenHoldsNoEntries) {
  EXPECT_EQ(read(9, 58, {ch('1'), ch('2'), ch('3'), ch(EnterChar)}), "123");
  con.clearScreen();
  con.writeAt(9, 58, "abc");
  EXPECT_EQ(read(9, 58, {ch('7'), ch(EnterChar)}), "7");
  EXPECT_EQ(row(9), rowOf({{58, "7bc"}}));
}

// The prompt is one blank, so each line starts one column to the right of col. From column 79 the
// 1 stands in column 80 and "23" on row 24. lastRow is not the write position: the first case
// answers 23 although the next write goes to row 24.
TEST_F(LineEditorTest, EnteredLineTellsTheRowItEndedOn) {
  struct Case {
    int row, col;
    std::vector<Key> keys;
    int lastRow;
  } cases[] = {
      {23, 5, {ch('1'), ch(EnterChar)}, 23},
      {24, 5, {ch(EnterChar)}, 24},
      {23, 79, {ch('1'), ch('2'), ch('3'), ch(EnterChar)}, 24},
      // Refused on row 22, typed again at column 1 of row 24.
      {22, 10, {ch('1'), ch(','), ch('5'), ch(EnterChar), ch('2'), ch(EnterChar)}, 24},
  };
  for (const Case& c : cases) {
    // A fresh console for each case, so that no earlier entry or text plays a part.
    ScriptedTerminal t;
    TextConsole console(t);
    for (const Key& k : c.keys) t.key(k);
    console.setCursorPosition(c.row, c.col);
    EXPECT_EQ(enterLine(console, " ").lastRow, c.lastRow) << c.row << "," << c.col;
  }
}

// An empty item is a valid answer and differs from no item, which means the line is refused.
// Outside quotes the blanks around the value are dropped; inside they are kept, and so is a comma.
// A quote that is never closed runs to the end of the line with its trailing blanks. A quote
// behind the first character of a value is an ordinary character, as in 1"5.
TEST(LineItem, SplitsTheLineIntoItsItem) {
  struct Case {
    std::string_view line;
    std::optional<std::string> item;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"1.5", "1.5"},
      {"  2.5E3  ", "2.5E3"},
      {"1.5 kOhm", "1.5 kOhm"},
      {"1,5", std::nullopt},
      {"1,", std::nullopt},
      {",", std::nullopt},
      {" ,5", std::nullopt},
      {"\"1,5\"", "1,5"},
      {"  \" a b \"   ", " a b "},
      {"\"ab\"x", std::nullopt},
      {"\"ab\" ,", std::nullopt},
      {"\"ab\",\"c\"", std::nullopt},
      {"\"open to the end ", "open to the end "},
      {"\"\"", ""},
      {"1\"5", "1\"5"},
  };
  for (const Case& c : cases) EXPECT_EQ(lineItem(c.line), c.item) << "line [" << c.line << "]";
}

// A field on row r: where the RetryPrompt stands and where the line is typed again.
struct RetryRows {
  // Normally the prompt stands two rows below the field and the new line on the row after it. Near
  // the bottom both are held at rows 23 and 24, so that nothing scrolls.
  int fieldRow, promptRow, retryRow;
};
// GoogleTest finds this function by the argument's type and uses it to print the parameter;
// without it the parameter would be shown as raw bytes.
void PrintTo(const RetryRows& p, std::ostream* os) { *os << "field on row " << p.fieldRow; }

class CommaRefusal : public LineEditorTest, public ::testing::WithParamInterface<RetryRows> {};

TEST_P(CommaRefusal, RetryPromptAndNewLineStandBelowWithoutAScroll) {
  const RetryRows& p = GetParam();
  markRows();
  con.writeAt(p.fieldRow, 40, "Widerstand     kΩ:");
  EXPECT_EQ(read(p.fieldRow, 58, {ch('1'), ch(','), ch('5'), ch(EnterChar), ch('2'), ch(EnterChar)}), "2");
  EXPECT_EQ(term.beeps, 0);
  // For a scroll these rows would carry the wrong numbers.
  expectRowsMarked(1, p.fieldRow - 1);
  EXPECT_EQ(row(p.fieldRow),
            rowOf({{1, "Zeile " + std::to_string(p.fieldRow)}, {40, "Widerstand     kΩ:"}, {58, "1,5"}}));
  EXPECT_EQ(row(p.promptRow), rowOf({{1, "Korrigieren Sie die Eingabe"}}));
  // The retry row is not cleared first: the 2 only replaces the Z of "Zeile".
  EXPECT_EQ(row(p.retryRow), rowOf({{1, "2eile " + std::to_string(p.retryRow)}}));
  // Empty for the field on row 22, whose prompt stands directly below it.
  for (int r = p.fieldRow + 1; r < p.promptRow; ++r)
    EXPECT_EQ(row(r), rowOf({{1, "Zeile " + std::to_string(r)}})) << "row " << r;
  for (int r = p.retryRow + 1; r <= 24; ++r)
    EXPECT_EQ(row(r), rowOf({{1, "Zeile " + std::to_string(r)}})) << "row " << r;
  // Below row 24 there is no row to move to, so the write position stays there.
  EXPECT_EQ(con.screen().row(), std::min(p.retryRow + 1, 24));
  EXPECT_EQ(con.screen().writeColumn(), 1);
}

// Row 21 is the last field with a free row between it and the prompt; row 22 gives that row up.
INSTANTIATE_TEST_SUITE_P(Rows, CommaRefusal,
                         ::testing::Values(RetryRows{10, 12, 13}, RetryRows{20, 22, 23}, RetryRows{21, 23, 24},
                                           RetryRows{22, 23, 24}));

// The prompt cannot go lower than row 23, since the line typed again needs row 24. It covers the
// marker at column 1, while the refused "1,5" at column 58 stays visible beside it.
TEST_F(LineEditorTest, RefusedLineOnRow23PullsTheRetryPromptOntoItsOwnRow) {
  markRows();
  EXPECT_EQ(read(23, 58, {ch('1'), ch(','), ch('5'), ch(EnterChar), ch('2'), ch(EnterChar)}), "2");
  expectRowsMarked(1, 22);
  EXPECT_EQ(row(23), rowOf({{1, "Korrigieren Sie die Eingabe"}, {58, "1,5"}}));
  EXPECT_EQ(row(24), rowOf({{1, "2eile 24"}}));
}

// The second refused line has 10 characters, so it covers the 8 of "Zeile 24" completely. Once it
// is blanked, along with the "1,5" at column 30, only the final 3 is left on the row.
TEST_F(LineEditorTest, LinesRefusedAgainOnRow24AreTypedAgainThereOverABlankedLine) {
  markRows();
  EXPECT_EQ(read(24, 30, {ch('1'), ch(','), ch('5'), ch(EnterChar),  // on the field
                          ch('2'), ch(','), ch('5'), ch('5'), ch('5'), ch('5'), ch('5'), ch('5'), ch('5'), ch('5'),
                          ch(EnterChar),  // on row 24, column 1, over "Zeile 24"
                          ch('3'), ch(EnterChar)}),
            "3");
  expectRowsMarked(1, 22);
  EXPECT_EQ(row(23), rowOf({{1, "Korrigieren Sie die Eingabe"}}));
  // The refused lines were on the row the line is typed again on: blanked there.
  EXPECT_EQ(row(24), rowOf({{1, "3"}}));
  EXPECT_EQ(con.screen().row(), 24);
  EXPECT_EQ(con.screen().writeColumn(), 1);
}

TEST_F(LineEditorTest, LongRefusedLineIsAnsweredBelowItsLastRow) {
  // 85 characters from column 58 end on row 11, so the RetryPrompt stands on row 13.
  std::string longLine = "1," + std::string(83, '5');
  term.type(longLine).key(ch(EnterChar)).type("4").key(ch(EnterChar));
  con.setCursorPosition(10, 58);
  EXPECT_EQ(readInputLine(con), "4");
  // Row 10 takes 23 of the 85 characters (columns 58 to 80), which leaves 62 fives here.
  EXPECT_EQ(row(11), rowOf({{1, std::string(62, '5')}}));
  EXPECT_EQ(row(12), blankRow);
  EXPECT_EQ(row(13), rowOf({{1, "Korrigieren Sie die Eingabe"}}));
  EXPECT_EQ(row(14), rowOf({{1, "4"}}));
}

// The quotes are typed characters and stay on the screen, but the returned item does not contain
// them.
TEST_F(LineEditorTest, TextBehindAClosingQuoteIsRefusedAndAQuotedCommaIsNot) {
  EXPECT_EQ(read(5, 58, {ch('"'), ch('a'), ch('"'), ch('b'), ch(EnterChar), ch('"'), ch('1'), ch(','), ch('5'),
                         ch('"'), ch(EnterChar)}),
            "1,5");
  EXPECT_EQ(row(7), rowOf({{1, "Korrigieren Sie die Eingabe"}}));
  EXPECT_EQ(row(8), rowOf({{1, "\"1,5\""}}));
}

// The prompt moves with the line to column 1 of the retry row, not back to column 10.
TEST_F(LineEditorTest, PromptIsWrittenAgainInFrontOfTheRetriedLine) {
  EXPECT_EQ(read(6, 10, {ch('1'), ch(','), ch('5'), ch(EnterChar), ch('8'), ch(EnterChar)}, "C = "), "8");
  EXPECT_EQ(row(6), rowOf({{10, "C = 1,5"}}));
  EXPECT_EQ(row(8), rowOf({{1, "Korrigieren Sie die Eingabe"}}));
  EXPECT_EQ(row(9), rowOf({{1, "C = 8"}}));
}

class BreakKey : public LineEditorTest, public ::testing::WithParamInterface<Key> {};

TEST_P(BreakKey, WritesBreakAndTheKeyPromptDiscardsTypeAheadWaitsForOneKeyAndEnds) {
  // Of "xy" the x answers the key prompt. The y has to be left over, which proves that no second
  // key is taken. The scripted terminal only records the discard, so these keys survive it.
  term.type("12").key(GetParam()).type("xy");
  con.setCursorPosition(10, 58);
  // A try block instead of EXPECT_THROW, because the exit code is read from the exception.
  try {
    readInputLine(con);
    FAIL() << "the line ended";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
  EXPECT_EQ(row(10), rowOf({{58, "12*Break*"}}));
  EXPECT_EQ(row(11), rowOf({{1, "Beliebige Taste zum Fortsetzen drücken"}}));
  EXPECT_TRUE(term.discarded);
  EXPECT_EQ(term.keysLeft(), 1u);  // exactly one key awaited
  EXPECT_EQ(term.pauses, std::vector<int>{500});
}

// The break arrives either as a one-character key or as an extended key with scan code 0; both
// must end the program in the same way.
INSTANTIATE_TEST_SUITE_P(CtrlCAndCtrlBreak, BreakKey, ::testing::Values(ch(CtrlCChar), ext(0)));

// The pause lets *Break* be read with the key prompt under it; it comes before the
// type-ahead is thrown away, so that keys pressed while it lasts go with the rest.
TEST(BreakPause, ComesOverTheWholeMessageBeforeTheTypeAheadIsDiscarded) {
  struct AtThePause : ScriptedTerminal {
    void pause(const ScreenModel& s, int milliseconds) override {
      // The base class still records the pause, which the check of term.pauses needs.
      ScriptedTerminal::pause(s, milliseconds);
      shown = s.rowText(11);
      // Copied during the pause, since discarded itself is true by the end in either order.
      discardedBefore = discarded;
    }
    std::string shown;
    // Starts as true, so that the test fails if the pause never comes.
    bool discardedBefore = true;
  } term;
  TextConsole con(term);
  // The x answers the key prompt. Without it the script would run out and ScriptExhausted would
  // come instead of ProgramEnd.
  term.type("1").key(ch(CtrlCChar)).type("x");
  con.setCursorPosition(10, 58);
  EXPECT_THROW(readInputLine(con), ProgramEnd);
  EXPECT_EQ(term.pauses, std::vector<int>{500});
  EXPECT_EQ(term.shown, rowOf({{1, "Beliebige Taste zum Fortsetzen drücken"}}));
  EXPECT_FALSE(term.discardedBefore);
  EXPECT_TRUE(term.discarded);
}

// Two Lefts put the cursor on the 3 in column 60. The message is written from there and covers the
// "34".
TEST_F(LineEditorTest, BreakStandsAtTheCursorInsideTheLine) {
  term.type("1234").key(Left).key(Left).key(ch(CtrlCChar)).type("x");
  con.setCursorPosition(10, 58);
  EXPECT_THROW(readInputLine(con), ProgramEnd);
  EXPECT_EQ(row(10), rowOf({{58, "12*Break*"}}));
}

}  // namespace
}  // namespace frame
