// RangeSources.ini in the program directory: the record of a range, named by
// its stem as the range list holds it (a bare name or a path).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "colours/RangeSources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  FuzzedDataProvider provider(data, size);
  const std::string stem = provider.ConsumeRandomLengthString(64);
  fuzz::WriteFile(RangeSourcesFileName, provider.ConsumeRemainingBytesAsString());
  const std::string folder = fuzz::RunFolder().string();
  for (const std::string &named : {stem, std::string("DMCCottonFloss"),
                                   std::string("/elsewhere/AnchorFloss"), std::string("")}) {
    const std::optional<RangeSource> source = ReadRangeSource(folder, named);
    if (named.empty()) FUZZ_CHECK(!source);
  }
  return 0;
}
