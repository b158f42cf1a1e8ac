#pragma once
// KAPI_44: resonance frequency and resonance resistance of series and parallel
// resonant circuits. Only KAPI_4 starts it, and its Esc goes back there.
#include "frame/program.h"
#include "rl_circuits/resonance_frequency.h"
#include "rl_circuits/resonance_quantities.h"
#include "rl_circuits/resonance_resistance.h"
#include "rl_circuits/resonant_bandwidth.h"

namespace kapi4 {

class Kapi44 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  ResonanceQuantities quantities_;
  ResonanceFrequency frequency_{*this, quantities_};
  ResonantBandwidth bandwidth_{*this, quantities_};
  ResonanceResistance resistance_{*this, quantities_, bandwidth_};
};

}  // namespace kapi4
