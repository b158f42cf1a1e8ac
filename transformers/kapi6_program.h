#pragma once
// KAPI_6: the mains transformer, the ideal transformer and the transformer with losses.
#include "frame/program.h"

namespace kapi6 {

class Kapi6 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;
  const frame::InputErrorVariant& inputErrors() const override;
};

}  // namespace kapi6
