#pragma once
#include "frame/topic.h"

namespace kapi7 {

class LineAttenuation : public frame::Topic {
 public:
  using Topic::Topic;
  void lineAttenuationFormulaPage();
};

}  // namespace kapi7
