#include "owned/OwnedListEdit.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_set>

#include "data/NumberLookup.h"
#include "data/TextEncoding.h"
#include "owned/OwnedNumbers.h"

namespace huefinder {

namespace {

enum class Encoding { Cp1252, Utf8, Utf16Le, Utf16Be };

// A list's text as code units: bytes, or the UTF-16 units after the mark.
// Lines and entries are found on a narrow copy, one char a unit, ASCII as it
// is and anything else as a byte above it: only ASCII marks them, so they are
// found alike in every encoding and cut without decoding the rest.
class UnitText {
 public:
  explicit UnitText(std::string_view bytes) {
    // The marks in the order DecodeToUtf8 looks for them.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
      encoding_ = Encoding::Utf8;
      mark_ = bytes.substr(0, 3);
    } else if (bytes.starts_with("\xFF\xFE")) {
      encoding_ = Encoding::Utf16Le;
      mark_ = bytes.substr(0, 2);
    } else if (bytes.starts_with("\xFE\xFF")) {
      encoding_ = Encoding::Utf16Be;
      mark_ = bytes.substr(0, 2);
    } else {
      encoding_ = IsValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Cp1252;
    }
    const std::string_view body = bytes.substr(mark_.size());
    if (!Wide()) {
      body_ = body;
      text_ = body;
      return;
    }
    tail_ = body.substr(body.size() - body.size() % 2);  // half a unit, kept
    body_ = body.substr(0, body.size() - tail_.size());
    narrow_.reserve(body_.size() / 2);
    for (std::size_t i = 0; i < body_.size() / 2; ++i) {
      const char16_t unit = Unit(i);
      narrow_.push_back(unit < 0x80 ? static_cast<char>(unit) : '\x80');
    }
    text_ = narrow_;
  }

  std::string_view Text() const { return text_; }
  std::string_view Mark() const { return mark_; }
  std::string_view Tail() const { return tail_; }

  // The bytes of the units [begin, end).
  std::string_view Bytes(std::size_t begin, std::size_t end) const {
    const std::size_t width = Wide() ? 2 : 1;
    return body_.substr(begin * width, (end - begin) * width);
  }

  // The entry of the units [begin, end) as ReadNumbersFile decodes it.
  std::string Number(std::size_t begin, std::size_t end) const {
    const std::string_view bytes = Bytes(begin, end);
    if (encoding_ == Encoding::Cp1252) return std::string(bytes);
    if (mark_.empty()) return Utf8ToCp1252(bytes);
    return Utf8ToCp1252(DecodeToUtf8(std::string(mark_).append(bytes)));
  }

  // Windows-1252 text in the file's encoding.
  std::string Encode(std::string_view text) const {
    if (encoding_ == Encoding::Cp1252) return std::string(text);
    std::string utf8 = Cp1252ToUtf8(text);
    if (!Wide()) return utf8;
    std::string out;
    const auto put = [&](char32_t unit) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      out.push_back(encoding_ == Encoding::Utf16Le ? low : high);
      out.push_back(encoding_ == Encoding::Utf16Le ? high : low);
    };
    for (std::size_t i = 0; i < utf8.size();) {
      const auto lead = static_cast<unsigned char>(utf8[i]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t code = length == 1 ? lead : lead & (0x7F >> length);
      for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      i += length;
      if (code < 0x10000) {
        put(code);
      } else {
        code -= 0x10000;
        put(0xD800 + (code >> 10));
        put(0xDC00 + (code & 0x3FF));
      }
    }
    return out;
  }

 private:
  bool Wide() const { return encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be; }
  char16_t Unit(std::size_t i) const {
    const auto first = static_cast<unsigned char>(body_[2 * i]);
    const auto second = static_cast<unsigned char>(body_[2 * i + 1]);
    return encoding_ == Encoding::Utf16Le ? static_cast<char16_t>(first | second << 8)
                                          : static_cast<char16_t>(first << 8 | second);
  }

  Encoding encoding_ = Encoding::Utf8;
  std::string_view mark_, body_, tail_, text_;
  std::string narrow_;
};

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

std::vector<Line> LinesOf(const UnitText &text, const ThreadNumberLookup &lookup) {
  const std::string_view all = text.Text();
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < all.size()) {
    Line line;
    line.Begin = at;
    line.End = std::min(all.find_first_of("\r\n", at), all.size());
    line.Next = line.End;
    if (line.End < all.size()) line.Next += all.compare(line.End, 2, "\r\n") == 0 ? 2 : 1;
    const std::string_view content = all.substr(line.Begin, line.End - line.Begin);
    const std::string_view trimmed = TrimText(content);
    line.Heading = trimmed.empty() || trimmed.front() == '#';
    line.Record = IsThreadListLine(content);
    for (const std::string_view entry : LineNumbers(content)) {
      const auto begin = static_cast<std::size_t>(entry.data() - all.data());
      Entry e{begin, begin + entry.size()};
      if (const std::optional<std::size_t> thread = lookup.Find(text.Number(e.Begin, e.End)))
        e.Thread = static_cast<std::int32_t>(*thread);
      line.Entries.push_back(e);
    }
    lines.push_back(std::move(line));
    at = lines.back().Next;
  }
  return lines;
}

// The first line ending of the text, or LF.
std::string_view EndingOf(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\n";
  if (text.compare(at, 2, "\r\n") == 0) return "\r\n";
  return text.substr(at, 1);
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
void AppendKeptEntries(const UnitText &text, const Line &line, const Goes &goes,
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
  const UnitText text(bytes);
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

  const std::string ending = text.Encode(EndingOf(text.Text()));
  std::string out(text.Mark());
  out.reserve(bytes.size() + added.size() * 16);
  const auto addLines = [&] {
    for (const std::string &number : added) out.append(text.Encode(number)).append(ending);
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
