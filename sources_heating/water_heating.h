#pragma once
// Electric work and the heat it produces; heating water at a given power or in a given time.
#include "frame/topic.h"
#include "sources_heating/kapi8_quantities.h"

namespace kapi8 {

class WaterHeating : public frame::Topic {
 public:
  WaterHeating(frame::Program& program, Kapi8Quantities& q) : Topic(program), P(q.P), l(q.l), m(q.m) {}

  [[noreturn]] void heatingInfo();

 private:
  void heatingHeader();
  [[noreturn]] void heatingMenu();
  [[noreturn]] void workAndHeatScreen();
  [[noreturn]] void heatingTimeScreen();
  [[noreturn]] void heaterPowerScreen();

  // P: the power (kW on the work screen, W on the water screens); l and m: the
  // water amounts in l of the heating-time and the heater-power screens.
  frame::Single &P, &l, &m;
  // t in h, W in kWh or Wh, Q in kcal, temperatures in °C, eta in %.
  frame::Single t, W, Q, theta1, theta2, eta, minutes;
};

}  // namespace kapi8
