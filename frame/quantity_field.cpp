#include "frame/quantity_field.h"

#include <string>

#include "frame/line_editor.h"
#include "frame/parse_number.h"
#include "frame/runtime_error.h"

namespace frame {
namespace {

// Parses and stores; false when the number cannot be stored. Left to the error
// handler, such a number would be parsed again and fail again for ever.
template <class T>
bool store(Quantity<T>& var, const std::string& text) {
  try {
    var = Real::exact(parseNumber(text));
    return true;
  } catch (const RuntimeError& e) {
    if (e.code() == ErrorCode::Overflow || e.code() == ErrorCode::TypeMismatch) return false;
    throw;
  }
}

}  // namespace

template <class T>
void readField(TextConsole& con, Quantity<T>& var, int row, int col,
               const std::function<bool(Real)>& askAgainWhile, std::string_view promptUtf8) {
  for (;;) {
    con.setCursorPosition(row, col);
    std::string text = readInputLine(con, promptUtf8);
    if (!store(var, text)) continue;
    if (askAgainWhile && askAgainWhile(var)) continue;
    return;
  }
}

template void readField<float>(TextConsole&, Single&, int, int, const std::function<bool(Real)>&,
                               std::string_view);
template void readField<double>(TextConsole&, Double&, int, int, const std::function<bool(Real)>&,
                                std::string_view);

}  // namespace frame
