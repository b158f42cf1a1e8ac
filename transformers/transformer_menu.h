#pragma once
// The SubMenu of MainMenu key 2: the transformer without and with losses.
#include "frame/topic.h"
#include "transformers/ideal_transformer.h"
#include "transformers/lossy_transformer.h"

namespace kapi6 {

class TransformerMenu : public frame::Topic {
 public:
  TransformerMenu(frame::Program& program, IdealTransformer& ideal, LossyTransformer& lossy)
      : Topic(program), ideal_(ideal), lossy_(lossy) {}

  [[noreturn]] void transformerMenu();

 private:
  IdealTransformer& ideal_;
  LossyTransformer& lossy_;
};

}  // namespace kapi6
