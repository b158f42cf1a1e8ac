/*
 * Checks the lookup of chain targets against real files in a temporary directory, made afresh for
 * each fixture test and removed after it. Most tests create files with chosen names and modes,
 * then compare the one string that lookup() makes of either outcome, the found file's name or the
 * number of the raised error. The mapping of errno values and the search for the running program's
 * own directory are tested without the fixture.
 */
#include "frame/chain_target.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace frame {
namespace {

namespace fs = std::filesystem;

class ChainTargetDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "chain_target_XXXXXX").string();
    // mkdtemp replaces the X's in tmpl itself, so tmpl holds the real path afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  void file(const std::string& name, mode_t mode = 0755) {
    std::string path = dir + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n";
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
  }

  // The found file's name, or "error N".
  std::string lookup(std::string_view name) {
    try {
      std::string path = findChainTarget(dir, name);
      // A path outside dir comes back marked, so it can match no expected file name.
      if (path.rfind(dir + "/", 0) != 0) return "outside: " + path;
      return path.substr(dir.size() + 1);
    } catch (const RuntimeError& e) {
      return "error " + std::to_string(e.number());
    }
  }

  std::string dir;
};

// FOLVAR.COM finds nothing, since ".EXE" is the one extension that may be left off. KAPI_1 and
// kapi_11 lie side by side to show that the whole name is compared, not its beginning.
TEST_F(ChainTargetDir, MatchesWithoutRegardToCaseWithOrWithoutExe) {
  file("FOLVAR");
  file("kapi_11");
  file("VIVUD.EXE");
  file("KAPI_1");
  struct {
    const char* name;
    const char* found;
  } cases[] = {
      {"FOLVAR.EXE", "FOLVAR"}, {"folvar.exe", "FOLVAR"}, {"Folvar.Exe", "FOLVAR"},
      {"FOLVAR", "FOLVAR"},     {"FOLVAR.", "FOLVAR"},    {"kapi_11.exe", "kapi_11"},
      {"KAPI_11.EXE", "kapi_11"}, {"KAPI_1.EXE", "KAPI_1"}, {"VIVUD.EXE", "VIVUD.EXE"},
      {"vivud", "VIVUD.EXE"},   {"FOLVAR.COM", "error 53"}, {"KAPI_4.EXE", "error 53"},
      {"KAPI_.EXE", "error 53"},
  };
  for (const auto& c : cases) EXPECT_EQ(lookup(c.name), c.found) << c.name;
}

TEST_F(ChainTargetDir, NamesThatAreNoPlainFileNameAreBad) {
  file("FOLVAR");
  for (const char* name : {"", "/FOLVAR", "bin/FOLVAR.EXE", "..\\FOLVAR.EXE", "A:FOLVAR.EXE",
                           "FOL*.EXE", "FOLVA?.EXE", "FOL VAR.EXE", "FOLVAR.EXE.EXE", ".EXE", "..",
                           "FOL|VAR", "FOL\tVAR"})
    EXPECT_EQ(lookup(name), "error 64") << '"' << name << '"';
}

// Both names match an entry of the directory; the error comes from the check that follows, which
// wants a regular file with execute permission.
TEST_F(ChainTargetDir, AFileThatCannotBeStartedIsAnAccessError) {
  file("PLAIN", 0644);
  fs::create_directory(dir + "/SUBDIR");
  EXPECT_EQ(lookup("PLAIN.EXE"), "error 75");
  EXPECT_EQ(lookup("SUBDIR.EXE"), "error 75");
}

// The check follows links: GONE is found as an entry, but its target is missing, which gives 53.
// For ALIAS the link's own name is returned, not REAL.
TEST_F(ChainTargetDir, ADanglingLinkIsMissingAndALinkToAProgramStarts) {
  file("REAL");
  fs::create_symlink(dir + "/NOWHERE", dir + "/GONE");
  fs::create_symlink(dir + "/REAL", dir + "/ALIAS");
  EXPECT_EQ(lookup("GONE.EXE"), "error 53");
  EXPECT_EQ(lookup("ALIAS.EXE"), "ALIAS");
}

// Both files match. The candidates are sorted by byte value, upper case first, so FOLVAR is tried
// before folvar. The test needs a file system that tells the two names apart.
TEST_F(ChainTargetDir, OfTwoSpellingsTheStartableOneIsTaken) {
  file("folvar", 0644);
  file("FOLVAR");
  EXPECT_EQ(lookup("FOLVAR.EXE"), "FOLVAR");
}

TEST_F(ChainTargetDir, LooksNowhereButTheGivenDirectory) {
  std::string other = dir + "/other";
  fs::create_directory(other);
  std::ofstream(other + "/ELSEWHERE") << "x";
  chmod((other + "/ELSEWHERE").c_str(), 0755);
  std::string oldCwd = fs::current_path().string();
  const char* oldPath = std::getenv("PATH");
  // Copied because the setenv below may invalidate the pointer that getenv gave.
  std::string savedPath = oldPath ? oldPath : "";
  fs::current_path(other);
  setenv("PATH", other.c_str(), 1);
  std::string result = lookup("ELSEWHERE.EXE");
  // The working directory and PATH belong to the whole test process, so both are put back before
  // the result is checked.
  fs::current_path(oldCwd);
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(result, "error 53");
}

TEST_F(ChainTargetDir, AMissingDirectoryIsFileNotFound) {
  dir += "/absent";
  EXPECT_EQ(lookup("FOLVAR.EXE"), "error 53");
  // Takes the 7 characters of "/absent" off again; otherwise TearDown would leave the real
  // directory behind.
  dir.resize(dir.size() - 7);
}

TEST_F(ChainTargetDir, NoFreeFileHandleIsTooManyFiles) {
  file("FOLVAR");
  // The lowered limit cannot be raised again without privileges, so it is set in a child process
  // and the other tests keep their handles.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit lim{16, 16};
    setrlimit(RLIMIT_NOFILE, &lim);
    // Uses up the handles below the limit of 16, so that opendir fails with EMFILE.
    while (open("/dev/null", O_RDONLY) >= 0) {
    }
    // Nothing here may need a file handle, a sanitizer's checks of a thrown error included.
    ChainLookup found = lookUpChainTarget(dir, "FOLVAR.EXE");
    // _exit ends the child at once, so it neither runs TearDown on the shared directory nor goes
    // on with the parent's tests. The result travels in the exit status.
    _exit(found.error == ErrorCode::TooManyFiles ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ChainError, StartFailuresMapToTheirErrors) {
  struct {
    int err;
    ErrorCode code;
  } cases[] = {
      {ENOENT, ErrorCode::FileNotFound},        {ENOTDIR, ErrorCode::FileNotFound},
      {EACCES, ErrorCode::PathFileAccessError}, {EPERM, ErrorCode::PathFileAccessError},
      {ENOEXEC, ErrorCode::PathFileAccessError}, {ETXTBSY, ErrorCode::PathFileAccessError},
      {EMFILE, ErrorCode::TooManyFiles},        {ENFILE, ErrorCode::TooManyFiles},
      {ENAMETOOLONG, ErrorCode::BadFileName},   {EIO, ErrorCode::DiskNotReady},
  };
  for (const auto& c : cases) EXPECT_EQ(chainError(c.err), c.code) << c.err;
}

TEST(OwnExecutableDirectory, FindsThisVeryProgramByItsDosName) {
  std::string dir = ownExecutableDirectory();
  ASSERT_FALSE(dir.empty());
  // Holds only while the test binary is called frame_tests, in any case and with or without
  // ".EXE".
  std::string path = findChainTarget(dir, "FRAME_TESTS.EXE");
  EXPECT_EQ(fs::canonical(path), fs::canonical("/proc/self/exe"));
}

}  // namespace
}  // namespace frame
