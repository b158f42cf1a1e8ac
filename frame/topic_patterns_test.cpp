// The screen patterns and the frame's handlers, on the in-memory terminal.
#include <gtest/gtest.h>

#include "frame/general_error_handler.h"
#include "frame/input_error_message.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/test_support/scripted_run.h"
#include "frame/test_support/scripted_terminal.h"
#include "frame/topic_screens.h"
#include "frame/unit_prefix_ladder.h"

namespace frame {
namespace {

// The text that stands from column col of a row, as long as expected.
std::string at(const ScreenModel& s, int row, int col, const std::string& expected) {
  // Finds the byte where column col begins by stepping over col - 1 characters, continuation bytes
  // (10xxxxxx) included. For a row starting "Dä", column 3 begins at byte 3, not byte 2, and
  // column 1 skips nothing.
  std::string rest = s.rowText(row);
  std::size_t byte = 0;
  for (int c = 1; c < col; ++c) {
    ++byte;
    while (byte < rest.size() && (static_cast<unsigned char>(rest[byte]) & 0xC0) == 0x80) ++byte;
  }
  // The length is in bytes, like the size of the UTF-8 text it is compared with.
  return rest.substr(byte, expected.size());
}
// The text argument is evaluated twice, so it must have no side effects.
#define EXPECT_TEXT(screen, row, col, text) EXPECT_EQ(at(screen, row, col, text), text)

TEST(YesNoPrompt, IgnoresEveryKeyButTheKeySet) {
  ScriptedTerminal term;
  // Y is no answer in the default key set "JjNn", so it is passed over like the x and the extended
  // key. Only the closing n ends the loop, which the empty key queue confirms.
  term.key(extendedKey(scan::Up)).type("xY").key(Key(1, EscChar)).key(Key(1, CtrlEnterChar)).type("n");
  TextConsole con(term);
  EXPECT_FALSE(yesNoPrompt(con, {23, 33, "weiter (j/n)", BrightText, Cursor::Hide}));
  EXPECT_EQ(term.keysLeft(), 0u);
  EXPECT_EQ(con.screen().rowText(23).substr(32, 12), "weiter (j/n)");
  EXPECT_EQ(con.screen().colorRow(23).substr(32, 12), std::string(12, 'B'));
  EXPECT_FALSE(con.screen().cursorVisible());
  // The prompt was bright, but writing it puts NormalText back, whose foreground is 7.
  EXPECT_EQ(con.colors().fg, 7);
}

TEST(YesNoPrompt, JAndLowerJAreYes) {
  for (const char* k : {"J", "j"}) {
    ScriptedTerminal term(k);
    TextConsole con(term);
    EXPECT_TRUE(yesNoPrompt(con, {23, 33, "Berechnung (j/n)"}));
  }
}

TEST(YesOrElsePrompt, EveryOtherKeyIsNo) {
  ScriptedTerminal term;
  // yesNoPrompt would skip this key and wait on; here a single key of whatever kind settles the
  // answer.
  term.key(extendedKey(scan::F1));
  TextConsole con(term);
  EXPECT_FALSE(yesOrElsePrompt(con, {23, 30, "weiter (j/n)", NormalText}));
}

TEST(SubMenuChoice, IgnoresEscCtrlEnterAndOtherDigits) {
  ScriptedTerminal term;
  // The 7 is a digit but not one of "123", so the loop goes on until the 2.
  term.key(Key(1, EscChar)).key(Key(1, CtrlEnterChar)).type("7").key(extendedKey(scan::Down)).type("2");
  TextConsole con(term);
  EXPECT_EQ(subMenuChoice(con, "123"), '2');
}

TEST(TitleBand, BlankTitleBlankRowsOfTheTitlesWidth) {
  ScriptedTerminal term;
  TextConsole con(term);
  // The padded title is 20 characters but 21 bytes, because ä takes two. The band must follow the
  // characters: columns 30 to 49 in reverse, which leaves 29 normal cells before it and 31 after
  // it in a row of 80.
  screenHeader(con, 1, 30, "  Dämpfungsglieder  ");
  EXPECT_EQ(con.screen().rowText(1).substr(29, 20), std::string(20, ' '));
  EXPECT_TEXT(con.screen(), 2, 30, std::string("  Dämpfungsglieder  "));
  EXPECT_EQ(con.screen().colorRow(3), std::string(29, 'N') + std::string(20, 'R') + std::string(31, 'N'));
  EXPECT_EQ(con.colors().bg, 0);
}

// The values are in kΩ. The bands meet at 1 and 1000 without a gap, so just the values below
// 0.001, zero and negatives among them, reach the fallback pattern.
const Ladder kOhm{{
                      {atLeast(1).below(1000), unscaled, "####.## kΩ"},
                      {atLeast(1000), dividedBy(pow10(3)), "####.## MΩ"},
                      {atLeast(0.001f).below(1), times(pow10(3)), "####.## Ω"},
                  },
                  "####.## kΩ"};

// The band is chosen by the exact value before rounding: 999.999 is still below 1000, so it stays
// in kΩ although two decimals show it as 1000.00. For 1000 the second band divides by 1000 and the
// variable itself becomes 1.
TEST(UnitPrefixLadder, FirstHoldingBandScalesTheVariableItself) {
  struct Case {
    Real value;
    const char* shown;
    double kept;
  } cases[] = {
      {Real(10), "  10.00 kΩ", 10},
      {Real(1000), "   1.00 MΩ", 1},
      {Real::exact(999.999), "1000.00 kΩ", 999.999},
      {Real(0.5f), " 500.00 Ω", 500},
      {Real::exact(0.001), "   0.00 kΩ", 0.001},  // below the single-precision 0.001
      {Real(0), "   0.00 kΩ", 0},
      {Real(-3), "  -3.00 kΩ", -3},
  };
  for (const Case& c : cases) {
    ScriptedTerminal term;
    TextConsole con(term);
    // A fresh variable for each case, since the ladder stores the scaled value back into it.
    Double r = c.value;
    writeThroughLadder(con, 10, 58, r, kOhm);
    EXPECT_TEXT(con.screen(), 10, 58, std::string(c.shown));
    EXPECT_DOUBLE_EQ(r.value(), c.kept) << c.shown;
    // The default line end moves the write position from row 10 to row 11.
    EXPECT_EQ(con.screen().row(), 11);
  }
}

InputErrorVariant kapi7Like() {
  return {.messages = {{InputErrorKind::OnlyTwoInputs, {"nur zwei Eingaben", 30}}},
          .keyPrompt = "irgendeine Taste drücken...",
          .colorsFirst = BrightText,
          .colorsBeforeWait = NormalText};
}

TEST(InputErrorMessage, WritesOverRows22And23BeepsAndWaitsForOneKey) {
  ScriptedTerminal term;
  term.keepSnapshots = true;
  term.key(extendedKey(63));
  TextConsole con(term);
  // Fills the row beforehand to show that the message replaces just its own cells: 29 dashes stay
  // before its 17 characters, 24 after them, and the last 10 cells were blank already.
  con.writeAt(22, 1, std::string(70, '-'));
  inputErrorMessage(con, kapi7Like(), InputErrorKind::OnlyTwoInputs);
  // The terminal keeps one snapshot per wait for a key, so a single one means a single wait.
  ASSERT_EQ(term.snapshots.size(), 1u);
  const ScreenModel& s = term.snapshots[0];
  EXPECT_EQ(s.rowText(22), std::string(29, '-') + "nur zwei Eingaben" + std::string(24, '-') + std::string(10, ' '));
  EXPECT_TEXT(s, 23, 26, "irgendeine Taste drücken...");
  EXPECT_EQ(s.colorRow(22).substr(29, 17), std::string(17, 'B'));
  EXPECT_EQ(term.beeps, 1);
  EXPECT_EQ(con.colors().fg, 7);
}

TEST(InputErrorMessage, BeepPlacesOfTheVariants) {
  InputErrorVariant v{.messages = {{InputErrorKind::WrongInputs, {"falsche Eingaben", 17}},
                                   {InputErrorKind::OneInputMissing, {"eine Eingabe fehlt", 29}}},
                      .keyPrompt = "beliebige Taste drücken ...",
                      .keyPromptFor = {{InputErrorKind::OneInputMissing, "irgendeine Taste drücken ..."}},
                      .colorsAfterPositioning = MagentaText,
                      .colorsBeforeWait = NormalText,
                      .beepAfterMessageForAll = true,
                      .secondBeepAfterPrompt = {InputErrorKind::WrongInputs}};
  // One key for each of the two messages.
  ScriptedTerminal term("ab");
  TextConsole con(term);
  inputErrorMessage(con, v, InputErrorKind::WrongInputs);
  // One beep follows the message and a second one the key prompt, because WrongInputs is listed
  // for it. The next kind gets just the first, which brings the running total to 3.
  EXPECT_EQ(term.beeps, 2);
  inputErrorMessage(con, v, InputErrorKind::OneInputMissing);
  EXPECT_EQ(term.beeps, 3);
  EXPECT_TEXT(con.screen(), 23, 26, "irgendeine Taste drücken ...");
  // The prompt keeps the magenta it was written in; the change to NormalText before the wait does
  // not recolour it.
  EXPECT_EQ(con.screen().colorRow(23).substr(25, 28), std::string(28, 'M'));
}

// A program of two screens that divides by an empty field, for the handler tests.
class Divider : public Program {
 public:
  explicit Divider(TextConsole& c, bool withDivisionMessage) : Program(c), withDivision_(withDivisionMessage) {}
  int menus = 0;

 protected:
  // The handler has to be installed before the first menu, because the errors are raised from
  // inside mainMenu. Both of its callbacks lead back there.
  void start() override {
    GeneralErrorHandlerTable table{.diskNotReady = {22, 16, "Diskette einlegen / Klappe schliessen   "},
                                   .fileNotFound = {22, 16, "Diskette wechseln / Teil nicht gefunden   "}};
    // When this entry stays empty, a division error is shown with its own text at the place of the
    // fileNotFound message.
    if (withDivision_) table.divisionByZero = HandlerMessage{22, 26, "Eingaben fehlerhaft  "};
    trap.install("general", generalErrorHandler(con, trap, table, [this] { mainMenu(); }, [this] { mainMenu(); }));
    mainMenu();
  }
  // Sets no colours of its own, so after an error the menu appears in whatever colours the handler
  // left. The keys d, o and e each provoke one error.
  void mainMenu() override {
    ++menus;
    con.clearScreen();
    con.writeAt(1, 1, "MENU");
    Key k = con.waitKey();
    if (k == "d") {
      Single zero = 0;
      [[maybe_unused]] Single x = Real(1) / zero;
    }
    if (k == "o") {
      Single zero = 0;
      [[maybe_unused]] Single x = Real(zero) / zero;
    }
    // Run as a trapped statement so that the handler can repeat the chain after its key wait.
    if (k == "e") trap.statement([this] { con.chainProgram("FOLVAR.EXE"); });
  }

 private:
  bool withDivision_;
};

TEST(GeneralErrorHandler, DivisionMessageThenAKeyThenTheMenuWithBrightColours) {
  ScriptedTerminal term;
  term.keepSnapshots = true;
  term.type("dx");
  TextConsole con(term);
  // The script holds no key for the third wait, so ScriptExhausted is the expected way out of the
  // run.
  try {
    Divider p(con, true);
    p.run();
  } catch (const ScriptExhausted&) {
  }
  // The three waits are the menu, the handler's message and the menu again.
  ASSERT_EQ(term.snapshots.size(), 3u);
  EXPECT_TEXT(term.snapshots[1], 22, 26, "Eingaben fehlerhaft  ◄─┘");
  EXPECT_EQ(term.snapshots[1].colorRow(22).substr(25, 24), std::string(24, 'B'));
  EXPECT_EQ(term.beeps, 1);
  EXPECT_EQ(term.snapshots[2].rowText(1).substr(0, 4), "MENU");
  EXPECT_EQ(term.snapshots[2].colorRow(1).substr(0, 4), "BBBB");
}

// Here 0/0 must show the same message as 1/0 when the table has a division entry; without one the
// two texts differ, as the next test shows.
TEST(GeneralErrorHandler, ZeroByZeroInAFormulaTakesTheDivisionPathToo) {
  ScriptedTerminal term;
  term.keepSnapshots = true;
  term.type("ox");
  TextConsole con(term);
  try {
    Divider p(con, true);
    p.run();
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(term.snapshots[1].rowText(22).substr(25, 19), "Eingaben fehlerhaft");
  EXPECT_EQ(term.snapshots[2].rowText(1).substr(0, 4), "MENU");
}

TEST(GeneralErrorHandler, WithoutADivisionMessageTheErrorsOwnTextStandsAtTheFileNotFoundPlace) {
  ScriptedTerminal term;
  term.keepSnapshots = true;
  // The keys alternate between menu and handler: d divides, x leaves the message, o computes 0/0,
  // and Ctrl+Enter in the second message ends the program.
  term.type("dx").type("o").key(Key(1, CtrlEnterChar));
  TextConsole con(term);
  // Starts at -1 so that a run ending without ProgramEnd cannot pass for exit code 0.
  int exitCode = -1;
  try {
    Divider p(con, false);
    p.run();
  } catch (const ProgramEnd& e) {
    exitCode = e.exitCode;
  }
  ASSERT_EQ(term.snapshots.size(), 4u);
  EXPECT_TEXT(term.snapshots[1], 22, 16, "Division durch Null◄─┘");
  EXPECT_EQ(term.snapshots[1].colorRow(22).substr(15, 22), std::string(22, 'B'));
  EXPECT_EQ(term.snapshots[2].rowText(1).substr(0, 4), "MENU");
  // The three blanks after the arrow show that nothing of the longer first message is left behind.
  EXPECT_TEXT(term.snapshots[3], 22, 16, "Überlauf◄─┘   ");
  EXPECT_EQ(term.beeps, 2);
  EXPECT_EQ(exitCode, 0);
}

TEST(GeneralErrorHandler, FailedChainShowsItsMessageAndRetriesAfterAKey) {
  ScriptedTerminal term;
  term.keepSnapshots = true;
  // The e starts the first attempt and the x answers its message. The second attempt fails too,
  // and its wait finds the script empty, hence two attempts and two beeps.
  term.type("e").type("x");
  TextConsole con(term);
  try {
    Divider p(con, true);
    p.run();
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(term.chainAttempts.size(), 2u);
  EXPECT_TEXT(term.snapshots[1], 22, 16, "Diskette wechseln / Teil nicht gefunden   ◄─┘");
  EXPECT_EQ(term.beeps, 2);
}

TEST(GeneralErrorHandler, CtrlEnterInItsWaitClearsTheScreenAndEnds) {
  ScriptedTerminal term;
  term.type("e").key(Key(1, CtrlEnterChar));
  TextConsole con(term);
  int exitCode = -1;
  try {
    Divider p(con, false);
    p.run();
  } catch (const ProgramEnd& e) {
    exitCode = e.exitCode;
  }
  EXPECT_EQ(exitCode, 0);
  // Row 1 held the menu and row 22 the message, so both being blank shows that the screen was
  // cleared.
  EXPECT_EQ(con.screen().rowText(1), std::string(80, ' '));
  EXPECT_EQ(con.screen().rowText(22), std::string(80, ' '));
}

}  // namespace
}  // namespace frame
