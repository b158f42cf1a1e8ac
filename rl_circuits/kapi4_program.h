#pragma once
// KAPI_4: the R-L circuit, inductance and resistance in series and in parallel;
// its second entry starts the other half, KAPI_44.
#include "frame/program.h"

namespace kapi4 {

class Kapi4 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;
};

}  // namespace kapi4
