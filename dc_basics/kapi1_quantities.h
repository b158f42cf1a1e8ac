#pragma once
// KAPI_1's quantities: program-wide, single precision, zero at start. A screen
// overwrites the ones it reads or computes; only the colour code sets them all back.
#include "frame/real.h"

namespace kapi1 {

struct Quantities {
  // Ohm's law and electric power, in V, A, Ω, S and W.
  frame::Single U, I, R, G, P;
  // Work and mechanics: hours per day, days, price per kWh, work in Wh, its cost,
  // mass, force, lever arm, torque, path, time, work in Nm, revolutions per minute,
  // angular velocity.
  frame::Single h, d, k, A, K, m, F, r, M, s, t, W, n, omega;
  // The colour code's working values (with R).
  frame::Single digit1, digit2, multiplier, tolerance;
};

}  // namespace kapi1
