#pragma once
// KAPI_2: alternating voltage, frequency and wavelength, inductance, capacitance
// and reactance; it also starts the sine-curve program VIVUD.
#include "frame/program.h"

namespace kapi2 {

class Kapi2 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;
};

}  // namespace kapi2
