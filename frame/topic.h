#pragma once
// The base of a program's topics: the console and the screen patterns at hand,
// so that a screen reads as its sequence of writes, fields, checks and formulas.
#include <functional>
#include <string_view>

#include "frame/input_error_message.h"
#include "frame/program.h"
#include "frame/quantity_field.h"
#include "frame/real.h"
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

  void inputError(InputErrorKind kind) { program_.inputErrorMessage(kind); }
  [[noreturn]] void returnToMainMenu() { program_.returnToMainMenu(); }

  Program& program_;
  TextConsole& con;
};

}  // namespace frame
