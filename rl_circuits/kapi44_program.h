#pragma once
// KAPI_44: resonance frequency and resonance resistance of series and parallel
// resonant circuits. Only KAPI_4 starts it, and its Esc goes back there.
#include "frame/program.h"

namespace kapi4 {

class Kapi44 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;
};

}  // namespace kapi4
