// KAPI_7's explanation pages and topic menus, compared whole: the texts and colours
// of all 25 rows, where the page waits for its key, and the hidden cursor. A page that
// follows a key wait is reached with a key that is no character (any key leads on).
#include <gtest/gtest.h>

#include <string>

#include "filters_lines/kapi7_program.h"
#include "frame/keys.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace {

// One row of the page table: the keys that lead to a page and what has to stand on the screen once
// it waits. The rows of kPages are filled in by position, without field names, so the order of the
// fields is part of their meaning. The compiler would not notice if two neighbours of the same
// type changed places, such as waitRow and waitCol, or text and colors.
struct PageRun {
  // Becomes the last part of the test's name, so googletest needs it to be non-empty, unique among
  // the rows and made of letters, digits and underscores. Like the other three texts it points to
  // a string literal, which lives as long as the program, so copying a row copies pointers and
  // nothing has to be freed.
  const char* name;
  // One character is one key press. The blank in front passes the title, the digit after it picks
  // the main menu's entry, and the rest depends on the topic. " 2 j" passes the title, opens entry
  // 2, leaves the legend page with the second blank and answers the formula page's Berechnung
  // (j/n) with j, which leads to LineTypeMenu. " 61" takes entry 6 and then item 1 of the pad
  // menu. With a key missing, the run would stop one page short.
  const char* typed;  // the title's key, the menu's and the pages' before it
  // Left empty, written {}, in rows whose page is reached by typed alone. Four rows set it: Left
  // before LineFormulaPage, F1 before GainIntroPage, Del before SymmetricTPadInfo and Esc before
  // UnsymmetricPiPadInfo. In these, typed ends on the page that asks for irgendeine Taste, and
  // this key has to get past it. It is kept apart from typed because an arrow or function key has
  // no character to write into a string.
  frame::Key anyKey;  // pressed after them where a key wait leads to the page
  // Where the cursor stands during the wait, counted from 1. LineLegendPage expects 23, 52: its
  // prompt of 24 characters begins in column 28, and 28 + 24 = 52 is the first column after it.
  // The place need not be at the prompt: SymmetricPiPadInfo waits at 4, 56, just behind the last
  // row of the title bar that fills columns 27 to 55, although its prompt is in row 23.
  int waitRow, waitCol;
  const char* text;
  // The same grid with a letter where a cell has a marked colour. It shows what the characters
  // cannot: the title bar of LineTypeMenu is three rows of R, though only the middle one holds
  // text. A marked field can also be wider than its words: in SymmetricTPadInfo the B cells of row
  // 23 fill columns 28 to 54 around a prompt in columns 33 to 48, which is why that row waits in
  // column 55 and not 49.
  const char* colors;
};

// Empty because a row needs nothing prepared: the test body builds its own program run. Googletest
// makes a new fixture object for each row, so no fixture state carries over from one page to the
// next. The class name is also the suite's name in TEST_P and INSTANTIATE_TEST_SUITE_P, so all
// three change together.
class Kapi7Page : public ::testing::TestWithParam<PageRun> {};

// Plays one row from the title to its page: the keys are laid in first, then the program runs, and
// the screen is read afterwards. A row fails as well when the picture is right but the program
// waits in the wrong place. The EXPECT checks at the end do not stop the test, so a wrong row
// number still lets the column and the cursor of the same run be reported.
TEST_P(Kapi7Page, StandsAsDrawnAndWaitsForItsKey) {
  // The reference is to the parameter googletest has stored, which outlasts the test body, so no
  // copy is needed. GetParam() works only while a parameterized test is running.
  const PageRun& p = GetParam();
  // A new Kapi7 for this row, always played from the title, since the class itself declares no
  // public way to a single page: its topic objects are private and mainMenu() is protected. This
  // puts the menus on the way under test too. If a digit of the main menu led to the wrong topic,
  // the rows behind it would fail with another page's picture.
  screentest::ProgramRun<kapi7::Kapi7> r;
  // The keys are supplied before run(), since the test cannot act while the program is running.
  // For UnsymmetricTPadInfo they are blank, 6 and 1, and nothing follows, so the program is left
  // at that page's prompt. A surplus key would go to the page under test, and the screen would no
  // longer show it waiting.
  r.term.keys(p.typed);
  // Pressed after the typed keys, so it meets the first page of a pair. In the GainIntroPage row "
  // 4" opens the page with U1 over U2, and F1 turns to the one with U2 over U1. If the wait took
  // printable characters alone, the first page would stay, and the comparison would find its
  // irgendeine Taste drücken in place of Berechnung (j/n). The condition keeps rows without such a
  // key from pressing an empty one.
  if (!p.anyKey.empty()) r.term.press(p.anyKey);
  // Has to come back with the page still on the screen, because the checks below look at what the
  // program left there. Keys laid in after this call would come too late for it.
  r.run();
  // Comparing the whole screen also catches remains of the page before. This counts for pairs that
  // share most of their picture: from UnsymmetricTPadInfo to SymmetricTPadInfo, R1 becomes R1/2,
  // two more boxes appear in the lower line and the caption moves one row down, while the formulas
  // stay. A piece of the first page left standing would fail here.
  screentest::expectScreen(r.screen(), p.text, p.colors);
  // The picture says nothing about this, because a hidden cursor leaves no trace in it. The
  // expected row is 23 except in LineTypeMenu, whose Auswahl: is in row 20, and in
  // SymmetricPiPadInfo with row 4.
  EXPECT_EQ(r.screen().row(), p.waitRow);
  // In WaveImpedanceMenu the R field around Auswahl: covers columns 30 to 39, the blank on either
  // side included, so 40 is expected. The same field in LineTypeMenu sits five columns further
  // right and gives 45. Columns count characters: the ü of drücken is one column, though it takes
  // two bytes in UTF-8.
  EXPECT_EQ(r.screen().writeColumn(), p.waitCol);
  // A cursor has a position even when it is not drawn, so this is a check of its own beside the
  // two above. It holds for menus and explanation pages alike.
  EXPECT_FALSE(r.screen().cursorVisible());
}

// The rows follow the main menu's digits 1 to 6 and, inside a topic, the order in which its pages
// are met; the results do not depend on that order. Topics 1, 3 and 6 begin with their menu.
// Topics 2, 4 and 5 show formulas first and open LineTypeMenu, LevelMenu and LineAttenuationMenu
// on j. The literals are compared with the screen as they stand, so a change to a page's wording,
// columns or colours has to be made here too.
const PageRun kPages[] = {
    {"FilterMenu", " 1", {}, 23, 47,
     R"(


                        R - C  UND  C - R  SIEBGLIEDER






           < 1 >  Zeitkonstante von Siebgliedern


           < 2 >  Grenzfrequenz und Zeitkonstante von
                  Niederfrequenz - Siebgliedern


           < 3 >  Grenzfrequenz von Hochfrequenz - Siebgliedern





                                A U S W A H L)",
     R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
         RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                               RRRRRRRRRRRRRRR)"},
    {"TimeConstantInfo", " 11", {}, 23, 49,
     R"(


                        Zeitkonstante von Siebgliedern




         o             o                    Zeitkonstante
         │             │
         │      C      │               τ = R * C (s, MΩ, µF;
         │     │ │     │
         o─────┤ ├─────o                         ms, MΩ, nF;
         │     │ │     │
       ┌─┴─┐           │                         µs, kΩ, nF;
       │ R │           │
       │   │           │                         ms, kΩ, µF)
       └─┬─┘           │
         │             │        τ (tau) ist die Zeit, in der sich ein
         │             │        Kondensator über einen Widerstand auf 63 % der
         o      U-     o        Spannung auflädt oder auf 37 % entlädt.


                                Berechnung (j/n))",
     R"(


                        BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB



















                                BBBBBBBBBBBBBBBB)"},
    {"LowPassInfo", " 12", {}, 23, 48,
     R"(


            Grenzfrequenz und Zeitkonstante von NF - Siebgliedern


                                       Beim Tiefpass werden Frequenzen

         o             o               unterhalb fg durchgelassen.
         │             │
         │      C      │                    Grenzfrequenz:
         │     │ │     │
         o─────┤ ├─────o                          1
         │     │ │     │               fg = ─────────────  (Hz, Ω, F)
       ┌─┴─┐           │                    2 · π · R · C
       │ R │           │
       │   │           │                     159000
       └─┬─┘           │               fg = ────────   (kHz, kΩ, pF;
         │             │                      R · C       Hz, MΩ, pF)
         │             │
         o      U-     o


                               Berechnung (j/n))",
     R"(


            BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB



















                               BBBBBBBBBBBBBBBB)"},
    {"HighPassInfo", " 13", {}, 23, 48,
     R"(


               Grenzfrequenz von Hochfrequenz - Siebgliedern


                                   Beim Hochpass werden Frequenzen

                                   oberhalb fg durchgelassen.

             │ │ C                 Beim Tief- und beim Hochpass ist die
       o─────┤ ├─────┬─────o       Ausgangsspannung Ua bei der Grenzfrequenz fg
             │ │     │
                   ┌─┴─┐                             1
                   │ R │           abgesunken auf  ────  = 0.707 = 70.7 %
       U           │   │  Ua                        √2
                   └─┬─┘           der angelegten Spannung U.
                     │
       o─────────────┴─────o             159                      159
                                   fg = ─────  (Hz, MΩ, nF)  fg = ───  (Hz, ms)
                                        R · C                      τ


                               Berechnung (j/n))",
     R"(


               BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB



















                               BBBBBBBBBBBBBBBB)"},
    {"LineLegendPage", " 2", {}, 23, 52,
     R"(


                   Induktivität und Kapazität von Leitungen



         a = Abstand in mm          µr = relative Permeabilität (Luft:µr=1)

         d = Durchmesser in mm      ε  = Dielektrizitätskonstante (Luft:ε=1)

         l = Länge in m             ln = natürliche Logarithmus

         L = Induktivität in µH          ln a = 2.3026 * lg a

         C = Kapazität in pF        lg = dekadische Logarithmus

         d = Durchmesser des             lg a = 0.4343 * ln a
             Innenleiters

         D = Durchmesser des
             Aussenleiters

                           irgendeine Taste drücken)",
     R"(

                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBBB)"},
    {"LineFormulaPage", " 2", frame::extendedKey(frame::scan::Left), 23, 48,
     R"(


                     Induktivität und Kapazität von Leitungen

          Doppelleitung:                         Koaxialleitung:
          Induktivität                            Induktivität:
                                                                     D
                                2 · a         L = 0.2 · µr · l · ln ───
          L = 0.4 · µr · l · ln ─────                                d
                                  d                                   D
                                 2 · a          = 0.46 · µr · l · lg ───
            = 0.92 · µr · l · lg ─────                                d
                                   d
                                                 Kapazität:
          Kapazität:
                                                55.3 · ε · l     24 · ε · l
               27.6 · ε · l                 C = ──────────── = ────────────
          C = ──────────────                           D              D
                    2 · a                           ln ───         lg ───
                 ln ─────                              d              d
                      d

                               Berechnung (j/n))",
     R"(


                     BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB



















                               BBBBBBBBBBBBBBBB)"},
    {"LineTypeMenu", " 2 j", {}, 20, 45,
     R"(


                   Induktivität und Kapazität von Leitungen








                           < 1 >   Doppelleitung


                           < 2 >   Koaxialleitung




                                   Auswahl:)",
     R"(

                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR





                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                                  RRRRRRRRRR)"},
    {"WaveImpedanceMenu", " 3", {}, 23, 40,
     R"(


                       W E L L E N W I D E R S T A N D






                < 1 >  Wellenwiderstand von Leitungen


                < 2 >  Wellenwiderstand von Koaxialkabeln


                < 3 >  Wellenwiderstand von Flachkabeln






                              Auswahl:)",
     R"(

                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                     RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR




                             RRRRRRRRRR)"},
    {"LineImpedanceInfo", " 31", {}, 23, 48,
     R"(


                          Wellenwiderstand von Leitungen

     Der Wellenwiderstand z in Ω ist ein Kennwert der Leitung, der von ihrer
     Kapazität und Induktivität je Längeneinheit abhängt.

                          Wellenwiderstand von Leitungen

           L'                                   L'
     Z = √────   in Ω,H,F            Z = 1000 √────   in Ω,µH,pF
           C'                                   C'

           Z² · C'                        10^6 · L'
     L' = ────────                   C' = ───────────
            10^6                              Z²

         Z = Wellenwiderstand in Ω   L'= Leitungsinduktivität (m) in µH

         c'= Leitungskapazität je m Länge in pF


                               Berechnung (j/n))",
     R"(


                          BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB




                          BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB














                               BBBBBBBBBBBBBBBB)"},
    {"CoaxImpedanceInfo", " 32", {}, 23, 48,
     R"(


                           Wellenwiderstand von Koaxialkabeln




                             d = Durchmesser des Innenleiters in mm
              138       D
         Z = ──── · lg ───   D = Durchmesser des Aussenleiters in mm
              √ε        d
                             ε = Dielektrizitätskonstante (Luft = 1)

                             µr= 1 (kein magn. Material Verwendet








                               Berechnung (j/n))",
     R"(


                           BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB



















                               BBBBBBBBBBBBBBBB)"},
    {"FlatCableImpedanceInfo", " 33", {}, 23, 48,
     R"(


                        Wellenwiderstand von Flachkabeln





                        276      2 · a
                   Z = ───── · lg ─────     d = Leiterdurchmesser in mm
                        √ε         d
                                            a = Leuterabstand in mm


                 µr = 1 (kein magnetisches Material verwendet.







                               Berechnung (j/n))",
     R"(


                        BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB



















                               BBBBBBBBBBBBBBBB)"},
    {"AttenuationIntroPage", " 4", {}, 23, 52,
     R"(

                            Dezibel und Neperwerte



                      Eingang ┌────────────────┐ Ausgang
                    o─────────┤                ├─────────o
                              │                │
                   U1, I1, P1 │ Dämpfungsglied │ U2, I2, P2
                              │                │
                    o─────────┤                ├─────────o
                              └────────────────┘

                               a = Dämpfungsmass

          Dämpfung in Dezibel, dB:              Dämpfung in Neper

                    U1           I1                 U1        I1            P1
       adB = 20·lg ──── = 20·lg ────      aNp = ln ──── = ln ──── = 0.5·ln ────
                    U2           I2                 U2        I2            P2


                           irgendeine Taste drücken)",
     R"(
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRR



















                           BBBBBBBBBBBBBBBBBBBBBBBB)"},
    {"GainIntroPage", " 4", frame::extendedKey(frame::scan::F1), 23, 48,
     R"(

                            Dezibel und Neperwerte



                      Eingang ┌────────────────┐ Ausgang
                    o─────────┤                ├─────────o
                              │  Verstärkungs- │
                   U1, I1, P1 │                │ U2, I2, P2
                              │      glied     │
                    o─────────┤                ├─────────o
                              └────────────────┘

                                v = Verstärkungsmass

         Verstärkung in Dezibel                Verstärkung in Neper

                    U2           I2                 U2        I2            P2
       vdB = 20·lg ──── = 20·lg ────      vNp = ln ──── = ln ──── = 0.5·ln ────
                    U1           I1                 U1        I1            P1

         1 dB = 0.1151 Np                           1 Np = 8.686 dB
                               Berechnung (j/n))",
     R"(
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRR



















                               BBBBBBBBBBBBBBBB)"},
    {"LevelMenu", " 4 j", {}, 23, 47,
     R"(


                             Dezibel und Neperwerte





                           < 1 >  Spannungsdämpfung


                           < 2 >  Leistungsdämpfung


                           < 3 >  Spannungsverstärkung


                           < 4 >  Leistungsverstärkung




                                A U S W A H L)",
     R"(

                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR



                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR



                               RRRRRRRRRRRRRRR)"},
    {"LineAttenuationFormulaPage", " 5", {}, 23, 46,
     R"(


                                Leitungsdämpfung


        Leitungsdämpfung:                   Halbwertslänge von Leitungen

     a     l                                         700
    ─── = ───                                  lh = ─────  (Np/km)
     a'    l'                                         a'     6000
                                                          = ──────  (dB/km)
         a'·l                                                 a'
    a = ─────
          l'                      a  = Dämpfungsmass der Leitung dB,Np
                                  a' = Dämpfungsmass pro Längeneinheit dB,Np
    Grenzlänge von Leitungen      l  = Leitungslänge in m
                                  l' = gewählte Längeneinheit
             350
      lgr = ─────  (a' in Np/km)  lgr= Grenzlänge in m
              a'     3000         lh = Halbwertslänge in m
                  = ──────  (a' in dB/km)
                      a'
                             Berechnung (j/n))",
     R"(

                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR


















                             BBBBBBBBBBBBBBBB)"},
    {"LineAttenuationMenu", " 5j", {}, 23, 47,
     R"(


                               Leitungsdämpfung






                < 1 >  Leitungsdämpfung in Neper


                < 2 >  Grenz- und Halbwertslänge dB/100m









                                A U S W A H L)",
     R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR



              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR







                               RRRRRRRRRRRRRRR)"},
    {"PadMenu", " 6", {}, 23, 47,
     R"(


                               Dämpfungsglieder







              < 1 >   Symmetrisches - Unsymmetrisches T _ Glied


              < 2 >   Symmetrisches - Unsymmetrisches π - Glied








                                A U S W A H L)",
     R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR





           RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
           RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
           RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
           RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
           RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
           RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR







                               RRRRRRRRRRRRRRR)"},
    {"UnsymmetricTPadInfo", " 61", {}, 23, 52,
     R"(

                               Dämpfungsglieder


                                           Ue
      Die Spannung wird im Verhältnis d = ──── herabgesetzt, ohne die Anpassung
                                           Ua
      zu verändern: Eingangs- und Ausgangswiderstand bleiben gleich Z.

            d - 1
   R1 = Z · ─────           ┌──────┐        ┌──────┐
            d + 1  ┌────────┤  R1  ├───o────┤  R1  ├───────┐
                   │        └──────┘   │    └──────┘       │
                 ┌─┴─┐               ┌─┴─┐               ┌─┴─┐
                 │   │               │   │               │   │
              Ue │ Z │               │   │ R2            │ Z │ Ua
                 │   │               │   │               │   │
                 └─┬─┘               └─┬─┘               └─┬─┘
                   │                   │                   │
              2d   └───────────────────o───────────────────┘            Z + R1
   R2 = Z · ──────         Unsymmetrisches T - Glied                d = ──────
            d² - 1                                                      Z - R1
                           irgendeine Taste drücken)",
     R"(
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR



















                           BBBBBBBBBBBBBBBBBBBBBBBB)"},
    {"SymmetricTPadInfo", " 61", frame::extendedKey(frame::scan::Del), 23, 55,
     R"(

                               Dämpfungsglieder


                                           Ue
      Die Spannung wird im Verhältnis d = ──── herabgesetzt, ohne die Anpassung
                                           Ua
      zu verändern: Eingangs- und Ausgangswiderstand bleiben gleich Z.

            d - 1
   R1 = Z · ─────           ┌──────┐        ┌──────┐
            d + 1  ┌────────┤ R1/2 ├───o────┤ R1/2 ├───────┐
                   │        └──────┘   │    └──────┘       │
                 ┌─┴─┐               ┌─┴─┐               ┌─┴─┐
                 │   │               │   │               │   │
              Ue │ Z │               │   │ R2            │ Z │ Ua
                 │   │               │   │               │   │
                 └─┬─┘               └─┬─┘               └─┬─┘
                   │        ┌──────┐   │    ┌──────┐       │
              2d   └────────┤ R1/2 ├───o────┤ R1/2 ├───────┘            Z + R1
   R2 = Z · ──────          └──────┘        └──────┘                d = ──────
            d² - 1           Symmetrisches T - Glied                    Z - R1
                                Berechnung (j/n))",
     R"(
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR



















                           BBBBBBBBBBBBBBBBBBBBBBBBBBB)"},
    {"SymmetricPiPadInfo", " 62", {}, 4, 56,
     R"(


                             Symmetrisches π - Glied


                                   ┌───────┐
                   ┌───────o───────┤  R3/2 ├───────o───────┐
                   │       │       └───────┘       │       │
                 ┌─┴─┐   ┌─┴─┐                   ┌─┴─┐   ┌─┴─┐
                 │   │   │   │                   │   │   │   │
              Ue │ Z │   │   │ R4             R4 │   │   │ Z │ Ua
                 │   │   │   │                   │   │   │   │
                 └─┬─┘   └─┬─┘                   └─┬─┘   └─┬─┘
                   │       │       ┌───────┐       │       │
                   └───────o───────┤  R3/2 ├───────o───────┘
                                   └───────┘

                  d² - 1                 d + 1                 R4 + Z
         R3 = Z · ──────        R4 = Z · ─────             d = ──────
                    2d                   d - 1                 R4 - Z


                           irgendeine Taste drücken)",
     R"(

                          RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBBB)"},
    {"UnsymmetricPiPadInfo", " 62", frame::Key(1, frame::EscChar), 23, 54,
     R"(


                            Unsymmetrisches π - Glied


                                   ┌───────┐
                   ┌───────o───────┤   R3  ├───────o───────┐
                   │       │       └───────┘       │       │
                 ┌─┴─┐   ┌─┴─┐                   ┌─┴─┐   ┌─┴─┐
                 │   │   │   │                   │   │   │   │
              Ue │ Z │   │   │ R4             R4 │   │   │ Z │ Ua
                 │   │   │   │                   │   │   │   │
                 └─┬─┘   └─┬─┘                   └─┬─┘   └─┬─┘
                   │       │                       │       │
                   └───────o───────────────────────o───────┘


                  d² - 1                 d + 1                 R4 + Z
         R3 = Z · ──────        R4 = Z · ─────             d = ──────
                    2d                   d - 1                 R4 - Z


                               Berechnung (j/n))",
     R"(

                          RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                          RRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                           BBBBBBBBBBBBBBBBBBBBBBBBBB)"},
};

// Makes one test of each of the 21 rows; without it the TEST_P body would not run. Prefix, suite,
// test and row join to names such as Pages/Kapi7Page.StandsAsDrawnAndWaitsForItsKey/LowPassInfo,
// which --gtest_filter accepts. The lambda puts the row's name in place of googletest's running
// number, so inserting a row leaves the names of the others unchanged.
INSTANTIATE_TEST_SUITE_P(Pages, Kapi7Page, ::testing::ValuesIn(kPages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
