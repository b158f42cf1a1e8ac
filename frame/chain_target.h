#pragma once
// Finding the program file that a chain names. The programs name their targets
// as DOS file names ("FOLVAR.EXE", "kapi_11.exe"); here they live beside the
// running program, without the extension and in any case.
#include <optional>
#include <string>
#include <string_view>

#include "frame/runtime_error.h"

namespace frame {

// The path of the program file for dosName in directory dir. The name matches
// without regard to case, with or without its ".EXE"; a name without an
// extension is tried with ".EXE" as well. Raises the RuntimeError that fits:
// BadFileName for a name that is no plain file name, FileNotFound when there is
// no such file, PathFileAccessError when it cannot be started, TooManyFiles when
// no file handle is free, DiskNotReady when the medium fails.
std::string findChainTarget(const std::string& dir, std::string_view dosName);

// Whether a file of that name is the program file dosName names, by the rule above;
// never for a name that is no plain file name.
bool namesChainTarget(std::string_view dosName, std::string_view fileName);

// The same lookup reporting its error instead of raising it.
struct ChainLookup {
  std::string path;
  std::optional<ErrorCode> error;
};
ChainLookup lookUpChainTarget(const std::string& dir, std::string_view dosName);

// The RuntimeError for an errno of looking up or starting a program file.
ErrorCode chainError(int errnoValue);

// The directory of the running program's own executable, without a trailing '/'.
std::string ownExecutableDirectory();

}  // namespace frame
