// Where the programs look for their ranges: beside the executable in the build
// tree, in ../share/huefinder once installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/ProgramDirectory.h"

using namespace huefinder;
namespace fs = std::filesystem;

namespace {

class ProgramDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("huefinder-progdir-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "share/huefinder");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Put(const fs::path &file) { std::ofstream(root_ / file) << "310,Black,0,0,0,0\n"; }
  std::string At(const char *relative) const { return (root_ / relative).string(); }

  fs::path root_;
};

}  // namespace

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
  fs::remove_all(root_ / "share");
  EXPECT_EQ(ProgramDirectoryFor(At("bin")), At("share/huefinder"));
}

TEST_F(ProgramDirectoryTest, ADirectoryNamedLikeTheThreadListDoesNotCount) {
  fs::create_directories(root_ / "bin/DMCCottonFloss.csv");
  EXPECT_EQ(ProgramDirectoryFor(At("bin")), At("share/huefinder"));
}

TEST(ExecutableDirectory, IsTheDirectoryOfTheRunningTest) {
  EXPECT_EQ(fs::canonical(ExecutableDirectory("ignored")),
            fs::canonical(HUEFINDER_BINARY_DIR "/tests"));
}
