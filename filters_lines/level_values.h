#pragma once
#include "frame/topic.h"

namespace kapi7 {

class LevelValues : public frame::Topic {
 public:
  using Topic::Topic;
  void attenuationIntroPage();
};

}  // namespace kapi7
