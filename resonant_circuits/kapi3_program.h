#pragma once
// KAPI_3: quality factor and bandwidth of resonant circuits, tuning with a
// variable capacitor and its trimming capacitors, oscillator tuning range, image
// frequency and reception points.
#include "frame/program.h"

namespace kapi3 {

class Kapi3 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;
};

}  // namespace kapi3
