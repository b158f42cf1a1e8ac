#pragma once
// The mains transformer: rated power, iron cross-section, primary currents,
// numbers of turns and wire diameters for one or two primary voltages and one or
// two secondary windings.
#include "frame/topic.h"

namespace kapi6 {

class MainsTransformer : public frame::Topic {
 public:
  using Topic::Topic;

  // MainMenu key 1.
  [[noreturn]] void mainsLegendPage();
  // Also where a division by zero of any screen resumes.
  [[noreturn]] void twoPrimaryMainsScreen();

 private:
  [[noreturn]] void mainsFormulaPage();
  [[noreturn]] void mainsMethodMenu();
  [[noreturn]] void onePrimaryMainsScreen();
  [[noreturn]] void fourWindingMainsScreen();
  [[noreturn]] void onePrimaryMainsResultScreen();
  [[noreturn]] void twoPrimaryMainsResultScreen();
  [[noreturn]] void fourWindingMainsResultScreen();
  // A result screen's prompt: yes leads to the menu of variants, no to the main menu.
  [[noreturn]] void goOn(std::string_view question);

  frame::Single Up, Up1, Up2, Us, Us1, Us2, Is, Is1, Is2, Ae;
  frame::Single P, Ps1, Ps2, Ip, Ip1, Ip2, Np, Np1, Np2, Ns, Ns1, Ns2;
  frame::Single dp, dp1, dp2, ds, ds1, ds2;
};

}  // namespace kapi6
