#pragma once
// KAPI_4: the R-L circuit, inductance and resistance in series and in parallel;
// its second entry starts the other half, KAPI_44.
#include "frame/program.h"
#include "rl_circuits/parallel_rl.h"
#include "rl_circuits/rl_quantities.h"
#include "rl_circuits/series_rl.h"

namespace kapi4 {

class Kapi4 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  // MainMenu key 1: the series or the parallel circuit.
  [[noreturn]] void topicMenu();

  RlQuantities quantities_;
  SeriesRL series_{*this, quantities_};
  ParallelRL parallel_{*this, quantities_};
};

}  // namespace kapi4
