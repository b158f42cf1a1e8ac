#pragma once
// The fields of a CalcScreen as a table: each field's label and where it stands,
// where its number is typed, and which values it keeps (any other value is asked
// again in place, without a message). Relations between fields are checks of their
// own, each with what a broken one leads to.
//
//   const Fields<float> fields{{I, 10, 45, "STROM      (I) A:", 63, atMost(1000)},
//                              {R, 13, 45, "WIDERSTAND (R) Ω:", 63, atMost(pow10(9))}};
//   writeLabels(con, fields);
//   if (readFields(con, program, fields) == FieldsRead::RestartScreen) continue;
#include <functional>
#include <string_view>
#include <vector>

#include "frame/input_error_message.h"
#include "frame/quantity_field.h"
#include "frame/real.h"
#include "frame/text_console.h"
#include "frame/unit_prefix_ladder.h"

namespace frame {

class Program;

// Where the number is typed: at the input column, or behind the label, which the
// line input writes as its prompt (the label is not written beforehand then).
enum class Entry { AtInput, LabelAsPrompt };

template <class T>
struct Field {
  Quantity<T>& var;
  int row;
  int labelCol;
  std::string_view label;
  int inputCol;  // ignored for LabelAsPrompt: the entry starts at the label
  Range keeps = Range::any();
  Entry entry = Entry::AtInput;
  // A bound that depends on a field read earlier ("not above the E typed first").
  std::function<bool(Real)> alsoAskAgainWhile;
};

template <class T>
using Fields = std::vector<Field<T>>;

// Every label in order, in the colours in force (LabelAsPrompt fields excepted).
template <class T>
void writeLabels(TextConsole& con, const Fields<T>& fields) {
  for (const Field<T>& f : fields)
    if (f.entry == Entry::AtInput) con.writeAt(f.row, f.labelCol, f.label);
}

// One field, read until its value is kept.
template <class T>
void readField(TextConsole& con, const Field<T>& f) {
  auto askAgain = [&f](Real v) { return !f.keeps.holds(v) || (f.alsoAskAgainWhile && f.alsoAskAgainWhile(v)); };
  if (f.entry == Entry::LabelAsPrompt) {
    readField(con, f.var, f.row, f.labelCol, askAgain, f.label);
  } else {
    readField(con, f.var, f.row, f.inputCol, askAgain);
  }
}

// What a broken relation leads to, after its message.
enum class OnBreak {
  ReadFieldAgain,   // the field it is tested after, read again in place; then the test again
  ReadFieldsAgain,  // every field again from the first, over the screen as it stands
  RestartScreen,    // the whole CalcScreen anew
};

inline constexpr int kAfterAllFields = -1;

struct Relation {
  // Tested once this field (counted from 0) is read, or kAfterAllFields.
  int afterField;
  // Runs what the Part computes up to the test, and tells whether it failed.
  std::function<bool()> broken;
  OnBreak then = OnBreak::RestartScreen;
  InputErrorKind message = InputErrorKind::WrongInputs;
  // A Beep of the check's own before the message and its Beep.
  bool beepFirst = false;
};

enum class FieldsRead { Complete, RestartScreen };

// Reads the fields in order and tests each relation where it stands. A broken one
// shows the program's InputErrorMessage and leads where it says.
template <class T>
FieldsRead readFields(TextConsole& con, Program& program, const Fields<T>& fields,
                      const std::vector<Relation>& relations = {});

extern template FieldsRead readFields<float>(TextConsole&, Program&, const Fields<float>&,
                                             const std::vector<Relation>&);
extern template FieldsRead readFields<double>(TextConsole&, Program&, const Fields<double>&,
                                              const std::vector<Relation>&);

}  // namespace frame
