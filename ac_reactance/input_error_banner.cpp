/*
 * Writes both halves of row 22 with a beep between them, then blocks for a key, leaving NormalText
 * set.
 */
#include "ac_reactance/input_error_banner.h"

namespace kapi2 {

using namespace frame;

void inputErrorBanner(TextConsole& con) {
  con.setColors(ReverseText);
  con.setCursorPosition(22, 10);
  con.writeLine("EINGABEFEHLER:");
  con.beep();
  con.setCursorPosition(22, 31);
  con.setColors(NormalText);
  con.writeLine("BELIEBIGE TASTE DRÜCKEN");
  con.waitKey();
}

}  // namespace kapi2
