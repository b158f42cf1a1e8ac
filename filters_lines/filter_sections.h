#pragma once
// R-C and C-R filter sections: time constant, low-pass cut-off frequency and
// time constant, high-pass cut-off frequency.
#include <initializer_list>
#include <string_view>

#include "frame/topic.h"

namespace kapi7 {

class FilterSections : public frame::Topic {
 public:
  using Topic::Topic;
  [[noreturn]] void filterMenu();

 private:
  void rcFilterSketch();
  void crFilterSketch();
  [[noreturn]] void timeConstantInfo();
  [[noreturn]] void lowPassInfo();
  [[noreturn]] void highPassInfo();
  [[noreturn]] void timeConstantScreen();
  [[noreturn]] void lowPassScreen();
  [[noreturn]] void highPassScreen();
  // Yes at the end of a CalcScreen draws it anew; no leaves for the main menu.
  void anotherRound();

  // The labels at column 38, then the fields at column 58 in order, each read
  // again while above 10^powerOfTen.
  struct Field {
    int row;
    std::string_view label;
    frame::Double& value;
    int powerOfTen;
  };
  void calcFields(std::initializer_list<Field> fields);
  // Each result over its field through its ladder, then the label again without its unit.
  struct Result {
    int row;
    frame::Double& value;
    const frame::Ladder& ladder;
    std::string_view label;
  };
  void resultLines(std::initializer_list<Result> lines);

  frame::Double R, C, tau, fg;
};

}  // namespace kapi7
