#pragma once
// The result lines of a CalcScreen or result page as a table: each quantity with
// its UnitPrefixLadder, where its value and its label stand, which comes first, and
// whether the value ends its line.
//
//   writeResults(con, {{R, kKiloOhm, 10, 58, "Widerstand        :", 38},
//                      {U, kVolt, 19, kRightAfterLabel, "Die Spannung (U) beträgt:", 30, LabelFirst}});
#include <initializer_list>
#include <string_view>

#include "frame/real.h"
#include "frame/text_console.h"
#include "frame/unit_prefix_ladder.h"
#include "frame/write_formatted.h"

namespace frame {

enum class Order { ValueFirst, LabelFirst };

// A value column that means: right where the label ends.
inline constexpr int kRightAfterLabel = 0;

template <class T>
struct ResultLine {
  Quantity<T>& var;
  const Ladder& ladder;
  int row;
  int valueCol;
  std::string_view label;  // empty: the line has none
  int labelCol = 0;
  Order order = Order::ValueFirst;
  LineEnd end = LineEnd::Yes;
  Scaling scaling = Scaling::StoredBack;
};

template <class T>
void writeResult(TextConsole& con, const ResultLine<T>& line) {
  auto value = [&] {
    if (line.valueCol == kRightAfterLabel) {
      writeThroughLadder(con, line.var, line.ladder, line.end, line.scaling);
    } else {
      writeThroughLadder(con, line.row, line.valueCol, line.var, line.ladder, line.end, line.scaling);
    }
  };
  auto label = [&] {
    if (!line.label.empty()) con.writeAt(line.row, line.labelCol, line.label);
  };
  if (line.order == Order::ValueFirst) {
    value();
    label();
  } else {
    label();
    value();
  }
}

template <class T>
void writeResults(TextConsole& con, std::initializer_list<ResultLine<T>> lines) {
  for (const ResultLine<T>& line : lines) writeResult(con, line);
}

}  // namespace frame
