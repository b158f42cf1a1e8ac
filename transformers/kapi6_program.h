#pragma once
// KAPI_6: the mains transformer, the ideal transformer and the transformer with losses.
#include "frame/program.h"
#include "transformers/ideal_transformer.h"
#include "transformers/lossy_transformer.h"
#include "transformers/mains_transformer.h"
#include "transformers/transformer_menu.h"

namespace kapi6 {

class Kapi6 : public frame::Program {
 public:
  using Program::Program;

 protected:
  void start() override;
  void mainMenu() override;

 private:
  frame::Screen afterDivision();
  void installHandler();

  MainsTransformer mains_{*this};
  IdealTransformer ideal_{*this};
  LossyTransformer lossy_{*this};
  TransformerMenu transformers_{*this, ideal_, lossy_};
};

}  // namespace kapi6
