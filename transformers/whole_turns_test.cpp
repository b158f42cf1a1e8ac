#include "transformers/whole_turns.h"

#include <gtest/gtest.h>

namespace kapi6 {
namespace {

using frame::Real;

TEST(WholeTurns, NearestWholeNumberTiesToEven) {
  const struct {
    long double turns, whole;
  } cases[] = {{2074.85L, 2075}, {2.5L, 2}, {3.5L, 4}, {0.49L, 0}, {-0.5L, 0},
               // Beyond 16 bits, as the screens accept them.
               {32767.4L, 32767}, {32767.5L, 32768}, {32768.5L, 32768}, {37500, 37500}, {1e8L + 0.5L, 1e8L}};
  for (const auto& c : cases) EXPECT_EQ(wholeTurns(Real(c.turns)).value(), c.whole) << static_cast<double>(c.turns);
}

}  // namespace
}  // namespace kapi6
