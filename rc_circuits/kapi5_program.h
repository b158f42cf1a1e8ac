#pragma once
// KAPI_5: series and parallel circuits of a resistance and a capacitance.
#include "frame/program.h"
#include "rc_circuits/parallel_rc.h"
#include "rc_circuits/rc_quantities.h"
#include "rc_circuits/series_rc.h"

namespace kapi5 {

class Kapi5 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  SharedQuantities quantities_;
  SeriesRC series_{*this, quantities_};
  ParallelRC parallel_{*this, quantities_};
};

}  // namespace kapi5
