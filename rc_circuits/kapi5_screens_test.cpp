// KAPI_5's pages, case menus, a case screen and a result screen of each circuit,
// compared whole: the texts and colours of all 25 rows and where the screen waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/keys.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"
#include "rc_circuits/kapi5_program.h"

namespace {

// One screen to compare, together with the keys that lead to it. The script is played in the order
// typed, anyKey, fields, and the remaining members say which wait to look at and what must stand
// there. The table fills this struct by position, so a new member or a changed order means
// touching every entry. Entries that need no extra key or no fields still write {} to hold the
// place.
struct ScreenRun {
  // Becomes part of the test's name through the lambda at the end, so it must be unique in the
  // table and, as GoogleTest demands, made of letters, digits and underscores without blanks.
  const char* name;
  // Each character is one key press. In " 1 j1" the blank leaves the title, 1 opens the series
  // circuit's legend, the next blank leaves the legend, j says yes to the calculation and the last
  // 1 picks case 1. A character left out shifts all later ones to the wrong page.
  const char* typed;  // the title's key, the menu's and the pages' before it
  // Empty where no such key is needed. The two formula pages use it with Right and F10, keys made
  // by extendedKey that are not written as characters in typed, which shows that the legend page
  // goes on for more than printable keys.
  frame::Key anyKey;  // pressed after them where a key wait leads to the screen
  // The answers in the order in which the case screen asks, as text and in the units of its
  // labels. For SeriesResult these are 1000 Ω, 100 nF, 1 kHz and 10 V; ParallelResult takes its
  // frequency in Hz instead, so 1000 there is the same 1 kHz.
  std::vector<std::string> fields;
  // When true, the wait before the last one is compared instead of the last. SeriesCase1 and
  // SeriesResult play exactly the same keys and differ only here: one looks at the filled case
  // screen, the other at the results that the last Enter brings. ParallelCase3 and ParallelResult
  // form the same kind of pair.
  bool beforeLastEnter;  // the case screen as it stands with every field typed
  // Row and column, counted from 1, at which the next character would be written while the program
  // waits. After a prompt this is the cell behind its end: "BELIEBIGE TASTE DRÜCKEN" has 23
  // characters from column 28, giving 51. On a case screen it is the cell behind the last typed
  // digit. The case menus have no prompt, so it lies behind the last bar: 30 cells from column 44
  // give 74.
  int waitRow, waitCol;
  // The first line break after the opening parenthesis is not a row; the line after it is row 1.
  // The series screens therefore begin with an empty line, since their title stands on row 2,
  // while the parallel box starts at once. Each character is one cell even where UTF-8 needs
  // several bytes, so columns must be counted in characters. Blanks at the end of a row are not
  // written out.
  const char* text;
  // Laid out like text, with one letter for each cell: R for reverse, B for bright, and a blank
  // for normal. It also shows what text cannot, such as the full width of a bar whose words end
  // earlier: the series title's block is 32 cells wide on rows 1 to 4, though only rows 2 and 3
  // carry words.
  const char* colors;
};

// Adds nothing to the GoogleTest base class; it only ties the tests to ScreenRun as their
// parameter.
class Kapi5Screen : public ::testing::TestWithParam<ScreenRun> {};

// Queues all keys first, then runs the program once and compares a stored screen. Nothing is
// compared while the program runs, so a wrong key in the table shows up as a different final
// screen and not as an error at the page where it went astray.
TEST_P(Kapi5Screen, StandsAsDrawn) {
  const ScreenRun& p = GetParam();
  screentest::ProgramRun<kapi5::Kapi5> r;
  r.term.keys(p.typed);
  // Must come after typed and before the fields, because the script is a queue. Entries with an
  // empty key add no press, which keeps the number of waits as their other keys make it.
  if (!p.anyKey.empty()) r.term.press(p.anyKey);
  r.term.fields(p.fields);
  // No key is queued for the screen at the end, so the script runs out while the program waits
  // there, and that screen remains to be examined.
  r.run();
  const auto& waits = r.term.snapshots;
  // Guards the index below: size() is unsigned, and with fewer than two waits size() - 2 would
  // wrap round to a huge number. Even the shortest script, " 1", passes the title and the menu
  // before it reaches the legend. ASSERT ends the test here, where EXPECT would go on to the bad
  // index.
  ASSERT_GE(waits.size(), 2u);
  // The last wait is the one at which the keys ran out. With four fields typed that is the results
  // page, so the one before it still shows the fourth field waiting for its Enter, with its digits
  // in place.
  const frame::ScreenModel& at = p.beforeLastEnter ? waits[waits.size() - 2] : r.screen();
  screentest::expectScreen(at, p.text, p.colors);
  // The texts and colours can agree while the program waits in another place, so the position is
  // checked separately.
  EXPECT_EQ(at.row(), p.waitRow);
  EXPECT_EQ(at.writeColumn(), p.waitCol);
}

// Each circuit's screens follow in the order in which a user meets them: legend, formulas, case
// menu, one case screen and its results. The results can be checked by hand. In the series case
// 1000 Ω and the 1.590 kΩ shown for the capacitance give √(1000² + 1590²) = 1878 Ω, and 10 V
// across that gives 5.324 mA. In the parallel case 40 mA through 250 Ω give 10 V, and √(4² +
// 6.28²) = 7.446 mS then gives 74.457 mA.
const ScreenRun kScreens[] = {
    // the sketch with the triangle of resistances beside the legend
    {"SeriesLegend", " 1", {}, {}, false, 23, 51,
     R"(

                         KAPAZITÄT UND WIRKWIDERSTAND
                               REIHENSCHALTUNG


     ┌──────(I)─────┐
     │              │        C = Kapazität F          XC = Kap. Widerstand
     o         UC ══╧══ C
     │            ══╤══      R = Wirkwiderstand Ω     UC = Spannung an C
    (U) f          ┌┴┐
     │             │R│ UW    Z = Scheinwiderstand Ω   UW = Spannung an R
     o             └┬┘
     │              │        I = Wechselstrom A       Φ  = Phasenwinkel
     └──────────────┘
                             f = Frequenz             δ  = Verlustwinkel
    ───────R────────→
      \  Φ          │        U = angel. Spannung V    cosΦ = Leistungsfaktor
        \           │
          \         │ XC     w = Kreisfrequenz        tanδ = Verlustfaktor
         Z  \       │
              \     │
                \ δ │
                  \ ↓      BELIEBIGE TASTE DRÜCKEN)",
     R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBB)"},
    // any key leads from the legend to the formulas, their fractions over three rows
    {"SeriesFormulas", " 1", frame::extendedKey(frame::scan::Right), {}, false, 23, 46,
     R"(

                         KAPAZITÄT UND WIRKWIDERSTAND
                               REIHENSCHALTUNG





                                    1                R            XC
            Z = √R² * XC² = √R² +(─────)²     cosΦ = ─     sinΦ = ──
                                  w * C              Z            Z

                 XC            R                      U
          tanδ = ──     tanδ = ── = w * C * R     I = ─     UC = I * XC
                 R             XC                     Z

                                                   UW     UC
                   UW = I * R    U = √UW² + Uc² = ──── = ────
                                                  cosΦ   sinΦ



                             BERECHNUNG (J/N))",
     R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                             BBBBBBBBBBBBBBBB)"},
    // the six cases in two columns of reverse bars
    {"SeriesCaseMenu", " 1 j", {}, {}, false, 22, 74,
     R"(

                         KAPAZITÄT UND WIRKWIDERSTAND
                               REIHENSCHALTUNG



                                Berechnung mit...

        < 1 >  Wirkwiderstand                < 4 >  Frequenz
               Kapazität                            Kap.Widerstand
               Frequenz                             Wechselspannung
               Wechselspannung                      Wechselstrom

        < 2 >  Wirkwiderstand                < 5 >  Wirkwiderstand
               Frequenz                             Kapazität
               Kap.Widerstand                       Wechselspannung
               Spannung an R                        Spannung an R

        < 3 >  Wirkwiderstand                < 6 >  Kapazität
               Kapazität                            Frequenz
               Kap.Widerstand                       Wechselspannung
               Spannung an C                        Spannung an C)",
     R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                              RRRRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)"},
    // the labels beside the sketch, the fields filled in, before the last Enter
    {"SeriesCase1", " 1 j1", {}, {"1000", "100", "1", "10"}, true, 16, 59,
     R"(

                         KAPAZITÄT UND WIRKWIDERSTAND
                               REIHENSCHALTUNG


     ┌──────(I)─────┐
     │              │
     o         UC ══╧══ C
     │            ══╤══
    (U) f          ┌┴┐            Wirkwiderstand    Ω : 1000
     │             │R│ UW
     o             └┬┘            Kapazität        nF : 100
     │              │
     └──────────────┘             Frequenz        kHz : 1

    ───────R────────→             ang.Wechselsp.    V : 10
      \  Φ          │
        \           │
          \         │ XC
         Z  \       │
              \     │
                \ δ │
                  \ ↓)",
     R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)"},
    // 1000 Ω lies in no band of the resistance line and stays in Ω
    {"SeriesResult", " 1 j1", {}, {"1000", "100", "1", "10"}, false, 23, 47,
     R"(

                         KAPAZITÄT UND WIRKWIDERSTAND
                               REIHENSCHALTUNG





       Wirkwiderstand   :1000.000 Ω         Wechselstrom     :    5.324 mA

       Kapazität        : 100.000 nF        Spannung an R    :    5.324 V

       Frequenz         :   1.000 kHz       Spannung an C    :    8.465 V

       Kap. Widerstand  :   1.590 kΩ        Scheinwiderstand :    1.878 kΩ

       ang. Spannung    :  10.000 V         Leistungsfaktor  :    0.532





                                  WEITER (J/N))",
     R"(
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                       RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)"},
    // the sketch with the triangle of conductances beside the legend
    {"ParallelLegend", " 2", {}, {}, false, 23, 51,
     R"(
                        ╔════════════════════════════════╗
                        ║  KAPAZITÄT UND WIRKWIDERSTAND  ║
                        ║       PARALLELSCHALTUNG        ║
                        ╚════════════════════════════════╝

    o─────┬───(I)────o──────────┐
          │          │          │
          │          │ IC       │ IW
          │          │         ┌┴┐
    f    (U)     C ══╧══       │R│           G  = Wirkleitwert S
          │        ══╤══       └┬┘
          │          │          │            Y  = Scheinleitwert
          │          │          │
    o─────┴──────────o──────────┘            IC = Strom durch C

                  / ↑                        IW = Strom durch R
                / δ │
              /     │                        BC = Kapazitiver Leitwert S
         Y  /       │ BC
          /         │
        /           │
      /  Φ          │
    ───────G────────→      BELIEBIGE TASTE DRÜCKEN)",
     R"(
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBB)"},
    // the prompt on row 22
    {"ParallelFormulas", " 2", frame::extendedKey(frame::scan::F10), {}, false, 22, 48,
     R"(
                        ╔════════════════════════════════╗
                        ║  KAPAZITÄT UND WIRKWIDERSTAND  ║
                        ║       PARALLELSCHALTUNG        ║
                        ╚════════════════════════════════╝




                              1                   1              1
            Y = √G² + BC² = √(──) + (Wc)²     Z = ─     tanδ = ──────
                              R²                  Y            wC * R

                    G
             cosΦ = ─     I = U * Y     IC = U * BC     IW = U * G
                    Y

                                        IW     IC           Z
                I = √IW² + IC²     I = ──── = ────     R = ────
                                       cosΦ   sinΦ         cosΦ


                               BERECHNUNG (J/N))",
     R"(
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

















                               BBBBBBBBBBBBBBBB)"},
    // the six cases in two columns of reverse bars
    {"ParallelCaseMenu", " 2 j", {}, {}, false, 22, 75,
     R"(
                        ╔════════════════════════════════╗
                        ║  KAPAZITÄT UND WIRKWIDERSTAND  ║
                        ║       PARALLELSCHALTUNG        ║
                        ╚════════════════════════════════╝


                                Berechnen mit...

        < 1 >  Wirkwiderstand                < 4 >  Wirkwiderstand
               Frequenz                             Kapazität
               Kapazität                            Kap. Leitwert
               Wechselspannung                      Strom durch C

        < 2 >  Kapazität                     < 5 >  Kapazität
               Frequenz                             Frequenz
               Wechselspannung                      Wechselstrom
               Wirkleitwert                         Strom durch C

        < 3 >  Wirkwiderstand                < 6 >  Kapazität
               Frequenz                             Wirkleitwert
               Kap. Leitwert                        Kap. Leitwert
               Strom durch R                        Strom durch R)",
     R"(
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                               RRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)"},
    // the wider labels of cases 3 to 6
    {"ParallelCase3", " 2 j3", {}, {"250", "1000", "6.28", "40"}, true, 16, 63,
     R"(
                        ╔════════════════════════════════╗
                        ║  KAPAZITÄT UND WIRKWIDERSTAND  ║
                        ║       PARALLELSCHALTUNG        ║
                        ╚════════════════════════════════╝

    o─────┬───(I)────o──────────┐
          │          │          │
          │          │ IC       │ IW
          │          │         ┌┴┐
    f    (U)     C ══╧══       │R│   Wirkwiderstand     Ω : 250
          │        ══╤══       └┬┘
          │          │          │    Frequenz          Hz : 1000
          │          │          │
    o─────┴──────────o──────────┘    Kap. Leitwert     mS : 6.28

                  / ↑                Strom durch R     mA : 40
                / δ │
              /     │
         Y  /       │ BC
          /         │
        /           │
      /  Φ          │
    ───────G────────→)",
     R"(
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)"},
    // R = 250 Ω with BC = 6.28 mS at 1 kHz: C = 1 µF
    {"ParallelResult", " 2 j3", {}, {"250", "1000", "6.28", "40"}, false, 23, 47,
     R"(
                        ╔════════════════════════════════╗
                        ║  KAPAZITÄT UND WIRKWIDERSTAND  ║
                        ║       PARALLELSCHALTUNG        ║
                        ╚════════════════════════════════╝




       Wirkwiderstand  :  250.000 Ω         Scheinwiderstand  : 134.306 Ω

       Kapazität       :    1.000 µF        Wechselspannung   :  10.000 V

       Frequenz        :    1.000 kHz       Wechselstrom      :  74.457 mA

       Wirkleitwert    :    4.000 mS        Strom durch R     :  40.000 mA

       Kap. Leitwert   :    6.280 mS        Strom durch C     :  62.800 mA

       Scheinleitwert  :    7.446 mS



                                  WEITER (J/N))",
     R"(
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                  BBBBBBBBBBBB)"},
};

// Makes one test of each table entry, so a new screen needs only a new entry. The lambda puts the
// entry's name in place of GoogleTest's running number, and a failure then names its screen.
INSTANTIATE_TEST_SUITE_P(Screens, Kapi5Screen, ::testing::ValuesIn(kScreens),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
