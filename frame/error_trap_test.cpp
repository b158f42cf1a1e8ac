/*
 * Drives ErrorTrap from outside: bodies raise errors inside statement or withHandler, and the
 * tests check what the handlers recorded, which exception came out and what the trap reports
 * afterwards. A handler that returns asks for another run, so handlers facing an error that would
 * recur leave by throwing a Jump. The first group covers installed handlers and the report used
 * without one, the second a handler that is in force only for one body.
 */
#include "frame/error_trap.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(ErrorTrap, RetryRunsTheFailedStatementAgainUntilItSucceeds) {
  ErrorTrap trap;
  int handled = 0;
  std::vector<int> seen;
  trap.install("h", [&](const RuntimeError&, ErrorOrigin origin) {
    ++handled;
    // Read inside the handler, because deliver sets the number back to 0 as soon as the handler is
    // left.
    seen.push_back(trap.lastError());
    EXPECT_EQ(origin, ErrorOrigin::Statement);
  });
  int attempts = 0;
  int after = 0;
  trap.statement([&] {
    // Runs 1 and 2 raise, run 3 returns: three attempts, but only two calls of the handler.
    if (++attempts < 3) raise(ErrorCode::FileNotFound);
  });
  after = trap.lastError();
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(handled, 2);
  EXPECT_EQ(seen, (std::vector<int>{53, 53}));
  EXPECT_EQ(after, 0);
}

TEST(ErrorTrap, ResumeAtLeavesTheStatementAndKeepsTheHandler) {
  ErrorTrap trap;
  // The Jump is thrown from within the catch block of statement, so it ends the retry loop instead
  // of being caught there.
  trap.install("h", [](const RuntimeError&, ErrorOrigin) { jumpTo([] {}); });
  EXPECT_THROW(trap.statement([] { raise(ErrorCode::DivisionByZero); }), Jump);
  EXPECT_TRUE(trap.installed());
  EXPECT_EQ(trap.lastError(), 0);
}

// A handler of the same name may resume elsewhere: the one installed last takes the error.
TEST(ErrorTrap, InstallingReplacesTheHandlerAlsoOneOfTheSameName) {
  ErrorTrap trap;
  std::vector<std::string> resumed;
  auto resumingAt = [&](std::string screen) {
    // The screen name is copied, since the parameter is gone by the time the handler runs; the
    // list is shared by reference.
    return [&resumed, screen](const RuntimeError&, ErrorOrigin) {
      resumed.push_back(screen);
      jumpTo([] {});
    };
  };
  trap.install("general", resumingAt("menu"));
  trap.install("general", resumingAt("result screen"));
  EXPECT_THROW(trap.statement([] { raise(ErrorCode::DivisionByZero); }), Jump);
  trap.install("general", resumingAt("result screen"));
  EXPECT_THROW(trap.statement([] { raise(ErrorCode::DivisionByZero); }), Jump);
  trap.install("calc", resumingAt("calculation"));
  EXPECT_THROW(trap.statement([] { raise(ErrorCode::Overflow); }), Jump);
  EXPECT_EQ(resumed, (std::vector<std::string>{"result screen", "result screen", "calculation"}));
  EXPECT_EQ(trap.installedName(), "calc");
}

TEST(ErrorTrap, WithoutAHandlerTheReportEndsTheProgram) {
  struct ProgramEndForTest {};
  ErrorTrap trap;
  int reported = 0;
  trap.noHandlerReport = [&](const RuntimeError& e) {
    reported = e.number();
    // Throwing here keeps deliver from reaching its own rethrow of the error.
    throw ProgramEndForTest{};
  };
  EXPECT_ANY_THROW(trap.statement([] { raise(ErrorCode::FileNotFound); }));
  EXPECT_EQ(reported, 53);
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

TEST(ErrorTrapScope, HandlerTakesErrorsOnlyWhileItsBodyRuns) {
  ErrorTrap trap;
  std::vector<std::string> seen;
  trap.install("General", [&](const RuntimeError& e, ErrorOrigin) {
    seen.push_back("general " + std::to_string(e.number()));
    throw Jump{};
  });
  // A formula error inside the body reaches the scoped handler, which jumps away.
  EXPECT_THROW(trap.withHandler("Calc",
                                [&](const RuntimeError& e, ErrorOrigin o) {
                                  seen.push_back("calc " + std::to_string(e.number()) +
                                                 (o == ErrorOrigin::Formula ? " formula" : " statement"));
                                  // Returning instead would loop for ever, as withHandler delivers
                                  // the same formula error again each time.
                                  throw Jump{};
                                },
                                [] { raise(ErrorCode::DivisionByZero); }),
               Jump);
  EXPECT_EQ(trap.installedName(), "General");
  // Leaving the body by a jump of its own restores the handler before too.
  EXPECT_THROW(trap.withHandler("Calc", [](const RuntimeError&, ErrorOrigin) {}, [] { throw Jump{}; }), Jump);
  EXPECT_EQ(trap.installedName(), "General");
  // Shows that the handler itself is back, not just its name.
  EXPECT_THROW(trap.statement([] { raise(ErrorCode::Overflow); }), Jump);
  EXPECT_EQ(seen, (std::vector<std::string>{"calc 11 formula", "general 6"}));
}

TEST(ErrorTrapScope, NoHandlerBeforeMeansNoneAfter) {
  ErrorTrap trap;
  trap.withHandler("Calc", [](const RuntimeError&, ErrorOrigin) {}, [] {});
  EXPECT_FALSE(trap.installed());
}

}  // namespace
}  // namespace frame
