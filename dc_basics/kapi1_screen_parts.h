#pragma once
// Pieces that several of KAPI_1's topics draw alike.
#include <functional>
#include <string_view>

#include "frame/text_console.h"
#include "frame/topic_screens.h"
#include "frame/unit_prefix_ladder.h"

namespace kapi1 {

// A bright heading with a row of count "=" under it, from underlineCol.
void underlinedHeading(frame::TextConsole& con, int row, int col, std::string_view title, int underlineCol,
                       int count);
// A row of count "=" in the colours in force.
void ruleRow(frame::TextConsole& con, int row, int col, int count);
// A label of a circuit sketch: blinking when it names the quantity sought.
void sketchLabel(frame::TextConsole& con, int row, int col, std::string_view text, bool sought);
// The title of a calculation SubMenu: a ReverseText box, rows 2 to 6 at column 30.
std::function<void()> calcMenuTitle(frame::TextConsole& con, std::string_view paddedTitle);

inline constexpr frame::Prompt kChoiceLabel{22, 34, "AUSWAHL:"};

// The resistance results of Ohm's law and of electric power.
extern const frame::Ladder kResistanceLadder;

}  // namespace kapi1
