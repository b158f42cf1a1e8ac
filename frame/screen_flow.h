#pragma once
// Jumps between the screens of a program: a screen is a callable; jumping to one
// unwinds whatever screens were running and starts it afresh.
#include <functional>

namespace frame {

using Screen = std::function<void()>;

struct Jump {
  Screen target;
};

[[noreturn]] inline void jumpTo(Screen target) { throw Jump{std::move(target)}; }

}  // namespace frame
