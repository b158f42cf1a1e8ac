#include "frame/error_trap.h"

namespace frame {

void ErrorTrap::install(std::string name, Handler handler) {
  name_ = std::move(name);
  handler_ = std::move(handler);
}

void ErrorTrap::deliver(const RuntimeError& e, ErrorOrigin origin) {
  if (!handler_) {
    if (noHandlerReport) noHandlerReport(e);
    throw e;  // a program without a report ends by its entry point's error path
  }
  lastError_ = e.number();
  struct Clear {
    int& v;
    ~Clear() { v = 0; }
  } clear{lastError_};
  Handler h = handler_;  // the handler may install another one while it runs
  h(e, origin);
}

}  // namespace frame
