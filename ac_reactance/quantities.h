#pragma once
// The quantities of KAPI_2, one program-wide variable each. Screens that work with
// the same kind of quantity (the voltage, the current in mA, the frequency, the
// inductance, the capacitance) share its variable, each in the unit of its fields;
// every screen reads all its fields before it computes, so nothing passes between them.
#include "frame/real.h"

namespace kapi2 {

struct Quantities {
  frame::Single U, Um;       // effective and peak voltage
  frame::Single I;           // current in mA
  frame::Single f, w;        // frequency, angular frequency
  frame::Single lambda, T;   // wavelength, period
  frame::Single N, mur, A, l, X;  // coil: turns, relative permeability, cross-section, length, N² · µr
  frame::Single L, XL;       // inductance, inductive reactance
  frame::Single C, a, eps;   // capacitance, plate distance, dielectric constant
  frame::Single C1, C2, C3, C4, C5, Cg;
  frame::Single Xc;          // capacitive reactance
};

}  // namespace kapi2
