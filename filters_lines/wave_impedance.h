#pragma once
#include "frame/topic.h"

namespace kapi7 {

class WaveImpedance : public frame::Topic {
 public:
  using Topic::Topic;
  void waveImpedanceMenu();
};

}  // namespace kapi7
