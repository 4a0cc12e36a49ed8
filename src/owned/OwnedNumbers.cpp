/*
 * Turns the text of a list into thread numbers and matches those against the threads of a range.
 * Bytes are decoded to UTF-8, cut into lines, split by LineNumbers and only then converted entry
 * by entry to Windows-1252. Matching goes through a ThreadNumberLookup made for each call, so no
 * state is kept between calls.
 */
#include "owned/OwnedNumbers.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "data/ListFiles.h"
#include "data/NumberLookup.h"
#include "data/RegularFile.h"
#include "data/TextEncoding.h"

namespace huefinder {

namespace {

// The cast matters where char is signed: byte 0xC3 would be -61 and count as a blank, which would
// split numbers inside a UTF-8 character.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsSeparator(char c) { return c == ',' || c == ';' || IsBlank(c); }

// A whole number as a list file's number columns read one (blanks around it
// allowed): two different defaults give the same value only when it converts.
bool IsWholeNumber(std::string_view text) {
  const std::string_view t = TrimText(text);
  // "12" gives 12 both times, while "x" gives 0 and then 1 and so is refused.
  return !t.empty() && StrToIntDef(t, 0) == StrToIntDef(t, 1);
}

}  // namespace

bool IsThreadListLine(std::string_view line) {
  const std::vector<std::string_view> columns = SplitAtCommas(line);
  if (columns.size() < 6) return false;
  const std::string_view name = TrimText(columns[1]);
  // "310,Black,0,0,0,0" passes, but "310,321,498,550,666,700" stops here because its second column
  // is a number. The first column is not checked, nor is anything after the sixth.
  if (name.empty() || IsWholeNumber(name)) return false;
  for (std::size_t c = 2; c < 6; ++c)
    if (!IsWholeNumber(columns[c])) return false;
  return true;
}

std::vector<std::string_view> LineNumbers(std::string_view line) {
  const std::string_view trimmed = TrimText(line);
  if (trimmed.empty() || trimmed.front() == '#') return {};
  if (IsThreadListLine(line)) {
    const std::string_view first = TrimText(SplitAtCommas(line).front());
    // A record without a number names nothing; falling through to the split would return its name
    // and colour values as numbers.
    if (first.empty()) return {};
    return {first};
  }
  // The results must stay slices of the line passed in, not copies: LinesOf in OwnedListEdit.cpp
  // subtracts pointers to find each entry's offset.
  return SplitFields(trimmed, IsSeparator);
}

std::vector<std::string> ReadThreadNumbers(std::string_view text) {
  std::vector<std::string> numbers;
  for (const std::string_view line : SplitLines(text))
    for (const std::string_view number : LineNumbers(line)) numbers.emplace_back(number);
  return numbers;
}

std::vector<std::string> NumbersInListBytes(std::string_view bytes) {
  std::vector<std::string> numbers = ReadThreadNumbers(DecodeToUtf8(bytes));
  for (std::string &number : numbers) {
    // Bytes below 0x80 are the same in both encodings, so such entries need no conversion.
    const bool ascii = std::all_of(number.begin(), number.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) number = Utf8ToCp1252(number);
  }
  return numbers;
}

std::string ThreadNumbersText(const std::vector<std::string> &numbers) {
  std::string text;
  for (const std::string &number : numbers) text.append(number).push_back('\n');
  return text;
}

NumbersFile ReadNumbersFile(const std::string &path) {
  NumbersFile file;
  StoredFile stored = ReadStoredFile(path, static_cast<std::size_t>(MaxNumbersFileBytes),
                                     "a list of thread numbers");
  if (stored.Status == StoredFile::State::Missing) return file;
  // Failed is assumed until the read proves good, so the early return below already carries the
  // status and the reason.
  file.Status = NumbersFile::State::Failed;
  file.Reason = std::move(stored.Reason);
  if (stored.Status != StoredFile::State::Read) return file;
  file.Status = NumbersFile::State::Read;
  // Has to come before the move on the next line, which takes the bytes away.
  file.Numbers = NumbersInListBytes(stored.Bytes);
  file.Bytes = std::move(stored.Bytes);
  return file;
}

MatchedNumbers MatchThreadNumbers(const std::vector<std::string> &numbers,
                                  const DynamicArray<DMCColourData> &threads) {
  const ThreadNumberLookup lookup(threads);
  MatchedNumbers matched;
  // One set serves both lists, as an unknown number cannot equal a spelling the lookup finds.
  // "ecru", "Ecru" give a single Known entry, Ecru, but unknown numbers differing only in case are
  // both kept.
  std::unordered_set<std::string> seen;
  for (const std::string &number : numbers) {
    const std::optional<std::size_t> thread = lookup.Find(number);
    if (!thread) {
      if (seen.insert(number).second) matched.Unknown.push_back(number);
      continue;
    }
    const std::string &spelling = threads[*thread].Number;
    if (seen.insert(spelling).second) matched.Known.push_back(spelling);
  }
  return matched;
}

std::vector<std::uint8_t> OwnedFlags(const DynamicArray<DMCColourData> &threads,
                                     const std::set<std::string> &owned) {
  // The range's spelling of each owned number: "ecru" owns Ecru here as in
  // an import and in huefinder-match.
  const ThreadNumberLookup lookup(threads);
  std::unordered_set<std::string> spellings;
  for (const std::string &number : owned)
    if (const std::optional<std::size_t> thread = lookup.Find(number))
      spellings.insert(threads[*thread].Number);
  std::vector<std::uint8_t> flags(threads.size(), 0);
  // The lookup gives one index for a number, so flags are set by spelling instead: if Ecru stands
  // at 0 and at 5, both get 1.
  for (std::size_t i = 0; i < threads.size(); ++i)
    flags[i] = !threads[i].Number.empty() && spellings.contains(threads[i].Number) ? 1 : 0;
  return flags;
}

}  // namespace huefinder
