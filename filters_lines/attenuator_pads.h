#pragma once
#include "frame/topic.h"

namespace kapi7 {

class AttenuatorPads : public frame::Topic {
 public:
  using Topic::Topic;
  void padMenu();
};

}  // namespace kapi7
