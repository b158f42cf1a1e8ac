#pragma once
// The frame of one program: its console, its error trap and the loop that runs
// its screens. Each program derives from it and hands it its own tables.
#include <string_view>

#include "frame/error_trap.h"
#include "frame/input_error_message.h"
#include "frame/screen_flow.h"
#include "frame/text_console.h"

namespace frame {

struct GeneralErrorHandlerTable;

class Program {
 public:
  explicit Program(TextConsole& console) : con(console) {}
  virtual ~Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs from the program's start until it ends (ProgramEnd, or a chain).
  void run();

  TextConsole& console() { return con; }
  ErrorTrap& errorTrap() { return trap; }

  // ReturnToMainMenu: the menu is drawn anew from its first step.
  [[noreturn]] void returnToMainMenu() {
    jumpTo([this] { mainMenu(); });
  }
  // The program's own variant of the InputErrorMessage family.
  void inputErrorMessage(InputErrorKind kind) { frame::inputErrorMessage(con, inputErrors(), kind); }

 protected:
  // The program's first screen: start-up and title, or the main menu.
  virtual void start() = 0;
  // The main menu, where ReturnToMainMenu leads.
  virtual void mainMenu() = 0;
  // The program's InputErrorMessage texts; none for a program that never shows one.
  virtual const InputErrorVariant& inputErrors() const;

  // Installs the GeneralErrorHandler with the program's own messages. After a formula's
  // error its key leads to the main menu; a division by zero with a message of its own
  // resumes at divisionTarget instead (the main menu too when none is given).
  void installGeneralErrorHandler(const GeneralErrorHandlerTable& table, Screen divisionTarget = {});
  // The usual start: the StartUpSequence (which installs the GeneralErrorHandler with
  // this table and division target where a table is given), the TitleScreen with the
  // part number, the main menu.
  void startWithTitle(std::string_view partNumber, const GeneralErrorHandlerTable* installAtStartUp = nullptr,
                      Screen divisionTarget = {});

  TextConsole& con;
  ErrorTrap trap;
};

}  // namespace frame
