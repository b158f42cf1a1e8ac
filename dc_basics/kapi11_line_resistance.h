#pragma once
// Line resistance: the formula page and the screen that completes resistance,
// length, cross-section, specific resistance, conductivity and diameter from the
// values given, and names the conductor material.
#include <string_view>

#include "dc_basics/kapi11_calc_error_handler.h"
#include "frame/topic.h"

namespace kapi11 {

struct Material {
  std::string_view tableText;  // in the table beside the fields
  std::string_view name;       // on the result page
  frame::Range rho;            // the specific resistances that get this name
};

// The 22 materials in the order of the table on the screen.
const std::vector<Material>& materialTable();

// The name the result page writes for a specific resistance (the falsche Eingabe
// for values outside the table's ends), or empty for one in a gap of the table.
std::string_view materialName(frame::Real rho);

class LineResistance : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void lineResistanceInfo();

 private:
  [[noreturn]] void lineResistanceScreen();
  void lineResistancePass();

  // R in Ω, l in m, A in mm², rho in Ω·mm²/m, kappa in m/(Ω·mm²), d in mm.
  frame::Single R, l, A, rho, kappa, d;
  CalcErrorHandler lineHandler_{program_, "LineResistanceHandler",
                                {22, 32, "Eingabefehler:", "irgendeine Taste drücken..."},
                                [this] { lineResistanceScreen(); }};
};

}  // namespace kapi11
