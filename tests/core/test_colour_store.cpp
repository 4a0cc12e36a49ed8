// A range's colours on disk: a save that fails, on a full disk or for a file
// the reader would refuse, says why in the system's words and leaves the old
// file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QString>

#include "FullDisk.h"
#include "TempDirTest.h"
#include "ThreadFixtures.h"
#include "colours/gui/ColourStore.h"

using namespace huefinder;
using huefinder::tests::TempDirTest;
namespace fs = std::filesystem;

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

DynamicArray<DMCColourData> Threads() {
  return {Record("310", 0, 0, 0, "Black"), Record("321", 199, 43, 59, "Red")};
}

// The changes of a dialog that gave 321 a colour.
std::vector<ColourChange> Red(ColourValue colour) {
  UserColours after(Threads());
  after.Set(1, colour);
  return ColourChangesBetween(UserColours(Threads()), after);
}

const std::string Old = "number,R,G,B\n310,1,2,3\n";

}  // namespace

using ColourStoreFiles = TempDirTest;

// On a real file system with no room left: the system's reason, never Qt's
// "Unknown error", and the old files as they were.
TEST_F(ColourStoreFiles, OnAFullDiskTheOldColoursAndExportStay) {
  const huefinder::tests::FullDiskRun run =
      huefinder::tests::OnSmallDisk(dir_ / "small", [](const fs::path &disk) -> std::string {
        WriteBytes(disk / "DMCCottonFloss.csv", Old);
        WriteBytes(disk / "export.csv", Old);
        huefinder::tests::FillDisk(disk);
        QString reason;
        if (TUserColourStore(Q(disk)).SaveChanges(
                "DMCCottonFloss", Threads(), Red(MakeColour(9, 9, 9)), false, nullptr, &reason))
          return "the colours were saved on a full disk";
        if (!reason.contains(QStringLiteral("No space left")))
          return "the reason given: " + reason.toStdString();
        UserColours colours(Threads());
        colours.Set(1, MakeColour(9, 9, 9));
        if (WriteUserColoursFile(Q(disk / "export.csv"), colours, &reason))
          return "the export was written on a full disk";
        if (!reason.contains(QStringLiteral("No space left")))
          return "the export's reason: " + reason.toStdString();
        if (ReadBytes(disk / "DMCCottonFloss.csv") != Old || ReadBytes(disk / "export.csv") != Old)
          return "an old file changed";
        if (Entries(disk) != std::vector<std::string>{"DMCCottonFloss.csv", "export.csv", "filler"})
          return "files were left behind";
        return {};
      });
  if (!run.Ran) GTEST_SKIP() << "no small file system here: " << run.Failure;
  EXPECT_EQ(run.Failure, "");
}

// Writes cut short by the size limit, as a disk that fills up meanwhile.
TEST_F(ColourStoreFiles, AWriteCutShortSaysWhy) {
  WriteBytes(dir_ / "DMCCottonFloss.csv", Old);
  QString reason;
  bool saved = false;
  {
    const huefinder::tests::FileSizeLimit full(8);
    saved = TUserColourStore(Q(dir_)).SaveChanges(
        "DMCCottonFloss", Threads(), Red(MakeColour(9, 9, 9)), false, nullptr, &reason);
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(reason.contains(QStringLiteral("File too large"))) << reason.toStdString();
  EXPECT_EQ(ReadBytes(dir_ / "DMCCottonFloss.csv"), Old);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"DMCCottonFloss.csv"});
}

// A save changes only the dialog's lines and gives the colours the file then
// holds; one the reader would refuse is not made, whatever the file is.
TEST_F(ColourStoreFiles, ASaveGivesWhatTheFileHoldsAndNeverWhatTheReaderRefuses) {
  const TUserColourStore store(Q(dir_));
  WriteBytes(dir_ / "DMCCottonFloss.csv", Old);
  UserColours saved;
  QString reason;
  ASSERT_TRUE(store.SaveChanges("DMCCottonFloss", Threads(), Red(MakeColour(9, 9, 9)), false,
                                &saved, &reason))
      << reason.toStdString();
  EXPECT_EQ(saved.Of(0), MakeColour(1, 2, 3));
  EXPECT_EQ(saved.Of(1), MakeColour(9, 9, 9));
  const std::string after = ReadBytes(dir_ / "DMCCottonFloss.csv");

  // An entry of a number so long that its line passes the reader's limit.
  UserColours before = saved, longer = saved;
  longer.Add(ParseMeasurements("number,hex\n" + std::string(4080, '7') + ",#010203\n", Threads()));
  EXPECT_FALSE(store.SaveChanges("DMCCottonFloss", Threads(), ColourChangesBetween(before, longer),
                                 false, nullptr, &reason));
  EXPECT_TRUE(reason.contains(QStringLiteral("longer than 4096 bytes"))) << reason.toStdString();
  EXPECT_EQ(ReadBytes(dir_ / "DMCCottonFloss.csv"), after);

  // A file that cannot be read now is left alone unless the dialog said it
  // would replace it.
  const std::string damaged = "number,R,G,B\n310,1,2\n";
  WriteBytes(dir_ / "DMCCottonFloss.csv", damaged);
  EXPECT_FALSE(store.SaveChanges("DMCCottonFloss", Threads(), Red(MakeColour(8, 8, 8)), false,
                                 nullptr, &reason));
  EXPECT_TRUE(reason.contains(QStringLiteral("Line 2"))) << reason.toStdString();
  EXPECT_EQ(ReadBytes(dir_ / "DMCCottonFloss.csv"), damaged);
  ASSERT_TRUE(store.SaveChanges("DMCCottonFloss", Threads(), Red(MakeColour(8, 8, 8)), true, &saved,
                                &reason))
      << reason.toStdString();
  EXPECT_EQ(saved.Count(), 1);
  EXPECT_EQ(saved.Of(1), MakeColour(8, 8, 8));
}
