#include "owned/OwnedListEdit.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_set>

#include "data/NumberLookup.h"
#include "data/StoredText.h"
#include "data/TextEncoding.h"
#include "owned/OwnedNumbers.h"

namespace huefinder {

namespace {

constexpr std::int32_t NoThreadNamed = -1;

struct Entry {
  std::size_t Begin, End;               // units
  std::int32_t Thread = NoThreadNamed;  // the thread it names
};

struct Line {
  std::size_t Begin, End, Next;  // the text [Begin, End), its ending [End, Next)
  bool Heading = false;          // blank or a comment
  bool Record = false;           // a line of a thread list: its number is its first column
  std::vector<Entry> Entries;
};

// The entry of the units [begin, end) as ReadNumbersFile decodes it.
std::string NumberAt(const StoredText &text, std::size_t begin, std::size_t end) {
  if (text.Encoding() == StoredEncoding::Cp1252) return std::string(text.Bytes(begin, end));
  return Utf8ToCp1252(text.Utf8(begin, end));
}

std::vector<Line> LinesOf(const StoredText &text, const ThreadNumberLookup &lookup) {
  const std::string_view all = text.Text();
  std::vector<Line> lines;
  for (const StoredLine &stored : text.Lines()) {
    Line line;
    line.Begin = stored.Begin;
    line.End = stored.End;
    line.Next = stored.Next;
    const std::string_view content = all.substr(line.Begin, line.End - line.Begin);
    const std::string_view trimmed = TrimText(content);
    line.Heading = trimmed.empty() || trimmed.front() == '#';
    line.Record = IsThreadListLine(content);
    for (const std::string_view entry : LineNumbers(content)) {
      const auto begin = static_cast<std::size_t>(entry.data() - all.data());
      Entry e{begin, begin + entry.size()};
      if (const std::optional<std::size_t> thread = lookup.Find(NumberAt(text, e.Begin, e.End)))
        e.Thread = static_cast<std::int32_t>(*thread);
      line.Entries.push_back(e);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// A line some of whose entries go: the entries that stay, each with the
// separators that followed it. `piece` gives the text of units [begin, end).
template <typename Goes, typename Piece>
std::string KeptEntries(const Line &line, const Goes &goes, const Piece &piece) {
  const std::vector<Entry> &entries = line.Entries;
  std::string kept(piece(line.Begin, entries.front().Begin));
  std::size_t last = entries.size();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (goes(entries[k])) continue;
    if (last != entries.size()) kept.append(piece(entries[last].End, entries[last + 1].Begin));
    kept.append(piece(entries[k].Begin, entries[k].End));
    last = k;
  }
  kept.append(piece(entries.back().End, line.Next));
  return kept;
}

// Appends what stays of such a line. Its entries left side by side may read
// as something else: a comment, when the first of them begins with "#", or a
// line of a thread list, of which only the first column counts. Then each
// entry left goes on a line of its own, so that every number that stays
// still reads as one.
template <typename Goes>
void AppendKeptEntries(const StoredText &text, const Line &line, const Goes &goes,
                       std::string_view ending, std::string &out) {
  const std::string_view units = text.Text();
  const std::string narrow = KeptEntries(line, goes, [&](std::size_t begin, std::size_t end) {
    return units.substr(begin, end - begin);
  });
  const std::string_view kept =
      std::string_view(narrow).substr(0, narrow.size() - (line.Next - line.End));
  if (TrimText(kept).front() != '#' && !IsThreadListLine(kept)) {
    out.append(KeptEntries(
        line, goes, [&](std::size_t begin, std::size_t end) { return text.Bytes(begin, end); }));
    return;
  }
  bool first = true;
  for (const Entry &entry : line.Entries) {
    if (goes(entry)) continue;
    if (!first) out.append(ending);
    out.append(text.Bytes(entry.Begin, entry.End));
    first = false;
  }
  out.append(text.Bytes(line.End, line.Next));
}

}  // namespace

OwnedChanges ChangesBetween(const std::vector<std::string> &before,
                            const std::vector<std::string> &after) {
  const std::set<std::string> had(before.begin(), before.end());
  const std::set<std::string> has(after.begin(), after.end());
  OwnedChanges changes;
  std::set<std::string> seen;
  for (const std::string &number : after)
    if (!had.contains(number) && seen.insert(number).second) changes.Added.push_back(number);
  for (const std::string &number : before)
    if (!has.contains(number) && seen.insert(number).second) changes.Removed.push_back(number);
  return changes;
}

std::string ApplyOwnedChanges(std::string_view bytes, const DynamicArray<DMCColourData> &threads,
                              const OwnedChanges &changes) {
  const ThreadNumberLookup lookup(threads);
  const StoredText text(bytes);
  const std::vector<Line> lines = LinesOf(text, lookup);
  const std::set<std::string> removed(changes.Removed.begin(), changes.Removed.end());
  const auto goes = [&](const Entry &e) {
    return e.Thread != NoThreadNamed && removed.contains(threads[std::size_t(e.Thread)].Number);
  };

  // The threads still named once the removed go, and where new lines go:
  // after the last line naming one, else after the comments at the top.
  std::unordered_set<std::string> named;
  std::size_t insertAt = 0;
  while (insertAt < lines.size() && lines[insertAt].Heading) ++insertAt;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const Entry &e : lines[i].Entries) {
      if (e.Thread == NoThreadNamed || goes(e)) continue;
      named.insert(threads[std::size_t(e.Thread)].Number);
      insertAt = i + 1;
    }
  }
  std::vector<std::string> added;
  for (const std::string &number : changes.Added)
    if (named.insert(number).second) added.push_back(number);

  const std::string ending = text.Encode(text.Ending());
  std::string out(text.Mark());
  out.reserve(bytes.size() + added.size() * 16);
  const auto addLines = [&] {
    for (const std::string &number : added)
      out.append(text.Encode(Cp1252ToUtf8(number))).append(ending);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == insertAt) addLines();
    const Line &line = lines[i];
    const std::vector<Entry> &entries = line.Entries;
    if (std::none_of(entries.begin(), entries.end(), goes)) {
      out.append(text.Bytes(line.Begin, line.Next));
    } else if (!line.Record && !std::all_of(entries.begin(), entries.end(), goes)) {
      AppendKeptEntries(text, line, goes, ending, out);
    }
    // A last line without an ending gets one before the lines added after it.
    if (i + 1 == insertAt && line.Next == line.End && !added.empty()) out.append(ending);
  }
  if (insertAt == lines.size()) addLines();
  out.append(text.Tail());
  return out;
}

std::vector<std::string> StoredNumbers(std::string_view bytes) { return NumbersInListBytes(bytes); }

}  // namespace huefinder
