#include "transformers/transformer_menu.h"

#include "transformers/transformer_headers.h"

namespace kapi6 {

using namespace frame;

void TransformerMenu::transformerMenu() {
  std::vector<MenuText> bars = menuTexts(20, 9, 14, 39,
                                         {{10, "   < 1 >  TRANSFORMATOR OHNE VERLUSTE  "},
                                          {13, "   < 2 >  TRANSFORMATOR MIT VERLUSTE   "}});
  // The choice box, still in ReverseText.
  for (MenuText& row : menuTexts(31, 19, 21, 17, {{20, "  A U S W A H L  "}})) bars.push_back(std::move(row));
  runSubMenu(con, {.title = [this] { transformerHeader(con); },
                   .bars = std::move(bars),
                   .choice = std::nullopt,
                   .hideCursor = true,
                   .entries = {{'1', [this] { ideal_.idealLegendPage(); }},
                               {'2', [this] { lossy_.lossyFormulaPage(); }}}});
}

}  // namespace kapi6
