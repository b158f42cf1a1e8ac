#pragma once
// KAPI_8: electromotive force and terminal voltage, voltage drop of a supply
// line, sources in series and parallel, electric heating and antenna distribution.
#include "frame/program.h"
#include "sources_heating/antenna_distribution.h"
#include "sources_heating/electromotive_force.h"
#include "sources_heating/kapi8_quantities.h"
#include "sources_heating/line_drop.h"
#include "sources_heating/source_circuits.h"
#include "sources_heating/water_heating.h"

namespace kapi8 {

class Kapi8 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;

 private:
  Kapi8Quantities quantities_;
  ElectromotiveForce emf_{*this, quantities_};
  LineDrop lineDrop_{*this, quantities_};
  SourceCircuits sources_{*this, quantities_};
  WaterHeating heating_{*this, quantities_};
  AntennaDistribution antenna_{*this, quantities_};
};

}  // namespace kapi8
