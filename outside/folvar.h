#pragma once
// FOLVAR: the suite's main menu, which starts the part programs KAPI_1 to KAPI_8.
#include "frame/program.h"

namespace outside {

class Folvar : public frame::Program {
 public:
  explicit Folvar(frame::TextConsole& console);

 protected:
  void start() override;
  void mainMenu() override;
};

}  // namespace outside
