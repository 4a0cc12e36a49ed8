// Lists of owned threads on disk, written whole or not at all, one file per
// range.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include "TempDirTest.h"
#include "owned/gui/OwnedStore.h"

using namespace huefinder;
using huefinder::tests::TempDirTest;
namespace fs = std::filesystem;

using OwnedStoreFiles = TempDirTest;

namespace {

QString Q(const fs::path &path) { return QString::fromStdString(path.string()); }

void WriteBytes(const fs::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const fs::path &dir) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// ---- Writing ----

struct SaveCase {
  const char *Name;
  std::string Before;  // the file's bytes before, or "-" for no file
  std::vector<std::string> Numbers;
  std::string After;
};
void PrintTo(const SaveCase &c, std::ostream *out) { *out << c.Name; }

class AtomicSave : public OwnedStoreFiles, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(AtomicSave, LeavesExactlyTheNewListAndNothingElse) {
  const SaveCase &c = GetParam();
  const TOwnedStore store(Q(dir_ / "owned"));
  if (c.Before != "-") {
    fs::create_directory(dir_ / "owned");
    WriteBytes(dir_ / "owned" / "DMCCottonFloss.txt", c.Before);
  }
  QString reason;
  ASSERT_TRUE(store.Save("/usr/share/huefinder/DMCCottonFloss", c.Numbers, &reason))
      << reason.toStdString();
  EXPECT_EQ(ReadBytes(dir_ / "owned" / "DMCCottonFloss.txt"), c.After);
  EXPECT_EQ(Entries(dir_ / "owned"), std::vector<std::string>{"DMCCottonFloss.txt"});
  EXPECT_EQ(store.Load("DMCCottonFloss").Numbers, c.Numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AtomicSave,
    ::testing::Values(
        SaveCase{"NewFileInANewFolder", "-", {"310", "B5200"}, "310\nB5200\n"},
        SaveCase{"LongerListReplacedByShorter", "1\n2\n3\n4\n5\n6\n", {"310"}, "310\n"},
        SaveCase{"EmptyList", "310\n", {}, ""},
        // Numbers are Windows-1252 in the program, UTF-8 in the file.
        SaveCase{"AccentInUtf8", "-", {"Caf\xE9"}, "Caf\xC3\xA9\n"}),
    [](const auto &info) { return std::string(info.param.Name); });

// A disk that fills up while the list is written: the old list stays whole.
TEST_F(OwnedStoreFiles, AFailedWriteLeavesTheOldListWhole) {
  const TOwnedStore store(Q(dir_));
  const std::string old = "310\n321\n";
  WriteBytes(dir_ / "DMCCottonFloss.txt", old);
  std::vector<std::string> many(5000, "B5200");

  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 1000;  // bytes: a write beyond fails as on a full disk
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  QString reason;
  const bool saved = store.Save("DMCCottonFloss", many, &reason);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(ReadBytes(dir_ / "DMCCottonFloss.txt"), old);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"DMCCottonFloss.txt"});
}

TEST_F(OwnedStoreFiles, ASaveThatCannotBeMadeSaysWhyAndChangesNothing) {
  // A folder where the list should be, and a file where the folder should be.
  fs::create_directories(dir_ / "owned" / "DMCCottonFloss.txt");
  WriteBytes(dir_ / "blocked", "not a folder");
  const struct {
    QString Folder;
    std::vector<std::string> Left;
  } cases[] = {{Q(dir_ / "owned"), {"DMCCottonFloss.txt"}}, {Q(dir_ / "blocked" / "owned"), {}}};
  for (const auto &c : cases) {
    QString reason;
    EXPECT_FALSE(TOwnedStore(c.Folder).Save("DMCCottonFloss", {"310"}, &reason));
    EXPECT_FALSE(reason.isEmpty()) << c.Folder.toStdString();
  }
  EXPECT_EQ(Entries(dir_ / "owned"), std::vector<std::string>{"DMCCottonFloss.txt"});
  EXPECT_TRUE(fs::is_directory(dir_ / "owned" / "DMCCottonFloss.txt"));
  EXPECT_EQ(ReadBytes(dir_ / "blocked"), "not a folder");
}

// Ranges of the same title in different folders are told apart by their list
// file; only its name counts, so a stem never leads outside the folder.
TEST(OwnedStorePaths, NamedAfterTheListFileStem) {
  const TOwnedStore store(QStringLiteral("/data/owned"));
  EXPECT_EQ(store.PathFor("/usr/share/huefinder/DMCCottonFloss"),
            QStringLiteral("/data/owned/DMCCottonFloss.txt"));
  EXPECT_EQ(store.PathFor("AnchorFloss"), QStringLiteral("/data/owned/AnchorFloss.txt"));
  EXPECT_EQ(store.PathFor("../../etc/passwd"), QStringLiteral("/data/owned/passwd.txt"));
  EXPECT_EQ(store.PathFor(""), QStringLiteral("/data/owned/_.txt"));
}
