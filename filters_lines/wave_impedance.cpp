#include "filters_lines/wave_impedance.h"

namespace kapi7 {

void WaveImpedance::waveImpedanceMenu() { returnToMainMenu(); }

}  // namespace kapi7
