// Every KAPI_7 calculation screen on its main path, compared whole: the texts and
// colours of all 25 rows as the screen waits for its closing prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filters_lines/kapi7_program.h"
#include "frame/test_support/screen_test_support.h"
#include "frame/test_support/whole_screen.h"

namespace {

// One entry describes one screen: which keys lead there, what is typed into it and what must then
// stand on it. The entries of kRuns fill the members by position, so their order here is part of
// the table's format. text and colors have the same type, and swapping them would still compile
// and show up as a failed comparison.
struct CalcScreenRun {
  // Becomes the last part of the test's name, so it must be unique within the table and keep to
  // letters and digits; gtest refuses duplicates and names with blanks or hyphens when it
  // registers the tests.
  const char* name;
  // Traced for " 12j" in LowPass: the blank leaves the title, 1 picks the first menu entry, the R
  // - C group, and 2 picks the low-pass page in it. The second character is thus the menu digit in
  // each entry, and a renumbered menu means changing it here. No entry holds an answer to the
  // closing "weiter (j/n)", because that key would take the program past the screen under test.
  const char* keys;  // the title's key, the menu's, the pages' and the topic menu's
  // Typed in the order in which the screen lists its quantities, as bare numbers in the unit that
  // the screen expects. The unit differs from screen to screen: "10" for the resistor of
  // TimeConstant comes back as 10.00 kΩ, but "1" in LowPass as 1.00 MΩ. The result may also be
  // shown in another unit than the one typed, as in TPad, where "1000" for Ue is millivolts and
  // appears as 1.00 V.
  std::vector<std::string> fields;
  // A raw string, so each line break and each leading blank counts: a line's place gives the
  // screen row and its indentation the column. Reindenting the table to match the code around it
  // would shift the expected screen. The lines end with their last visible character and the
  // string ends with the prompt, although the screen goes on below it.
  const char* text;
  // Laid out on the same grid as text, with a letter standing at the cell whose colour it gives
  // and a blank where neither R nor B applies. It catches what text can't show, the colour of
  // empty cells: the R block of a title also covers the blank rows above and below it and two
  // columns on either side. In LineImpedance the prompt has 13 B cells for 12 characters, since
  // the blank before "weiter" is coloured too.
  const char* colors;
};

// Needs no members or SetUp, as the whole state of a run lives in the test body. It is there to
// tie the parameter type to the suite name that the instantiation below refers to.
class Kapi7CalcScreen : public ::testing::TestWithParam<CalcScreenRun> {};

// Goes the whole way from the title to the result for each table entry, rather than calling a
// formula directly. That covers the menu path, the input, the arithmetic, the rounding and the
// layout together. If nearly all entries fail at once, look at the title or the menu first; if a
// single one fails, look at its own screen.
TEST_P(Kapi7CalcScreen, ShowsItsResultsAsTheScreenStands) {
  // A reference to the parameter that gtest keeps for the length of the test, so the field list
  // isn't copied here.
  const CalcScreenRun& c = GetParam();
  // Created anew for each entry, so neither typed input nor screen contents can pass from one
  // calculation to the next, and the entries can run in any order or alone.
  screentest::ProgramRun<kapi7::Kapi7> r;
  // Keys and field texts are handed over separately: keys holds single keystrokes for titles,
  // menus and prompts, while fields holds one whole string for each input. Both must be in place
  // before run(), which takes no input of its own and has finished by the time the next statement
  // is reached.
  r.term.keys(c.keys);
  r.term.fields(c.fields);
  // Comes back with the closing prompt still on the screen, because the entry's keys stop short of
  // answering it.
  r.run();
  // Reads the screen only after the run, so passing states such as the empty form or the menus
  // before it aren't compared. Texts and colours go in together, and a screen with the right
  // numbers in the wrong colours fails as well.
  screentest::expectScreen(r.screen(), c.text, c.colors);
}

// Expected numbers are the rounded ones as displayed, so they can be checked by hand. In
// LineImpedance 0.5 µH and 50 pF give √0.01 = 0.1, times 1000 is 100.00 Ω. In CoaxLine ln(10/2) =
// 1.609, so L = 0.2 · 1.609 · 100 = 32.19 µH. In PiPad 99/20 · 600 = 2970 Ω is shown as 2.97 kΩ,
// and its half, 1485 Ω, as 1.49 kΩ, while 733.33 Ω stays in ohms. A new screen needs just a new
// entry here.
const CalcScreenRun kRuns[] = {
    // R = 10 kΩ and C = 100 nF: τ = 1000 µs, shown in ms
    {"TimeConstant", " 11j", {"10", "100", ""},
     R"(


                     Zeitkonstante von Siebgliedern



                           nur zwei Eingaben
         o             o
         │             │
         │      C      │             Widerstand        :   10.00 kΩ
         │     │ │     │
         o─────┤ ├─────o
         │     │ │     │             Kondensator       :  100.00 nF
       ┌─┴─┐           │
       │ R │           │
       │   │           │             τ (tau)           :    1.00 ms
       └─┬─┘           │
         │             │
         │             │
         o      U-     o


                                weiter (j/n))",
     R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                           BBBBBBBBBBBBBBBBB















                                BBBBBBBBBBBB)"},
    // R = 1 MΩ and C = 100 nF: τ = 100 ms, fg = 159 / τ
    {"LowPass", " 12j", {"1", "100", "", ""},
     R"(


                      Grenzfrequenz und Zeitkonstante von
                         Niederfrequenz - Siebgliedern



         o      Ua     o       nur zwei Eingaben
         │             │
         │      C      │
         │     │ │     │
         o─────┤ ├─────o             Widerstand        :    1.00 MΩ
         │     │ │     │
       ┌─┴─┐           │             Kondensator       :  100.00 nF
       │ R │           │
       │   │           │             τ (tau)           :  100.00 ms
       └─┬─┘           │
         │             │             Grenzfrequenz     :    1.59 Hz
         │             │
         o      U      o


                                weiter (j/n))",
     R"(

                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                    RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                               BBBBBBBBBBBBBBBBB














                                BBBBBBBBBBBB)"},
    // fg = 159 / (R · C) in Hz
    {"HighPass", " 13j", {"1", "100", ""},
     R"(


                Grenzfrequenz von Hochfrequenz - Siebgliedern



                             nur zwei Eingaben


             │ │ C
       o─────┤ ├─────┬─────o
             │ │     │               Widerstand        :    1.00 MΩ
                   ┌─┴─┐
                   │ R │             Kondensator       :  100.00 nF
       U           │   │  Ua
                   └─┬─┘             Grenzfrequenz     :    1.59 Hz
                     │
       o─────────────┴─────o




                                weiter (j/n))",
     R"(

              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                             BBBBBBBBBBBBBBBBB















                                BBBBBBBBBBBB)"},
    // the five inputs written back, then L and C
    {"TwinLine", " 2 j1", {"1", "10", "100", "1", "1"},
     R"(


                                 Doppelleitung




              Drahtdurchmesser      d mm:         1.00 mm

              Drahtabstand          a mm:        10.00 mm

              Länge                 l  m:       100.00 m

              Permeabilität           µr:         1.00 µr

              Dielektrizitätskonstante ε:         1.00 ε

              Induktivität            µH:       119.83 µH

              Kapazität               pF:       921.31 pF


                                weiter (j/n))",
     R"(

                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)"},
    // L = 0.2 · ln(D/d) · l, C = 55.3 / ln(D/d) · l
    {"CoaxLine", " 2 j2", {"10", "2", "100", "1", "1"},
     R"(


                               Koaxialleitung




           Drahtdurchmesser des Außenleiters  mm:       10.00 mm

           Drahtdurchmesser des Innenleiters  mm:        2.00 mm

           Länge                               m:      100.00 m

           Permeabilität                      µr:        1.00 µr

           Dielektrizitätskonstante            ε:        1.00 ε

           Induktivität:                                32.19 µH

           Kapazität:                                 3435.98 pF


                                weiter (j/n))",
     R"(

                             RRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)"},
    // Z = 1000 · √(L'/C') = 100 Ω
    {"LineImpedance", " 31j", {"0.5", "50", ""},
     R"(


                     Wellenwiderstand von Leitungen


                           nur zwei Eingaben



                 Induktivität pro m µH:         0.50 µH


                 Kapazität pro m    pF:        50.00 pF


                 Wellenwiderstand    Ω:       100.00 Ω






                                 weiter (j/n))",
     R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                           BBBBBBBBBBBBBBBBB
















                                BBBBBBBBBBBBB)"},
    // Z = 138 · lg(D/d) / √ε
    {"CoaxImpedance", " 32j", {"10", "2", "1"},
     R"(


                    Wellenwiderstand von Koaxialkabeln





           Innendurchmesser Aussenleiter mm:        10.00 mm

           Durchmesser Innenleiter       mm:         2.00 mm

           Dielektrizitätskonstante       ε:         1.00 ε

           Wellenwiderstand               Ω:        96.46 Ω







                                weiter (j/n))",
     R"(

                  RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                  RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                  RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)"},
    // Z = 276 · lg(2a/d) / √ε
    {"FlatCableImpedance", " 33j", {"1", "10", "1"},
     R"(


                     Wellenwiderstand von Flachkabeln





              Leiterdurchmesser    in mm:         1.00 mm

              Leiterabstand        in mm:        10.00 mm

              Dielektrizitätskonstante ε:         1.00 ε

              Wellenwiderstand         Ω:       359.08 Ω







                                weiter (j/n))",
     R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)"},
    // the Np value covers the = of the dB pattern
    {"VoltageAttenuation", " 4 j1", {"10", "1"},
     R"(


                               Spannungsdämpfung


                      Eingang ┌────────────────┐ Ausgang
                    o─────────┤                ├─────────o
                              │                │
                   U1, I1, P1 │ Dämpfungsglied │ U2, I2, P2
                              │                │
                    o─────────┤                ├─────────o
                              └────────────────┘

                          Eingangsspannung  U1 V:   10.00 V

                          Ausgangsspannung  U2 V:    1.00 V

                          Spannungsverhältnis   :   10.00

                          Spannungsdämpfung   dB:   20.00 dB    2.30 Np


                                weiter (j/n))",
     R"(

                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)"},
    // aNp = 0.5 · ln(P1/P2)
    {"PowerAttenuation", " 4 j2", {"100", "10"},
     R"(


                             Leistungsdämpfung


                      Eingang ┌────────────────┐ Ausgang
                    o─────────┤                ├─────────o
                              │                │
                   U1, I1, P1 │ Dämpfungsglied │ U2, I2, P2
                              │                │
                    o─────────┤                ├─────────o
                              └────────────────┘

                      Eingangsleistung    mW:  100.00 mW

                      Ausgangsspannung    mW:   10.00 mW

                      Leistungsdämpfung     :   10.00 dB   1.15 Np




                               weiter (j/n))",
     R"(

                           RRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)"},
    // three places after the point
    {"VoltageGain", " 4 j3", {"1", "10"},
     R"(


                           Spannungsverstärkung


                      Eingang ┌────────────────┐ Ausgang
                    o─────────┤                ├─────────o
                              │  Verstärkungs- │
                   U1, I1, P1 │                │ U2, I2, P2
                              │      glied     │
                    o─────────┤                ├─────────o
                              └────────────────┘

                     Eingangsspannung  U1 mV:     1.00 mV

                     Ausgangsspannung  U2 mV:    10.00 mV

                     Spannungsverstärkung   :    20.000 dB    2.303 Np




                               weiter (j/n))",
     R"(

                         RRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)"},
    // vNp = 0.5 · ln(P2/P1)
    {"PowerGain", " 4 j4", {"1", "100"},
     R"(


                           Leistungsverstärkung


                      Eingang ┌────────────────┐ Ausgang
                    o─────────┤                ├─────────o
                              │  Verstärkungs- │
                   U1, I1, P1 │                │ U2, I2, P2
                              │      glied     │
                    o─────────┤                ├─────────o
                              └────────────────┘

                     Eingangsleistung       W:    1.00 W

                     Ausgangsleistung       W:  100.00 W

                     Leistungsverstärkung    :   20.000 dB   2.303 Np




                               weiter (j/n))",
     R"(

                         RRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)"},
    // the inputs stay as typed
    {"NeperAttenuation", " 5j1", {"10", "1000"},
     R"(


                           Leitungsdämpfung in Neper




              Dämpfung pro km   a'Np/km: 10


              Leitungslänge         l m: 1000


              Dämpfung der Leitung     :   10.0 Np =      86.9 dB








                               weiter (j/n))",
     R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)"},
    // lgr = 300 / a', lh = 600 / a'
    {"LimitLength", " 5j2", {"10", "", ""},
     R"(


                           Grenz- und Halbwertslänge


                               nur eine Eingabe



              Dämpfung pro km  a' dB/100m:   10.0 dB/100m


              Grenzlänge in m            :   30.0 m


              Halbwertslänge in m        :   60.0 m






                               weiter (j/n))",
     R"(

                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                         RRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                               BBBBBBBBBBBBBBBBB
















                               BBBBBBBBBBBB)"},
    // d = 10: R1 = 9/11 · Z, R2 = 20/99 · Z
    {"TPad", " 61 j", {"1000", "100", "600"},
     R"(


                   Symmetrisches - Unsymmetrisches T - Glied




                     Eingangsspannung      Ue :     1.00 V

                     Ausgangsspannung      Ua :   100.00 mV

                     Anpassungswiderstand   Z :   600.00 Ω

                     Dämpfung                 :    10.00

                     Widerstand            R1 :   490.91 Ω

                     Widerstand          R1/2 :   245.45 Ω

                     Widerstand            R2 :   121.21 Ω


                                weiter (j/n))",
     R"(

                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                                BBBBBBBBBBBB)"},
    // d = 10: R3 = 99/20 · Z, R4 = 11/9 · Z
    {"PiPad", " 62 j", {"1000", "100", "600"},
     R"(


                   Symmetrisches - Unsymmetrisches π - Glied




                     Eingangsspannung      Ue :    1.00 V

                     Ausgangsspannung      Ua :  100.00 mV

                     Anpassungswiderstand   Z :  600.00 Ω

                     Dämpfung                 :   10.00

                     Widerstand            R3 :    2.97 kΩ

                     Widerstand          R3/2 :    1.49 kΩ

                     Widerstand            R4 :  733.33 Ω


                               weiter (j/n))",
     R"(

                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


















                               BBBBBBBBBBBB)"},
};

// Makes one test of each table entry. The lambda replaces gtest's default suffix, the entry's
// index, so a test is called
// MainPaths/Kapi7CalcScreen.ShowsItsResultsAsTheScreenStands/TimeConstant and keeps that name when
// entries are inserted above it. The conversion to std::string is needed because gtest expects
// that type from a name generator.
INSTANTIATE_TEST_SUITE_P(MainPaths, Kapi7CalcScreen, ::testing::ValuesIn(kRuns),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
