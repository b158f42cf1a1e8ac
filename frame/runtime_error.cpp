#include "frame/runtime_error.h"

namespace frame {

const char* errorText(int number) {
  switch (number) {
    case 5: return "Unzulässiger Funktionsaufruf";
    case 6: return "Überlauf";
    case 11: return "Division durch Null";
    case 13: return "Unverträgliche Datentypen";
    case 53: return "Datei nicht gefunden";
    case 64: return "Unzulässiger Dateiname";
    case 67: return "Zu viele Dateien";
    case 71: return "Diskette nicht bereit";
    case 75: return "Pfad-/Datei-Zugriffsfehler";
    default: return "Nicht druckbarer Fehler";
  }
}

RuntimeError::RuntimeError(ErrorCode code)
    : std::runtime_error(errorText(static_cast<int>(code))), code_(code) {}

void raise(ErrorCode code) { throw RuntimeError(code); }

}  // namespace frame
