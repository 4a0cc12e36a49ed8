// What every floss range read from a file of the user's promises, whatever
// form it came in, and the way it must come back once the program has kept
// it: its thread list written and read again, and, for a range small enough,
// the range added to a store of ranges, declared and loaded as the window
// loads it, with a blend list whose every name reads into pairs of its
// threads.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "colours/RangeImport.h"
#include "colours/UserRanges.h"
#include "data/ListFiles.h"
#include "data/TextEncoding.h"
#include "match/Search.h"

namespace fuzz {

// A text a list column holds: no comma, no control character, no blank at
// either end, at most `most` bytes.
inline bool IsColumnText(std::string_view text, std::size_t most) {
  if (text.size() > most || huefinder::TrimText(text) != text) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || c == ',') return false;
  }
  return true;
}

inline bool SameThread(const huefinder::DMCColourData &a, const huefinder::DMCColourData &b) {
  return a.Number == b.Number && a.Name == b.Name && a.Red == b.Red && a.Green == b.Green &&
         a.Blue == b.Blue && a.Colour == b.Colour && a.Dark == b.Dark;
}

inline void CheckRangeImport(const huefinder::RangeImport &import) {
  using namespace huefinder;
  FUZZ_CHECK(IsValidUtf8(import.Error));
  FUZZ_CHECK(IsValidUtf8(import.Title));
  FUZZ_CHECK(IsValidUtf8(RangeNotesText(import)));
  for (const auto *notes : {&import.Skipped, &import.Repeated}) {
    std::int32_t last = 0;
    for (const RangeNote &note : *notes) {
      FUZZ_CHECK(IsValidUtf8(note.Reason));
      // In file order.
      FUZZ_CHECK(note.Line >= last);
      last = note.Line;
    }
  }
  if (!import.Ok()) {
    FUZZ_CHECK(import.Threads.empty());
    return;
  }
  FUZZ_CHECK(!import.Threads.empty() && import.Threads.size() <= MaxRangeThreads);
  std::set<std::string> numbers;
  for (const DMCColourData &thread : import.Threads) {
    FUZZ_CHECK(!thread.Number.empty() && thread.Number.size() <= MaxRangeNumberBytes);
    for (const char c : thread.Number) {
      const auto byte = static_cast<unsigned char>(c);
      FUZZ_CHECK(byte > 32 && byte != 127 && c != ',' && c != '+');
    }
    FUZZ_CHECK(thread.Number.front() != '#');
    FUZZ_CHECK(numbers.insert(LowerCp1252(thread.Number)).second);
    FUZZ_CHECK(IsColumnText(thread.Name, MaxRangeNameBytes));
    FUZZ_CHECK(thread.Red >= 0 && thread.Red <= 255);
    FUZZ_CHECK(thread.Green >= 0 && thread.Green <= 255);
    FUZZ_CHECK(thread.Blue >= 0 && thread.Blue <= 255);
    FUZZ_CHECK(thread.Colour == MakeColour(thread.Red, thread.Green, thread.Blue));
    if (!import.DarkColumn) {
      FUZZ_CHECK(thread.Dark == (thread.Red <= 128 && thread.Green <= 128 && thread.Blue <= 128));
      FUZZ_CHECK(IsColumnText(thread.Extra, MaxRangeNameBytes));
    }
  }
}

// The threads of a range as its thread list, written as a store writes it,
// read back by the same reader.
inline void CheckThreadListRoundTrip(const huefinder::RangeImport &import) {
  using namespace huefinder;
  if (!import.Ok()) return;
  const std::string title = CleanRangeTitle(import.Title);
  const std::string text = ThreadListText(Utf8ToCp1252(title), import.Threads, import.DarkColumn);
  // Windows-1252 that is also valid UTF-8 an import reads as UTF-8, as it reads
  // any file without a byte-order mark; the program reads its own lists as
  // Windows-1252 (CheckStoredRange).
  if (IsValidUtf8(text) && !std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
      }))
    return;
  const RangeImport again = ReadRangeBytes(text);
  FUZZ_CHECK(again.Ok());
  FUZZ_CHECK(again.Format == RangeFormat::ThreadList);
  FUZZ_CHECK(again.DarkColumn == import.DarkColumn);
  FUZZ_CHECK(again.Skipped.empty() && again.Repeated.empty());
  FUZZ_CHECK(again.Title == Cp1252ToUtf8(Utf8ToCp1252(title)));
  FUZZ_CHECK(again.Threads.size() == import.Threads.size());
  for (std::size_t i = 0; i < import.Threads.size(); ++i) {
    FUZZ_CHECK(SameThread(again.Threads[i], import.Threads[i]));
    if (!import.DarkColumn) FUZZ_CHECK(again.Threads[i].Extra == import.Threads[i].Extra);
  }
}

// The most threads whose blend list a run builds: the pairs grow as the
// square, and a run must stay quick.
inline constexpr std::size_t MostStoredThreads = 48;

// The range added to an empty store, declared after two ranges of the
// program's and loaded: the same threads, and blends of them.
inline void CheckStoredRange(const huefinder::RangeImport &import) {
  using namespace huefinder;
  if (!import.Ok() || import.Threads.size() > MostStoredThreads) return;
  namespace fs = std::filesystem;
  const fs::path folder = RunFolder() / "stored-ranges";
  fs::remove_all(folder);
  const UserRangeStore store(folder.string());
  const std::string title = CleanRangeTitle(import.Title).empty() ? "Range" : import.Title;
  const AddedRange added = store.Add(import, title, "/somewhere/range.csv",
                                     {{"DMCCottonFloss", "AnchorFloss"}, {"DMC", "Anchor"}});
  FUZZ_CHECK(IsValidUtf8(added.Error));
  // Only a title the program's ranges have is refused.
  if (!added.Ok()) {
    const std::string folded = LowerCp1252(Utf8ToCp1252(CleanRangeTitle(title)));
    FUZZ_CHECK(folded == "dmc" || folded == "anchor");
    return;
  }
  RangeState state;
  state.RangeFiles = {"/nowhere/DMCCottonFloss", "/nowhere/AnchorFloss"};
  const std::vector<std::string> notes = DeclareUserRanges(store, state);
  FUZZ_CHECK(notes.empty());
  FUZZ_CHECK(state.RangeFiles.size() == 3 && state.UserTitles.size() == 1);
  FUZZ_CHECK(state.UserTitles[0] == added.Range.Title);
  const RangeLoad load = LoadRangeLists(state, 2);
  FUZZ_CHECK(load.Loaded);
  FUZZ_CHECK(state.Threads.size() == import.Threads.size());
  for (std::size_t i = 0; i < import.Threads.size(); ++i) {
    // The list writes a missing name as a blank, which the list keeps.
    DMCColourData listed = import.Threads[i];
    if (listed.Name.empty()) listed.Name = " ";
    FUZZ_CHECK(SameThread(state.Threads[i], listed));
  }
  // Every pair of two threads is in one blend, once.
  std::set<std::pair<std::int32_t, std::int32_t>> pairs;
  for (const DMCColourData &blend : state.Blends) {
    for (const tweedcolour &pair : BuildCombinations(blend.Name, state.Threads)) {
      FUZZ_CHECK(pair.First >= 0 && pair.Second >= 0);
      FUZZ_CHECK(pair.First < pair.Second);
      FUZZ_CHECK(static_cast<std::size_t>(pair.Second) < state.Threads.size());
      FUZZ_CHECK(pairs.emplace(pair.First, pair.Second).second);
    }
  }
  const std::size_t n = import.Threads.size();
  FUZZ_CHECK(pairs.size() == n * (n - 1) / 2);
}

}  // namespace fuzz
