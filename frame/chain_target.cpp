#include "frame/chain_target.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

namespace frame {
namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A DOS file name: no path, no wildcard, no character DOS refuses, at most one dot.
bool validName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  constexpr std::string_view refused = " \"*+,/:;<=>?[\\]|";
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || refused.find(c) != std::string_view::npos) return false;
  }
  return std::count(name.begin(), name.end(), '.') <= 1;
}

// The upper-case names that a file of the directory may have to be the target.
std::vector<std::string> wantedNames(std::string_view dosName) {
  std::string name = upper(dosName);
  if (name.back() == '.') name.pop_back();  // "FOLVAR." is "FOLVAR" without an extension
  auto dot = name.find('.');
  if (dot == std::string::npos) return {name, name + ".EXE"};
  if (name.compare(dot, std::string::npos, ".EXE") == 0) return {name, name.substr(0, dot)};
  return {name};
}

// 0 when the file can be started, else the errno that says why not.
int unstartable(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EACCES;
  if (access(path.c_str(), X_OK) != 0) return errno;
  return 0;
}

}  // namespace

bool namesChainTarget(std::string_view dosName, std::string_view fileName) {
  if (!validName(dosName)) return false;
  const std::vector<std::string> wanted = wantedNames(dosName);
  return std::find(wanted.begin(), wanted.end(), upper(fileName)) != wanted.end();
}

ErrorCode chainError(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: return ErrorCode::FileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case ENOEXEC:
    case EROFS: return ErrorCode::PathFileAccessError;
    case EMFILE:
    case ENFILE: return ErrorCode::TooManyFiles;
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return ErrorCode::BadFileName;
    default: return ErrorCode::DiskNotReady;  // EIO and the other faults of the medium
  }
}

ChainLookup lookUpChainTarget(const std::string& dir, std::string_view dosName) {
  if (!validName(dosName)) return {{}, ErrorCode::BadFileName};

  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return {{}, chainError(errno)};
  std::vector<std::string> found;
  errno = 0;
  while (const dirent* e = readdir(d)) {
    std::string entry = e->d_name;
    if (namesChainTarget(dosName, entry)) found.push_back(entry);
  }
  int readError = errno;
  closedir(d);
  if (readError != 0) return {{}, chainError(readError)};
  if (found.empty()) return {{}, ErrorCode::FileNotFound};

  // Several spellings of one name: the same choice every time, the first that starts.
  std::sort(found.begin(), found.end());
  int firstError = 0;
  for (const std::string& entry : found) {
    std::string path = (dir == "/" ? "" : dir) + "/" + entry;
    int err = unstartable(path);
    if (err == 0) return {path, std::nullopt};
    if (firstError == 0) firstError = err;
  }
  return {{}, chainError(firstError)};
}

std::string findChainTarget(const std::string& dir, std::string_view dosName) {
  ChainLookup found = lookUpChainTarget(dir, dosName);
  if (found.error) raise(*found.error);
  return found.path;
}

std::string ownExecutableDirectory() {
  std::string buf(256, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buf.size()) {
      buf.resize(static_cast<std::size_t>(n));
      break;
    }
    buf.resize(buf.size() * 2);
  }
  auto slash = buf.rfind('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return buf.substr(0, slash);
}

}  // namespace frame
