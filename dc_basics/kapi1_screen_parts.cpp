/*
 * Draws the headings, rules, sketch labels and menu titles that several screens share, and scales
 * resistances for display; the heading and label helpers leave NormalText in force.
 */
#include "dc_basics/kapi1_screen_parts.h"

#include <string>

#include "frame/keys.h"

namespace kapi1 {

using namespace frame;

void underlinedHeading(TextConsole& con, int row, int col, std::string_view title, int underlineCol, int count) {
  con.setColors(BrightText);
  con.writeAt(row, col, title);
  // Drawn before the colours go back, because ruleRow sets none itself: the rule is bright too.
  ruleRow(con, row + 1, underlineCol, count);
  con.setColors(NormalText);
}

void ruleRow(TextConsole& con, int row, int col, int count) { con.writeAt(row, col, repeatChar(count, '=')); }

void sketchLabel(TextConsole& con, int row, int col, std::string_view text, bool sought) {
  con.setColors(sought ? BlinkingText : NormalText);
  con.writeAt(row, col, text);
  con.setColors(NormalText);
}

std::function<void()> calcMenuTitle(TextConsole& con, std::string_view paddedTitle) {
  // The returned function keeps only a reference and a view, so the console and the title text
  // must outlive it.
  return [&con, paddedTitle] {
    con.hideKeyLine();
    const std::string blank(static_cast<std::size_t>(screenWidth(paddedTitle)), ' ');
    titleBox(con, 2, 30, {blank, paddedTitle, blank});
  };
}

const Ladder kResistanceLadder{{{below(1000), unscaled, "####.### Ω"},
                                {above(1000).below(pow10(6)), dividedBy(1000), "####.### kΩ"},
                                {above(pow10(6)), dividedBy(pow10(6)), "####.### MΩ"}},
                               "####.### Ω"};

}  // namespace kapi1
