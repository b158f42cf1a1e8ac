#pragma once
// Resistive antenna distribution networks of symmetric and unsymmetric π sections.
#include "frame/topic.h"
#include "sources_heating/kapi8_quantities.h"

namespace kapi8 {

class AntennaDistribution : public frame::Topic {
 public:
  AntennaDistribution(frame::Program& program, Kapi8Quantities& q) : Topic(program), n(q.n) {}

  [[noreturn]] void antennaInfo();

 private:
  void antennaHeader();
  [[noreturn]] void antennaMenu();
  [[noreturn]] void symmetricPiScreen();
  [[noreturn]] void unsymmetricPiScreen();
  void readInputs(std::string_view band, int bandCol, std::string_view impedanceLabel, frame::Range ueKeeps);
  void writeInputsAndResults();

  // n consumers (not required to be whole); Z, R1, R2 in Ω; Ue, Ua in mV; d without unit.
  frame::Single &n;
  frame::Single Z, Ue, Ua, d, R1, R2;
};

}  // namespace kapi8
