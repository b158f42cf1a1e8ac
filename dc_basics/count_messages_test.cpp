// The InputCountCheck of the screens that take two of three values, compared whole:
// all three given, none (or only values of 0 and below), and each one alone.
#include <gtest/gtest.h>

#include "dc_basics/kapi1_program.h"
#include "frame/test_support/count_message_screens.h"

namespace {

using screentest::CountMessageScreen;
using screentest::expectCountMessages;

// The program's variant of the messages.
const screentest::TwoOfThreeMessages kMessages{
    .onlyTwo = {{}, 29, "nur zwei Eingaben "},
    .missing = {{}, 31, "Eingaben fehlen"},
    .oneMissing = {{}, 29, "eine Eingabe fehlt", "irgendeine Taste drücken ..."}};

TEST(TorqueScreen, EachCountMessageOnTheWholeScreen) {
  const CountMessageScreen screen{.keys = " 4j4j",
                                  .fields = {{8, 45}, {10, 45}, {12, 45}},
                                  .noneGivenText = R"(

                              DREHMOMENT
                            ==============

                           nur zwei Eingaben


                        KRAFT      (N):

                        HEBELARM   (m):

                        DREHMOMENT(Nm):









                              Eingaben fehlen
                         beliebige Taste drücken ...)",
                                  .noneGivenColors = R"(

                              BBBBBBBBBB
                            BBBBBBBBBBBBBB


















                              MMMMMMMMMMMMMMM
                         MMMMMMMMMMMMMMMMMMMMMMMMMMM)",
                                  .messageColor = 'M'};
  expectCountMessages<kapi1::Kapi1>(screen, screentest::twoOfThreeCases({"1", "1", "1"}, kMessages));
}

}  // namespace
