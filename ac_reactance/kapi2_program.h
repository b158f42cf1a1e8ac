#pragma once
// KAPI_2: alternating voltage, frequency and wavelength, inductance, capacitance
// and reactance; it also starts the sine-curve program VIVUD.
#include "ac_reactance/alternating_current.h"
#include "ac_reactance/capacitance.h"
#include "ac_reactance/capacitive_reactance.h"
#include "ac_reactance/inductance.h"
#include "ac_reactance/quantities.h"
#include "frame/program.h"

namespace kapi2 {

class Kapi2 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  [[noreturn]] void inductanceCapacitanceMenu();

  Quantities q_;
  AlternatingCurrent alternatingCurrent_{*this, q_};
  Inductance inductance_{*this, q_};
  CapacitiveReactance capacitiveReactance_{*this, q_};
  Capacitance capacitance_{*this, q_, capacitiveReactance_};
};

}  // namespace kapi2
