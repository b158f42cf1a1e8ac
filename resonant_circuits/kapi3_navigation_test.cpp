// The way through KAPI_3's topics: the text pages, the SubMenus that answer only
// their own digits, the prompts that answer only J, j, N and n, and the way back.
#include <gtest/gtest.h>

#include "resonant_circuits/kapi3_test_support.h"

namespace kapi3 {
namespace {

using screentest::esc;
using screentest::expectScreen;
using screentest::textAt;
using test::Kapi3Run;

// Two runs check two pages in a row: "1" stops at the legend page, which is compared whole in text
// and colour, and "1x" goes one key further to the formula page.
TEST(Kapi3Navigation, QualityLegendPageThenTheFormulaPage) {
  Kapi3Run legend("1");
  expectScreen(legend.screen(), R"(


                               SCHWINGKREISGÜTE







     Q    = Gütefaktor                      C    = Schwingkreis - Kapazität

     w    = Kreisfrequenz                   d    = tanδ = Verlustfaktor

     L    = Spulen - Induktivität           fres = Resonanzfrequenz

     R    = Verlustwiderstand               b    = Bandbreite





                            irgendeine Taste drücken)",
               R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR)");
  // The x stands for any key: it ends the legend's key wait and is not a choice.
  Kapi3Run formulas("1x");
  const frame::ScreenModel& s = formulas.screen();
  EXPECT_EQ(textAt(s, 2, 31, "╔═══════════════╗"), "╔═══════════════╗");
  EXPECT_EQ(textAt(s, 3, 31, "║ F O R M E L N ║"), "║ F O R M E L N ║");
  // Screen columns count from 1 but substr counts from 0, so the 17 cells of the box that starts
  // in column 31 are substr(30, 17).
  EXPECT_EQ(s.colorRow(3).substr(30, 17), std::string(17, 'R'));
  EXPECT_EQ(textAt(s, 6, 5, "  Spulengüte bei Resonanz"), "  Spulengüte bei Resonanz");
  // Same shift as above: column 5 becomes index 4, and 25 is the length of the heading with its
  // two leading blanks.
  EXPECT_EQ(s.colorRow(6).substr(4, 25), std::string(25, 'B'));
  EXPECT_EQ(textAt(s, 12, 5, " Schwingkreis bei Resonanz"), " Schwingkreis bei Resonanz");
  EXPECT_EQ(textAt(s, 6, 45, "Gütefaktor und Bandbreite"), "Gütefaktor und Bandbreite");
  EXPECT_EQ(textAt(s, 14, 45, "Um einen höheren Gütefaktor zu"), "Um einen höheren Gütefaktor zu");
  EXPECT_EQ(textAt(s, 20, 45, "großes L und kleines C wählen."), "großes L und kleines C wählen.");
  EXPECT_EQ(textAt(s, 16, 76, "─"), "─");
  EXPECT_EQ(textAt(s, 23, 30, "BERECHNUNG (J/N)"), "BERECHNUNG (J/N)");
  // The full 80 columns are compared, so a bright or coloured cell anywhere on the prompt's row
  // fails the test.
  EXPECT_EQ(s.colorRow(23), std::string(80, 'N')) << "the prompt takes NormalText";
  EXPECT_FALSE(s.cursorVisible());
}

// The script picks topic 1, leaves the legend with x and answers the formula page's prompt with j,
// which leads to this SubMenu.
TEST(Kapi3Navigation, QualityMenu) {
  Kapi3Run r("1xj");
  expectScreen(r.screen(), R"(


                               SCHWINGKREISGÜTE






                       < 1 >  SPULENGÜTE


                       < 2 >  SCHWINGKREISGÜTE


                       < 3 >  GÜTEFAKTOR UND BANDBREITE




                                A U S W A H L ?)",
               R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR




                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                              RRRRRRRRRRRRRRRRRR
                              RRRRRRRRRRRRRRRRRR
                              RRRRRRRRRRRRRRRRRR)");
}

// The first digit opens the tuning topic and the second picks one of its text pages. For each page
// the test reads the title, one line particular to that page and the prompt.
TEST(Kapi3Navigation, InfoPagesOfTheTuningTopic) {
  struct Page {
    std::string_view keys;
    int titleRow, titleCol;
    std::string_view title;
    int row, col;
    std::string_view text;
  };
  for (const Page& p :
       {Page{"21", 3, 26, "  SCHWINGKREIS - ABSTIMMUNG  ", 10, 47, "Vc = Kapazitätsverhältnis"},
        Page{"22", 3, 20, "  Bandspreizung durch Parallelkondensator ", 12, 43, "Cp = Parallelkapazität"},
        Page{"23", 3, 22, "  Schwingkreis mit Serienkondensator  ", 20, 6,
             "Vc'= erforderliches Kapazitätsverhältnis"}}) {
    SCOPED_TRACE(p.keys);
    Kapi3Run r(p.keys);
    EXPECT_EQ(textAt(r.screen(), p.titleRow, p.titleCol, p.title), p.title);
    EXPECT_EQ(textAt(r.screen(), p.row, p.col, p.text), p.text);
    EXPECT_EQ(textAt(r.screen(), 23, 34, "Berechnung (j/n)"), "Berechnung (j/n)");
    // The prompt has 16 characters from column 34 on, hence index 33. It is expected bright here,
    // whereas the formula page of the quality topic has its prompt in NormalText.
    EXPECT_EQ(r.screen().colorRow(23).substr(33, 16), std::string(16, 'B'));
  }
  // The arrow heads of the variable capacitors.
  EXPECT_EQ(textAt(Kapi3Run("21").screen(), 13, 61, "◄"), "◄");
  EXPECT_EQ(textAt(Kapi3Run("22").screen(), 15, 58, "◄"), "◄");
  EXPECT_EQ(textAt(Kapi3Run("23").screen(), 9, 63, "◄"), "◄");
}

// Compares the first tuning page cell by cell, so a shifted fraction bar or a broken line of the
// circuit sketch shows up, which the spot checks of the previous test would miss.
TEST(Kapi3Navigation, TuningInfoWithItsFormulasAndSketch) {
  expectScreen(Kapi3Run("21").screen(), R"(


                           SCHWINGKREIS - ABSTIMMUNG


             Grundformeln:                    Ca = Anfangskapazität (Drehko)
                                              Ce = Endkapazität     (Drehko)
              1              Ce               fo = obere Frequenz   (mit Ca)
    fo = ─────────── = fu · √── = fu · √Vc    fu = untere Frequenz  (mit Ce)
         2π √(L · C)         Ca               Vc = Kapazitätsverhältnis

              1               Ca   fo
    fu = ──────────── = fo · √── = ───           ┌─────────┐◄
         2π √(L · Ce)         Ce   √Vc           │         │ /
                                                 █       ═══/═
               fu     Ce               fo        █ L       /   Ca...Ce
    Ca = Ce · (──)² = ── ;  Ce = Ca · (──)²      █       ═/═══
               fo     Vc               fu        │       / │
                                                 └─────────┘
         25330      25330
    L = ──────── = ────────
        fu² · Ce   fo² · Ca
                                 Berechnung (j/n))",
               R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                 BBBBBBBBBBBBBBBB)");
}

// This page ends in a plain key wait and not in a J/N prompt, so whichever key comes next leads on
// to the oscillator menu. The colour check covers the 23 characters of the prompt from column 29
// on.
TEST(Kapi3Navigation, OscillatorInfoEndsInABrightKeyWait) {
  Kapi3Run r("3");
  EXPECT_EQ(textAt(r.screen(), 3, 23, "  OSZILLATOR UND SPIEGELFREQUENZ  "), "  OSZILLATOR UND SPIEGELFREQUENZ  ");
  EXPECT_EQ(textAt(r.screen(), 18, 6, "Die zwei Empfangspunkte eines Senders fs sind:"),
            "Die zwei Empfangspunkte eines Senders fs sind:");
  EXPECT_EQ(textAt(r.screen(), 20, 35, " Spiegel-Empfang:fe2 = fs - 2 fz"), " Spiegel-Empfang:fe2 = fs - 2 fz");
  EXPECT_EQ(textAt(r.screen(), 23, 29, "beliebige Taste drücken"), "beliebige Taste drücken");
  EXPECT_EQ(r.screen().colorRow(23).substr(28, 23), std::string(23, 'B'));
  EXPECT_FALSE(r.screen().cursorVisible());
}

// Types keys that have no meaning at a SubMenu or prompt and expects the screen of each following
// wait to equal the one before them.
TEST(Kapi3Navigation, SubMenusAndPromptsAnswerOnlyTheirOwnKeys) {
  struct Case {
    std::string_view lead;
    std::string_view ignored;  // keys that change nothing there
  };
  // Each lead stops at a SubMenu or a prompt. The ignored digits lie outside the entries of that
  // menu: "3x1" has eight options, so 9 and 0 are tried. At the J/N prompts letters are tried
  // instead, and "1x" ends with a capital J to show that the prompt still answers after the
  // ignored keys.
  for (const Case& c : {Case{"1xj", "40a"}, Case{"2", "4x"}, Case{"21j", "70"}, Case{"3x", "4q"}, Case{"3x1", "90"},
                        Case{"3x2", "70"}, Case{"3x3", "40"}, Case{"1x", "xyJ"}, Case{"21", "ab"}}) {
    SCOPED_TRACE(c.lead);
    // Kapi3Run would start the program in its constructor, before the special keys could be
    // queued. The plain ProgramRun lets the test queue everything first and call run itself.
    screentest::ProgramRun<Kapi3> r;
    // This key answers the title, as Kapi3Run does for the other tests.
    r.term.keys(" ");
    test::typeScript(r.term, c.lead);
    // In the main menu ESC starts FOLVAR and Ctrl+Enter ends the program; here both must do
    // nothing, just like the arrow key and the ignored characters.
    r.term.press(esc()).press(screentest::ctrlEnter()).press(frame::extendedKey(frame::scan::Down)).keys(c.ignored);
    // Index of the first wait at the tested place: one wait for the title and one for each key of
    // the lead. For "1xj" that is 4, after title, main menu, legend and formula page. The count
    // holds because no lead contains a typed line ended by '|'.
    const std::size_t before = 1 + c.lead.size();
    r.run();
    // Without this stop the comparison below would index past the end of the snapshots when the
    // program ended too early. ASSERT leaves the whole test, so the cases after it are not run
    // either.
    ASSERT_GT(r.term.snapshots.size(), before);
    // A prompt's J is its answer: compare only the waits before it.
    const std::size_t last = c.ignored.back() == 'J' ? r.term.snapshots.size() - 2 : r.term.snapshots.size() - 1;
    // The snapshots are compared by their dump with the first one at this place, and the wait
    // number in the message tells which key caused a change. For "xyJ" the last snapshot is the
    // screen after the answer and is left out.
    for (std::size_t i = before; i <= last; ++i)
      EXPECT_EQ(r.term.snapshots[i].dump(), r.term.snapshots[before].dump()) << "wait " << i;
    // Matters for the ESC typed above: it must not have tried to start another program.
    EXPECT_TRUE(r.term.chainAttempts.empty());
  }
}

// A lower-case n at the prompt of a text page, or after a calculation in the last script, must
// bring back the complete main menu. That last script goes through the third entry of the quality
// menu and typed lines before its n. The first and third bars are read as a sample of the menu.
TEST(Kapi3Navigation, ANoAnswerDrawsTheMainMenuAnewWithAllThreeEntries) {
  for (std::string_view script : {"1xn", "21n", "22n", "23n", "1xj3455|9||n"}) {
    SCOPED_TRACE(script);
    Kapi3Run r(script);
    EXPECT_EQ(textAt(r.screen(), 13, 9, "   < 1 >  S C H W I N G K R E I S G Ü T E"),
              "   < 1 >  S C H W I N G K R E I S G Ü T E");
    EXPECT_EQ(textAt(r.screen(), 17, 9, "   < 3 >  O S Z I L L A T O R - S P I E G E L F R E Q U E N Z"),
              "   < 3 >  O S Z I L L A T O R - S P I E G E L F R E Q U E N Z");
    // Index 14 with length 54 covers columns 15 to 68 of row 2. No cell there may be bright,
    // although the pages left before may have used bright text.
    EXPECT_EQ(r.screen().colorRow(2).substr(14, 54).find('B'), std::string::npos) << "the banner in NormalText";
  }
}

}  // namespace
}  // namespace kapi3
