#include "transformers/transformer_menu.h"

#include "transformers/transformer_headers.h"

namespace kapi6 {

using namespace frame;

void TransformerMenu::transformerMenu() {
  std::vector<MenuText> bars = menuTexts(20, 9, 14, 39,
                                         {{10, "   < 1 >  TRANSFORMATOR OHNE VERLUSTE  "},
                                          {13, "   < 2 >  TRANSFORMATOR MIT VERLUSTE   "}});
  runSubMenu(con, {.title = [this] { transformerHeader(con); },
                   .bars = std::move(bars),
                   .choice = std::nullopt,
                   .choiceBand = ChoiceBand{19, 31, "  A U S W A H L  "},
                   .hideCursor = true,
                   .entries = {{'1', [this] { ideal_.idealLegendPage(); }},
                               {'2', [this] { lossy_.lossyFormulaPage(); }}}});
}

}  // namespace kapi6
