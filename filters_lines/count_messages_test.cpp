// The InputCountCheck of the screens that take two of three values, compared whole:
// all three given, none (or only values of 0 and below), and each one alone.
#include <gtest/gtest.h>

#include "frame/test_support/count_message_screens.h"
#include "filters_lines/kapi7_program.h"

namespace {

using screentest::CountMessageScreen;
using screentest::expectCountMessages;

TEST(TimeConstantScreen, EachCountMessageOnTheWholeScreen) {
  const CountMessageScreen screen{.keys = " 11j",
     .fields = {{10, 58}, {13, 58}, {16, 58}},
     .noneGivenText = R"(


                     Zeitkonstante von Siebgliedern



                           nur zwei Eingaben
         o             o
         │             │
         │      C      │             Widerstand      kΩ:
         │     │ │     │
         o─────┤ ├─────o
         │     │ │     │             Kondensator     nF:
       ┌─┴─┐           │
       │ R │           │
       │   │           │             τ (tau)         µs:
       └─┬─┘           │
         │             │
         │             │
         o      U-     o

                              Eingaben fehlen
                         irgendeine Taste drücken...)",
     .noneGivenColors = R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                           BBBBBBBBBBBBBBBBB














                              BBBBBBBBBBBBBBB
                         BBBBBBBBBBBBBBBBBBBBBBBBBBB)",
     .messageColor = 'B'};
  expectCountMessages<kapi7::Kapi7>(screen, {
      {{"10", "100", "1000"}, 30, "nur zwei Eingaben"},
      {{"", "", ""}, 31, "Eingaben fehlen"},
      {{"-1", "0", "-3"}, 31, "Eingaben fehlen"},
      {{"", "", "1000"}, 30, "eine Eingabe fehlt"},
      {{"", "100", ""}, 30, "eine Eingabe fehlt"},
      {{"10", "", ""}, 30, "eine Eingabe fehlt"},
      {{"-1", "100", ""}, 30, "eine Eingabe fehlt"}});
}

TEST(HighPassScreen, EachCountMessageOnTheWholeScreen) {
  const CountMessageScreen screen{.keys = " 13j",
     .fields = {{12, 58}, {14, 58}, {16, 58}},
     .noneGivenText = R"(


                Grenzfrequenz von Hochfrequenz - Siebgliedern



                             nur zwei Eingaben


             │ │ C
       o─────┤ ├─────┬─────o
             │ │     │               Widerstand      MΩ:
                   ┌─┴─┐
                   │ R │             Kondensator     nF:
       U           │   │  Ua
                   └─┬─┘             Grenzfrequenz   Hz:
                     │
       o─────────────┴─────o



                              Eingaben fehlen
                         irgendeine Taste drücken...)",
     .noneGivenColors = R"(

              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
              RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


                             BBBBBBBBBBBBBBBBB














                              BBBBBBBBBBBBBBB
                         BBBBBBBBBBBBBBBBBBBBBBBBBBB)",
     .messageColor = 'B'};
  expectCountMessages<kapi7::Kapi7>(screen, {
      {{"1", "1", "1"}, 30, "nur zwei Eingaben"},
      {{"", "", ""}, 31, "Eingaben fehlen"},
      {{"-1", "0", "-3"}, 31, "Eingaben fehlen"},
      {{"", "", "1"}, 30, "eine Eingabe fehlt"},
      {{"", "1", ""}, 30, "eine Eingabe fehlt"},
      {{"1", "", ""}, 30, "eine Eingabe fehlt"},
      {{"-1", "1", ""}, 30, "eine Eingabe fehlt"}});
}

TEST(LineImpedanceScreen, EachCountMessageOnTheWholeScreen) {
  const CountMessageScreen screen{.keys = " 31j",
     .fields = {{10, 42}, {13, 42}, {16, 42}},
     .noneGivenText = R"(


                     Wellenwiderstand von Leitungen


                           nur zwei Eingaben



                 Induktivität pro m µH:


                 Kapazität pro m    pF:


                 Wellenwiderstand    Ω:





                              Eingaben fehlen
                         irgendeine Taste drücken...)",
     .noneGivenColors = R"(

                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR

                           BBBBBBBBBBBBBBBBB















                              BBBBBBBBBBBBBBB
                         BBBBBBBBBBBBBBBBBBBBBBBBBBB)",
     .messageColor = 'B'};
  expectCountMessages<kapi7::Kapi7>(screen, {
      {{"0.25", "100", "50"}, 30, "nur zwei Eingaben"},
      {{"", "", ""}, 31, "Eingaben fehlen"},
      {{"-1", "0", "-3"}, 31, "Eingaben fehlen"},
      {{"", "", "50"}, 30, "eine Eingabe fehlt"},
      {{"", "100", ""}, 30, "eine Eingabe fehlt"},
      {{"0.25", "", ""}, 30, "eine Eingabe fehlt"},
      {{"-1", "100", ""}, 30, "eine Eingabe fehlt"}});
}

}  // namespace
