#pragma once
// KAPI_11: series and parallel resistors, voltage dividers and line resistance.
// Only KAPI_1 starts it, and its Esc goes back there.
#include "dc_basics/kapi11_line_resistance.h"
#include "dc_basics/kapi11_parallel_resistors.h"
#include "dc_basics/kapi11_series_resistors.h"
#include "dc_basics/kapi11_voltage_dividers.h"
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

 private:
  kapi11::SeriesResistors series_{*this};
  kapi11::ParallelResistors parallel_{*this};
  kapi11::VoltageDividers dividers_{*this};
  kapi11::LineResistance lineResistance_{*this};
};

// KAPI_11's messages for an unready drive or a missing program; KAPI_1 shows
// them too when one of its program starts fails.
const frame::GeneralErrorHandlerTable& kapi11HandlerTable();

}  // namespace kapi1
