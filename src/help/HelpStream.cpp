/*
 * Writes and reads the byte stream that carries a help file's entries from one program to another.
 * A writer puts out HelpStreamHeader, one AppendHelpEntry per entry, then HelpStreamEnd;
 * DecodeHelpStream accepts that order alone. Both sides test paths with IsHelpContentPath, so a
 * path that was appended is also one the decoder takes. The limits on the number of entries and
 * their total size are checked on decoding.
 */
#include "help/HelpStream.h"

#include <algorithm>
#include <charconv>

namespace huefinder {
namespace {

constexpr std::string_view Header = "HUEFINDER-HELP 1\n";
constexpr std::string_view End = "END\n";
constexpr std::size_t MaxPathLength = 512;

// The text up to the next line break, which is taken off the stream too.
std::optional<std::string_view> TakeLine(std::string_view &stream, std::size_t maxLength) {
  // One character beyond maxLength is searched, so a line of exactly maxLength still finds its
  // break. Without a break there the stream is left as it was.
  const std::size_t end = stream.substr(0, maxLength + 1).find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = stream.substr(0, end);
  stream.remove_prefix(end + 1);
  return line;
}

}  // namespace

bool IsHelpContentPath(std::string_view path) {
  if (path.size() < 2 || path.size() > MaxPathLength || path.front() != '/') return false;
  if (path[1] == '#' || path[1] == '$' || path.back() == '/') return false;
  if (path.find("::") != std::string_view::npos) return false;
  // A line break inside a path would end its line early and shift everything after it.
  return std::ranges::none_of(path, [](char c) { return c == '\0' || c == '\n' || c == '\r'; });
}

std::string HelpStreamHeader() { return std::string(Header); }
std::string HelpStreamEnd() { return std::string(End); }

bool AppendHelpEntry(std::string &stream, std::string_view path, std::string_view bytes) {
  if (!IsHelpContentPath(path) || bytes.size() > MaxHelpEntrySize) return false;
  stream.append(path);
  stream += '\n';
  stream += std::to_string(bytes.size());
  stream += '\n';
  stream.append(bytes);
  return true;
}

std::optional<std::vector<HelpEntry>> DecodeHelpStream(std::string_view stream) {
  if (stream.substr(0, Header.size()) != Header) return std::nullopt;
  stream.remove_prefix(Header.size());
  std::vector<HelpEntry> entries;
  std::size_t total = 0;
  // The whole rest must equal the end mark: bytes after it make "END" read as a path, which fails
  // for lack of a leading slash.
  while (stream != End) {
    if (entries.size() >= MaxHelpEntries) return std::nullopt;
    const auto path = TakeLine(stream, MaxPathLength);
    if (!path || !IsHelpContentPath(*path)) return std::nullopt;
    // Twenty digits hold the largest 64-bit number.
    const auto sizeText = TakeLine(stream, 20);
    if (!sizeText || sizeText->empty()) return std::nullopt;
    std::size_t size = 0;
    const auto [rest, error] =
        std::from_chars(sizeText->data(), sizeText->data() + sizeText->size(), size);
    // Rejects a number with anything after it, such as "12x", and one that overflows.
    if (error != std::errc() || rest != sizeText->data() + sizeText->size()) return std::nullopt;
    // Checked before substr, which would quietly shorten an entry that was cut off.
    if (size > MaxHelpEntrySize || size > stream.size()) return std::nullopt;
    total += size;
    if (total > MaxHelpTotalSize) return std::nullopt;
    entries.push_back({std::string(*path), std::string(stream.substr(0, size))});
    stream.remove_prefix(size);
  }
  return entries;
}

}  // namespace huefinder
