#pragma once
// KAPI_1: resistor colour code, Ohm's law, electric power, work and mechanics;
// its fifth entry starts the other half, KAPI_11.
#include <string>
#include <string_view>

#include "frame/program.h"

namespace kapi1 {

class Kapi1 : public frame::Program {
 public:
  explicit Kapi1(frame::TextConsole& console);

  // The screen now running, named in the report of an error that meets no handler.
  void enterScreen(std::string_view name) { screen_ = name; }

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  [[noreturn]] void noHandlerReport(const frame::RuntimeError& e);

  // KAPI_1 has no handler of its own, and the calculation handler its screens arm
  // belongs to a calculation: a failed program start runs under this trap instead,
  // with KAPI_11's messages, so that a key retries it.
  frame::ErrorTrap chainTrap_;
  std::string screen_;
};

}  // namespace kapi1
