// The index of the user's own floss ranges (ranges/index.json) as the program
// reads it back, the ranges it names declared beside the program's, and the
// changes the Floss Ranges dialog makes to it (add, rename, remove) under a
// title of any text: each either refused, leaving the index as it was, or
// written so that it reads back with the change and every other range as it
// was.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "colours/RangeImport.h"
#include "colours/UserRanges.h"
#include "data/ListFiles.h"
#include "data/TextEncoding.h"

namespace {

using namespace huefinder;
namespace fs = std::filesystem;

std::string Fold(std::string_view utf8) { return LowerCp1252(Utf8ToCp1252(utf8)); }

auto Key(const UserRange &r) { return std::tie(r.Stem, r.Title, r.Threads, r.Source, r.Added); }

std::vector<UserRange> Sorted(std::vector<UserRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const UserRange &a, const UserRange &b) { return Key(a) < Key(b); });
  return ranges;
}

bool SameRanges(const std::vector<UserRange> &a, const std::vector<UserRange> &b) {
  const std::vector<UserRange> x = Sorted(a), y = Sorted(b);
  return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                    [](const UserRange &p, const UserRange &q) { return Key(p) == Key(q); });
}

std::string FileBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a title is free: none of the ranges but `except` has it in any case.
bool TitleFree(const std::vector<UserRange> &ranges, const DeclaredNames &declared,
               const std::string &title, const std::string &except) {
  const std::string folded = Fold(title);
  for (const std::string &other : declared.Titles)
    if (Fold(other) == folded) return false;
  return std::none_of(ranges.begin(), ranges.end(), [&](const UserRange &r) {
    return r.Stem != except && Fold(r.Title) == folded;
  });
}

// The index as read now: in the order of the titles, the ranges expected.
void CheckWritten(const UserRangeStore &store, const std::vector<UserRange> &expected) {
  const UserRangeIndex again = store.ReadIndex();
  FUZZ_CHECK(again.Status == UserRangeIndex::State::Read);
  FUZZ_CHECK(SameRanges(again.Ranges, expected));
  for (std::size_t i = 1; i < again.Ranges.size(); ++i) {
    const UserRange &a = again.Ranges[i - 1], &b = again.Ranges[i];
    FUZZ_CHECK(std::pair(Fold(a.Title), a.Stem) <= std::pair(Fold(b.Title), b.Stem));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::string title = provider.ConsumeRandomLengthString(120);
  const std::string retitle = provider.ConsumeRandomLengthString(120);
  const std::string indexBytes = provider.ConsumeRemainingBytesAsString();

  const fs::path folder = fuzz::RunFolder() / "ranges";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const UserRangeStore store(folder.string());
  fuzz::WriteFile("ranges/index.json", indexBytes);

  const UserRangeIndex index = store.ReadIndex();
  FUZZ_CHECK(index.Status != UserRangeIndex::State::Missing);
  FUZZ_CHECK(IsValidUtf8(index.Reason));
  const bool readable = index.Status == UserRangeIndex::State::Read;
  if (!readable) FUZZ_CHECK(index.Ranges.empty() && !index.Reason.empty());
  for (const UserRange &range : index.Ranges) {
    // A stem is a file name of ASCII letters and digits: it cannot leave the folder.
    FUZZ_CHECK(!range.Stem.empty());
    FUZZ_CHECK(std::all_of(range.Stem.begin(), range.Stem.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }));
    FUZZ_CHECK(IsValidUtf8(range.Title) && range.Title.size() <= MaxRangeTitleBytes);
    FUZZ_CHECK(CleanRangeTitle(range.Title) == range.Title);
  }

  // Every other range named has its lists: those are declared, the others
  // left out with a note.
  const RangeImport lists = ReadRangeBytes("1,One,1,2,3,197121\r\n2,Two,200,200,200,13158600\r\n");
  FUZZ_CHECK(lists.Ok());
  std::set<std::string> listed;
  for (std::size_t i = 0; i < index.Ranges.size(); i += 2) {
    listed.insert(index.Ranges[i].Stem);
    const std::string stem = "ranges/" + index.Ranges[i].Stem;
    fuzz::WriteFile(ThreadListPath(stem), ThreadListText("x", lists.Threads, false));
    fuzz::WriteFile(BlendListPath(stem), "1+2,Blend of 1 + 2,100,101,102,6710628\r\n");
  }
  RangeState state;
  state.RangeFiles = {"/nowhere/DMCCottonFloss", "/nowhere/AnchorFloss"};
  const std::vector<std::string> notes = DeclareUserRanges(store, state);
  for (const std::string &note : notes) FUZZ_CHECK(IsValidUtf8(note));
  FUZZ_CHECK(state.RangeFiles.size() == 2 + state.UserTitles.size());
  // Each declared range of the user's has its files of the user's under its key.
  for (std::size_t i = 2; i < state.RangeFiles.size(); ++i) {
    const std::string stem = fs::path(state.RangeFiles[i]).filename().string();
    FUZZ_CHECK(state.RangeFiles[i] == store.StemPath(stem));
    FUZZ_CHECK(FileKeyOf(state, i) == UserRangeKey(stem));
  }
  if (readable) {
    FUZZ_CHECK(state.UserTitles.size() + notes.size() == index.Ranges.size());
    FUZZ_CHECK(state.UserTitles.size() ==
               static_cast<std::size_t>(
                   std::count_if(index.Ranges.begin(), index.Ranges.end(),
                                 [&](const UserRange &r) { return listed.contains(r.Stem); })));
  } else {
    FUZZ_CHECK(notes.size() == 1 && state.UserTitles.empty());
  }

  // An addition under the title given.
  const DeclaredNames declared{{"DMCCottonFloss", "AnchorFloss"}, {"DMC Cotton Floss", "Anchor"}};
  const AddedRange added = store.Add(lists, title, "/somewhere/range.csv", declared);
  FUZZ_CHECK(IsValidUtf8(added.Error));
  const std::string clean = CleanRangeTitle(title);
  if (!readable || clean.empty() || !TitleFree(index.Ranges, declared, clean, {})) {
    FUZZ_CHECK(!added.Ok());
    // Nothing is written over.
    FUZZ_CHECK(FileBytes(folder / UserRangesIndexName) == indexBytes);
    return 0;
  }
  FUZZ_CHECK(added.Ok());
  const UserRange range = added.Range;
  FUZZ_CHECK(range.Title == clean);
  for (const UserRange &other : index.Ranges)
    FUZZ_CHECK(AsciiLower(other.Stem) != AsciiLower(range.Stem));
  for (const std::string &other : declared.Stems)
    FUZZ_CHECK(AsciiLower(other) != AsciiLower(range.Stem));
  std::vector<UserRange> expected = index.Ranges;
  expected.push_back(range);
  CheckWritten(store, expected);

  // Another title for it, then none of it.
  std::string reason;
  const std::string cleanAgain = CleanRangeTitle(retitle);
  const bool renamed = store.Rename(range.Stem, retitle, &reason, declared);
  FUZZ_CHECK(IsValidUtf8(reason));
  FUZZ_CHECK(renamed ==
             (!cleanAgain.empty() && TitleFree(expected, declared, cleanAgain, range.Stem)));
  if (renamed) expected.back().Title = cleanAgain;
  CheckWritten(store, expected);
  const RangeImport list = ReadRangeFile(ThreadListPath(store.StemPath(range.Stem)));
  FUZZ_CHECK(list.Ok());
  FUZZ_CHECK(list.Title == Cp1252ToUtf8(Utf8ToCp1252(expected.back().Title)));

  FUZZ_CHECK(store.Remove(range.Stem, &reason));
  expected.pop_back();
  CheckWritten(store, expected);
  FUZZ_CHECK(!fs::exists(ThreadListPath(store.StemPath(range.Stem))));
  return 0;
}
