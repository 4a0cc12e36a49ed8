// Lists of owned threads on disk, written whole or not at all, one file per
// range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include "FullDisk.h"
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
  ASSERT_TRUE(store.Save("DMCCottonFloss", c.Numbers, &reason)) << reason.toStdString();
  EXPECT_EQ(ReadBytes(dir_ / "owned" / "DMCCottonFloss.txt"), c.After);
  EXPECT_EQ(Entries(dir_ / "owned"), std::vector<std::string>{"DMCCottonFloss.txt"});
  EXPECT_EQ(store.Load("DMCCottonFloss").Numbers, c.Numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AtomicSave,
    ::testing::Values(SaveCase{"NewFileInANewFolder", "-", {"310", "B5200"}, "310\nB5200\n"},
                      SaveCase{
                          "LongerListReplacedByShorter", "1\n2\n3\n4\n5\n6\n", {"310"}, "310\n"},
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

  QString reason;
  bool saved = false;
  {
    const huefinder::tests::FileSizeLimit full(1000);
    saved = store.Save("DMCCottonFloss", many, &reason);
  }

  EXPECT_FALSE(saved);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(ReadBytes(dir_ / "DMCCottonFloss.txt"), old);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"DMCCottonFloss.txt"});
}

// A short list is only buffered by the write; it meets the full disk when it
// is flushed, which must fail the save as surely as a failed write.
TEST_F(OwnedStoreFiles, AFlushThatFailsLeavesTheOldListWhole) {
  const TOwnedStore store(Q(dir_));
  const std::string old = "796\n";
  WriteBytes(dir_ / "DMCCottonFloss.txt", old);
  WriteBytes(dir_ / "export.txt", old);
  QString saveReason, exportReason;
  bool saved = false, exported = false;
  {
    const huefinder::tests::FileSizeLimit full(6);
    saved = store.Save("DMCCottonFloss", {"310", "321", "3865"}, &saveReason);
    exported = WriteNumbersFile(Q(dir_ / "export.txt"), {"310", "321"}, &exportReason);
  }
  EXPECT_FALSE(saved);
  EXPECT_FALSE(exported);
  EXPECT_TRUE(saveReason.contains(QStringLiteral("too large"))) << saveReason.toStdString();
  EXPECT_FALSE(exportReason.isEmpty());
  EXPECT_EQ(ReadBytes(dir_ / "DMCCottonFloss.txt"), old);
  EXPECT_EQ(ReadBytes(dir_ / "export.txt"), old);
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"DMCCottonFloss.txt", "export.txt"}));
}

// The same on a real file system with no room left.
TEST_F(OwnedStoreFiles, OnAFullDiskTheOldListAndExportStay) {
  const huefinder::tests::FullDiskRun run =
      huefinder::tests::OnSmallDisk(dir_ / "small", [](const fs::path &disk) -> std::string {
        const std::string old = "796\n";
        WriteBytes(disk / "DMCCottonFloss.txt", old);
        WriteBytes(disk / "export.txt", old);
        huefinder::tests::FillDisk(disk);
        QString reason;
        if (TOwnedStore(Q(disk)).Save("DMCCottonFloss", {"310", "321"}, &reason))
          return "the list was saved on a full disk";
        if (!reason.contains(QStringLiteral("No space left")))
          return "the reason given: " + reason.toStdString();
        if (WriteNumbersFile(Q(disk / "export.txt"), {"310", "321"}, &reason))
          return "the export was written on a full disk";
        if (ReadBytes(disk / "DMCCottonFloss.txt") != old || ReadBytes(disk / "export.txt") != old)
          return "an old file changed";
        if (Entries(disk) != std::vector<std::string>{"DMCCottonFloss.txt", "export.txt", "filler"})
          return "files were left behind";
        return {};
      });
  if (!run.Ran) GTEST_SKIP() << "no small file system here: " << run.Failure;
  EXPECT_EQ(run.Failure, "");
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

// A range's list is named after its key: a file of the folder, or of one
// folder below it; a key never leads further, nor outside the folder.
TEST(OwnedStorePaths, NamedAfterTheRangeKey) {
  const TOwnedStore store(QStringLiteral("/data/owned"));
  const struct {
    const char *Key;
    const char *Path;
  } cases[] = {
      {"AnchorFloss", "/data/owned/AnchorFloss.txt"},
      {"ranges/Cosmo", "/data/owned/ranges/Cosmo.txt"},
      {"elsewhere/DMCCottonFloss-00ff", "/data/owned/elsewhere/DMCCottonFloss-00ff.txt"},
      {"../../etc/passwd", "/data/owned/etc/passwd.txt"},
      {"/usr/share/huefinder/DMCCottonFloss", "/data/owned/huefinder/DMCCottonFloss.txt"},
      {"../..", "/data/owned/_/_.txt"},
      {"", "/data/owned/_.txt"},
  };
  for (const auto &c : cases) EXPECT_EQ(store.PathFor(c.Key), QString::fromLatin1(c.Path)) << c.Key;
}

// The folder below the store's is made with the list.
TEST_F(OwnedStoreFiles, AListOfAKeyBelowMakesItsFolder) {
  const TOwnedStore store(Q(dir_ / "owned"));
  QString reason;
  ASSERT_TRUE(store.Save("ranges/Cosmo", {"100"}, &reason)) << reason.toStdString();
  EXPECT_EQ(ReadBytes(dir_ / "owned" / "ranges" / "Cosmo.txt"), "100\n");
}
