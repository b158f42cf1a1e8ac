#include <gtest/gtest.h>

#include "outside/menu_test_terminal.h"
#include "rl_circuits/kapi44_program.h"
#include "rl_circuits/kapi4_program.h"

namespace kapi4 {
namespace {

using namespace frame;
using namespace menutest;
using Outcome = ScriptedRun::Outcome;

const std::string kStatusLine4 =
    "  Auswahl:                Ctrl + ◄─┘ = Programm beenden        ESC = Hauptmenü  ";
const std::string kStatusLine44 =
    "   Ctrl + ◄─┘ = Programm beenden                                ESC = zum Menü  ";
const std::string kNotFound4 = " Teil nicht gefunden / Diskette wechseln  ";
const std::string kNotFound44 = "Menü nicht gefunden / Diskette wechseln  ";

ExpectedScreen kapi4Menu(ColorPair bannerColors) {
  ExpectedScreen e;
  e.copyRows(bannerIn(bannerColors), 2, 6);
  const std::string blank(60, ' ');
  for (int row : {10, 11, 13, 15, 17, 19}) e.put(row, 11, blank, 'R');
  e.put(12, 11, "        < 1 >  I N D U K T I V I T Ä T  U N D               ", 'R')
      .put(14, 11, "               W I R K W I D E R S T A N D                  ", 'R')
      .put(16, 11, "        < 2 >  R E S O N A N Z F R E Q U E N Z              ", 'R')
      .put(18, 11, "               R E S .  W I D E R S T A N D                 ", 'R')
      .put(23, 1, kStatusLine4, 'R');
  return e;
}

ExpectedScreen kapi44Menu() {
  ExpectedScreen e;
  const std::string blank(35, ' ');
  for (int row : {5, 6, 8, 9, 11, 12}) e.put(row, 24, blank, 'R');
  e.put(7, 24, "    < 1 >    RESONANZFREQUENZ      ", 'R')
      .put(10, 24, "    < 2 >    RESONANZWIDERSTAND    ", 'R')
      .put(17, 32, std::string(19, ' '), 'R')
      .put(18, 32, "   A U S W A H L   ", 'R')
      .put(19, 32, std::string(19, ' '), 'R')
      .put(23, 1, kStatusLine44, 'R');
  return e;
}

TEST(Kapi4Menu, TitleCarriesThePartNumber) {
  ProgramRun<Kapi4> r;
  r.run();
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  EXPECT_EQ(textAt(r.term.snapshots[0], 21, 37, "4.Teil"), "4.Teil");
}

TEST(Kapi4Menu, FirstDisplayAfterTheTitleCellByCell) {
  ProgramRun<Kapi4> r;
  r.term.keys(" ");
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  kapi4Menu(BrightText).expectOn(r.screen());
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().writeColumn(), 1);
}

TEST(Kapi4Menu, OnlyEscOneTwoAndCtrlEnterAct) {
  ProgramRun<Kapi4> r;
  r.term.keys(" CHR$(7)3 0a").press(extendedKey(scan::Left)).press(extendedKey(scan::F1)).press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  kapi4Menu(BrightText).expectOn(r.screen());
}

TEST(Kapi4Menu, EscStartsFolvarAndTwoStartsKapi44) {
  struct Case {
    Key key;
    std::string target;
  };
  for (const Case& c : {Case{esc(), "FOLVAR.EXE"}, Case{"2", "KAPI_44.EXE"}}) {
    ProgramRun<Kapi4> r;
    r.term.available = {"FOLVAR", "KAPI_44"};
    r.term.keys(" ").press(c.key);
    ScriptedRun result = r.run();
    EXPECT_EQ(result.outcome, Outcome::Chained);
    EXPECT_EQ(result.chainedTo, c.target);
  }
}

TEST(Kapi4Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi4>(" ", {});
  expectCtrlEnterEnds<Kapi4>(" ", {esc()});
  expectCtrlEnterEnds<Kapi4>(" ", {"2"});
}

TEST(Kapi4Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) {
  expectFailedStartRetries<Kapi4>(" ", {esc(), "FOLVAR.EXE", "FOLVAR", 22, 15, kNotFound4, true});
  expectFailedStartRetries<Kapi4>(" ", {"2", "KAPI_44.EXE", "KAPI_44", 22, 15, kNotFound4, true});
}

TEST(Kapi4Menu, UnreadyDriveHasItsOwnMessage) {
  ProgramRun<Kapi4> r;
  r.term.failureError = 71;
  r.term.keys(" 2");
  r.run();
  expectMessage(r.screen(), 22, 20, "Diskette einlegen / Klappe schliessen  ");
  EXPECT_EQ(r.term.beeps, 1);
}

TEST(Kapi44Menu, OpensOnItsMenuCellByCell) {
  ProgramRun<Kapi44> r;
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  kapi44Menu().expectOn(r.screen());
  EXPECT_EQ(r.screen().row(), 24);
  EXPECT_EQ(r.screen().writeColumn(), 1);
  EXPECT_FALSE(r.screen().cursorVisible());
  EXPECT_EQ(r.screen().cursorFirstLine(), 5);
  EXPECT_EQ(r.screen().cursorLastLine(), 10);
}

TEST(Kapi44Menu, KeysOutsideTheMenuAreIgnored) {
  ProgramRun<Kapi44> r;
  r.term.keys("3456 aZ$").press(extendedKey(scan::Up)).press(extendedKey(scan::PgDn)).press(Key(1, EnterChar));
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  kapi44Menu().expectOn(r.screen());
}

TEST(Kapi44Menu, EscStartsKapi4NeverFolvar) {
  ProgramRun<Kapi44> r;
  r.term.available = {"FOLVAR", "KAPI_4"};
  r.term.press(esc());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Chained);
  EXPECT_EQ(result.chainedTo, "KAPI_4.EXE");
}

TEST(Kapi44Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) {
  expectCtrlEnterEnds<Kapi44>("", {});
  expectCtrlEnterEnds<Kapi44>("", {esc()});
}

TEST(Kapi44Menu, FailedStartShowsItsMessageWithoutABeep) {
  expectFailedStartRetries<Kapi44>("", {esc(), "KAPI_4.EXE", "KAPI_4", 22, 15, kNotFound44, false});
  ProgramRun<Kapi44> r;
  r.term.failureError = 71;
  r.term.press(esc());
  r.run();
  expectMessage(r.screen(), 22, 20, "Diskette einlegen / Klappe schliessen  ");
  EXPECT_EQ(r.term.beeps, 0);
}

// A topic that installs a handler of its own and then answers no.
template <class P>
void expectMenuReinstallsTheGeneralErrorHandler(std::string_view lead, int row, int col, const std::string& text) {
  ProgramRun<P> r;
  int foreign = 0;
  r.term.keys(lead).event([&] {
    r.program.errorTrap().install("CalcErrorHandler", [&](const RuntimeError&, ErrorOrigin) {
      ++foreign;
      throw ProgramEnd{3};
    });
    r.program.returnToMainMenu();
  });
  r.term.press(esc());
  EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
  EXPECT_EQ(foreign, 0);
  expectMessage(r.screen(), row, col, text);
}

TEST(RlMenus, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  expectMenuReinstallsTheGeneralErrorHandler<Kapi4>(" ", 22, 15, kNotFound4);
  expectMenuReinstallsTheGeneralErrorHandler<Kapi44>("", 22, 15, kNotFound44);
}

template <class P>
void expectArithmeticErrorsShowTheirText(std::string_view lead) {
  struct Case {
    ErrorCode code;
    std::string text;
  };
  for (const Case& c : {Case{ErrorCode::DivisionByZero, "Division durch Null"}, Case{ErrorCode::Overflow, "Überlauf"},
                        Case{ErrorCode::IllegalFunctionCall, "Unzulässiger Funktionsaufruf"}}) {
    SCOPED_TRACE(c.text);
    ProgramRun<P> r;
    r.term.keys(lead).fault(c.code).keys("k");
    EXPECT_EQ(r.run().outcome, Outcome::ScriptUsedUp);
    ASSERT_EQ(r.term.snapshots.size(), lead.size() + 2);
    expectMessage(r.term.snapshots[lead.size()], 22, 15, c.text);
    EXPECT_EQ(r.term.beeps, 1);
    // The key led back to the menu, drawn anew.
    EXPECT_EQ(r.term.snapshots.back().rowText(21), std::string(80, ' '));
    EXPECT_EQ(r.term.snapshots.back().rowText(23).substr(0, 10), lead.empty() ? "   Ctrl + " : "  Auswahl:");
  }
  ProgramRun<P> r;
  r.term.keys(lead).fault(ErrorCode::Overflow).press(ctrlEnter());
  EXPECT_EQ(r.run().outcome, Outcome::Ended);
  ExpectedScreen().expectOn(r.screen());
}

TEST(RlMenus, AnArithmeticErrorOfAFormulaShowsItsTextAndLeadsToTheMenu) {
  expectArithmeticErrorsShowTheirText<Kapi4>(" ");
  expectArithmeticErrorsShowTheirText<Kapi44>("");
}

struct InputErrorCase {
  InputErrorKind kind;
  int col;
  std::string text;
};

template <class P>
void expectInputErrors(const std::vector<InputErrorCase>& cases) {
  const std::string prompt = "irgendeine Taste drücken...";
  for (const InputErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    ProgramRun<P> r;
    r.term.keys("x");
    r.con.setColors(ColorPair{2, 0});
    r.program.inputErrorMessage(c.kind);
    EXPECT_EQ(r.term.keysLeft(), 0u);
    EXPECT_EQ(textAt(r.screen(), 22, c.col, c.text), c.text);
    EXPECT_EQ(colorsAt(r.screen(), 22, c.col, static_cast<int>(c.text.size())), std::string(c.text.size(), '2'));
    EXPECT_EQ(textAt(r.screen(), 23, 26, prompt), prompt);
    EXPECT_EQ(colorsAt(r.screen(), 23, 26, 27), std::string(27, '2'));
    ASSERT_EQ(r.term.beepScreens.size(), 1u);
    EXPECT_EQ(textAt(r.term.beepScreens[0], 23, 26, prompt), prompt);
  }
}

TEST(RlInputErrors, EachKindInTheColoursInForceBeepingAfterTheKeyPrompt) {
  expectInputErrors<Kapi4>({{InputErrorKind::WrongInputs, 17, "falsche Eingaben  (kann nicht berechnet werden)"}});
  expectInputErrors<Kapi44>({{InputErrorKind::OnlyTwoInputs, 30, "nur zwei Eingaben"},
                             {InputErrorKind::InputsMissing, 31, "Eingaben fehlen"},
                             {InputErrorKind::OneInputMissing, 30, "eine Eingabe fehlt"}});
}

}  // namespace
}  // namespace kapi4
