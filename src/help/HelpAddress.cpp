/*
 * Builds help addresses from a file, page and anchor, and takes them apart again. Both directions
 * share the same prefix and separator constants, so a change to either keeps them in step.
 */
#include "help/HelpAddress.h"

#include "data/Stitchstructures.h"

namespace huefinder {
namespace {

constexpr std::string_view Prefix = "mk:@MSITStore:";
constexpr std::string_view PageSeparator = "::/";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // substr stops at the end of a shorter text, which then compares unequal.
  return AsciiLower(text.substr(0, prefix.size())) == AsciiLower(prefix);
}

}  // namespace

std::string HelpFilePath(std::string_view programDir) {
  std::string path(programDir);
  // An empty directory gets no slash, which would turn the bare file name into a path from the
  // root.
  if (!path.empty() && path.back() != '/') path += '/';
  return path + HelpFileName;
}

std::string CompiledHelpAddress(std::string_view file, std::string_view page,
                                std::string_view anchor) {
  std::string address(Prefix);
  address += file;
  address += PageSeparator;
  address += page;
  if (!anchor.empty()) {
    address += '#';
    address += anchor;
  }
  return address;
}

std::string HelpAddress(std::string_view programDir) {
  return CompiledHelpAddress(HelpFilePath(programDir), HelpStartPage, HelpStartAnchor);
}

std::optional<CompiledHelpTarget> SplitCompiledHelpAddress(std::string_view address) {
  if (!StartsWithNoCase(address, Prefix)) return std::nullopt;
  address.remove_prefix(Prefix.size());
  // Searching from the end leaves an earlier separator in the path: "/a::/b.chm::/help.html" gives
  // the file "/a::/b.chm".
  const std::size_t separator = address.rfind(PageSeparator);
  if (separator == std::string_view::npos || separator == 0) return std::nullopt;

  CompiledHelpTarget target;
  target.File = std::string(address.substr(0, separator));
  std::string_view rest = address.substr(separator + PageSeparator.size());
  // Looked for only after the separator, and the first one counts: "help.html#a#b" has the anchor
  // "a#b".
  const std::size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    target.Anchor = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  // Checked once the anchor is cut off, so "::/#start" is refused for having no page.
  if (rest.empty()) return std::nullopt;
  target.Page = std::string(rest);
  return target;
}

}  // namespace huefinder
