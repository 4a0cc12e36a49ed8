/*
 * Keeps the floss ranges a user has added as two CSV lists each plus an entry in a JSON index, and
 * appends the readable ones to the program's range state. UserRangeStore caches nothing: Add,
 * Remove and Rename read the index from disk, change that copy and write it back, and an index
 * that fails to read stops the change. The index decides which ranges exist, so Add writes it
 * after the lists and Remove writes it before deleting them. DeclareUserRanges must run once the
 * declared ranges are in the state, because it appends after them.
 */
#include "colours/UserRanges.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "data/ProgramDirectory.h"
#include "data/RegularFile.h"
#include "data/TextEncoding.h"
#include "data/Translatable.h"
#include "data/WriteWhole.h"
#include "match/BlendList.h"

namespace huefinder {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Limits the part of a stem taken from a title. IsStem allows 10 bytes more for the number
// StemForTitle may add, since a positive 32-bit int has at most 10 digits.
constexpr std::size_t MaxStemBytes = 40;

// Gives a key for comparing names without regard to case; it is in CP1252, so it must not be shown
// or stored as UTF-8.
std::string Fold(std::string_view utf8) { return LowerCp1252(Utf8ToCp1252(utf8)); }

std::string Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Only ASCII letters and digits pass, so a stem read from the index holds no "/" or "." and
// StemPath gives a name directly inside the folder.
bool IsStem(std::string_view stem) {
  return !stem.empty() && stem.size() <= MaxStemBytes + 10 &&
         std::all_of(stem.begin(), stem.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

// The index's entries, or why they cannot be taken.
std::optional<std::string> ReadEntries(const std::string &text, std::vector<UserRange> &ranges) {
  // With exceptions turned off, bad JSON gives a discarded value instead of throwing, which the
  // next test catches.
  const Json index = Json::parse(text, nullptr, false);
  if (index.is_discarded() || !index.is_object() || !index.contains("ranges") ||
      !index["ranges"].is_array())
    return std::string("it is not the program's list of ranges (JSON with a \"ranges\" array)");
  // One bad entry refuses the whole index. The entries before it have been pushed by then, so the
  // caller must clear `ranges` when a reason comes back.
  for (const Json &entry : index["ranges"]) {
    if (!entry.is_object() || !entry.contains("stem") || !entry["stem"].is_string() ||
        !entry.contains("title") || !entry["title"].is_string())
      return std::string("an entry has no \"stem\" or \"title\"");
    UserRange range;
    range.Stem = entry["stem"].get<std::string>();
    if (!IsStem(range.Stem))
      return "the stem \"" + MessageText(range.Stem, 40) + "\" is not one the program makes";
    range.Title = CleanRangeTitle(entry["title"].get<std::string>());
    // The three optional fields keep UserRange's defaults (0 or an empty string) when they are
    // missing or of another type; they do not make the entry fail.
    if (entry.contains("threads") && entry["threads"].is_number_integer())
      range.Threads = entry["threads"].get<std::int32_t>();
    if (entry.contains("source") && entry["source"].is_string())
      range.Source = entry["source"].get<std::string>();
    if (entry.contains("added") && entry["added"].is_string())
      range.Added = entry["added"].get<std::string>();
    ranges.push_back(std::move(range));
  }
  return std::nullopt;
}

// Titles that differ only in case fold alike, so the stem settles their order and the list comes
// out the same whatever order it was in before.
void SortByTitle(std::vector<UserRange> &ranges) {
  std::stable_sort(ranges.begin(), ranges.end(), [](const UserRange &a, const UserRange &b) {
    return std::pair(Fold(a.Title), a.Stem) < std::pair(Fold(b.Title), b.Stem);
  });
}

// The title of another range that is `title` in any case; nothing when none is.
std::optional<std::string> TitleTaken(const std::vector<UserRange> &ranges,
                                      const DeclaredNames &declared, std::string_view title,
                                      std::string_view except) {
  // `except` is the stem of the range being renamed, which lets it keep its own title or change
  // only its case. Add passes an empty one, which leaves out no range because a stem is never
  // empty.
  const std::string folded = Fold(title);
  for (const std::string &other : declared.Titles)
    if (Fold(other) == folded) return other;
  for (const UserRange &range : ranges)
    if (range.Stem != except && Fold(range.Title) == folded) return range.Title;
  return std::nullopt;
}

// The error_code overload reports a failure without throwing, and a file that is already gone is
// no error, so this can be used to undo half-finished work.
void RemoveQuietly(const std::string &path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

bool IsRegular(const std::string &path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

UserRangeStore::UserRangeStore(std::string folder, FileWriter writer)
    : folder_(WithoutTrailingSeparator(std::move(folder))), writer_(std::move(writer)) {
  // Calling an empty std::function throws std::bad_function_call, so a default is put in before
  // Write can use it.
  if (!writer_) writer_ = WriteFileWhole;
}

std::string UserRangeStore::IndexPath() const { return folder_ + "/" + UserRangesIndexName; }

std::string UserRangeStore::StemPath(const std::string &stem) const { return folder_ + "/" + stem; }

UserRangeIndex UserRangeStore::ReadIndex() const {
  UserRangeIndex index;
  const StoredFile file =
      ReadStoredFile(IndexPath(), MaxUserRangesIndexBytes, "the list of your floss ranges");
  if (file.Status == StoredFile::State::Missing) return index;
  // Failed is set ahead of the checks, so the early returns below carry it; only the end of the
  // method changes it to Read. A missing index has already returned with the default status,
  // Missing, and no ranges.
  index.Status = UserRangeIndex::State::Failed;
  if (file.Status == StoredFile::State::Failed) {
    index.Reason = file.Reason;
    return index;
  }
  if (std::optional<std::string> fault = ReadEntries(file.Bytes, index.Ranges)) {
    index.Ranges.clear();
    index.Reason = std::move(*fault);
    return index;
  }
  index.Status = UserRangeIndex::State::Read;
  return index;
}

// The one place in the class that calls writer_, so a writer given to the constructor handles the
// CSV lists as well as the index.
bool UserRangeStore::Write(const std::string &path, std::string_view bytes,
                           std::string *reason) const {
  return writer_(path, bytes, reason);
}

bool UserRangeStore::WriteIndex(const std::vector<UserRange> &ranges, std::string *reason) const {
  Json list = Json::array();
  for (const UserRange &range : ranges) {
    // nlohmann turns a brace list into an object when all its elements are pairs that begin with a
    // string; ordered_json then keeps the keys in the order given here.
    list.push_back({{"stem", range.Stem},
                    {"title", range.Title},
                    {"threads", range.Threads},
                    {"source", range.Source},
                    {"added", range.Added}});
  }
  Json index = {{"ranges", list}};
  // Names that are no UTF-8 are written with replacements, not refused.
  const std::string text = index.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  // The same limit as in ReadIndex. A larger file would be written here and then refused at the
  // next read, which would block further changes.
  if (text.size() > MaxUserRangesIndexBytes) {
    if (reason) *reason = "the list of your ranges would be larger than the program reads";
    return false;
  }
  return Write(IndexPath(), text, reason);
}

// Only Failed stops a change. Missing counts as success with an empty list, which is how the first
// range can be added.
bool UserRangeStore::IndexForChange(UserRangeIndex &index, std::string *reason) const {
  index = ReadIndex();
  if (index.Status != UserRangeIndex::State::Failed) return true;
  if (reason)
    *reason = "the list of your ranges (" + MessageText(IndexPath(), MessagePathChars) +
              ") cannot be read: " + index.Reason +
              ". It is left as it is; mend or remove it first";
  return false;
}

// Checks the import, the folder, the index and the title, then builds both lists in memory and
// only then writes. Progress runs from 0 to 0.8 while blends are built, then 0.9 before writing
// and 1 at the end.
AddedRange UserRangeStore::Add(const RangeImport &import, std::string_view title,
                               const std::string &source, const DeclaredNames &declared,
                               const AddProgress &progress) const {
  AddedRange added;
  const auto go = [&](double done) { return !progress || progress(done); };
  if (!import.Ok()) {
    added.Error = import.Error;
    return added;
  }
  UserRangeIndex index;
  std::error_code made;
  // A folder that exists already is no error here, so this can run at every addition.
  fs::create_directories(folder_, made);
  if (made) {
    added.Error = "the folder " + MessageText(folder_, MessagePathChars) +
                  " cannot be made: " + made.message();
    return added;
  }
  if (!IndexForChange(index, &added.Error)) return added;
  UserRange range;
  range.Title = CleanRangeTitle(title);
  if (range.Title.empty()) {
    added.Error = QT_TRANSLATE_NOOP("UserRanges", "a range needs a title");
    return added;
  }
  if (const std::optional<std::string> other =
          TitleTaken(index.Ranges, declared, range.Title, {})) {
    added.Error = "there is a range called \"" + *other + "\" already";
    return added;
  }
  range.Stem = StemForTitle(range.Title, index.Ranges, declared.Stems);
  range.Threads = static_cast<std::int32_t>(import.Threads.size());
  range.Source = source;
  range.Added = Now();

  if (!go(0)) {
    added.Cancelled = true;
    return added;
  }
  const std::string threadText =
      ThreadListText(Utf8ToCp1252(range.Title), import.Threads, import.DarkColumn);
  // Declared outside the block so that the blends are freed at its end and only their text is held
  // while the files are written.
  std::string blendText;
  {
    // Remembers a refusal, so the progress function is not asked again after it has said no. With
    // 50 of 200 done it is told 0.8 * 50 / 200 = 0.2.
    bool stopped = false;
    const DynamicArray<DMCColourData> blends =
        BuildBlendList(import.Threads, StrandMix::Linear, [&](std::size_t done, std::size_t total) {
          stopped = stopped || !go(0.8 * static_cast<double>(done) / static_cast<double>(total));
          return !stopped;
        });
    if (stopped || !go(0.8)) {
      added.Cancelled = true;
      return added;
    }
    blendText = BlendListText(blends, BlendListComment(range.Stem + ".csv", StrandMix::Linear));
  }
  // Tested before anything is written, so a list over the reading limit leaves no files to undo.
  if (blendText.size() > MaxListFileBytes) {
    added.Error = "its blend list would be " + std::to_string(blendText.size()) +
                  " bytes, more than the program reads (" + std::to_string(MaxListFileBytes) +
                  "); shorter thread numbers or fewer threads make it smaller";
    return added;
  }
  if (!go(0.9)) {
    added.Cancelled = true;
    return added;
  }
  // From here on the range is written whole; only a failure stops it.
  const std::string stem = StemPath(range.Stem);
  std::string reason;
  if (!Write(ThreadListPath(stem), threadText, &reason)) {
    added.Error = "its thread list could not be written: " + reason;
    return added;
  }
  if (!Write(BlendListPath(stem), blendText, &reason)) {
    // The stem was chosen as one no range in the index has, so undoing the write takes no file
    // from a listed range.
    RemoveQuietly(ThreadListPath(stem));
    added.Error = "its blend list could not be written: " + reason;
    return added;
  }
  index.Ranges.push_back(range);
  SortByTitle(index.Ranges);
  if (!WriteIndex(index.Ranges, &reason)) {
    RemoveQuietly(ThreadListPath(stem));
    RemoveQuietly(BlendListPath(stem));
    added.Error = "the list of your ranges could not be written: " + reason;
    return added;
  }
  // The answer is ignored because the range is already in the index and can no longer be given up.
  go(1);
  added.Range = std::move(range);
  return added;
}

bool UserRangeStore::Remove(const std::string &stem, std::string *reason) const {
  UserRangeIndex index;
  if (!IndexForChange(index, reason)) return false;
  const auto found = std::find_if(index.Ranges.begin(), index.Ranges.end(),
                                  [&](const UserRange &r) { return r.Stem == stem; });
  if (found == index.Ranges.end()) {
    if (reason) *reason = "you have no range \"" + MessageText(stem, 40) + "\"";
    return false;
  }
  index.Ranges.erase(found);
  // If this write fails, the lists are still there and the range stays whole. If deleting a list
  // fails afterwards, a file no entry refers to is left, and the removal still counts as done.
  if (!WriteIndex(index.Ranges, reason)) return false;
  RemoveQuietly(ThreadListPath(StemPath(stem)));
  RemoveQuietly(BlendListPath(StemPath(stem)));
  return true;
}

bool UserRangeStore::Rename(const std::string &stem, std::string_view title, std::string *reason,
                            const DeclaredNames &declared) const {
  UserRangeIndex index;
  if (!IndexForChange(index, reason)) return false;
  const auto found = std::find_if(index.Ranges.begin(), index.Ranges.end(),
                                  [&](const UserRange &r) { return r.Stem == stem; });
  if (found == index.Ranges.end()) {
    if (reason) *reason = "you have no range \"" + MessageText(stem, 40) + "\"";
    return false;
  }
  const std::string clean = CleanRangeTitle(title);
  if (clean.empty()) {
    if (reason) *reason = QT_TRANSLATE_NOOP("UserRanges", "a range needs a title");
    return false;
  }
  if (const std::optional<std::string> other = TitleTaken(index.Ranges, declared, clean, stem)) {
    if (reason) *reason = "there is a range called \"" + *other + "\" already";
    return false;
  }
  // Must come before the sort, which moves the entries and may leave `found` pointing at another
  // range.
  found->Title = clean;
  SortByTitle(index.Ranges);
  if (!WriteIndex(index.Ranges, reason)) return false;
  // The list's title line, which the program wrote first, follows.
  const std::string path = ThreadListPath(StemPath(stem));
  const StoredFile list = ReadStoredFile(path, MaxRangeFileBytes * 4, "a thread list");
  // rfind with position 0 tests only the start of the text. The line end and what follows are
  // kept: "#Title=Cosmo\r\n..." renamed to Nova becomes "#Title=Nova\r\n...".
  if (list.Status == StoredFile::State::Read && list.Bytes.rfind("#Title=", 0) == 0) {
    const std::size_t end = list.Bytes.find_first_of("\r\n");
    if (end != std::string::npos) {
      const std::string text = "#Title=" + Utf8ToCp1252(clean) + list.Bytes.substr(end);
      // The index already holds the new title, so a failure to update the list does not undo the
      // rename or get reported.
      std::string ignored;
      Write(path, text, &ignored);
    }
  }
  return true;
}

std::string DefaultUserRangesFolder() {
  const std::string data = UserDataDirectory();
  // An empty data directory must stay empty, or the result would be "/ranges" at the root of the
  // file system.
  return data.empty() ? std::string() : data + "/" + UserRangesFolderName;
}

std::string CleanRangeTitle(std::string_view title) {
  // Text that is not valid UTF-8 is taken as CP1252, so the steps below can rely on UTF-8.
  std::string text = IsValidUtf8(title) ? std::string(title) : Cp1252ToUtf8(title);
  for (char &c : text) {
    // Where char is signed, the bytes of non-ASCII characters are negative and would pass the test
    // for less than 32; the cast keeps them.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  text = std::string(TrimText(text));
  if (text.size() > MaxRangeTitleBytes) {
    // If a two-byte character fills bytes 79 and 80, text[80] is a continuation byte, so the cut
    // moves back to 79 and the whole character is dropped.
    std::size_t cut = MaxRangeTitleBytes;
    // Not inside a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    text = std::string(TrimText(text));
  }
  return text;
}

std::string StemForTitle(std::string_view title, const std::vector<UserRange> &ranges,
                         const std::vector<std::string> &declaredStems) {
  std::string stem;
  // A byte that is no ASCII letter or digit ends a word, including the bytes of accented letters:
  // "Café au lait" gives CafAuLait. A digit also uses up the start of a word, so "3rd" stays 3rd.
  bool wordStart = true;
  for (const char c : title) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) {
      wordStart = true;
      continue;
    }
    if (stem.size() < MaxStemBytes)
      stem += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  if (stem.empty()) stem = "Range";
  // Case is ignored because Cosmo.csv and cosmo.csv are one file on a file system that ignores
  // case.
  const auto taken = [&](const std::string &candidate) {
    const std::string folded = AsciiLower(candidate);
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const UserRange &r) { return AsciiLower(r.Stem) == folded; }) ||
           std::any_of(declaredStems.begin(), declaredStems.end(),
                       [&](const std::string &s) { return AsciiLower(s) == folded; });
  };
  if (!taken(stem)) return stem;
  // With Cosmo and cosmo2 taken, this gives Cosmo3. The lists are finite, so a free number is
  // found.
  for (int n = 2;; ++n) {
    std::string numbered = stem + std::to_string(n);
    if (!taken(numbered)) return numbered;
  }
}

DeclaredNames DeclaredNamesOf(const RangeState &state, const std::vector<std::string> &titles) {
  DeclaredNames names;
  // RangeFiles must hold at least this many entries, as the loop indexes it unchecked; `titles`
  // may be shorter, and the ranges past its end then give a stem but no title.
  const std::size_t declared = DeclaredRangeCount(state);
  for (std::size_t i = 0; i < declared; ++i) {
    names.Stems.push_back(fs::path(state.RangeFiles[i]).filename().string());
    if (i < titles.size()) names.Titles.push_back(titles[i]);
  }
  return names;
}

std::string UserRangeKey(const std::string &stem) {
  // The folder's name is also the prefix of the keys, so changing the constant would detach the
  // files already saved under the old keys.
  return std::string(UserRangesFolderName) + "/" + stem;
}

std::vector<std::string> DeclareUserRanges(const UserRangeStore &store, RangeState &state) {
  std::vector<std::string> notes;
  const UserRangeIndex index = store.ReadIndex();
  if (index.Status == UserRangeIndex::State::Failed) {
    notes.push_back("The list of your floss ranges (" +
                    MessageText(store.IndexPath(), MessagePathChars) +
                    ") cannot be read: " + index.Reason + ". Your ranges are left out.");
    return notes;
  }
  // Keys for the ranges before, so that the user's line up with their stems.
  while (state.FileKeys.size() < state.RangeFiles.size())
    state.FileKeys.push_back(FileKeyOf(state, state.FileKeys.size()));
  for (const UserRange &range : index.Ranges) {
    const std::string stem = store.StemPath(range.Stem);
    const ListFileText list = ReadListFileText(ThreadListPath(stem));
    // Only the first fault found is reported. The thread list's content is checked, but the blend
    // list only has to exist as a regular file.
    std::string fault;
    if (list.Status == ListFileStatus::Missing) {
      fault =
          "its thread list " + MessageText(ThreadListPath(stem), MessagePathChars) + " is missing";
    } else if (list.Status == ListFileStatus::Unreadable) {
      fault = "its thread list cannot be read: " + list.Reason;
    } else if (const std::optional<std::string> no = NotAThreadList(list.Text)) {
      fault = "its thread list is damaged: " + *no;
    } else if (!IsRegular(BlendListPath(stem))) {
      fault =
          "its blend list " + MessageText(BlendListPath(stem), MessagePathChars) + " is missing";
    }
    if (!fault.empty()) {
      notes.push_back("Your floss range \"" + range.Title + "\" is left out: " + fault + ".");
      continue;
    }
    // The stem and the key are added together to keep RangeFiles and FileKeys in step. A range
    // left out adds to neither, so later ranges move up one place.
    state.RangeFiles.push_back(stem);
    state.FileKeys.push_back(UserRangeKey(range.Stem));
    state.UserTitles.push_back(range.Title);
  }
  return notes;
}

std::optional<std::int32_t> FindRangeByName(const RangeState &state,
                                            const std::vector<std::string> &titles,
                                            std::string_view name) {
  const auto count = static_cast<std::int32_t>(state.RangeFiles.size());
  std::int32_t index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // A name that is wholly a number is taken only as a zero-based index: "4" is the fifth range,
  // and one out of range gives nothing even if a stem has that name. "4x", or a number too large
  // for 32 bits, goes on to the name search.
  if (!name.empty() && error == std::errc() && end == name.data() + name.size())
    return index >= 0 && index < count ? std::optional(index) : std::nullopt;
  const std::string wanted = Fold(name);
  // The stems of all ranges are tried before any title, so a later range's stem wins over an
  // earlier range's title.
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string &stem = state.RangeFiles[static_cast<std::size_t>(i)];
    const std::string file = fs::path(stem).filename().string();
    if (Fold(file) == wanted) return i;
  }
  for (std::int32_t i = 0; i < count && static_cast<std::size_t>(i) < titles.size(); ++i)
    if (Fold(titles[static_cast<std::size_t>(i)]) == wanted) return i;
  return std::nullopt;
}

}  // namespace huefinder
