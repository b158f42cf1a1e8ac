#pragma once
// KAPI_11: series and parallel resistors, voltage dividers and line resistance.
// Only KAPI_1 starts it, and its Esc goes back there.
#include "frame/general_error_handler.h"
#include "frame/program.h"

namespace kapi1 {

class Kapi11 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;
};

// KAPI_11's messages for an unready drive or a missing program; KAPI_1 shows
// them too when one of its program starts fails.
const frame::GeneralErrorHandlerTable& kapi11HandlerTable();

}  // namespace kapi1
