#pragma once
// Test support for the programs' screens: a scripted terminal whose script can also
// hold events, a run of a program object the test keeps and reads, whole expected
// screens, and the checks that every program's MainMenu and GeneralErrorHandler go
// through. Each check is driven by the program's own table (MenuFacts) of texts, rows
// and columns.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/cp437.h"
#include "frame/general_error_handler.h"
#include "frame/keys.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/runtime_error.h"
#include "frame/test_support/screen_text.h"
#include "frame/test_support/scripted_run.h"
#include "frame/test_support/scripted_terminal.h"
#include "frame/test_support/whole_screen.h"
#include "frame/text_console.h"

namespace screentest {

inline frame::Key esc() { return frame::Key(1, frame::EscChar); }
inline frame::Key ctrlEnter() { return frame::Key(1, frame::CtrlEnterChar); }

class EventTerminal : public frame::ScriptedTerminal {
 public:
  // An action run where the program waits for its next key, before that key is read.
  EventTerminal& event(std::function<void()> action) {
    events_.push_back(std::move(action));
    key(kMark + std::to_string(events_.size() - 1));
    return *this;
  }
  // A RuntimeError raised where the program waits for its next key: it leaves the
  // screen as one raised in a formula does.
  EventTerminal& fault(frame::ErrorCode code) {
    return event([code] { frame::raise(code); });
  }
  EventTerminal& keys(std::string_view utf8) {
    type(utf8);
    return *this;
  }
  // A text typed into a field, ended with Enter.
  EventTerminal& line(std::string_view utf8) {
    ScriptedTerminal::line(utf8);
    return *this;
  }
  EventTerminal& press(const frame::Key& k) {
    key(k);
    return *this;
  }
  template <class Texts>
  EventTerminal& fields(const Texts& utf8Texts) {
    ScriptedTerminal::fields(utf8Texts);
    return *this;
  }
  EventTerminal& fields(std::initializer_list<std::string_view> utf8Texts) {
    ScriptedTerminal::fields(utf8Texts);
    return *this;
  }

  frame::Key readKey(const frame::ScreenModel& screen) override {
    frame::Key k = ScriptedTerminal::readKey(screen);
    if (k.rfind(kMark, 0) == 0) {
      if (keepSnapshots) snapshots.pop_back();  // one snapshot for each key the program reads
      events_.at(std::stoul(k.substr(kMark.size())))();
      return readKey(screen);
    }
    return k;
  }

  // The screen as it stood at each Beep, once console is set.
  void beep() override {
    ScriptedTerminal::beep();
    if (console != nullptr) beepScreens.push_back(console->screen());
  }
  const frame::TextConsole* console = nullptr;
  std::vector<frame::ScreenModel> beepScreens;

 private:
  inline static const std::string kMark = "\x01event";
  std::vector<std::function<void()>> events_;
};

// A program on a scripted terminal, kept by the test so that events can reach it. A
// test's own run of a program derives from it as Self, to go on from its steps.
template <class P, class Self = void>
struct ProgramRun {
  using Run = std::conditional_t<std::is_void_v<Self>, ProgramRun, Self>;

  EventTerminal term;
  frame::TextConsole con{term};
  P program{con};
  frame::ScriptedRun outcome;  // of the last run

  ProgramRun() {
    term.console = &con;
    term.keepSnapshots = true;
  }
  frame::ScriptedRun run() {
    outcome = frame::runProgram(program);
    return outcome;
  }
  const frame::ScreenModel& screen() const { return con.screen(); }

  // The script, step by step.
  Run& keys(std::string_view utf8) {
    term.keys(utf8);
    return self();
  }
  Run& press(const frame::Key& k) {
    term.press(k);
    return self();
  }
  template <class Texts>
  Run& fields(const Texts& utf8Texts) {
    term.fields(utf8Texts);
    return self();
  }
  Run& fields(std::initializer_list<std::string_view> utf8Texts) {
    term.fields(utf8Texts);
    return self();
  }
  Run& fault(frame::ErrorCode code) {
    term.fault(code);
    return self();
  }

  // The screen as the program waits.
  std::string row(int r) const { return screen().rowText(r); }
  std::string text(int row, int col, int count) const { return screen().textAt(row, col, count); }
  // The text at row, col as wide as the expected one: EXPECT_EQ(r.textLike(5, 3, want), want).
  std::string textLike(int row, int col, std::string_view expected) const {
    return textAt(screen(), row, col, expected);
  }
  std::string textFrom(int row, int col) const { return screentest::textFrom(screen(), row, col); }
  std::string colors(int row, int col, int count) const { return colorsAt(screen(), row, col, count); }

 private:
  Run& self() { return static_cast<Run&>(*this); }
};

// The MenuBanner as the frame draws it, in the given colours, and nothing else.
inline frame::ScreenModel bannerIn(frame::ColorPair colors) {
  frame::ScriptedTerminal t;
  frame::TextConsole c(t);
  c.setColors(colors);
  frame::drawMenuBanner(c);
  return c.screen();
}

// A message of the error handler as it stands on the screen: its text, the
// EnterSymbol, bright.
inline void expectMessage(const frame::ScreenModel& s, int row, int col, const std::string& text) {
  const std::string shown = text + "◄─┘";
  EXPECT_EQ(textAt(s, row, col, shown), shown) << "row " << row << ", column " << col;
  EXPECT_EQ(colorsAt(s, row, col, cellsOf(shown)), letters(cellsOf(shown), 'B'));
}

// The StatusLine: all 80 characters of its row, in ReverseText.
inline void expectStatusLine(const frame::ScreenModel& s, int row, const std::string& text) {
  EXPECT_EQ(cellsOf(text), 80) << "the StatusLine of the test's table";
  EXPECT_EQ(textAt(s, row, 1, text), text) << "StatusLine on row " << row;
  EXPECT_EQ(s.colorRow(row), letters(80, 'R')) << "StatusLine on row " << row;
}

// The end of a run by Ctrl+Enter: exit code 0, every key read, a cleared screen.
template <class P, class Self>
void expectEndedOnAClearedScreen(ProgramRun<P, Self>& r, const frame::ScriptedRun& result) {
  EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::Ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(r.term.keysLeft(), 0u);
  ExpectedScreen().expectOn(r.screen());
}

// Ctrl+Enter after the lead and the keys before it.
template <class P>
void expectCtrlEnterEnds(std::string_view lead, const std::vector<frame::Key>& before) {
  ProgramRun<P> r;
  r.term.keys(lead);
  for (const frame::Key& k : before) r.term.press(k);
  r.term.press(ctrlEnter());
  expectEndedOnAClearedScreen(r, r.run());
}

// ---------------------------------------------------------------------------
// A program's MainMenu and GeneralErrorHandler, as its own test file states them.

// A menu key that starts another program.
struct MenuStart {
  frame::Key key;
  std::string target;   // its name as the program starts it
  std::string present;  // its name in the scripted terminal's set
};

// P is the program the table belongs to: the checks run that program.
template <class P>
struct MenuFacts {
  std::string lead;  // the keys before the menu's first display: the title's, or none
  std::string part;  // the title's part number; empty for a program without a title
  // The menu without its MenuBanner and StatusLine.
  ExpectedScreen menu;
  bool banner = false;
  int statusRow = 24;
  std::string statusLine;  // all 80 characters, the EnterSymbol as ◄─┘
  bool statusLineEnd = false;
  std::optional<std::pair<int, int>> cursorLines;  // the hidden cursor's shape, where the menu sets one
  // Keys the menu must ignore: typed ones, then the others.
  std::string ignoredText;
  std::vector<frame::Key> ignoredKeys;
  std::vector<MenuStart> starts;
  frame::HandlerMessage notFound;
  frame::HandlerMessage notReady;
  std::optional<frame::HandlerMessage> division;
};

// The menu as it stands after it is drawn, its banner in the given colours.
template <class P>
ExpectedScreen menuScreen(const MenuFacts<P>& f, frame::ColorPair bannerColors = frame::BrightText) {
  ExpectedScreen e = f.menu;
  if (f.banner) e.copyRows(bannerIn(bannerColors), 2, 6);
  e.put(f.statusRow, 1, f.statusLine, 'R');
  return e;
}

// The menu with a handler message over it.
template <class P>
ExpectedScreen menuWithMessage(const MenuFacts<P>& f, const frame::HandlerMessage& m, const std::string& text,
                               frame::ColorPair bannerColors = frame::BrightText) {
  return menuScreen(f, bannerColors).put(m.row, m.col, text + "◄─┘", 'B');
}

// The cursor stays hidden in the menu, in the shape the menu gives it.
template <class P>
void expectMenuCursor(const MenuFacts<P>& f, const frame::ScreenModel& s) {
  EXPECT_FALSE(s.cursorVisible());
  if (f.cursorLines) {
    EXPECT_EQ(s.cursorFirstLine(), f.cursorLines->first);
    EXPECT_EQ(s.cursorLastLine(), f.cursorLines->second);
  }
}

// The TitleScreen shows the part number and any key, an extended one too, leads to the menu.
template <class P>
void expectTitle(const MenuFacts<P>& f) {
  ProgramRun<P> r;
  r.term.press(frame::extendedKey(frame::scan::F1));
  EXPECT_EQ(r.run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  ASSERT_EQ(r.term.snapshots.size(), 2u);
  const frame::ScreenModel& title = r.term.snapshots[0];
  EXPECT_EQ(textAt(title, 21, 37, f.part), f.part);
  EXPECT_EQ(colorsAt(title, 21, 37, cellsOf(f.part)), letters(cellsOf(f.part), 'B'));
  EXPECT_EQ(textAt(title, 19, 34, "Version  1.5 "), "Version  1.5 ");
  menuScreen(f).expectOn(r.screen());
  expectMenuCursor(f, r.screen());
}

// The menu's first display, cell by cell, and what it leaves set for its key loop.
template <class P>
void expectFirstDisplay(const MenuFacts<P>& f) {
  ProgramRun<P> r;
  r.term.keys(f.lead);
  EXPECT_EQ(r.run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_EQ(r.term.snapshots.size(), f.lead.size() + 1) << "a key wait before the menu's";
  menuScreen(f).expectOn(r.screen());
  expectStatusLine(r.screen(), f.statusRow, f.statusLine);
  if (f.statusLineEnd) {
    EXPECT_EQ(r.screen().row(), f.statusRow + 1);
    EXPECT_EQ(r.screen().writeColumn(), 1);
  } else {
    EXPECT_EQ(r.screen().row(), f.statusRow);
    EXPECT_EQ(r.screen().cursorColumn(), 80);
  }
  expectMenuCursor(f, r.screen());
  EXPECT_EQ(r.con.colors().fg, frame::NormalText.fg);
  EXPECT_EQ(r.con.colors().bg, frame::NormalText.bg);
}

// The MenuBanner takes the colours in force: a topic that leaves NormalText gets it normal.
template <class P>
void expectBannerInTheColoursATopicLeaves(const MenuFacts<P>& f) {
  ProgramRun<P> r;
  r.term.keys(f.lead).event([&] {
    r.con.setColors(frame::NormalText);
    r.program.returnToMainMenu();
  });
  r.run();
  menuScreen(f, frame::NormalText).expectOn(r.screen());
}

// Every key outside the menu leaves the screen as it is, starts nothing and sounds nothing.
template <class P>
void expectKeysIgnored(const MenuFacts<P>& f) {
  ProgramRun<P> r;
  r.term.keys(f.lead).keys(f.ignoredText);
  for (const frame::Key& k : f.ignoredKeys) r.term.press(k);
  const std::size_t keys = r.term.keysLeft();
  EXPECT_EQ(r.run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_TRUE(r.term.chainAttempts.empty());
  EXPECT_EQ(r.term.beeps, 0);
  const auto& waits = r.term.snapshots;
  ASSERT_EQ(waits.size(), keys + 1);
  const frame::ScreenModel& first = waits[f.lead.size()];
  for (std::size_t i = f.lead.size() + 1; i < waits.size(); ++i) {
    EXPECT_EQ(waits[i].dump(), first.dump()) << "after key " << i;
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(waits[i].colorRow(row), first.colorRow(row)) << "after key " << i;
  }
  menuScreen(f).expectOn(r.screen());
}

// Every program the menu can start, FOLVAR too: each key must start its own.
template <class P>
std::set<std::string> everyTarget(const MenuFacts<P>& f) {
  std::set<std::string> names{"FOLVAR"};
  for (const MenuStart& s : f.starts) names.insert(s.present);
  return names;
}

// Each start key starts its program, and the menu stays on the screen for it.
template <class P>
void expectStarts(const MenuFacts<P>& f) {
  for (const MenuStart& s : f.starts) {
    SCOPED_TRACE(s.target);
    ProgramRun<P> r;
    r.term.available = everyTarget(f);
    r.term.keys(f.lead).press(s.key);
    frame::ScriptedRun result = r.run();
    EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::Chained);
    EXPECT_EQ(result.chainedTo, s.target);
    EXPECT_EQ(r.term.chainAttempts, std::vector<std::string>{s.target});
    menuScreen(f).expectOn(r.screen());
  }
}

// A start that fails: its message over the menu, and every key retries (the message
// again each time) until the target is there.
template <class P>
void expectFailedStartsRetry(const MenuFacts<P>& f) {
  for (const MenuStart& s : f.starts) {
    SCOPED_TRACE(s.target);
    ProgramRun<P> r;
    r.term.keys(f.lead).press(s.key).keys("x").press(frame::extendedKey(frame::scan::Down));
    r.term.event([&] { r.term.available = {s.present}; }).keys("y");
    frame::ScriptedRun result = r.run();
    EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::Chained);
    EXPECT_EQ(result.chainedTo, s.target);
    EXPECT_EQ(r.term.chainAttempts, std::vector<std::string>(4, s.target));
    EXPECT_EQ(r.term.beeps, f.notFound.beep ? 3 : 0);
    const std::size_t first = f.lead.size() + 1;
    ASSERT_EQ(r.term.snapshots.size(), first + 3);
    for (std::size_t i = first; i < first + 3; ++i) {
      SCOPED_TRACE(i);
      menuWithMessage(f, f.notFound, f.notFound.text).expectOn(r.term.snapshots[i]);
      EXPECT_EQ(r.term.snapshots[i].colors().fg, frame::NormalText.fg) << "the colours the handler's key wait sets";
    }
  }
}

// A drive that is not ready has its own message.
template <class P>
void expectUnreadyDrive(const MenuFacts<P>& f) {
  for (const MenuStart& s : f.starts) {
    SCOPED_TRACE(s.target);
    ProgramRun<P> r;
    r.term.failureError = frame::ErrorCode::DiskNotReady;
    r.term.keys(f.lead).press(s.key);
    EXPECT_EQ(r.run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
    menuWithMessage(f, f.notReady, f.notReady.text).expectOn(r.screen());
    EXPECT_EQ(r.term.beeps, f.notReady.beep ? 1 : 0);
  }
}

// Ctrl+Enter ends the program on a cleared screen: in the menu, and while a failed
// start's message waits, after a retry too.
template <class P>
void expectCtrlEnterEnds(const MenuFacts<P>& f) {
  std::vector<std::vector<frame::Key>> befores{{}};
  for (const MenuStart& s : f.starts) {
    befores.push_back({s.key});
    befores.push_back({s.key, frame::Key("x")});
    befores.push_back({s.key, frame::extendedKey(frame::scan::Down)});
  }
  for (const std::vector<frame::Key>& before : befores) {
    SCOPED_TRACE(before.size() == 0 ? std::string("in the menu") : before[0]);
    ProgramRun<P> r;
    r.term.keys(f.lead);
    for (const frame::Key& k : before) r.term.press(k);
    r.term.press(ctrlEnter());
    expectEndedOnAClearedScreen(r, r.run());
    // Each key before it started the program or retried the start.
    EXPECT_EQ(r.term.chainAttempts.size(), before.size());
    EXPECT_EQ(r.term.beeps, f.notFound.beep ? static_cast<int>(before.size()) : 0);
  }
}

// A topic that installs a handler of its own and then answers no: the menu's
// display makes the GeneralErrorHandler the installed one again.
template <class P>
void expectMenuReinstallsTheGeneralErrorHandler(const MenuFacts<P>& f) {
  ProgramRun<P> r;
  int foreign = 0;
  r.term.keys(f.lead).event([&] {
    r.program.errorTrap().install("CalcErrorHandler", [&](const frame::RuntimeError&, frame::ErrorOrigin) {
      ++foreign;
      throw frame::ProgramEnd{3};
    });
    r.program.returnToMainMenu();
  });
  r.term.press(esc());
  EXPECT_EQ(r.run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
  EXPECT_EQ(foreign, 0);
  menuWithMessage(f, f.notFound, f.notFound.text, frame::NormalText).expectOn(r.screen());
}

// The arithmetic errors a formula can raise, with their own texts.
struct FormulaError {
  frame::ErrorCode code;
  std::string text;
};
inline const std::vector<FormulaError>& formulaErrors() {
  static const std::vector<FormulaError> errors{{frame::ErrorCode::DivisionByZero, "Division durch Null"},
                                                {frame::ErrorCode::Overflow, "Überlauf"},
                                                {frame::ErrorCode::IllegalFunctionCall, "Unzulässiger Funktionsaufruf"}};
  return errors;
}

// Each arithmetic error of a formula, raised in the menu: the handler's message over
// the menu, as many Beeps as it sounds, and after a key the menu drawn anew with its
// banner in the colours given.
template <class P>
void expectEachFormulaError(const MenuFacts<P>& f, const frame::HandlerMessage& place, bool ownText,
                            const std::function<void(const frame::ScreenModel&)>& expectAfterKey) {
  for (const FormulaError& e : formulaErrors()) {
    SCOPED_TRACE(e.text);
    ProgramRun<P> r;
    r.term.keys(f.lead).fault(e.code).keys("k");
    EXPECT_EQ(r.run().outcome, frame::ScriptedRun::Outcome::ScriptUsedUp);
    ASSERT_EQ(r.term.snapshots.size(), f.lead.size() + 2);
    menuWithMessage(f, place, ownText ? e.text : place.text).expectOn(r.term.snapshots[f.lead.size()]);
    EXPECT_EQ(r.term.beeps, place.beep ? 1 : 0);
    expectAfterKey(r.screen());
  }
}

// A program without a division path shows a formula's error in its own text, with a
// Beep, at the place of the missing-file message; a key leads to the menu, drawn in the
// message's bright colours as after a division message; Ctrl+Enter ends.
template <class P>
void expectFormulaErrorsShowTheirText(const MenuFacts<P>& f) {
  frame::HandlerMessage place = f.notFound;
  place.beep = true;
  expectEachFormulaError(f, place, true, [&f](const frame::ScreenModel& s) { menuScreen(f, frame::BrightText).expectOn(s); });
  ProgramRun<P> r;
  r.term.keys(f.lead).fault(frame::ErrorCode::Overflow).press(ctrlEnter());
  expectEndedOnAClearedScreen(r, r.run());
}

// Every arithmetic error of a formula takes the division path: its message, a key, and
// the division target: the menu, its banner in the message's colours (nothing sets
// others), unless the program resumes elsewhere, which expectAfterKey then checks.
template <class P>
void expectDivisionPath(const MenuFacts<P>& f,
                        std::function<void(const frame::ScreenModel&)> expectAfterKey = {}) {
  ASSERT_TRUE(f.division.has_value());
  if (!expectAfterKey)
    expectAfterKey = [&f](const frame::ScreenModel& s) { menuScreen(f, frame::BrightText).expectOn(s); };
  expectEachFormulaError(f, *f.division, false, expectAfterKey);
}

// One message of the InputErrorMessage family as it must stand: on row 22, its key
// prompt on row 23 from column 26.
struct InputErrorShown {
  frame::InputErrorKind kind;
  int col;
  std::string text;
  std::string prompt;
  // Each Beep in turn: 'm' after the message alone (row 23 still blank), 'p' after the prompt.
  std::string beeps;
};

// Each message and prompt in the colour letter given (the colours in force are 2/0),
// the colours left for the screen after it, the key read.
template <class P>
void expectInputErrors(const std::vector<InputErrorShown>& cases, char color, frame::ColorPair after) {
  for (const InputErrorShown& c : cases) {
    SCOPED_TRACE(c.text);
    ProgramRun<P> r;
    r.term.keys("x");
    r.con.setColors(frame::ColorPair{2, 0});
    r.program.inputErrorMessage(c.kind);
    EXPECT_EQ(r.term.keysLeft(), 0u);
    EXPECT_EQ(textAt(r.screen(), 22, c.col, c.text), c.text);
    EXPECT_EQ(colorsAt(r.screen(), 22, c.col, cellsOf(c.text)), letters(cellsOf(c.text), color));
    EXPECT_EQ(textAt(r.screen(), 23, 26, c.prompt), c.prompt);
    EXPECT_EQ(colorsAt(r.screen(), 23, 26, cellsOf(c.prompt)), letters(cellsOf(c.prompt), color));
    EXPECT_EQ(r.con.colors().fg, after.fg);
    EXPECT_EQ(r.con.colors().bg, after.bg);
    ASSERT_EQ(r.term.beepScreens.size(), c.beeps.size());
    for (std::size_t i = 0; i < c.beeps.size(); ++i) {
      const frame::ScreenModel& at = r.term.beepScreens[i];
      EXPECT_EQ(textAt(at, 22, c.col, c.text), c.text) << "beep " << i;
      if (c.beeps[i] == 'm') EXPECT_EQ(at.rowText(23), std::string(80, ' ')) << "beep " << i;
      else EXPECT_EQ(textAt(at, 23, 26, c.prompt), c.prompt) << "beep " << i;
    }
  }
}

}  // namespace screentest
