/*
 * Turns the options about floss ranges into calls on the range declarations, the user's range
 * store and the palette writer, and into messages and exit codes. An index into
 * RangeState::RangeFiles is the common handle for a range: titles are looked up by it and names
 * resolve to it, so a state has to be declared before either is asked for. Adding and removing go
 * through a UserRangeStore opened anew on each call, and end with an exit code. Results go to
 * `out`, messages to `err`.
 */
#include "MatchRanges.h"

#include <algorithm>
#include <filesystem>

#include "MatchOutput.h"
#include "colours/Palettes.h"
#include "colours/RangeImport.h"
#include "colours/UserRanges.h"
#include "data/TextEncoding.h"

namespace huefinder::matchtool {
namespace {

constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// One title for each entry of RangeFiles, an empty one included, so that a position in the list is
// also the range's index.
std::vector<std::string> Titles(const ThreadSettings &settings, const RangeState &state) {
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < state.RangeFiles.size(); ++i)
    titles.push_back(RangeTitleOf(settings, state, static_cast<std::int32_t>(i)));
  return titles;
}

// The store of the user's ranges, or the message why there is none.
std::optional<UserRangeStore> Store(std::ostream &err) {
  const std::string folder = DefaultUserRangesFolder();
  if (folder.empty()) {
    err << "huefinder-match: there is no data directory for your ranges: neither XDG_DATA_HOME "
           "nor HOME is set\n";
    return std::nullopt;
  }
  return UserRangeStore(folder);
}

}  // namespace

// Without a data folder the program's ranges alone are returned and nothing is reported, whereas
// Store makes a message of the same case. The user's ranges must be declared last: RangeTitleOf
// takes the indexes from DeclaredRangeCount on as theirs.
ThreadSettings DeclareEveryRange(const std::string &dir, RangeState &state, std::ostream &err) {
  ThreadSettings settings = DeclareRanges(dir, state);
  const std::string folder = DefaultUserRangesFolder();
  if (folder.empty()) return settings;
  for (const std::string &note : DeclareUserRanges(UserRangeStore(folder), state))
    err << "huefinder-match: " << Shown(note) << "\n";
  return settings;
}

std::string RangeTitleOf(const ThreadSettings &settings, const RangeState &state,
                         std::int32_t index) {
  // The negative test comes first, as the cast would turn -1 into a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= state.RangeFiles.size()) return {};
  const auto at = static_cast<std::size_t>(index);
  const std::size_t declared = DeclaredRangeCount(state);
  // With 7 files of which 5 are declared, index 6 reads UserTitles[1].
  if (at >= declared) return state.UserTitles[at - declared];
  if (index < BuiltInRangeCount) return BuiltInRanges[index].Title;
  const std::size_t extra = at - BuiltInRangeCount;
  return extra < settings.Extra.size() ? settings.Extra[extra].Title : std::string();
}

std::optional<std::int32_t> ResolveRange(const char *option, const std::string &name,
                                         const ThreadSettings &settings, const RangeState &state,
                                         std::string &error) {
  if (const std::optional<std::int32_t> found =
          FindRangeByName(state, Titles(settings, state), name))
    return found;
  const std::size_t count = state.RangeFiles.size();
  const std::string span = "(0.." + std::to_string(count - 1) + ")";
  // Chooses the wording only: with 8 ranges, "12" is answered with the count and "(0..7)", while
  // "wool" is quoted and told what forms a name can take.
  const bool number = !name.empty() && name.find_first_not_of("+-0123456789") == std::string::npos;
  if (number) {
    error = std::string(option) + " " + Shown(name) + " is not a range: there are " +
            std::to_string(count) + " " + span;
  } else {
    error = std::string(option) + " \"" + Shown(name) + "\" names no range: give an index " + span +
            ", a stem or a title";
  }
  return std::nullopt;
}

int AddRange(const std::string &dir, const std::string &file,
             const std::optional<std::string> &title, std::ostream &out, std::ostream &err) {
  const RangeImport import = ReadRangeFile(file);
  if (!import.Ok()) {
    err << "huefinder-match: --add-range " << ShownPath(file)
        << " is refused: " << Shown(import.Error) << "\n";
    return ExitFailed;
  }
  const std::string notes = RangeNotesText(import);
  if (!notes.empty()) {
    for (const std::string_view line : SplitLines(notes))
      err << "huefinder-match: " << ShownPath(file) << ": " << Shown(line) << "\n";
  }
  const std::optional<UserRangeStore> store = Store(err);
  if (!store) return ExitFailed;
  // Without a title: the file's own, else its name.
  std::string name = title.value_or(import.Title);
  // A title given on the command line wins over the file's own even when it is blank, and then the
  // file name steps in: "lists/Wool.csv" gives "Wool".
  if (CleanRangeTitle(name).empty()) name = std::filesystem::path(file).stem().string();
  std::error_code ec;
  // The path is made absolute so that it still means the same file from another working directory.
  // If that fails, `ec` is set and the path is passed on as it was typed.
  const std::string source = std::filesystem::absolute(file, ec).lexically_normal().string();
  RangeState declared;
  // A state of its own, filled by DeclareRanges and not DeclareEveryRange, so the names handed to
  // Add are those of the program's ranges without the user's.
  const ThreadSettings settings = DeclareRanges(dir, declared);
  const AddedRange added = store->Add(import, name, ec ? file : source,
                                      DeclaredNamesOf(declared, Titles(settings, declared)));
  if (!added.Ok()) {
    err << "huefinder-match: --add-range " << ShownPath(file)
        << ": the range is not added: " << MessageText(added.Error, MessagePathChars) << "\n";
    return ExitFailed;
  }
  err << "huefinder-match: added \"" << Shown(added.Range.Title) << "\" (" << added.Range.Threads
      << (added.Range.Threads == 1 ? " thread" : " threads") << " from a "
      << RangeFormatName(import.Format) << ")\n";
  // The stem is the only thing written to `out`, so a script can capture it and pass it to
  // --remove-range.
  out << added.Range.Stem << "\n";
  return 0;
}

int RemoveRange(const std::string &stem, std::ostream &err) {
  const std::optional<UserRangeStore> store = Store(err);
  if (!store) return ExitFailed;
  const UserRangeIndex index = store->ReadIndex();
  const bool known = std::any_of(index.Ranges.begin(), index.Ranges.end(),
                                 [&](const UserRange &r) { return r.Stem == stem; });
  // A missing stem is a usage error only when the index was really read. In any other state the
  // list proves nothing, so Remove decides and gives the reason.
  if (index.Status == UserRangeIndex::State::Read && !known) {
    err << "huefinder-match: --remove-range: you have no range of the stem \"" << Shown(stem)
        << "\"\n";
    return ExitUsage;
  }
  std::string reason;
  if (!store->Remove(stem, &reason)) {
    err << "huefinder-match: --remove-range " << Shown(stem) << ": "
        << MessageText(reason, MessagePathChars) << "\n";
    return ExitFailed;
  }
  return 0;
}

void WritePalette(const PaletteRequest &request, std::ostream &out) {
  // Any format but "csv" gives the GIMP palette. Threads must be set, as it is dereferenced here;
  // Marks and Owned are passed on as pointers.
  out << RangePaletteText(request.Format == "csv" ? PaletteFormat::Csv : PaletteFormat::Gimp,
                          request.Title, *request.Threads, request.Marks, request.Owned);
}

}  // namespace huefinder::matchtool
