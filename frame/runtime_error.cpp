#include "frame/runtime_error.h"

namespace frame {

const char* errorText(int number) {
  switch (static_cast<ErrorCode>(number)) {
    case ErrorCode::IllegalFunctionCall: return "Unzulässiger Funktionsaufruf";
    case ErrorCode::Overflow: return "Überlauf";
    case ErrorCode::DivisionByZero: return "Division durch Null";
    case ErrorCode::TypeMismatch: return "Unverträgliche Datentypen";
    case ErrorCode::FileNotFound: return "Datei nicht gefunden";
    case ErrorCode::BadFileName: return "Unzulässiger Dateiname";
    case ErrorCode::TooManyFiles: return "Zu viele Dateien";
    case ErrorCode::DiskNotReady: return "Diskette nicht bereit";
    case ErrorCode::PathFileAccessError: return "Pfad-/Datei-Zugriffsfehler";
    default: return "Nicht druckbarer Fehler";
  }
}

RuntimeError::RuntimeError(ErrorCode code)
    : std::runtime_error(errorText(static_cast<int>(code))), code_(code) {}

void raise(ErrorCode code) { throw RuntimeError(code); }

}  // namespace frame
