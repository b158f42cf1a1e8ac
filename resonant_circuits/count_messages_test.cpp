// The InputCountCheck of the screens that take two of three values, compared whole:
// all three given, none (or only values of 0 and below), and each one alone.
#include <gtest/gtest.h>

#include "frame/test_support/count_message_screens.h"
#include "resonant_circuits/kapi3_program.h"

namespace {

using screentest::CountMessageScreen;
using screentest::expectCountMessages;

// The program's variant of the messages.
const screentest::TwoOfThreeMessages kMessages{.onlyTwo = {{}, 29, "nur zwei Eingaben"},
                                               .missing = {{}, 31, "Eingaben fehlen"},
                                               .oneMissing = {{}, 30, "eine Eingabe fehlt"}};

TEST(BandwidthScreen, EachCountMessageOnTheWholeScreen) {
  const CountMessageScreen screen{.keys = " 1xj3",
                                  .fields = {{10, 49}, {13, 49}, {16, 49}},
                                  .noneGivenText = R"(


                          GÜTEFAKTOR UND BANDBREITE



                               nur zwei Eingaben


                        Resonanzfrequenz  kHz:


                        Bandbreite        kHz:


                        Gütefaktor           :





                              Eingaben fehlen
                         irgendeine Taste drücken...)",
                                  .noneGivenColors = R"(

                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR
                        RRRRRRRRRRRRRRRRRRRRRRRRRRRRR)",
                                  .messageColor = 'N'};
  expectCountMessages<kapi3::Kapi3>(screen, screentest::twoOfThreeCases({"1", "1", "1"}, kMessages));
}

}  // namespace
