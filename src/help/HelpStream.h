// The pages and pictures of a compiled-help file as one plain byte stream.
// chmlib has overflows on damaged files, so it runs in the small program
// huefinder-chm, which writes the file's contents in this form; the window
// only decodes the stream, checking every length against what it received.
//
//   HUEFINDER-HELP 1\n
//   /help.html\n 3179\n <3179 bytes>
//   ... one entry per page or picture ...
//   END\n
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huefinder {

inline constexpr std::size_t MaxHelpEntrySize = 64u << 20;
inline constexpr std::size_t MaxHelpTotalSize = 256u << 20;
inline constexpr std::size_t MaxHelpEntries = 100000;

struct HelpEntry {
  std::string Path;  // "/help.html", "/images/window.png"
  std::string Bytes;
};

// Pages and pictures lie under "/"; names beginning with "#" or "$" at the top,
// everything under "::" and directories are the file's own bookkeeping.
bool IsHelpContentPath(std::string_view path);

std::string HelpStreamHeader();
// Appends one entry; false (and nothing appended) for a path or size the
// stream cannot carry.
bool AppendHelpEntry(std::string &stream, std::string_view path, std::string_view bytes);
std::string HelpStreamEnd();

// The entries of a whole stream; nothing when it is cut short, malformed or
// beyond the limits above.
std::optional<std::vector<HelpEntry>> DecodeHelpStream(std::string_view stream);

}  // namespace huefinder
