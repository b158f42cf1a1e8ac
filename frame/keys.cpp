/*
 * Searches text with one-based positions, which leaves zero free to mean not found.
 */
#include "frame/keys.h"

namespace frame {

int findInString(std::string_view text, std::string_view part) {
  if (text.empty()) return 0;
  if (part.empty()) return 1;
  auto pos = text.find(part);
  return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

}  // namespace frame
