#pragma once
// Test support for the programs' menus: a scripted terminal whose script can also
// hold events, a run of a program object the test keeps, and whole expected screens.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/cp437.h"
#include "frame/main_menu.h"
#include "frame/program.h"
#include "frame/runtime_error.h"
#include "frame/scripted_run.h"
#include "frame/scripted_terminal.h"
#include "frame/text_console.h"

namespace menutest {

inline frame::Key esc() { return frame::Key(1, frame::EscChar); }
inline frame::Key ctrlEnter() { return frame::Key(1, frame::CtrlEnterChar); }

class MenuTestTerminal : public frame::ScriptedTerminal {
 public:
  // An action run where the program waits for its next key, before that key is read.
  MenuTestTerminal& event(std::function<void()> action) {
    events_.push_back(std::move(action));
    key(kMark + std::to_string(events_.size() - 1));
    return *this;
  }
  // A RuntimeError raised where the program waits for its next key: it leaves the
  // screen as one raised in a formula does.
  MenuTestTerminal& fault(frame::ErrorCode code) {
    return event([code] { frame::raise(code); });
  }
  MenuTestTerminal& keys(std::string_view utf8) {
    type(utf8);
    return *this;
  }
  MenuTestTerminal& press(const frame::Key& k) {
    key(k);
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

// A program on a scripted terminal, kept by the test so that events can reach it.
template <class P>
struct ProgramRun {
  MenuTestTerminal term;
  frame::TextConsole con{term};
  P program{con};

  ProgramRun() {
    term.console = &con;
    term.keepSnapshots = true;
  }
  frame::ScriptedRun run() {
    frame::ScriptedRun r;
    try {
      program.run();
      r.outcome = frame::ScriptedRun::Outcome::Ended;
    } catch (const frame::ScriptExhausted&) {
      r.outcome = frame::ScriptedRun::Outcome::ScriptUsedUp;
    } catch (const frame::ProgramEnd& e) {
      r.outcome = frame::ScriptedRun::Outcome::Ended;
      r.exitCode = e.exitCode;
    } catch (const frame::ProgramChained& c) {
      r.outcome = frame::ScriptedRun::Outcome::Chained;
      r.chainedTo = c.target;
    }
    return r;
  }
  const frame::ScreenModel& screen() const { return con.screen(); }
};

// The text of a screen from a column on, as long as text.
inline std::string textAt(const frame::ScreenModel& s, int row, int col, std::string_view utf8) {
  std::string cp = frame::toCp437(utf8);
  return frame::cp437ToUtf8(s.rowCp437(row).substr(static_cast<std::size_t>(col - 1), cp.size()));
}
inline std::string colorsAt(const frame::ScreenModel& s, int row, int col, int width) {
  return s.colorRow(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width));
}

// A whole expected screen: blanks in NormalText, then the texts put on it.
class ExpectedScreen {
 public:
  ExpectedScreen() {
    text_.fill(std::string(80, ' '));
    colors_.fill(std::string(80, 'N'));
  }
  // A UTF-8 text in one colour letter (see ScreenModel::colorRow).
  ExpectedScreen& put(int row, int col, std::string_view utf8, char color) {
    std::string cp = frame::toCp437(utf8);
    text_[row - 1].replace(static_cast<std::size_t>(col - 1), cp.size(), cp);
    colors_[row - 1].replace(static_cast<std::size_t>(col - 1), cp.size(), std::string(cp.size(), color));
    return *this;
  }
  // Rows of another screen, as they stand there.
  ExpectedScreen& copyRows(const frame::ScreenModel& s, int first, int last) {
    for (int r = first; r <= last; ++r) {
      text_[r - 1] = s.rowCp437(r);
      colors_[r - 1] = s.colorRow(r);
    }
    return *this;
  }
  void expectOn(const frame::ScreenModel& s) const {
    for (int r = 1; r <= 25; ++r) {
      EXPECT_EQ(frame::cp437ToUtf8(s.rowCp437(r)), frame::cp437ToUtf8(text_[r - 1])) << "text of row " << r;
      EXPECT_EQ(s.colorRow(r), colors_[r - 1]) << "colours of row " << r;
    }
  }

 private:
  std::array<std::string, 25> text_;
  std::array<std::string, 25> colors_;
};

// A message of the error handler as it stands on the screen: its text, the
// EnterSymbol, bright.
inline void expectMessage(const frame::ScreenModel& s, int row, int col, const std::string& text) {
  const std::string shown = text + "◄─┘";
  EXPECT_EQ(textAt(s, row, col, shown), shown) << "row " << row << ", column " << col;
  const int width = static_cast<int>(frame::toCp437(shown).size());
  EXPECT_EQ(colorsAt(s, row, col, width), std::string(static_cast<std::size_t>(width), 'B'));
}

// A program start that fails: its message, a key that retries and fails again with
// the same message, then a key that retries with the target in place.
struct FailedStart {
  frame::Key key;        // the menu key that starts the other program
  std::string target;    // its name as the program starts it
  std::string present;   // its name in the scripted terminal's set
  int row;
  int col;
  std::string text;      // without the EnterSymbol
  bool beep;
};

template <class P>
void expectFailedStartRetries(std::string_view lead, const FailedStart& f) {
  SCOPED_TRACE(f.target);
  ProgramRun<P> r;
  r.term.keys(lead).press(f.key).keys("x").event([&] { r.term.available = {f.present}; }).keys("y");
  frame::ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::Chained);
  EXPECT_EQ(result.chainedTo, f.target);
  EXPECT_EQ(r.term.chainAttempts, (std::vector<std::string>{f.target, f.target, f.target}));
  EXPECT_EQ(r.term.beeps, f.beep ? 2 : 0);
  const std::size_t first = lead.size() + 1;
  ASSERT_EQ(r.term.snapshots.size(), first + 2);
  expectMessage(r.term.snapshots[first], f.row, f.col, f.text);
  expectMessage(r.term.snapshots[first + 1], f.row, f.col, f.text);
}

// Ctrl+Enter, in the menu or while a failed start's message waits: a cleared
// screen and exit code 0.
template <class P>
void expectCtrlEnterEnds(std::string_view lead, const std::vector<frame::Key>& before) {
  ProgramRun<P> r;
  r.term.keys(lead);
  for (const frame::Key& k : before) r.term.press(k);
  r.term.press(ctrlEnter());
  frame::ScriptedRun result = r.run();
  EXPECT_EQ(result.outcome, frame::ScriptedRun::Outcome::Ended);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(r.term.keysLeft(), 0u);
  ExpectedScreen().expectOn(r.screen());
}

// The MenuBanner as the frame draws it, in the given colours, and nothing else.
inline frame::ScreenModel bannerIn(frame::ColorPair colors) {
  frame::ScriptedTerminal t;
  frame::TextConsole c(t);
  c.setColors(colors);
  frame::drawMenuBanner(c);
  return c.screen();
}

}  // namespace menutest
