// The address of the help: a compiled-help file, a page inside it and an anchor
// on that page, written the way Windows help viewers take it:
//   mk:@MSITStore:/usr/share/huefinder/Huefinder.chm::/help.html#start
// No Qt here, so the address can be tested on its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace huefinder {

inline constexpr const char *HelpFileName = "Huefinder.chm";
inline constexpr const char *HelpStartPage = "help.html";
inline constexpr const char *HelpStartAnchor = "start";

// The help file in a program directory (given without a trailing separator).
std::string HelpFilePath(std::string_view programDir);

// "mk:@MSITStore:" + file + "::/" + page, then "#" + anchor unless the anchor is empty.
std::string CompiledHelpAddress(std::string_view file, std::string_view page,
                                std::string_view anchor);

// The address that Help opens: the start of help.html in the program's help file.
std::string HelpAddress(std::string_view programDir);

struct CompiledHelpTarget {
  std::string File;    // path of the .chm file
  std::string Page;    // page inside it, without the leading "/"
  std::string Anchor;  // empty when the address names none
};

// Takes an address apart again. The prefix is matched without regard to case;
// the file ends at the last "::/", so a directory may hold "::" or "#". Empty
// when the prefix, the file or the page is missing.
std::optional<CompiledHelpTarget> SplitCompiledHelpAddress(std::string_view address);

}  // namespace huefinder
