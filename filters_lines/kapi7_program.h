#pragma once
// KAPI_7: filter sections, line constants, wave impedance, decibel and neper
// values, line attenuation and attenuator pads.
#include "filters_lines/attenuator_pads.h"
#include "filters_lines/filter_sections.h"
#include "filters_lines/level_values.h"
#include "filters_lines/line_attenuation.h"
#include "filters_lines/line_constants.h"
#include "filters_lines/wave_impedance.h"
#include "frame/program.h"

namespace kapi7 {

class Kapi7 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  FilterSections filters_{*this};
  LineConstants lineConstants_{*this};
  WaveImpedance waveImpedance_{*this};
  LevelValues levels_{*this};
  LineAttenuation lineAttenuation_{*this};
  AttenuatorPads pads_{*this};
};

}  // namespace kapi7
