#pragma once
// Work, energy, force, torque and mechanical power: the page of units, the menu of
// five topics, their text pages and calculation screens. None arms a handler.
#include "dc_basics/kapi1_quantities.h"
#include "frame/topic.h"

namespace kapi1 {

class WorkMechanics : public frame::Topic {
 public:
  WorkMechanics(frame::Program& program, Quantities& quantities) : Topic(program), q(quantities) {}
  [[noreturn]] void workEnergyInfo();

 private:
  [[noreturn]] void workEnergyMenu();
  [[noreturn]] void energyCostInfo();
  [[noreturn]] void energyCostScreen();
  [[noreturn]] void weightForceInfo();
  [[noreturn]] void weightForceScreen();
  [[noreturn]] void mechanicalPowerInfo();
  [[noreturn]] void mechanicalPowerScreen();
  [[noreturn]] void rotaryPowerScreen();
  [[noreturn]] void torqueInfo();
  [[noreturn]] void torqueScreen();
  [[noreturn]] void mechanicalWorkInfo();
  [[noreturn]] void mechanicalWorkScreen();

  void energyMeterSketch();

  Quantities& q;
  frame::Single& P = q.P;
  frame::Single& h = q.h;
  frame::Single& d = q.d;
  frame::Single& k = q.k;
  frame::Single& A = q.A;
  frame::Single& K = q.K;
  frame::Single& m = q.m;
  frame::Single& F = q.F;
  frame::Single& r = q.r;
  frame::Single& M = q.M;
  frame::Single& s = q.s;
  frame::Single& t = q.t;
  frame::Single& W = q.W;
  frame::Single& n = q.n;
  frame::Single& omega = q.omega;
};

}  // namespace kapi1
