#include "transformers/whole_turns.h"

#include <cmath>

namespace kapi6 {

frame::Real wholeTurns(frame::Real turns) {
  // nearbyint rounds in the mode in force, which the programs never leave: to nearest, ties to even.
  return frame::Real(std::nearbyint(turns.value()));
}

}  // namespace kapi6
