// The stream huefinder-chm writes of a help file's pages and pictures, as the
// help window decodes it; what decodes is written again and decodes alike.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "help/HelpStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::optional<std::vector<HelpEntry>> entries = DecodeHelpStream(fuzz::Bytes(data, size));
  if (!entries) return 0;
  FUZZ_CHECK(entries->size() <= MaxHelpEntries);
  std::string again = HelpStreamHeader();
  for (const HelpEntry &entry : *entries) {
    FUZZ_CHECK(entry.Bytes.size() <= MaxHelpEntrySize);
    (void)IsHelpContentPath(entry.Path);
    FUZZ_CHECK(AppendHelpEntry(again, entry.Path, entry.Bytes));
  }
  again += HelpStreamEnd();
  const std::optional<std::vector<HelpEntry>> decoded = DecodeHelpStream(again);
  FUZZ_CHECK(decoded && decoded->size() == entries->size());
  for (std::size_t i = 0; i < entries->size(); ++i) {
    FUZZ_CHECK((*decoded)[i].Path == (*entries)[i].Path);
    FUZZ_CHECK((*decoded)[i].Bytes == (*entries)[i].Bytes);
  }
  return 0;
}
