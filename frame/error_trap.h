#pragma once
// The ErrorTrap: one installed handler at a time takes every RuntimeError.
// A handler ends by returning (the failed statement runs again), by jumpTo (a jump
// to a screen, frame/screen_flow.h), or by ending the program.
#include <functional>
#include <string>

#include "frame/runtime_error.h"
#include "frame/screen_flow.h"

namespace frame {

// Where an error arose: in a statement that can be retried (starting another
// program), or in a formula, which a retry would only repeat with the same values.
enum class ErrorOrigin { Statement, Formula };

class ErrorTrap {
 public:
  using Handler = std::function<void(const RuntimeError&, ErrorOrigin)>;

  // Replaces the installed handler, also one of the same name: the new one may carry
  // other places to resume at. Handlers keep no state, so installing the same handler
  // again changes nothing.
  void install(std::string name, Handler handler);
  bool installed() const { return static_cast<bool>(handler_); }
  const std::string& installedName() const { return name_; }

  // LastError: the number of the error being handled, 0 when none.
  int lastError() const { return lastError_; }

  // Runs one statement; a RuntimeError goes to the installed handler, and when
  // the handler returns the statement runs again from its start.
  template <class F>
  void statement(F&& body) {
    for (;;) {
      try {
        body();
        return;
      } catch (const RuntimeError& e) {
        deliver(e, ErrorOrigin::Statement);
      }
    }
  }

  // Runs body with handler installed for just that long: errors raised in it, in a
  // formula too, go to this handler while the body is still in force; leaving the body
  // by any path (its end, a jump, the end of the program) puts back the handler
  // installed before, or none.
  template <class F>
  void withHandler(std::string name, Handler handler, F&& body) {
    struct Restore {
      ErrorTrap& t;
      Handler h;
      std::string n;
      ~Restore() {
        t.handler_ = std::move(h);
        t.name_ = std::move(n);
      }
    } restore{*this, handler_, name_};
    handler_ = std::move(handler);
    name_ = std::move(name);
    try {
      body();
    } catch (const RuntimeError& e) {
      // A retry would repeat the failed formula with the same values.
      for (;;) deliver(e, ErrorOrigin::Formula);
    }
  }

  // Hands an error to the installed handler and returns when it asks for a retry;
  // with no handler the NoHandlerReport ends the program.
  void deliver(const RuntimeError& e, ErrorOrigin origin);

  // What ends the program when an error meets no handler; set by the program.
  std::function<void(const RuntimeError&)> noHandlerReport;

 private:
  Handler handler_;
  std::string name_;
  int lastError_ = 0;
};

}  // namespace frame
