#include <gtest/gtest.h>

#include "ac_reactance/kapi2_program.h"
#include "outside/menu_test_terminal.h"

namespace kapi2 {
namespace {

using namespace frame;
using namespace menutest;
using Outcome = ScriptedRun::Outcome;

const std::string kStatusLine =
    "  Ctrl + ◄─┘ = Programm beenden                                ESC = Hauptmenü  ";
const std::string kNotFound = "Diskette wechseln / Teil nicht gefunden   ";

ExpectedScreen menuScreen(ColorPair bannerColors) {
  ExpectedScreen e;
  e.copyRows(bannerIn(bannerColors), 2, 6);
  std::string blank(59, ' ');
  e.put(11, 12, blank, 'R')
      .put(12, 12, "     < 1 >       WECHSELSTROMKURVE  -  FREQUENZ            ", 'R')
      .put(13, 12, blank, 'R')
      .put(14, 12, "     < 2 >       SINUSKURVE GRAFISCH DARGESTELLT           ", 'R')
      .put(15, 12, blank, 'R')
      .put(16, 12, "     < 3 >       INDUKTIVITÄT  -  KAPAZITÄT                ", 'R')
      .put(17, 12, blank, 'R')
      .put(20, 37, "AUSWAHL:", 'N')
      .put(23, 1, kStatusLine, 'R');
  return e;
}

TEST(Kapi2Menu, TitleCarriesThePartNumber) {
  ProgramRun<Kapi2> r;
  r.run();
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  EXPECT_EQ(textAt(r.term.snapshots[0], 21, 37, "2.Teil"), "2.Teil");
  EXPECT_EQ(colorsAt(r.term.snapshots[0], 21, 37, 6), "BBBBBB");
}

TEST(Kapi2Menu, FirstDisplayAfterTheTitleCellByCell) {
  ProgramRun<Kapi2> r;
  r.term.keys(" ");
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  menuScreen(BrightText).expectOn(r.screen());
  // The StatusLine ends with a line end on row 23.
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().writeColumn(), 1);
  EXPECT_FALSE(r.screen().cursorVisible());
  EXPECT_EQ(r.con.colors().fg, NormalText.fg);
}

TEST(Kapi2Menu, BannerTakesTheNormalTextThatATopicLeaves) {
  ProgramRun<Kapi2> r;
  r.term.keys(" ").event([&] {
    r.con.setColors(NormalText);
    r.program.returnToMainMenu();
  });
  r.run();
  menuScreen(NormalText).expectOn(r.screen());
}

TEST(Kapi2Menu, KeysOutsideTheMenuAreIgnored) {
  ProgramRun<Kapi2> r;
  r.term.keys(" 4056a Z$").press(Key(1, EnterChar)).press(extendedKey(scan::Up)).press(extendedKey(scan::F1));
  r.term.press(Key(1, TabChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  EXPECT_EQ(r.term.beeps, 0);
  menuScreen(BrightText).expectOn(r.screen());
}

TEST(Kapi2Menu, EscStartsFolvarAndTwoStartsVivud) {
  struct Case {
    Key key;
    std::string target;
  };
  for (const Case& c : {Case{esc(), "FOLVAR.EXE"}, Case{"2", "VIVUD.EXE"}}) {
    ProgramRun<Kapi2> r;
    r.term.available = {"FOLVAR", "VIVUD"};
    r.term.keys(" ").press(c.key);
    ScriptedRun result = r.run();
    EXPECT_EQ(result.outcome, Outcome::Chained);
    EXPECT_EQ(result.chainedTo, c.target);
    // The menu stays on the screen for the program that starts.
    EXPECT_EQ(textAt(r.screen(), 23, 1, kStatusLine), kStatusLine);
  }
}

TEST(Kapi2Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi2>(" ", {});
  expectCtrlEnterEnds<Kapi2>(" ", {esc()});
  expectCtrlEnterEnds<Kapi2>(" ", {"2"});
}

TEST(Kapi2Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) {
  expectFailedStartRetries<Kapi2>(" ", {esc(), "FOLVAR.EXE", "FOLVAR", 21, 20, kNotFound, true});
  expectFailedStartRetries<Kapi2>(" ", {"2", "VIVUD.EXE", "VIVUD", 21, 20, kNotFound, true});
  // The menu stays under the message.
  ProgramRun<Kapi2> r;
  r.term.keys(" ").press(esc());
  r.run();
  EXPECT_EQ(textAt(r.screen(), 23, 1, kStatusLine), kStatusLine);
  EXPECT_EQ(textAt(r.screen(), 20, 37, "AUSWAHL:"), "AUSWAHL:");
}

TEST(Kapi2Menu, UnreadyDriveHasItsOwnMessage) {
  ProgramRun<Kapi2> r;
  r.term.failureError = 71;
  r.term.keys(" 2");
  r.run();
  expectMessage(r.screen(), 21, 19, "Diskette einlegen / Klappe schliessen  ");
  EXPECT_EQ(r.term.beeps, 1);
}

TEST(Kapi2Menu, EveryArithmeticErrorOfAFormulaTakesTheDivisionPath) {
  for (ErrorCode code : {ErrorCode::DivisionByZero, ErrorCode::Overflow, ErrorCode::IllegalFunctionCall}) {
    ProgramRun<Kapi2> r;
    r.term.keys(" ").fault(code).keys("k");
    EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
    ASSERT_EQ(r.term.snapshots.size(), 3u);
    expectMessage(r.term.snapshots[1], 21, 32, "Eingaben fehlerhaft  ");
    EXPECT_EQ(r.term.beeps, 0);
    // After the key the menu is drawn anew, its banner in the message's colours.
    menuScreen(BrightText).expectOn(r.screen());
  }
}

TEST(Kapi2InputErrors, EachKindInTheColoursInForceWithItsBeepPlace) {
  struct Case {
    InputErrorKind kind;
    int col;
    std::string text;
    bool beepAfterMessage;
  };
  const Case cases[] = {
      {InputErrorKind::OnlyTwoInputs, 31, "nur zwei Eingaben", false},
      {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", false},
      {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)", false},
      {InputErrorKind::OnlyOneInput, 31, "nur eine Eingabe", false},
      {InputErrorKind::OnlyThreeInputs, 31, "nur drei Eingaben", false},
      {InputErrorKind::OneInputMissing, 30, "eine Eingabe fehlt", true},
  };
  const std::string prompt = "irgendeine Taste drücken...";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProgramRun<Kapi2> r;
    r.term.keys("x");
    r.con.setColors(ColorPair{2, 0});
    r.program.inputErrorMessage(c.kind);
    EXPECT_EQ(r.term.keysLeft(), 0u);
    EXPECT_EQ(textAt(r.screen(), 22, c.col, c.text), c.text);
    EXPECT_EQ(colorsAt(r.screen(), 22, c.col, static_cast<int>(c.text.size())), std::string(c.text.size(), '2'));
    EXPECT_EQ(textAt(r.screen(), 23, 26, prompt), prompt);
    EXPECT_EQ(colorsAt(r.screen(), 23, 26, 27), std::string(27, '2'));
    ASSERT_EQ(r.term.beepScreens.size(), 1u);
    EXPECT_EQ(textAt(r.term.beepScreens[0], 23, 26, prompt) == prompt, !c.beepAfterMessage);
  }
}

}  // namespace
}  // namespace kapi2
