// The first bytes of a picture file, read before Qt's reader sees them: a
// bitmap's headers for rows the file lacks, a PNG's chunks for the colour
// tags that decide how its colours are taken.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "picture/BitmapFile.h"
#include "picture/PngColourTags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  FuzzedDataProvider provider(data, size);
  const std::uint64_t fileSize = provider.ConsumeIntegral<std::uint64_t>();
  const std::string head = provider.ConsumeRemainingBytesAsString();
  (void)BitmapShortfall(head.substr(0, BitmapHeadSize), fileSize);
  (void)BitmapShortfall(head, head.size());
  const PngColourTags tags = ReadPngColourTags(head);
  (void)GammaTaggedSrgb(tags);
  (void)PngChunkCrc(head);
  return 0;
}
