#pragma once
// KAPI_8: electromotive force and terminal voltage, voltage drop of a supply
// line, sources in series and parallel, electric heating and antenna distribution.
#include "frame/program.h"

namespace kapi8 {

class Kapi8 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;
};

}  // namespace kapi8
