// Where the programs look for their ranges: beside the executable in the build
// tree, in ../share/huefinder once installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDirTest.h"
#include "data/ProgramDirectory.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

// A prefix with bin/ and share/huefinder/, as the program is installed.
class ProgramDirectoryTest : public tests::TempDirTest {
 protected:
  // Only the directories are made here; each test adds the files its case needs.
  void SetUp() override {
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "share/huefinder");
  }

  // The parent directory must exist already, since a stream does not create one. The temporary
  // stream closes at the end of the statement, so the file is complete before the next lookup.
  void Put(const fs::path &file) { std::ofstream(dir_ / file) << "310,Black,0,0,0,0\n"; }
  std::string At(const char *relative) const { return (dir_ / relative).string(); }
};

}  // namespace

// With the list in both places the executable's directory has to win. The results are compared as
// strings, so a slash at the end of the argument must be gone from the answer.
TEST_F(ProgramDirectoryTest, TheExecutablesDirectoryWhenItHoldsRangeZero) {
  Put("bin/DMCCottonFloss.csv");
  Put("share/huefinder/DMCCottonFloss.csv");
  EXPECT_EQ(ProgramDirectoryFor(At("bin")), At("bin"));
  EXPECT_EQ(ProgramDirectoryFor(At("bin") + "/"), At("bin"));
}

TEST_F(ProgramDirectoryTest, TheInstalledDataDirectoryOtherwise) {
  struct Case {
    const char *what;
    const char *besideTheExecutable;  // a file put beside it, or nullptr
  };
  // The cases share one directory and nothing is removed between them, so the nullptr case has to
  // come first.
  const Case cases[] = {
      {"nothing beside it", nullptr},
      {"other ranges and settings but not range 0", "bin/AnchorFloss.csv"},
      {"settings only", "bin/Strandmix.ini"},
  };
  for (const Case &c : cases) {
    if (c.besideTheExecutable) Put(c.besideTheExecutable);
    EXPECT_EQ(ProgramDirectoryFor(At("bin")), At("share/huefinder")) << c.what;
  }
  // Even when the data directory is missing too: its name is the one to report.
  fs::remove_all(dir_ / "share");
  EXPECT_EQ(ProgramDirectoryFor(At("bin")), At("share/huefinder"));
}

// A check for mere existence would settle on bin here.
TEST_F(ProgramDirectoryTest, ADirectoryNamedLikeTheThreadListDoesNotCount) {
  fs::create_directories(dir_ / "bin/DMCCottonFloss.csv");
  EXPECT_EQ(ProgramDirectoryFor(At("bin")), At("share/huefinder"));
}

// The argument has no say in the result. Taking canonical of both sides makes two spellings of one
// directory compare equal.
TEST(ExecutableDirectory, IsTheDirectoryOfTheRunningTest) {
  EXPECT_EQ(fs::canonical(ExecutableDirectory("ignored")),
            fs::canonical(HUEFINDER_BINARY_DIR "/tests"));
}

// The steps build on each other's files, so their order matters: the installed helper must be
// found alone before the one in bin is added to outrank it.
TEST_F(ProgramDirectoryTest, HelperProgramsBesideTheExecutableOrInTheInstalledHelperDirectory) {
  // SetUp makes no libexec, hence the parents are created here. The permissions replace whatever
  // the umask gave the new file.
  const auto PutProgram = [&](const char *relative, fs::perms perms) {
    fs::create_directories((dir_ / relative).parent_path());
    std::ofstream(dir_ / relative) << "#!/bin/sh\n";
    fs::permissions(dir_ / relative, perms);
  };
  constexpr fs::perms Runnable = fs::perms::owner_all;
  constexpr fs::perms NotRunnable = fs::perms::owner_read | fs::perms::owner_write;

  EXPECT_EQ(HelperProgramFor(At("bin"), "huefinder-emf"), "") << "none anywhere";
  PutProgram("libexec/huefinder/huefinder-emf", NotRunnable);
  EXPECT_EQ(HelperProgramFor(At("bin"), "huefinder-emf"), "") << "installed, not executable";
  fs::permissions(dir_ / "libexec/huefinder/huefinder-emf", Runnable);
  EXPECT_EQ(HelperProgramFor(At("bin"), "huefinder-emf"), At("libexec/huefinder/huefinder-emf"));
  PutProgram("bin/huefinder-emf", Runnable);
  EXPECT_EQ(HelperProgramFor(At("bin"), "huefinder-emf"), At("bin/huefinder-emf"))
      << "the build tree's own comes first";
  EXPECT_EQ(HelperProgramFor(At("bin"), "huefinder-chm"), "") << "another helper's name";
}
