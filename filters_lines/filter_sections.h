#pragma once
#include "frame/topic.h"

namespace kapi7 {

class FilterSections : public frame::Topic {
 public:
  using Topic::Topic;
  void filterMenu();
};

}  // namespace kapi7
