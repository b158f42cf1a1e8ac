// The InputCountCheck of the screens that take two of three values, compared whole:
// all three given, none (or only values of 0 and below), and each one alone.
#include <gtest/gtest.h>

#include "ac_reactance/kapi2_program.h"
#include "frame/test_support/count_message_screens.h"

namespace {

using screentest::CountMessageScreen;
using screentest::expectCountMessages;

// The program's variant of the messages.
const screentest::TwoOfThreeMessages kMessages{.onlyTwo = {{}, 31, "nur zwei Eingaben"},
                                               .missing = {{}, 31, "Eingaben fehlen"},
                                               .oneMissing = {{}, 30, "eine Eingabe fehlt"}};

// The keys run through the formula page to the menu, and the final 1 opens the calculation. The
// pairs in fields are the row and column where the values are typed. The page carries the hint
// "nur zwei Eingaben" on row 7, the same words as one of the messages, so place matters as well as
// text: the message belongs on row 22.
TEST(CapacitiveReactanceScreen, EachCountMessageOnTheWholeScreen) {
  const CountMessageScreen screen{.keys = " 32xxj4x1",
                                  .fields = {{10, 45}, {13, 45}, {16, 45}},
                                  .noneGivenText = R"(

                           ╔════════════════════════╗
                           ║ KAPAZITIVER WIDERSTAND ║
                           ╚════════════════════════╝


                               nur zwei Eingaben


                   Kapazität       C (nF):


                   Frequenz        f (Hz):


                   Kap.Widerstand Xc (Ω) :





                              Eingaben fehlen
                         irgendeine Taste drücken...)",
                                  .noneGivenColors = R"(

                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR
                           RRRRRRRRRRRRRRRRRRRRRRRRRR)",
                                  .messageColor = 'N'};
  // A 1 in a field is enough to count as given, so the same text serves all three.
  expectCountMessages<kapi2::Kapi2>(screen, screentest::twoOfThreeCases({"1", "1", "1"}, kMessages));
}

// Field positions and message table are those of the test above; the final 2, the frameless title
// on row 3 and the labels differ. The colour picture again ends after the title, since the message
// is expected in N, the normal colour.
TEST(XcFromVoltageCurrentScreen, EachCountMessageOnTheWholeScreen) {
  const CountMessageScreen screen{.keys = " 32xxj4x2",
                                  .fields = {{10, 45}, {13, 45}, {16, 45}},
                                  .noneGivenText = R"(


                       Xc AUS SPANNUNGS - STROMMESSUNG



                              nur zwei Eingaben


                  Wechselspannung  (V):


                  Wechselstrom    (mA):


                  Kap.Widerstand   (Ω):





                              Eingaben fehlen
                         irgendeine Taste drücken...)",
                                  .noneGivenColors = R"(

                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                      RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR)",
                                  .messageColor = 'N'};
  expectCountMessages<kapi2::Kapi2>(screen, screentest::twoOfThreeCases({"1", "1", "1"}, kMessages));
}

}  // namespace
