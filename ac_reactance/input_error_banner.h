#pragma once
// KAPI_2's own message for an impossible set of values: "EINGABEFEHLER:" in
// ReverseText on row 22, a Beep and one key. The caller starts its screen again.
#include "frame/text_console.h"

namespace kapi2 {

void inputErrorBanner(frame::TextConsole& con);

}  // namespace kapi2
