// The InputCountCheck of the screens that take two of three values, compared whole:
// all three given, none (or only values of 0 and below), and each one alone.
#include <gtest/gtest.h>

#include "filters_lines/kapi7_program.h"
#include "frame/test_support/count_message_screens.h"

namespace {

using screentest::CountMessageScreen;
using screentest::expectCountMessages;

// The program's variant of the messages.
const screentest::TwoOfThreeMessages kMessages{.onlyTwo = {{}, 30, "nur zwei Eingaben"},
                                               .missing = {{}, 31, "Eingaben fehlen"},
                                               .oneMissing = {{}, 30, "eine Eingabe fehlt"}};

TEST(TimeConstantScreen, EachCountMessageOnTheWholeScreen) {
  // The digits 11 choose the form and j answers its information page. The field positions repeat
  // the rows 10, 13 and 16 and column 58 that timeConstantScreen reads from, so a moved field has
  // to be changed in both places.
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
  // The three values agree with each other, 10 kΩ · 100 nF = 1000 µs, yet giving all of them is
  // still refused, because only the count matters.
  expectCountMessages<kapi7::Kapi7>(screen, screentest::twoOfThreeCases({"10", "100", "1000"}, kMessages));
}

// The labels in the picture still carry their units, because the error comes before the results
// would replace them with unitless labels.
TEST(HighPassScreen, EachCountMessageOnTheWholeScreen) {
  // Here the fields stand on rows 12, 14 and 16, beside a sketch that covers rows 10 to 18.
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
  // With 1 MΩ and 1 nF the form would compute 159 Hz, so the third value contradicts the other
  // two. The message is the same as for matching values.
  expectCountMessages<kapi7::Kapi7>(screen, screentest::twoOfThreeCases({"1", "1", "1"}, kMessages));
}

// This form has no sketch. Its hint stands on row 6, one row higher than in the two filter forms,
// and its entries start at column 42.
TEST(LineImpedanceScreen, EachCountMessageOnTheWholeScreen) {
  // The colour picture marks only the title band with R and the hint and messages with B; labels
  // are left blank in it.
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
  // The values fit together as √(0.25 µH / 100 pF) = 50 Ω, and all three are above zero, so each
  // counts as given.
  expectCountMessages<kapi7::Kapi7>(screen, screentest::twoOfThreeCases({"0.25", "100", "50"}, kMessages));
}

}  // namespace
