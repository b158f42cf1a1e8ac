#pragma once
// The frame of one program: its console, its error trap and the loop that runs
// its screens. Each program derives from it and hands it its own tables.
#include "frame/error_trap.h"
#include "frame/input_error_message.h"
#include "frame/screen_flow.h"
#include "frame/text_console.h"

namespace frame {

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
  virtual const InputErrorVariant& inputErrors() const = 0;

  TextConsole& con;
  ErrorTrap trap;
};

}  // namespace frame
