#pragma once
// Numbered errors of the console and number layer.
#include <stdexcept>
#include <string>

namespace frame {

enum class ErrorCode : int {
  IllegalFunctionCall = 5,
  Overflow = 6,
  DivisionByZero = 11,
  TypeMismatch = 13,
  FileNotFound = 53,
  BadFileName = 64,
  TooManyFiles = 67,
  DiskNotReady = 71,
  PathFileAccessError = 75,
};

// The German text of an error number; "Nicht druckbarer Fehler" for one without a text.
const char* errorText(int number);

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(ErrorCode code);
  ErrorCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }

 private:
  ErrorCode code_;
};

[[noreturn]] void raise(ErrorCode code);

}  // namespace frame
