#include "colours/UserColours.h"

#include <charconv>

#include "data/RegularFile.h"
#include "data/TextEncoding.h"

namespace huefinder {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// A number as a field: quoted when a reader would otherwise take it apart or
// trim it.
void AppendNumber(std::string &line, std::string_view number) {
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

// Two decimals, with a point whatever the locale, and no "-0.00".
void AppendDecimal(std::string &line, double value) {
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  std::string_view text(buffer, error == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
  if (text == "-0.00") text.remove_prefix(1);
  line.append(text);
}

}  // namespace

UserColours::UserColours(const DynamicArray<DMCColourData> &threads)
    : perThread_(threads.size(), NoUserColour), entryOf_(threads.size(), -1) {
  numbers_.reserve(threads.size());
  for (const DMCColourData &thread : threads) numbers_.push_back(thread.Number);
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

std::string UserColourLine(std::string_view number, ColourValue colour) {
  const rgbcolour rgb = SplitColour(colour);
  const LabColour lab = SrgbToLabD50(rgb);
  std::string line;
  AppendNumber(line, number);
  for (const std::int32_t component : {rgb.Red, rgb.Green, rgb.Blue})
    line.append(",").append(std::to_string(component));
  for (const double value : {lab.L, lab.a, lab.b}) {
    line.push_back(',');
    AppendDecimal(line, value);
  }
  return line;
}

std::string UserColoursText(const UserColours &colours) {
  std::string text(UserColoursHeader);
  text.push_back('\n');
  for (const UserColourEntry &entry : colours.Entries()) {
    text.append(entry.Thread == NoThread && !entry.Line.empty()
                    ? entry.Line
                    : UserColourLine(entry.Number, entry.Colour));
    text.push_back('\n');
  }
  return text;
}

StoredColours ParseUserColoursText(std::string_view text,
                                   const DynamicArray<DMCColourData> &threads) {
  StoredColours stored;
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

std::string DecodeColoursText(std::string_view bytes) { return Utf8ToCp1252(DecodeToUtf8(bytes)); }

ColoursFile ReadColoursFile(const std::string &path) {
  ColoursFile file;
  const StoredFile stored = ReadStoredFile(path, MaxMeasurementsBytes, "a table of thread colours");
  if (stored.Status == StoredFile::State::Missing) return file;
  file.Status = ColoursFile::State::Failed;
  file.Reason = stored.Reason;
  if (stored.Status != StoredFile::State::Read) return file;
  file.Status = ColoursFile::State::Read;
  file.Text = DecodeColoursText(stored.Bytes);
  return file;
}

}  // namespace huefinder
