#pragma once
// KAPI_1: resistor colour code, Ohm's law, electric power, work and mechanics;
// its fifth entry starts the other half, KAPI_11.
#include <string>
#include <string_view>

#include "dc_basics/colour_code.h"
#include "dc_basics/electric_power.h"
#include "dc_basics/kapi1_quantities.h"
#include "dc_basics/ohms_law.h"
#include "dc_basics/work_mechanics.h"
#include "frame/program.h"

namespace kapi1 {

class Kapi1 : public frame::Program {
 public:
  explicit Kapi1(frame::TextConsole& console);

  // The screen now running, named in the report of an error that meets no handler.
  void enterScreen(std::string_view name) { screen_ = name; }

  Quantities quantities;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  [[noreturn]] void noHandlerReport(const frame::RuntimeError& e);

  std::string screen_;
  ColourCode colourCode_{*this, quantities};
  OhmsLaw ohmsLaw_{*this, quantities, [this] { start(); }};
  ElectricPower electricPower_{*this, quantities};
  WorkMechanics workMechanics_{*this, quantities};
};

}  // namespace kapi1
