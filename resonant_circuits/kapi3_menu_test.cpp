/*
 * Checks what the main menu of Kapi3 shows and how it answers keys. The expected cells, texts,
 * ignored keys and program starts are gathered once in a MenuFacts table, and the tests of the
 * Kapi3Menu suite pass that same table to a shared check function. The last test stands apart from
 * the table: it lists the input-error messages and their places. Texts and positions repeat those
 * in kapi3_program.cpp by hand, so a change there has to be made here too.
 */
#include <gtest/gtest.h>

#include "frame/test_support/screen_test_support.h"
#include "resonant_circuits/kapi3_program.h"

namespace kapi3 {
namespace {

using namespace frame;
using namespace screentest;

// The static local is filled by the lambda on the first call and stays const, so the tests share
// one description and cannot alter it for each other.
const MenuFacts<Kapi3>& menu() {
  static const MenuFacts<Kapi3> facts = [] {
    ExpectedScreen e;
    const std::string blank(64, ' ');
    // These blank rows and the texts on 13, 15 and 17 together cover rows 10 to 20, 64 cells wide
    // from column 9.
    for (int row : {10, 11, 12, 14, 16, 18, 19, 20}) e.put(row, 9, blank, 'R');
    e.put(13, 9, "   < 1 >  S C H W I N G K R E I S G Ü T E                       ", 'R')
        .put(15, 9, "   < 2 >  S C H W I N G K R E I S - A B S T I M M U N G         ", 'R')
        .put(17, 9, "   < 3 >  O S Z I L L A T O R - S P I E G E L F R E Q U E N Z   ", 'R');
    // The ignored text leaves out 1, 2 and 3, which open the topics.
    return MenuFacts<Kapi3>{
        .lead = " ",
        .part = "3.Teil",
        .menu = e,
        .banner = true,
        .statusRow = 23,
        .statusLine = "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü  ",
        .statusLineEnd = true,
        .ignoredText = "45678 0aZ",
        .ignoredKeys = {extendedKey(scan::Down), extendedKey(scan::F10), Key(1, EnterChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}},
        .notFound = {22, 20, "Diskette wechseln / Teil nicht vorhanden  "},
        .notReady = {22, 20, "Diskette einlegen / Klappe schliessen  "},
    };
  }();
  return facts;
}

TEST(Kapi3Menu, TitleCarriesThePartNumber) { expectTitle(menu()); }

TEST(Kapi3Menu, FirstDisplayAfterTheTitleCellByCell) { expectFirstDisplay(menu()); }

TEST(Kapi3Menu, BannerTakesTheNormalTextThatATopicLeaves) { expectBannerInTheColoursATopicLeaves(menu()); }

TEST(Kapi3Menu, KeysOutsideTheMenuAreIgnored) { expectKeysIgnored(menu()); }

TEST(Kapi3Menu, EscStartsFolvar) { expectStarts(menu()); }

TEST(Kapi3Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(menu()); }

TEST(Kapi3Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) { expectFailedStartsRetry(menu()); }

TEST(Kapi3Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(menu()); }

TEST(Kapi3Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  expectMenuReinstallsTheGeneralErrorHandler(menu());
}

TEST(Kapi3Menu, AnArithmeticErrorOfAFormulaShowsItsTextAndLeadsToTheMenu) {
  expectFormulaErrorsShowTheirText(menu());
}

// The last value is "m" just for TwoInputsMissing, the kind that kInputErrors lists under
// beepAfterMessage; the other five have "p".
TEST(Kapi3InputErrors, EachKindInTheColoursInForceWithItsBeepPlace) {
  const std::string prompt = "irgendeine Taste drücken...";
  expectInputErrors<Kapi3>(
      {
          {InputErrorKind::OnlyTwoInputs, 29, "nur zwei Eingaben", prompt, "p"},
          {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", prompt, "p"},
          {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)", prompt, "p"},
          {InputErrorKind::TwoInputsMissing, 30, "zwei Eingaben fehlen", prompt, "m"},
          {InputErrorKind::OnlyThreeInputs, 31, "nur drei Eingaben", prompt, "p"},
          {InputErrorKind::OneInputMissing, 30, "eine Eingabe fehlt", prompt, "p"},
      },
      '2', ColorPair{2, 0});
}

}  // namespace
}  // namespace kapi3
