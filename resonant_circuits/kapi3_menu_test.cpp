#include <gtest/gtest.h>

#include "outside/menu_test_terminal.h"
#include "resonant_circuits/kapi3_program.h"

namespace kapi3 {
namespace {

using namespace frame;
using namespace menutest;
using Outcome = ScriptedRun::Outcome;

const std::string kStatusLine =
    "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü  ";
const std::string kNotFound = "Diskette wechseln / Teil nicht vorhanden  ";

ExpectedScreen menuScreen(ColorPair bannerColors) {
  ExpectedScreen e;
  e.copyRows(bannerIn(bannerColors), 2, 6);
  const std::string blank(64, ' ');
  for (int row : {10, 11, 12, 14, 16, 18, 19, 20}) e.put(row, 9, blank, 'R');
  e.put(13, 9, "   < 1 >  S C H W I N G K R E I S G Ü T E                       ", 'R')
      .put(15, 9, "   < 2 >  S C H W I N G K R E I S - A B S T I M M U N G         ", 'R')
      .put(17, 9, "   < 3 >  O S Z I L L A T O R - S P I E G E L F R E Q U E N Z   ", 'R')
      .put(23, 1, kStatusLine, 'R');
  return e;
}

TEST(Kapi3Menu, TitleCarriesThePartNumber) {
  ProgramRun<Kapi3> r;
  r.run();
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  EXPECT_EQ(textAt(r.term.snapshots[0], 21, 37, "3.Teil"), "3.Teil");
}

TEST(Kapi3Menu, FirstDisplayAfterTheTitleCellByCell) {
  ProgramRun<Kapi3> r;
  r.term.keys(" ");
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  menuScreen(BrightText).expectOn(r.screen());
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().writeColumn(), 1);
}

TEST(Kapi3Menu, KeysOutsideTheMenuAreIgnored) {
  ProgramRun<Kapi3> r;
  r.term.keys(" 45678 0aZ").press(extendedKey(scan::Down)).press(extendedKey(scan::F10)).press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  menuScreen(BrightText).expectOn(r.screen());
}

TEST(Kapi3Menu, EscStartsFolvar) {
  ProgramRun<Kapi3> r;
  r.term.available = {"FOLVAR"};
  r.term.keys(" ").press(esc());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Chained);
  EXPECT_EQ(result.chainedTo, "FOLVAR.EXE");
}

TEST(Kapi3Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi3>(" ", {});
  expectCtrlEnterEnds<Kapi3>(" ", {esc()});
}

TEST(Kapi3Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) {
  expectFailedStartRetries<Kapi3>(" ", {esc(), "FOLVAR.EXE", "FOLVAR", 22, 20, kNotFound, true});
}

TEST(Kapi3Menu, UnreadyDriveHasItsOwnMessage) {
  ProgramRun<Kapi3> r;
  r.term.failureError = 71;
  r.term.keys(" ").press(esc());
  r.run();
  expectMessage(r.screen(), 22, 20, "Diskette einlegen / Klappe schliessen  ");
  EXPECT_EQ(r.term.beeps, 1);
}

// A topic that installs a handler of its own and then answers no.
TEST(Kapi3Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  ProgramRun<Kapi3> r;
  int foreign = 0;
  r.term.keys(" ").event([&] {
    r.program.errorTrap().install("CalcErrorHandler", [&](const RuntimeError&, ErrorOrigin) {
      ++foreign;
      throw ProgramEnd{3};
    });
    r.program.returnToMainMenu();
  });
  r.term.press(esc());
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_EQ(foreign, 0);
  expectMessage(r.screen(), 22, 20, kNotFound);
}

TEST(Kapi3Menu, AnArithmeticErrorOfAFormulaShowsItsTextAndLeadsToTheMenu) {
  struct Case {
    ErrorCode code;
    std::string text;
  };
  for (const Case& c : {Case{ErrorCode::DivisionByZero, "Division durch Null"}, Case{ErrorCode::Overflow, "Überlauf"},
                        Case{ErrorCode::IllegalFunctionCall, "Unzulässiger Funktionsaufruf"}}) {
    SCOPED_TRACE(c.text);
    ProgramRun<Kapi3> r;
    r.term.keys(" ").fault(c.code).keys("k");
    EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
    ASSERT_EQ(r.term.snapshots.size(), 3u);
    expectMessage(r.term.snapshots[1], 22, 20, c.text);
    EXPECT_EQ(r.term.beeps, 1);
    menuScreen(NormalText).expectOn(r.screen());
  }
  ProgramRun<Kapi3> r;
  r.term.keys(" ").fault(ErrorCode::Overflow).press(ctrlEnter());
  EXPECT_EQ(r.run().outcome, Outcome::Ended);
  ExpectedScreen().expectOn(r.screen());
}

TEST(Kapi3InputErrors, EachKindInTheColoursInForceWithItsBeepPlace) {
  struct Case {
    InputErrorKind kind;
    int col;
    std::string text;
    bool beepAfterMessage;
  };
  const Case cases[] = {
      {InputErrorKind::OnlyTwoInputs, 29, "nur zwei Eingaben", false},
      {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", false},
      {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)", false},
      {InputErrorKind::TwoInputsMissing, 30, "zwei Eingaben fehlen", true},
      {InputErrorKind::OnlyThreeInputs, 31, "nur drei Eingaben", false},
      {InputErrorKind::OneInputMissing, 30, "eine Eingabe fehlt", false},
  };
  const std::string prompt = "irgendeine Taste drücken...";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProgramRun<Kapi3> r;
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
}  // namespace kapi3
