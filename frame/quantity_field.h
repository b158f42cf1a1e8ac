#pragma once
// The QuantityField read: one number typed at a fixed place behind its label.
#include <functional>
#include <string_view>

#include "frame/real.h"
#include "frame/text_console.h"

namespace frame {

// Reads the field at row, col into var and asks again at the same place, without a
// message, while askAgainWhile holds for the stored value. A number that cannot be
// stored (beyond double precision, a % or & suffix that does not fit, beyond single
// precision for a Single) breaks the bound as well. An empty or non-numeric entry
// stores 0. The prompt (UTF-8) is written in front of the entry where a screen uses
// its label as prompt.
template <class T>
void readField(TextConsole& con, Quantity<T>& var, int row, int col,
               const std::function<bool(Real)>& askAgainWhile = {}, std::string_view promptUtf8 = {});

extern template void readField<float>(TextConsole&, Single&, int, int, const std::function<bool(Real)>&,
                                      std::string_view);
extern template void readField<double>(TextConsole&, Double&, int, int, const std::function<bool(Real)>&,
                                       std::string_view);

}  // namespace frame
