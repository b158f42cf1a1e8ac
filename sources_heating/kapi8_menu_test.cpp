/*
 * Drives the program with scripted keys and checks its main menu: the display, the ignored keys,
 * the start of FOLVAR.EXE, the error messages and the first screen behind each topic key. The
 * expected texts and positions sit in one MenuFacts object, which the shared checks of screentest
 * take as their argument. The last two tests add what is particular to this program, namely the
 * screen a division error ends on and the topic openings.
 */
#include <gtest/gtest.h>

#include "frame/test_support/screen_test_support.h"
#include "sources_heating/kapi8_program.h"
#include "sources_heating/kapi8_test_support.h"

namespace kapi8 {
namespace {

using namespace frame;
using namespace screentest;

// The facts are built on the first call and then shared by reference. They are const, so no test
// can change what a later one compares with.
const MenuFacts<Kapi8>& menu() {
  static const MenuFacts<Kapi8> facts = [] {
    ExpectedScreen e;
    const std::string blank(60, ' ');
    // The blank bars on the odd rows 9 to 19 alternate with the entries on the even rows 10 to 18.
    // Each text is padded to the same 60 columns, 11 to 70, so the bars form one closed block.
    for (int row : {9, 11, 13, 15, 17, 19}) e.put(row, 11, blank, 'R');
    e.put(10, 11, "    < 1 >   E M K - Klemmenspannung und Kurzschlußstrom     ", 'R')
        .put(12, 11, "    < 2 >   Spannungsabfall einer Leitung                   ", 'R')
        .put(14, 11, "    < 3 >   Schaltung von Spannungsquellen                  ", 'R')
        .put(16, 11, "    < 4 >   Elektrische Wärme (Warmwasserzubereitung) etc.  ", 'R')
        .put(18, 11, "    < 5 >   Antennenverteiler                               ", 'R');
    // The texts and positions are written out here and not taken from the program's own tables, so
    // a change in the menu or the handler table has to be made in both places.
    return MenuFacts<Kapi8>{
        .lead = " ",
        .part = "8.Teil",
        .menu = e,
        .banner = true,
        .statusRow = 23,
        .statusLine = "  Auswahl:              Ctrl + ◄─┘ = Programm beenden          Esc = Hauptmenü  ",
        .ignoredText = "6789 0aZ",
        .ignoredKeys = {extendedKey(scan::Home), extendedKey(scan::F10), Key(1, EnterChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}},
        .notFound = {20, 16, "Hauptmenü nicht gefunden / Diskette wechseln  "},
        .notReady = {20, 20, "Diskette einlegen / Klappe schliessen  "},
        .division = HandlerMessage{22, 20, "Eingaben nicht zulässig  < nicht logisch >   "},
    };
  }();
  return facts;
}

TEST(Kapi8Menu, TitleCarriesThePartNumber) { expectTitle(menu()); }

TEST(Kapi8Menu, FirstDisplayAfterTheTitleCellByCell) { expectFirstDisplay(menu()); }

TEST(Kapi8Menu, BannerTakesTheNormalTextThatATopicLeaves) { expectBannerInTheColoursATopicLeaves(menu()); }

TEST(Kapi8Menu, KeysOutsideTheMenuAreIgnored) { expectKeysIgnored(menu()); }

TEST(Kapi8Menu, EscStartsFolvar) { expectStarts(menu()); }

TEST(Kapi8Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(menu()); }

TEST(Kapi8Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) { expectFailedStartsRetry(menu()); }

TEST(Kapi8Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(menu()); }

// The division path resumes at the EMF results, whatever screen the error came from;
// right after the start every quantity is 0, so only the labels show.
TEST(Kapi8Menu, EveryArithmeticErrorOfAFormulaEndsOnTheEmfResults) {
  // The empty braces give seven empty strings, and emfResults puts no value beside a label whose
  // string is empty.
  expectDivisionPath(menu(), [](const frame::ScreenModel& s) { test::emfResults({}).expectOn(s); });
}

// Each topic key opens its topic's first screen.
TEST(Kapi8Menu, TopicKeysOpenTheirTopics) {
  // Key, then the row and a text expected on it.
  const std::vector<std::pair<std::string, std::pair<int, std::string>>> opens{
      {"1", {6, "Bei Leerlauf:"}},
      {"2", {3, "  Spannungsabfall einer Leitung  "}},
      {"3", {3, "  Schaltung von Spannungsquellen  "}},
      {"4", {3, "  Elektrische Arbeit und Wärme  "}},
      {"5", {3, "  Antennenverteiler  (unsymmetrisch und symmetrisch)  "}}};
  for (const auto& [key, where] : opens) {
    SCOPED_TRACE(key);
    // A fresh run for each key starts again at the title; the lead passes it and the key then
    // reaches the menu.
    ProgramRun<Kapi8> r;
    r.term.keys(menu().lead).keys(key);
    EXPECT_EQ(r.run().outcome, ScriptedRun::Outcome::ScriptUsedUp);
    // The text is searched for in the whole row, so its column is not checked.
    EXPECT_NE(r.screen().rowText(where.first).find(where.second), std::string::npos) << r.screen().dump();
  }
}

}  // namespace
}  // namespace kapi8
