#pragma once
// What every KAPI_2 topic screen shares: a result ends in its prompt, whose J or j
// repeats the screen and whose N or n leads back to the main menu; a SubMenu may
// draw its choice label as a block of bars of its own.
#include <iterator>
#include <string_view>
#include <vector>

#include "frame/topic.h"

namespace kapi2 {

// The bars of a SubMenu whose choice label is a ReverseText block of its own below
// the entries.
inline std::vector<frame::MenuText> entryAndChoiceBlocks(std::vector<frame::MenuText> entries,
                                                         std::vector<frame::MenuText> choice) {
  entries.insert(entries.end(), std::make_move_iterator(choice.begin()), std::make_move_iterator(choice.end()));
  return entries;
}

class Kapi2Topic : public frame::Topic {
 public:
  using Topic::Topic;

 protected:
  // The result prompt: returns on J or j, so the screen's loop starts it again.
  void nextOrMainMenu(const frame::Prompt& prompt) {
    if (!frame::yesNoPrompt(con, prompt, "jJnN")) returnToMainMenu();
  }
};

}  // namespace kapi2
