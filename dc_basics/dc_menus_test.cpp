/*
 * Checks the menus of KAPI_1 and KAPI_11, the starts of other programs from them, and the messages
 * both show for failed starts, formula errors and wrong inputs. What a menu displays, which keys
 * it ignores and what it starts are gathered in one MenuFacts record per program, and the shared
 * expect functions play their scripts from that record. A changed menu therefore means a changed
 * record, not changed tests. Two tests need a course of their own and drive a ProgramRun directly:
 * the failed start after a calculation screen and the error that meets no handler.
 */
#include <gtest/gtest.h>

#include "dc_basics/kapi11_program.h"
#include "dc_basics/kapi1_program.h"
#include "frame/test_support/screen_test_support.h"

namespace kapi1 {
namespace {

using namespace frame;
using namespace screentest;
using Outcome = ScriptedRun::Outcome;

// The line fills all 80 columns, so its blanks count: a changed word has to be balanced by the
// gaps around it.
const std::string kStatusLine1 =
    "  AUSWAHL:              Ctrl + ◄─┘ = Programm beenden          ESC = Hauptmenü  ";
// Both programs' facts use these two texts, so a new wording here changes what is expected of
// KAPI_1 and KAPI_11 alike. The trailing blanks are part of the text.
const std::string kNotFound = "Diskette wechseln / Teil nicht gefunden   ";
const std::string kNotReady = "Diskette einlegen / Klappe schliessen   ";

// The record is built on the first call, when the strings above already exist, and lives until the
// program ends, so the returned reference stays good for every test.
const MenuFacts<Kapi1>& kapi1Menu() {
  static const MenuFacts<Kapi1> facts = [] {
    ExpectedScreen e;
    const std::string blank(40, ' ');
    e.put(1, 20, "╔══════════════════════════════════════╗", 'R')
        .put(2, 20, "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║", 'R')
        .put(3, 20, "╚══════════════════════════════════════╝", 'R');
    // The rows without text are reversed too. Together with the title frame and the entries they
    // make one unbroken block over rows 1 to 21, columns 20 to 59.
    for (int row : {4, 6, 8, 10, 16, 21}) e.put(row, 20, blank, 'R');
    e.put(5, 20, "    < 1 >  Farbcode von Widerständen    ", 'R')
        .put(7, 20, "    < 2 >  Ohmsche Gesetz               ", 'R')
        .put(9, 20, "    < 3 >  Elektrische Leistung         ", 'R')
        .put(11, 20, "    < 4 >  Arbeit - Energie             ", 'R')
        .put(12, 20, "           Drehmoment - Arbeit          ", 'R')
        .put(13, 20, "           Elektrische Leistung         ", 'R')
        .put(14, 20, "           Mechanische Arbeit           ", 'R')
        .put(15, 20, "           Mechanische Leistung         ", 'R')
        .put(17, 20, "    < 5 >  Reihenschaltung              ", 'R')
        .put(18, 20, "           Parallelschaltung            ", 'R')
        .put(19, 20, "           Teilspannung                 ", 'R')
        .put(20, 20, "           Leitungswiderstand           ", 'R');
    // The ignored digits begin at 6 because 1 to 5 are choices of this menu. Of these, only 5
    // starts another program; it stands in the starts beside Esc, each with its file name and its
    // program name.
    return MenuFacts<Kapi1>{
        .lead = " ",
        .part = "1.Teil",
        .menu = e,
        .statusRow = 23,
        .statusLine = kStatusLine1,
        .statusLineEnd = true,
        .ignoredText = "6789 0aZ",
        .ignoredKeys = {extendedKey(scan::Up), extendedKey(scan::F1), Key(1, EnterChar)},
        .starts = {{esc(), "FOLVAR.EXE", "FOLVAR"}, {"5", "kapi_11.exe", "KAPI_11"}},
        // KAPI_1 has no messages of its own: a failed start shows KAPI_11's.
        .notFound = {23, 16, kNotFound},
        .notReady = {23, 16, kNotReady},
    };
  }();
  return facts;
}

// Started by KAPI_1 only, on KAPI_1's screen set-up: no title.
const MenuFacts<Kapi11>& kapi11Menu() {
  // The block is 50 columns wide, from 15 to 64, and covers rows 5 to 16. This menu ends at 4, so
  // 5, a choice in KAPI_1, belongs to the ignored keys here. No lead is given, because no title
  // has to be passed before the menu.
  static const MenuFacts<Kapi11> facts = [] {
    ExpectedScreen e;
    const std::string blank(50, ' ');
    for (int row : {5, 7, 8, 10, 11, 13, 14, 16}) e.put(row, 15, blank, 'R');
    e.put(6, 15, "    < 1 >  R E I H E N S C H A L T U N G          ", 'R')
        .put(9, 15, "    < 2 >  P A R A L L E L S C H A L T U N G      ", 'R')
        .put(12, 15, "    < 3 >  T E I L S P A N N U N G                ", 'R')
        .put(15, 15, "    < 4 >  L E I T U N G S W I D E R S T A N D    ", 'R');
    return MenuFacts<Kapi11>{
        .menu = e,
        .statusRow = 23,
        .statusLine = "  Auswahl:              Ctrl + ◄─┘ = Programm beenden           Esc = zum Menü  ",
        .statusLineEnd = true,
        .ignoredText = "56789 0aZ",
        .ignoredKeys = {extendedKey(scan::Down), extendedKey(scan::F1), Key(1, EnterChar)},
        .starts = {{esc(), "KAPI_1.EXE", "KAPI_1"}},
        .notFound = {23, 16, kNotFound},
        .notReady = {23, 16, kNotReady},
    };
  }();
  return facts;
}

TEST(Kapi1Menu, TitleCarriesThePartNumber) { expectTitle(kapi1Menu()); }

TEST(Kapi1Menu, FirstDisplayAfterTheTitleCellByCell) { expectFirstDisplay(kapi1Menu()); }

TEST(Kapi1Menu, KeysOutsideTheMenuAreIgnored) { expectKeysIgnored(kapi1Menu()); }

TEST(Kapi1Menu, EscStartsFolvarAndFiveStartsKapi11) { expectStarts(kapi1Menu()); }

TEST(Kapi1Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(kapi1Menu()); }

TEST(Kapi1Menu, FailedStartGetsKapi11sMessagesAndAKeyRetries) { expectFailedStartsRetry(kapi1Menu()); }

TEST(Kapi1Menu, UnreadyDriveGetsKapi11sMessage) { expectUnreadyDrive(kapi1Menu()); }

// A calculation handler is armed only while its screen runs: a failed start after a
// visit to the PowerCurrentScreen gets KAPI_11's message, and a key retries it.
TEST(Kapi1Menu, FailedStartAfterACalculationScreenGetsKapi11sMessage) {
  // Both keys that start a program are tried. The first start and the retry after x fail with one
  // Beep each; then the event makes the programs available, and the retry after y succeeds, which
  // gives three attempts and two beeps.
  for (const Key& key : {esc(), Key("5")}) {
    ProgramRun<Kapi1> r;
    r.term.keys(" 3j3").line("1").line("1").line("").keys("n");
    r.term.press(key).keys("x").event([&] { r.term.available = {"FOLVAR", "KAPI_11"}; }).keys("y");
    EXPECT_EQ(r.run().outcome, Outcome::Chained);
    EXPECT_EQ(r.term.chainAttempts.size(), 3u);
    EXPECT_EQ(r.term.beeps, 2);
    const ScreenModel& message = r.term.waitFromEnd(2);
    expectMessage(message, 23, 16, kNotFound);
    // Row 22 is where this program's input messages stand. It must be blank, or a calculation
    // screen's handler would have answered the failed start.
    EXPECT_EQ(message.rowText(22), std::string(80, ' '));
  }
  // Ctrl+Enter at the message of a failed start must end the program instead of retrying, with
  // exit code 0 and a cleared screen.
  ProgramRun<Kapi1> r;
  r.term.keys(" 3j3").line("1").line("1").line("").keys("n");
  r.term.press(esc()).press(ctrlEnter());
  ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, Outcome::Ended);
  EXPECT_EQ(result.exitCode, 0);
  ExpectedScreen().expectOn(r.screen());
}

// No calculation handler armed: an arithmetic error shows its text at 23,16, and a
// key leads to the main menu; Ctrl+Enter ends.
TEST(Kapi1Menu, AFormulaErrorShowsItsTextAndLeadsToTheMenu) { expectFormulaErrorsShowTheirText(kapi1Menu()); }

// The report is the trap's last resort, for an error before any handler is installed.
TEST(Kapi1Menu, AnErrorMeetingNoHandlerEndsTheProgramThroughTheReport) {
  // The program is never run here, so nothing has installed a handler and deliver() falls through
  // to the report. The screen name entered by hand is what the report prints after "Zeile", and
  // the cursor on row 24 makes each line end scroll.
  ProgramRun<Kapi1> r;
  r.program.enterScreen("TitleScreen");
  r.con.setCursorPosition(24, 1);
  r.term.keys("k");
  EXPECT_THROW(r.program.errorTrap().deliver(RuntimeError(ErrorCode::Overflow), ErrorOrigin::Formula), ProgramEnd);
  EXPECT_TRUE(r.term.discarded);
  // The report waits for one key before it ends the program, and k is that key; a key left over
  // would mean that it had not waited.
  EXPECT_EQ(r.term.keysLeft(), 0u);
  EXPECT_EQ(r.term.pauses, std::vector<int>{500});
  // Written like a teletype from the bottom row: the screen scrolled up by three rows
  // before the key wait and by one after it.
  ASSERT_EQ(r.term.snapshots.size(), 1u);
  const ScreenModel& wait = r.term.snapshots[0];
  // The text joins the error's own wording, the name of the entered screen, the program's name and
  // the origin, where ErrorOrigin::Formula appears as "Formel".
  const std::string report = "Überlauf in Zeile TitleScreen von Modul KAPI_1   an Adresse Formel";
  EXPECT_EQ(textAt(wait, 22, 1, report), report);
  EXPECT_EQ(wait.rowText(23), std::string(80, ' '));
  const std::string press = "Beliebige Taste zum Fortsetzen drücken";
  EXPECT_EQ(textAt(wait, 24, 1, press), press);
  // The line end after the key moves the prompt up from row 24 to row 23.
  EXPECT_EQ(textAt(r.screen(), 23, 1, press), press);
}

TEST(Kapi1InputErrors, MagentaMessagesBeepingAfterTheMessage) {
  // Three kinds share this prompt; OneInputMissing has its own wording with "irgendeine", so it is
  // spelled out in its row.
  const std::string prompt = "beliebige Taste drücken ...";
  expectInputErrors<Kapi1>(
      {
          {InputErrorKind::OnlyTwoInputs, 29, "nur zwei Eingaben ", prompt, "m"},
          {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", prompt, "m"},
          {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)", prompt, "mp"},
          {InputErrorKind::OneInputMissing, 29, "eine Eingabe fehlt", "irgendeine Taste drücken ...", "m"},
      },
      'M', NormalText);
}

TEST(Kapi11Menu, OpensOnItsMenuCellByCell) { expectFirstDisplay(kapi11Menu()); }

TEST(Kapi11Menu, KeysOutsideTheMenuAreIgnored) { expectKeysIgnored(kapi11Menu()); }

TEST(Kapi11Menu, EscStartsKapi1) { expectStarts(kapi11Menu()); }

TEST(Kapi11Menu, CtrlEnterLeavesAClearedScreenAndExitCodeZero) { expectCtrlEnterEnds(kapi11Menu()); }

TEST(Kapi11Menu, FailedStartShowsItsMessageAndAKeyRetriesUntilItSucceeds) { expectFailedStartsRetry(kapi11Menu()); }

TEST(Kapi11Menu, UnreadyDriveHasItsOwnMessage) { expectUnreadyDrive(kapi11Menu()); }

// Both programs install a handler of this name from their menus, but only KAPI_11's facts are put
// through this check.
TEST(Kapi11Menu, EveryDisplayMakesTheGeneralErrorHandlerTheInstalledOne) {
  expectMenuReinstallsTheGeneralErrorHandler(kapi11Menu());
}

TEST(Kapi11Menu, AnArithmeticErrorOfAFormulaShowsItsTextAndLeadsToTheMenu) {
  expectFormulaErrorsShowTheirText(kapi11Menu());
}

TEST(Kapi11InputErrors, EachKindInTheColoursInForceBeepingAfterTheMessage) {
  // KAPI_11 writes this prompt for all four kinds, without KAPI_1's blank before the dots. Its
  // first message has the blank in front instead of behind, so from column 29 the words begin in
  // column 30, one further right than in KAPI_1.
  const std::string prompt = "beliebige Taste drücken...";
  expectInputErrors<Kapi11>(
      {
          {InputErrorKind::OnlyTwoInputs, 29, " nur zwei Eingaben", prompt, "m"},
          {InputErrorKind::InputsMissing, 31, "Eingaben fehlen", prompt, "m"},
          {InputErrorKind::WrongInputs, 17, "falsche Eingaben (kann nicht berechnet werden)", prompt, "m"},
          {InputErrorKind::OneInputMissing, 29, "eine Eingabe fehlt", prompt, "m"},
      },
      '2', ColorPair{2, 0});
}

}  // namespace
}  // namespace kapi1
