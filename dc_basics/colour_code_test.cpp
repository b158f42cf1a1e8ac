/*
 * Plays scripted keys and ring answers through KAPI_1 and checks what the resistor colour code
 * screen shows while it waits for input. A script passes the title with a space, reaches the
 * screen from the menu with 1, then answers one line per ring prompt; last() comes before any
 * other look at the screen, the cursor or the beeps. Whole screens are compared as a text and a
 * colour map, in which R marks the reversed key letters. Each case has a run of its own, so no
 * rings or quantities pass from one to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dc_basics/kapi1_test_support.h"

namespace kapi1::test {
namespace {

using namespace frame;
using screentest::expectScreen;

// g is 4, v is 7 and r stands for 10², so the value is 47 · 100 = 4700 Ω, which the ladder divides
// by 1000 and shows as 4.7 kΩ. The empty fourth ring is a valid answer and means 20 %.
TEST(ColourCodeScreen, FourRingsGiveValueAndTolerance) {
  Kapi1Run r;
  r.keys(" 1").fields({"g", "v", "r", ""});
  expectScreen(r.last(), R"(

               UMRECHNUNG DER FARBZEICHNUNG VON WIDERSTÄNDEN


                         ┌─█─█─█─────█─┐
               ──────────┤ █ █ █     █ ├──────────
                         └─█─█─█─────█─┘
               1.Ziffer────┘ │ │     └────Toleranz
                             │ │
               2.Ziffer──────┘ └──Multiplikator

               Sie brauchen nur den bestimmten Buchstaben eingeben

     schwarz,braun,rot,orange,gelb,grün,blau,violett,grau,weiss,silber,gold

             Ist der 4.Farbring nicht bekannt, drücken sie Enter

          1 . Farbring: g
          2 . Farbring: v              Widerstandswert =   4.7 kΩ
          3 . Farbring: r
          4 . Farbring:                Toleranz        =  20.0 %

                               weiter (j/n)

)", R"(













     R       R     R   R      R       R  R   R         R  R      R        R









)");
  // The cursor shown for the ring prompts has to be hidden again by the time the j/n prompt waits.
  EXPECT_FALSE(r.screen().cursorVisible());
}

// The two line ends after the Enter hint on row 16 put the first prompt on row 18. The number is
// written with a blank on either side, hence "1 ." with a gap, and the typed answer begins in
// column 25.
TEST(ColourCodeScreen, TheRingPromptsWaitWithTheCursorShown) {
  Kapi1Run r;
  r.keys(" 1");
  const ScreenModel& s = r.last();
  EXPECT_TRUE(s.cursorVisible());
  EXPECT_EQ(s.cursorFirstLine(), 5);
  EXPECT_EQ(s.cursorLastLine(), 10);
  EXPECT_EQ(r.textLike(18, 1, "          1 . Farbring: "), "          1 . Farbring: ");
  EXPECT_EQ(s.row(), 18);
  EXPECT_EQ(s.writeColumn(), 25);
}

// The rings are the answers in prompt order. Both expected texts include their label, so a result
// written in the wrong column fails as well as a wrong number.
struct RingCase {
  std::vector<std::string> rings;
  std::string value;      // row 19 from column 40
  std::string tolerance;  // row 21 from column 40
};

TEST(ColourCodeScreen, ValueAndToleranceLadders) {
  // Two cases sit exactly on a ladder bound: 10 · 10² = 1000 and 10 · 10⁵ = 1000000 are neither
  // below nor above it, so the fallback picture "###.## Ω" takes them, and its three places
  // overflow into a leading %. The others cover the three regular steps, the multipliers 0.01 (i)
  // and 0.1 (d), and each of the six tolerances.
  const std::vector<RingCase> cases{
      {{"b", "s", "r", "d"}, "Widerstandswert = %1000.00 Ω", "Toleranz        =   5.0 %"},
      {{"r", "r", "i", "i"}, "Widerstandswert =   0.22 Ω", "Toleranz        =  10.0 %"},
      {{"b", "s", "l", "b"}, "Widerstandswert =  10.0 MΩ", "Toleranz        =   1.0 %"},
      {{"b", "s", "n", "n"}, "Widerstandswert = %1000000.00 Ω", "Toleranz        =   0.5 %"},
      {{"w", "w", "g", "r"}, "Widerstandswert = 990.0 kΩ", "Toleranz        =   2.0 %"},
      {{"a", "a", "d", ""}, "Widerstandswert =   8.80 Ω", "Toleranz        =  20.0 %"},
      {{"b", "r", "o", "d"}, "Widerstandswert =  12.0 kΩ", "Toleranz        =   5.0 %"},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(c.value);
    Kapi1Run r;
    r.keys(" 1");
    r.fields(c.rings);
    r.last();
    EXPECT_EQ(r.textLike(19, 40, c.value), c.value);
    EXPECT_EQ(r.textLike(21, 40, c.tolerance), c.tolerance);
    // On this screen a Beep comes only from the error message, so zero beeps means that no ring
    // was refused.
    EXPECT_EQ(r.term.beeps, 0);
  }
}

// Rings are compared with case, so "B" is not found. The check runs only after all four rings have
// been typed, which is why the other three answers stand on the screen beside the message.
TEST(ColourCodeScreen, ARingNoTableTakesGetsTheMessageOverTheScreen) {
  Kapi1Run r;
  r.keys(" 1").fields({"B", "s", "r", "d"});
  expectScreen(r.last(), R"(

               UMRECHNUNG DER FARBZEICHNUNG VON WIDERSTÄNDEN


                         ┌─█─█─█─────█─┐
               ──────────┤ █ █ █     █ ├──────────
                         └─█─█─█─────█─┘
               1.Ziffer────┘ │ │     └────Toleranz
                             │ │
               2.Ziffer──────┘ └──Multiplikator

               Sie brauchen nur den bestimmten Buchstaben eingeben

     schwarz,braun,rot,orange,gelb,grün,blau,violett,grau,weiss,silber,gold

             Ist der 4.Farbring nicht bekannt, drücken sie Enter

          1 . Farbring: B              ****  fehlerhafte Eingabe  ****
          2 . Farbring: s
          3 . Farbring: r          falsche Farbkombination - verschrieben ???
          4 . Farbring: d                   Großschreibung ???

                          weiter mit irgendeiner Taste

)", R"(













     R       R     R   R      R       R  R   R         R  R      R        R









)");
  EXPECT_EQ(r.term.beeps, 1);
  // The Beep sounds between the first line of the message on row 18 and the explanation on row 20,
  // so the screen captured at the Beep must not hold the explanation yet.
  EXPECT_EQ(r.term.beepScreens[0].rowText(20).find("falsche"), std::string::npos);
  EXPECT_FALSE(r.screen().cursorVisible());
}

TEST(ColourCodeScreen, EveryWrongRingLeadsToTheMessageAndAFreshScreen) {
  // The cases fail at different rings: x is no colour key, v (7) and w (9) are digits but lie past
  // the seven multiplier colours 0 to 6, s has no tolerance, "braun" is a whole word where one
  // letter is compared, and D differs from d by case.
  const std::vector<std::vector<std::string>> cases{
      {"b", "x", "r", ""}, {"b", "s", "v", ""}, {"b", "s", "w", "b"}, {"b", "s", "r", "s"}, {"braun", "s", "r", ""},
      {"b", "s", "r", "D"}};
  for (const auto& rings : cases) {
    SCOPED_TRACE(rings[0] + rings[1] + rings[2] + rings[3]);
    Kapi1Run r;
    r.keys(" 1");
    r.fields(rings);
    r.keys("x");
    const ScreenModel& fresh = r.last();
    // The key after the message starts the screen again, so the last wait is the new first prompt
    // and the message is found one wait earlier.
    EXPECT_EQ(screentest::textAt(r.term.waitFromEnd(2), 18, 40, "****  fehlerhafte Eingabe  ****"),
              "****  fehlerhafte Eingabe  ****");
    EXPECT_EQ(fresh.rowText(18), "          1 . Farbring: " + std::string(56, ' '));
    EXPECT_EQ(fresh.rowText(19), std::string(80, ' '));
  }
}

// The empty answer uses up row 19, so the later prompts stand one row lower and the fourth is on
// row 22. The results keep their fixed rows and now share row 19 with the unanswered prompt.
TEST(ColourCodeScreen, AnEmptyRingIsAskedAgainOnTheNextRow) {
  Kapi1Run r;
  r.keys(" 1").fields({"g", "", "v", "r", "d"});
  r.last();
  EXPECT_EQ(r.textLike(19, 1, "          2 . Farbring: "), "          2 . Farbring: ");
  EXPECT_EQ(r.textLike(20, 1, "          2 . Farbring: v"), "          2 . Farbring: v");
  EXPECT_EQ(r.textLike(22, 1, "          4 . Farbring: d"), "          4 . Farbring: d");
  EXPECT_EQ(r.textLike(19, 40, "Widerstandswert =   4.7 kΩ"), "Widerstandswert =   4.7 kΩ");
}

// The seventh prompt stands on row 24; the line end after its answer scrolls the
// screen up by one row, and the results still go to their own rows.
TEST(ColourCodeScreen, ThreeEmptyAnswersScrollTheScreen) {
  // Three empty answers take rows 18 to 20, so the rings g, v, r and d stand on rows 21 to 24.
  // After the scroll the fourth ring is on row 23, the row on which the j/n prompt is written at
  // column 32.
  Kapi1Run r;
  r.keys(" 1").fields({"", "", "", "g", "v", "r", "d"});
  expectScreen(r.last(), R"(
               UMRECHNUNG DER FARBZEICHNUNG VON WIDERSTÄNDEN


                         ┌─█─█─█─────█─┐
               ──────────┤ █ █ █     █ ├──────────
                         └─█─█─█─────█─┘
               1.Ziffer────┘ │ │     └────Toleranz
                             │ │
               2.Ziffer──────┘ └──Multiplikator

               Sie brauchen nur den bestimmten Buchstaben eingeben

     schwarz,braun,rot,orange,gelb,grün,blau,violett,grau,weiss,silber,gold

             Ist der 4.Farbring nicht bekannt, drücken sie Enter

          1 . Farbring:
          1 . Farbring:
          1 . Farbring:                Widerstandswert =   4.7 kΩ
          1 . Farbring: g
          2 . Farbring: v              Toleranz        =   5.0 %
          3 . Farbring: r
          4 . Farbring: d      weiter (j/n)

)", R"(












     R       R     R   R      R       R  R   R         R  R      R        R










)");
}

// A ring refused for its comma is typed again on row 24, and the line end after that
// answer scrolls as well: the next prompt stands below it.
TEST(ColourCodeScreen, AnAnswerRetypedOnRow24ScrollsTheScreen) {
  // The refused answer, the correction text and the retyped ring fill rows 22 to 24, and the line
  // end after "r" scrolls once. The fourth prompt then stands on row 24 itself and its empty
  // answer scrolls a second time, so the title from row 2 is gone and the drawing begins on row 3.
  Kapi1Run r;
  r.keys(" 1").fields({"", "", "r", "s", "r,s", "r", ""});
  expectScreen(r.last(), R"(


                         ┌─█─█─█─────█─┐
               ──────────┤ █ █ █     █ ├──────────
                         └─█─█─█─────█─┘
               1.Ziffer────┘ │ │     └────Toleranz
                             │ │
               2.Ziffer──────┘ └──Multiplikator

               Sie brauchen nur den bestimmten Buchstaben eingeben

     schwarz,braun,rot,orange,gelb,grün,blau,violett,grau,weiss,silber,gold

             Ist der 4.Farbring nicht bekannt, drücken sie Enter

          1 . Farbring:
          1 . Farbring:
          1 . Farbring: r
          2 . Farbring: s              Widerstandswert =   2.0 kΩ
          3 . Farbring: r,s
Korrigieren Sie die Eingabe            Toleranz        =  20.0 %
 r
          4 . Farbring:        weiter (j/n))",
               R"(











     R       R     R   R      R       R  R   R         R  R      R        R)");
}

TEST(ColourCodeScreen, YesEntersTheScreenAnewNoLeadsToTheMainMenu) {
  // The x before j is not among the keys the prompt takes, so it must be passed over without
  // leaving the screen. A blank row 19 shows that the old result was cleared.
  Kapi1Run r;
  r.keys(" 1").fields({"g", "v", "r", ""}).keys("xj");
  EXPECT_EQ(r.last().rowText(19), std::string(80, ' '));
  Kapi1Run n;
  n.keys(" 1").fields({"g", "v", "r", ""}).keys("n");
  n.last();
  EXPECT_EQ(n.textLike(2, 20, "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║"), "║  ELEKTROTECHNISCHE  GRUNDRECHNUNGEN  ║");
}

// Every quantity of KAPI_1 is zero again when the screen starts.
TEST(ColourCodeScreen, ResetVariablesSetsEveryQuantityToZero) {
  // The quantities are shared by the screens of KAPI_1, so entries made on the screen behind 2j1
  // would otherwise still be there. The reset comes before the first ring prompt, so the values
  // are already zero though no ring has been typed.
  Kapi1Run r;
  r.keys(" 2j1").fields({"2", "500", ""}).keys("n1");
  r.last();
  EXPECT_EQ(r.program.quantities.U.value(), 0.0f);
  EXPECT_EQ(r.program.quantities.I.value(), 0.0f);
  EXPECT_EQ(r.program.quantities.R.value(), 0.0f);
}

}  // namespace
}  // namespace kapi1::test
