/*
 * Keeps the user's colours for one range as an ordered list of entries with lookup tables beside
 * it, turns entries into comma-separated lines and reads them back, and edits a stored table with
 * small changes. Set and Add both fill the list through Put, which keeps entries and indexes in
 * step. For a save, ColourChangesBetween compares two lists, and ApplyColourChanges works the
 * result into the old bytes, line by line when they are in the stored form and as a whole new text
 * otherwise. StoredColoursFault can then check the result, as the functions here return text and
 * leave writing the file to the caller.
 */
#include "colours/UserColours.h"

#include <charconv>
#include <map>
#include <set>

#include "data/RegularFile.h"
#include "data/StoredText.h"
#include "data/TextEncoding.h"

namespace huefinder {
namespace {

// The cast matters where char is signed: the bytes of a UTF-8 letter such as "é" would be negative
// there and pass for blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// A number as a field: quoted when a reader would otherwise take it apart or
// trim it.
void AppendNumber(std::string &line, std::string_view number) {
  // The empty test comes first because front() and back() need a character. A number such as 3,"B
  // is written as "3,""B", with the inner quotation mark doubled.
  const bool quoted = number.find_first_of(",\"") != std::string_view::npos ||
                      (!number.empty() && (IsBlank(number.front()) || IsBlank(number.back())));
  if (!quoted) {
    line.append(number);
    return;
  }
  line.push_back('"');
  for (const char c : number) {
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

// `decimals` decimals, with a point whatever the locale, and no "-0.00".
std::string_view Decimal(char (&buffer)[64], double value, int decimals) {
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // A value too long for the buffer gives an empty text. The view points into the caller's buffer,
  // so it lasts only as long as that.
  std::string_view text(buffer, error == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
  // Only a text made of nothing but minus, zeros and point loses its sign: -0.004 to two decimals
  // gives "-0.00" and becomes "0.00", while "-0.01" keeps its minus.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos)
    text.remove_prefix(1);
  return text;
}

// Two decimals.
void AppendDecimal(std::string &line, double value) {
  char buffer[64];
  line.append(Decimal(buffer, value, 2));
}

// A reading's value: two decimals, or as many more as give it back exactly.
void AppendReadingValue(std::string &line, double value) {
  char buffer[64];
  std::string_view text;
  // Each try is read back and compared with the value itself. For 52.125 two decimals read back as
  // another number, so the loop goes on to "52.125" and stops there; 52.5 stops at once as
  // "52.50". If no try matches, the one with 17 decimals is written.
  for (int decimals = 2; decimals <= 17; ++decimals) {
    text = Decimal(buffer, value, decimals);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back == value) break;
  }
  line.append(text);
}

}  // namespace

// The three vectors by thread have the same length from here on, so an index checked against one
// is good for the others. Numbers are converted once, so that entries and lookups compare UTF-8
// with UTF-8.
UserColours::UserColours(const DynamicArray<DMCColourData> &threads)
    : perThread_(threads.size(), NoUserColour), entryOf_(threads.size(), -1) {
  numbers_.reserve(threads.size());
  for (const DMCColourData &thread : threads) numbers_.push_back(Cp1252ToUtf8(thread.Number));
}

const UserColourEntry *UserColours::EntryOf(std::int32_t thread) const {
  // Of checks both the range and the presence of a colour, and a thread with a colour has an index
  // of 0 or more in entryOf_. The pointer returned goes into entries_, so a later Set, Add or
  // Clear can leave it dangling.
  if (!Of(thread)) return nullptr;
  return &entries_[static_cast<std::size_t>(entryOf_[static_cast<std::size_t>(thread)])];
}

const UserColourEntry *UserColours::UnknownEntry(const std::string &number) const {
  const auto found = unknownOf_.find(number);
  return found == unknownOf_.end() ? nullptr : &entries_[found->second];
}

std::optional<ColourValue> UserColours::Of(std::int32_t thread) const {
  if (thread < 0 || static_cast<std::size_t>(thread) >= perThread_.size()) return std::nullopt;
  const ColourValue colour = perThread_[static_cast<std::size_t>(thread)];
  if (colour == NoUserColour) return std::nullopt;
  return colour;
}

void UserColours::Set(std::int32_t thread, ColourValue colour) {
  if (thread < 0 || static_cast<std::size_t>(thread) >= numbers_.size()) return;
  // A blank line of the list: no line of a file could name it.
  if (TrimText(numbers_[static_cast<std::size_t>(thread)]).empty()) return;
  // A fresh entry has no Reading, so a colour set by hand also drops the reading an earlier entry
  // of the thread had.
  UserColourEntry entry;
  entry.Number = numbers_[static_cast<std::size_t>(thread)];
  entry.Colour = colour;
  entry.Thread = thread;
  Put(std::move(entry));
}

void UserColours::Put(UserColourEntry entry) {
  if (entry.Thread != NoThread) {
    const auto thread = static_cast<std::size_t>(entry.Thread);
    perThread_[thread] = entry.Colour;
    // A reference, so that the new index below lands in entryOf_ itself. An entry replaced through
    // it keeps its place in the order and leaves count_ as it was.
    std::int32_t &at = entryOf_[thread];
    if (at >= 0) {
      entries_[static_cast<std::size_t>(at)] = std::move(entry);
    } else {
      at = static_cast<std::int32_t>(entries_.size());
      entries_.push_back(std::move(entry));
      ++count_;
    }
    return;
  }
  // The size before the push is the index the new entry will get. The map copies the number as its
  // key, so moving the entry afterwards does it no harm. Entries of no thread are not counted in
  // count_.
  const auto [found, added] = unknownOf_.try_emplace(entry.Number, entries_.size());
  if (added) {
    entries_.push_back(std::move(entry));
  } else {
    entries_[found->second] = std::move(entry);
  }
}

bool UserColours::Clear(std::int32_t thread) {
  if (!Of(thread)) return false;
  const auto at = static_cast<std::size_t>(entryOf_[static_cast<std::size_t>(thread)]);
  // Erasing shifts the later entries, so both index tables must follow. With threads 5, 2 and 9 at
  // entries 0, 1 and 2, clearing thread 2 leaves 5 at 0 and moves 9 to 1. The strict comparisons
  // below leave earlier entries and the -1 marks alone.
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  perThread_[static_cast<std::size_t>(thread)] = NoUserColour;
  --count_;
  // The entries after it moved up by one.
  for (std::int32_t &entry : entryOf_)
    if (entry > static_cast<std::int32_t>(at)) --entry;
  entryOf_[static_cast<std::size_t>(thread)] = -1;
  for (auto &[number, entry] : unknownOf_)
    if (entry > at) --entry;
  return true;
}

void UserColours::Add(const MeasurementImport &import) {
  if (!import.Ok()) return;
  for (const Measurement &reading : import.Entries) {
    UserColourEntry entry;
    entry.Colour = reading.Colour;
    entry.Reading = reading.Reading;
    // The index is also checked against this range's own list before it is used. A reading that
    // fails is kept under its number as written, not dropped.
    if (reading.Known() && static_cast<std::size_t>(reading.Thread) < numbers_.size()) {
      entry.Thread = reading.Thread;
      entry.Number = numbers_[static_cast<std::size_t>(reading.Thread)];
    } else {
      entry.Number = reading.Number;
      // Only a line of the stored form fits among the lines written back.
      if (import.StorageLayout) entry.Line = reading.Text;
    }
    Put(std::move(entry));
  }
}

std::vector<std::string> UserColours::UnknownNumbers() const {
  std::vector<std::string> numbers;
  for (const UserColourEntry &entry : entries_)
    if (entry.Thread == NoThread) numbers.push_back(entry.Number);
  return numbers;
}

std::string UserColourLine(std::string_view number, ColourValue colour,
                           const std::optional<LabColour> &reading) {
  const rgbcolour rgb = SplitColour(colour);
  std::string line;
  AppendNumber(line, number);
  for (const std::int32_t component : {rgb.Red, rgb.Green, rgb.Blue})
    line.append(",").append(std::to_string(component));
  if (reading) {
    // A reading is written in place of the L*a*b* worked out from the colour, which would hold
    // only what is left after rounding to whole components.
    for (const double value : {reading->L, reading->a, reading->b}) {
      line.push_back(',');
      AppendReadingValue(line, value);
    }
    return line;
  }
  const LabColour lab = SrgbToLabD50(rgb);
  for (const double value : {lab.L, lab.a, lab.b}) {
    line.push_back(',');
    AppendDecimal(line, value);
  }
  return line;
}

std::string UserColourLine(const UserColourEntry &entry) {
  if (entry.Thread == NoThread && !entry.Line.empty()) return entry.Line;
  return UserColourLine(entry.Number, entry.Colour, entry.Reading);
}

std::string UserColoursText(const UserColours &colours) {
  std::string text(UserColoursHeader);
  text.push_back('\n');
  for (const UserColourEntry &entry : colours.Entries()) {
    text.append(UserColourLine(entry));
    text.push_back('\n');
  }
  return text;
}

StoredColours ParseUserColoursText(std::string_view text,
                                   const DynamicArray<DMCColourData> &threads) {
  StoredColours stored;
  // Set up for the range before any return, so a blank or refused text still gives a list that
  // colours can be added to.
  stored.Colours = UserColours(threads);
  if (TrimText(text).empty()) return stored;
  const MeasurementImport import = ParseMeasurements(text, threads);
  if (!import.Ok()) {
    stored.Error = import.Error;
    stored.ErrorLine = import.ErrorLine;
    return stored;
  }
  stored.Colours.Add(import);
  return stored;
}

std::string DecodeColoursText(std::string_view bytes) { return DecodeToUtf8(bytes); }

std::optional<std::string> StoredColoursFault(std::string_view bytes) {
  // The size is checked before the text is decoded and parsed; exactly MaxMeasurementsBytes still
  // passes.
  if (bytes.size() > MaxMeasurementsBytes) {
    return "it would be " + std::to_string(bytes.size()) +
           " bytes, too large for a table of thread colours (at most " +
           std::to_string(MaxMeasurementsBytes) + " bytes are read)";
  }
  // With no threads given, every reading becomes an entry of no thread. That is enough here,
  // because only the error is looked at.
  const StoredColours read = ParseUserColoursText(DecodeColoursText(bytes), {});
  if (!read.Ok()) return "it would not be read back (" + read.Error + ")";
  return std::nullopt;
}

// Both lists must be for the same range, since threads are matched by index. Added and changed
// entries come first, in the order of the later list, then the removed ones in the order of the
// earlier.
std::vector<ColourChange> ColourChangesBetween(const UserColours &before,
                                               const UserColours &after) {
  std::vector<ColourChange> changes;
  const auto had = [&](const UserColourEntry &entry) {
    return entry.Thread != NoThread ? before.EntryOf(entry.Thread)
                                    : before.UnknownEntry(entry.Number);
  };
  const auto has = [&](const UserColourEntry &entry) {
    return entry.Thread != NoThread ? after.EntryOf(entry.Thread)
                                    : after.UnknownEntry(entry.Number);
  };
  for (const UserColourEntry &entry : after.Entries()) {
    const UserColourEntry *old = had(entry);
    // The whole entry is compared, so the same colour with a different reading still counts as a
    // change and gets its new line written.
    if (old != nullptr && *old == entry) continue;
    changes.push_back({entry.Thread, entry.Number, false, UserColourLine(entry)});
  }
  for (const UserColourEntry &entry : before.Entries())
    if (has(entry) == nullptr) changes.push_back({entry.Thread, entry.Number, true, {}});
  return changes;
}

namespace {

// The key a change and a line of the file share: a thread, or a number of none.
struct ChangeKey {
  std::int32_t Thread;
  std::string Number;
  // The ordering std::map and std::set need: by thread first, then by number.
  auto operator<=>(const ChangeKey &) const = default;
};

ChangeKey KeyOf(std::int32_t thread, const std::string &number) {
  // A thread's key leaves the number empty, so a file line that spells the number differently
  // still matches the change for that thread.
  return thread != NoThread ? ChangeKey{thread, {}} : ChangeKey{NoThread, number};
}

// The text to write: lines of the file kept as they are, and new ones.
struct Piece {
  bool New = false;
  std::size_t Line = 0;  // a line of the file, kept...
  std::string Added;     // ...or a new line's text (UTF-8), without its ending
};

// The whole text written anew in the stored form, with the changes made.
std::string Rewritten(const MeasurementImport &import, const DynamicArray<DMCColourData> &threads,
                      const std::vector<ColourChange> &changes) {
  UserColours colours(threads);
  if (import.Ok()) colours.Add(import);
  std::string text(UserColoursHeader);
  text.push_back('\n');
  std::set<ChangeKey> done;
  std::map<ChangeKey, const ColourChange *> changed;
  for (const ColourChange &change : changes) changed[KeyOf(change.Thread, change.Number)] = &change;
  for (const UserColourEntry &entry : colours.Entries()) {
    const ChangeKey key = KeyOf(entry.Thread, entry.Number);
    const auto found = changed.find(key);
    // Marked even when the entry is unchanged or removed, so the loop after this one appends just
    // the changes whose key the list did not hold.
    done.insert(key);
    if (found == changed.end()) {
      text.append(UserColourLine(entry)).push_back('\n');
    } else if (!found->second->Removed) {
      text.append(found->second->Line).push_back('\n');
    }
  }
  for (const ColourChange &change : changes)
    if (!change.Removed && done.insert(KeyOf(change.Thread, change.Number)).second)
      text.append(change.Line).push_back('\n');
  return text;
}

// The pieces of a file in the stored form with the changes made; nothing when
// its lines cannot be matched with the reader's.
std::optional<std::vector<Piece>> EditedPieces(const StoredText &stored,
                                               const MeasurementImport &import,
                                               const std::vector<ColourChange> &changes) {
  const std::vector<StoredLine> lines = stored.Lines();
  // Null for lines that gave no reading, such as the header, comments and blank lines; those are
  // kept whatever the changes are.
  std::vector<const Measurement *> entryOfLine(lines.size(), nullptr);
  for (const Measurement &m : import.Entries) {
    // Line counts from 1. For a line of 0 the subtraction wraps to a huge index, which the next
    // test refuses before it is used.
    const auto at = static_cast<std::size_t>(m.Line - 1);
    if (m.Line < 1 || at >= lines.size()) return std::nullopt;
    entryOfLine[at] = &m;
  }
  std::map<ChangeKey, const ColourChange *> changed;
  for (const ColourChange &change : changes) changed[KeyOf(change.Thread, change.Number)] = &change;

  // New lines go after the last entry, or after the header.
  std::size_t insertAt = 0;
  const std::string_view text = stored.Text();
  // Stops just past the first line that is neither blank nor a comment. With a comment, a blank
  // line and then the header, insertAt becomes 3. A later entry line moves it further down.
  while (insertAt < lines.size()) {
    const std::string_view line =
        TrimText(text.substr(lines[insertAt].Begin, lines[insertAt].End - lines[insertAt].Begin));
    ++insertAt;
    if (!line.empty() && line.front() != '#') break;  // the header
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (entryOfLine[i] != nullptr) insertAt = i + 1;

  std::vector<Piece> pieces;
  std::set<ChangeKey> done;
  // Must run after the last entry line has been handled: by then done holds each change that took
  // the place of an old line, and only the others are added.
  const auto addNew = [&] {
    for (const ColourChange &change : changes)
      if (!change.Removed && done.insert(KeyOf(change.Thread, change.Number)).second)
        pieces.push_back({true, 0, change.Line});
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == insertAt) addNew();
    const Measurement *entry = entryOfLine[i];
    if (entry == nullptr) {
      pieces.push_back({false, i, {}});
      continue;
    }
    const ChangeKey key = KeyOf(entry->Thread, entry->Number);
    const auto found = changed.find(key);
    if (found == changed.end()) {
      pieces.push_back({false, i, {}});
    } else if (!found->second->Removed && done.insert(key).second) {
      // Only the first line of a changed entry gets here. For a later one the insert into done
      // fails and the line is left out, as are all lines of a removed entry.
      pieces.push_back({true, 0, found->second->Line});
    }
  }
  // The loop never reaches an insertAt equal to the line count, which happens when the last line
  // is an entry or the header.
  if (insertAt >= lines.size()) addNew();
  return pieces;
}

}  // namespace

std::string ApplyColourChanges(std::string_view bytes, const DynamicArray<DMCColourData> &threads,
                               const std::vector<ColourChange> &changes) {
  const StoredText stored(bytes);
  const std::string decoded = DecodeColoursText(bytes);
  MeasurementImport import;
  if (TrimText(decoded).empty()) {
    import.Error = "no text";  // nothing to keep
  } else {
    import = ParseMeasurements(decoded, threads);
  }
  std::optional<std::vector<Piece>> pieces;
  if (import.Ok() && import.StorageLayout) pieces = EditedPieces(stored, import, changes);

  // Anything else is written anew, in the file's encoding when it can be.
  if (!pieces) {
    std::string text = Rewritten(import, threads, changes);
    // The new text is UTF-8 already, so it goes out as it is, without a mark, when the old bytes
    // gave no readings to go by or their encoding lacks one of its characters.
    if (!import.Ok() || !stored.Holds(text)) return text;
    return std::string(stored.Mark()) + stored.Encode(text);
  }

  const std::vector<StoredLine> lines = stored.Lines();
  const std::string ending(stored.Ending());
  bool holds = true;
  // One new line that does not fit decides for the whole file, because a file cannot mix two
  // encodings. Kept lines are then converted too, and the old mark and tail are left out.
  for (const Piece &piece : *pieces) holds = holds && stored.Holds(piece.Added);
  // Each piece as bytes of the file's encoding, or as UTF-8 when a new line
  // needs characters that encoding lacks.
  std::string out(holds ? stored.Mark() : std::string_view());
  const auto put = [&](std::string_view utf8) { out.append(holds ? stored.Encode(utf8) : utf8); };
  for (std::size_t k = 0; k < pieces->size(); ++k) {
    const Piece &piece = (*pieces)[k];
    if (piece.New) {
      put(piece.Added);
      put(ending);
      continue;
    }
    const StoredLine &line = lines[piece.Line];
    if (holds) {
      out.append(stored.Bytes(line.Begin, line.Next));
    } else {
      out.append(stored.Utf8(line.Begin, line.Next));
    }
    // A last line without an ending gets one before lines after it.
    if (line.Next == line.End && k + 1 < pieces->size()) put(ending);
  }
  if (holds) out.append(stored.Tail());
  return out;
}

ColoursFile ReadColoursFile(const std::string &path) {
  ColoursFile file;
  StoredFile stored = ReadStoredFile(path, MaxMeasurementsBytes, "a table of thread colours");
  if (stored.Status == StoredFile::State::Missing) return file;
  // Failed stands until the bytes are known to be read, so the return below already carries the
  // right state and the reason.
  file.Status = ColoursFile::State::Failed;
  file.Reason = stored.Reason;
  if (stored.Status != StoredFile::State::Read) return file;
  file.Status = ColoursFile::State::Read;
  // Decoded before the bytes are moved out on the next line.
  file.Text = DecodeColoursText(stored.Bytes);
  file.Bytes = std::move(stored.Bytes);
  return file;
}

}  // namespace huefinder
