/*
 * Builds the handler that shows an error's message, waits for a key and then chooses how to go on.
 * Returning makes ErrorTrap::statement run the failed statement again, while jumpTo leaves for
 * another screen. The handler keeps references to the console and the trap, so both must outlive
 * it.
 */
#include "frame/general_error_handler.h"

#include "frame/keys.h"

namespace frame {

namespace {

void showMessage(TextConsole& con, const HandlerMessage& m) {
  con.setCursorPosition(m.row, m.col);
  con.setColors(BrightText);
  if (m.beep) con.beep();
  con.writeText(m.text);
  con.writeCodes(enterSymbol());
  con.lineEnd();
}

// A key; Ctrl+Enter ends the program, any other key goes on.
void waitForKeyOrEnd(TextConsole& con) {
  Key k = con.waitKey();
  if (k == Key(1, CtrlEnterChar)) {
    con.clearScreen();
    con.endProgram();
  }
}

}  // namespace

ErrorTrap::Handler generalErrorHandler(TextConsole& con, ErrorTrap& trap, GeneralErrorHandlerTable table,
                                       Screen divisionTarget, Screen mainMenu) {
  return [&con, &trap, table = std::move(table), divisionTarget = std::move(divisionTarget),
          mainMenu = std::move(mainMenu)](const RuntimeError&, ErrorOrigin origin) {
    // Valid only while the trap is delivering; outside that the number is 0.
    int error = trap.lastError();
    if (origin == ErrorOrigin::Formula) {
      // Any formula error comes this way when the table has the entry, an overflow included.
      if (table.divisionByZero) {
        showMessage(con, *table.divisionByZero);
        con.waitKey();
        jumpTo(divisionTarget);
      }
      // A copy, because the captured table is const and serves later errors too.
      HandlerMessage own = table.fileNotFound;
      own.text = errorText(error);
      own.beep = true;
      showMessage(con, own);
      // The menu is drawn in the message's colours, as after a division message.
      waitForKeyOrEnd(con);
      jumpTo(mainMenu);
    }
    if (error == static_cast<int>(ErrorCode::DiskNotReady)) {
      showMessage(con, table.diskNotReady);
    } else if (error == static_cast<int>(ErrorCode::DivisionByZero) && table.divisionByZero) {
      showMessage(con, *table.divisionByZero);
      con.waitKey();
      jumpTo(divisionTarget);
    } else if (error == static_cast<int>(ErrorCode::FileNotFound)) {
      showMessage(con, table.fileNotFound);
    }
    con.setColors(NormalText);
    // Returning from here is the retry.
    waitForKeyOrEnd(con);
  };
}

}  // namespace frame
