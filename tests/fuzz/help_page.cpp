// A help page before the help window lays it out: its nesting of tables and
// lists, read as the window's HTML reader reads markup, and the addresses its
// links may carry.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "help/HelpAddress.h"
#include "help/HelpPageCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  // The page as the window holds it: UTF-16, two bytes a unit.
  std::u16string page(size / 2, u'\0');
  if (!page.empty()) std::memcpy(page.data(), data, page.size() * 2);
  const int nesting = TableAndListNesting(page);
  FUZZ_CHECK(nesting >= 0);
  (void)TableAndListNesting(page, 1000);
  const HelpPageVerdict verdict = CheckHelpPage(size, page);
  if (nesting > MaxHelpPageNesting) FUZZ_CHECK(verdict != HelpPageVerdict::Shown);

  // The bytes as an address in a link.
  if (const auto target = SplitCompiledHelpAddress(fuzz::Bytes(data, size))) {
    FUZZ_CHECK(!target->File.empty() && !target->Page.empty());
    const std::string rebuilt = CompiledHelpAddress(target->File, target->Page, target->Anchor);
    const auto again = SplitCompiledHelpAddress(rebuilt);
    FUZZ_CHECK(again && again->File == target->File && again->Page == target->Page &&
               again->Anchor == target->Anchor);
  }
  return 0;
}
