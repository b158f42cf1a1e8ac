#pragma once
// What every KAPI_2 topic screen shares: a result ends in its prompt, whose J or j
// repeats the screen and whose N or n leads back to the main menu.

#include "frame/topic.h"

namespace kapi2 {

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
