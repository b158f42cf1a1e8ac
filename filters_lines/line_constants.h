#pragma once
#include "frame/topic.h"

namespace kapi7 {

class LineConstants : public frame::Topic {
 public:
  using Topic::Topic;
  void lineLegendPage();
};

}  // namespace kapi7
