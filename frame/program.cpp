#include "frame/program.h"

#include "frame/general_error_handler.h"
#include "frame/title_screen.h"

namespace frame {

const InputErrorVariant& Program::inputErrors() const {
  static const InputErrorVariant none{};
  return none;
}

void Program::run() {
  Screen next = [this] { start(); };
  for (;;) {
    try {
      try {
        next();
        // A screen that ends without a jump falls back into the main menu.
        next = [this] { mainMenu(); };
      } catch (const RuntimeError& e) {
        // An error that left its screen arose in a formula: retrying it would fail
        // the same way, so a handler that asks for a retry is asked again.
        for (;;) trap.deliver(e, ErrorOrigin::Formula);
      }
    } catch (Jump& j) {
      next = std::move(j.target);
    }
  }
}

void Program::installGeneralErrorHandler(const GeneralErrorHandlerTable& table, Screen divisionTarget) {
  Screen menu = [this] { mainMenu(); };
  if (!divisionTarget) divisionTarget = menu;
  trap.install("GeneralErrorHandler",
               generalErrorHandler(con, trap, table, std::move(divisionTarget), std::move(menu)));
}

void Program::startWithTitle(std::string_view partNumber, const GeneralErrorHandlerTable* installAtStartUp,
                             Screen divisionTarget) {
  std::function<void()> install;
  if (installAtStartUp != nullptr)
    install = [this, installAtStartUp, divisionTarget] {
      installGeneralErrorHandler(*installAtStartUp, divisionTarget);
    };
  startUpSequence(con, install);
  titleScreen(con, partNumber);
  mainMenu();
}

}  // namespace frame
