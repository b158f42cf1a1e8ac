#pragma once
// KAPI_3: quality factor and bandwidth of resonant circuits, tuning with a
// variable capacitor and its trimming capacitors, oscillator tuning range, image
// frequency and reception points.
#include "frame/program.h"
#include "resonant_circuits/image_frequency.h"
#include "resonant_circuits/oscillator_range.h"
#include "resonant_circuits/quality_factor.h"
#include "resonant_circuits/reception_points.h"
#include "resonant_circuits/trimming_capacitors.h"
#include "resonant_circuits/tuning.h"

namespace kapi3 {

class Kapi3 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;

 private:
  QualityFactor quality_{*this};
  TrimmingCapacitors trimming_{*this};
  Tuning tuning_{*this, trimming_};
  ImageFrequency image_{*this};
  ReceptionPoints points_{*this};
  OscillatorRange oscillator_{*this, image_, points_};
};

}  // namespace kapi3
