/*
 * Reads a table of fields in order and tests each relation right after the field it belongs to,
 * until all fields are through or a broken relation asks for a new screen. The template body stays
 * here, so only the float and double instantiations below can be linked.
 */
#include "frame/calc_fields.h"

#include "frame/program.h"

namespace frame {

template <class T>
FieldsRead readFields(TextConsole& con, Program& program, const Fields<T>& fields,
                      const std::vector<Relation>& relations) {
  const int last = static_cast<int>(fields.size()) - 1;
  // With three fields, kAfterAllFields becomes index 2.
  auto testedAfter = [last](const Relation& r) { return r.afterField == kAfterAllFields ? last : r.afterField; };
  for (;;) {
    bool readAllAgain = false;
    for (int i = 0; i <= last && !readAllAgain; ++i) {
      readField(con, fields[static_cast<std::size_t>(i)]);
      for (const Relation& r : relations) {
        if (testedAfter(r) != i) continue;
        while (r.broken()) {
          if (r.beepFirst) con.beep();
          program.inputErrorMessage(r.message);
          if (r.then == OnBreak::RestartScreen) return FieldsRead::RestartScreen;
          if (r.then == OnBreak::ReadFieldsAgain) {
            readAllAgain = true;
            break;
          }
          readField(con, fields[static_cast<std::size_t>(i)]);
        }
        // The break above leaves only the while; this one skips the remaining relations, and the
        // loop condition then ends the pass.
        if (readAllAgain) break;
      }
    }
    if (!readAllAgain) return FieldsRead::Complete;
  }
}

template FieldsRead readFields<float>(TextConsole&, Program&, const Fields<float>&, const std::vector<Relation>&);
template FieldsRead readFields<double>(TextConsole&, Program&, const Fields<double>&,
                                       const std::vector<Relation>&);

}  // namespace frame
