#include <gtest/gtest.h>

#include "frame/test_support/screen_test_support.h"
#include "transformers/kapi6_program.h"

namespace kapi6 {
namespace {

using namespace frame;
using namespace screentest;

const MenuFacts<Kapi6>& menu() {
  static const MenuFacts<Kapi6> facts = [] {
    ExpectedScreen e;
    const std::string blank(60, ' ');
    for (int row : {10, 11, 13, 14, 16, 17}) e.put(row, 11, blank, 'R');
    e.put(12, 11, "        < 1 >   N E T Z - T R A N S F O R M A T O R         ", 'R')
        .put(15, 11, "        < 2 >   T R A N S F O R M A T O R                   ", 'R');
    return MenuFacts<Kapi6>{
        .lead = " ",
        .part = "6.Teil",
        .menu = e,
        .banner = true,
        // On the bottom row, without a line end.
        .statusRow = 24,
        .statusLine = "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          Esc = Hauptmenü  ",
        .ignoredText = "CHR$(7)3456789 0aZ",
        .ignoredKeys = {extendedKey(scan::Right), extendedKey(scan::F1), Key(1, EnterChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}},
        .notFound = {20, 16, "Hauptmenü nicht gefunden / Diskette wechseln  "},
        .notReady = {20, 20, "Diskette einlegen / Klappe schliessen  "},
        // Until the mains-transformer screens exist, the division path resumes at the menu.
        .division = HandlerMessage{22, 20, "Eingaben nicht zulässig  < nicht logisch >   "},
    };
  }();
  return facts;
}

TEST(Kapi6Menu, TitleCarriesThePartNumber) { expectTitle(menu()); }

TEST(Kapi6Menu, FirstDisplayAfterTheTitleCellByCell) { expectFirstDisplay(menu()); }

TEST(Kapi6Menu, BannerTakesTheNormalTextThatATopicLeaves) { expectBannerInTheColoursATopicLeaves(menu()); }

TEST(Kapi6Menu, OnlyEscOneTwoAndCtrlEnterAct) { expectKeysIgnored(menu()); }

TEST(Kapi6Menu, EscStartsFolvar) { expectStarts(menu()); }

TEST(Kapi6Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(menu()); }

TEST(Kapi6Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) { expectFailedStartsRetry(menu()); }

TEST(Kapi6Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(menu()); }

TEST(Kapi6Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  expectMenuReinstallsTheGeneralErrorHandler(menu());
}

TEST(Kapi6Menu, EveryArithmeticErrorOfAFormulaTakesTheDivisionPath) { expectDivisionPath(menu()); }

}  // namespace
}  // namespace kapi6
