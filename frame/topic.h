#pragma once
// The base of a program's topics: the console and the screen patterns at hand,
// so that a screen reads as its sequence of writes, fields, checks and formulas.
#include <functional>
#include <string_view>

#include "frame/calc_fields.h"
#include "frame/formula_row.h"
#include "frame/input_count_check.h"
#include "frame/input_error_message.h"
#include "frame/program.h"
#include "frame/quantity_field.h"
#include "frame/real.h"
#include "frame/result_lines.h"
#include "frame/sub_menu.h"
#include "frame/topic_screens.h"
#include "frame/unit_prefix_ladder.h"
#include "frame/write_formatted.h"

namespace frame {

class Topic {
 public:
  explicit Topic(Program& program) : program_(program), con(program.console()) {}
  virtual ~Topic() = default;

 protected:
  void writeAt(int row, int col, std::string_view utf8) { con.writeAt(row, col, utf8); }
  void setColors(ColorPair c) { con.setColors(c); }

  // A QuantityField, asked again in place while askAgainWhile holds for its value.
  template <class T>
  void readField(Quantity<T>& var, int row, int col, const std::function<bool(Real)>& askAgainWhile = {},
                 std::string_view promptUtf8 = {}) {
    frame::readField(con, var, row, col, askAgainWhile, promptUtf8);
  }
  template <class T>
  void writeResult(int row, int col, Quantity<T>& var, const Ladder& ladder, LineEnd end = LineEnd::Yes) {
    writeThroughLadder(con, row, col, var, ladder, end);
  }

  // A CalcScreen's field table: its labels, then its fields in order with their relations.
  template <class T>
  void writeLabels(const Fields<T>& fields) {
    frame::writeLabels(con, fields);
  }
  template <class T>
  FieldsRead readFields(const Fields<T>& fields, const std::vector<Relation>& relations = {}) {
    return frame::readFields(con, program_, fields, relations);
  }
  template <class T>
  void writeResults(std::initializer_list<ResultLine<T>> lines) {
    frame::writeResults(con, lines);
  }

  void inputError(InputErrorKind kind) { program_.inputErrorMessage(kind); }
  [[noreturn]] void returnToMainMenu() { program_.returnToMainMenu(); }

  Program& program_;
  TextConsole& con;
};

}  // namespace frame
