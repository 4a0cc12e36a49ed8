// A KXStitch floss scheme, read as the range import reads one and as the
// build makes the shipped thread lists of one: its entries, the list text
// made of it read back as the same threads, and the range made of it, kept
// and read back.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "RangeChecks.h"
#include "colours/RangeImport.h"
#include "data/FlossScheme.h"
#include "data/ListFiles.h"
#include "data/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const FlossScheme scheme = ReadFlossScheme(bytes);
  FUZZ_CHECK(IsValidUtf8(scheme.Error));
  if (scheme.Ok()) {
    FUZZ_CHECK(IsValidUtf8(scheme.Title));
    std::int32_t entry = 0;
    std::int32_t line = 0;
    for (const SchemeFloss &floss : scheme.Flosses) {
      FUZZ_CHECK(floss.Entry > entry && floss.Line >= line);
      entry = floss.Entry;
      line = floss.Line;
      FUZZ_CHECK(!floss.Number.empty());
      FUZZ_CHECK(TrimText(floss.Number) == floss.Number && TrimText(floss.Name) == floss.Name);
      FUZZ_CHECK(IsValidUtf8(floss.Number) && IsValidUtf8(floss.Name));
      for (const std::int32_t c : {floss.Red, floss.Green, floss.Blue})
        FUZZ_CHECK(c >= 0 && c <= 255);
    }
    for (const SchemeFault &fault : scheme.Skipped) FUZZ_CHECK(IsValidUtf8(fault.Reason));

    // The list the build makes: a line a floss, read back to its colours.
    const std::string list = FlossSchemeListText(scheme, scheme.Title, std::nullopt);
    const ListFileContents read = ParseListText(list, ListFileKind::Threads);
    std::size_t records = 0;
    for (const DMCColourData &record : read.Records) {
      if (records == scheme.Flosses.size()) break;
      const SchemeFloss &floss = scheme.Flosses[records++];
      FUZZ_CHECK(record.Red == floss.Red && record.Green == floss.Green &&
                 record.Blue == floss.Blue);
      FUZZ_CHECK(record.Colour == MakeColour(floss.Red, floss.Green, floss.Blue));
    }
    FUZZ_CHECK(records == scheme.Flosses.size());
  }

  const RangeImport import = ReadRangeBytes(bytes);
  fuzz::CheckRangeImport(import);
  if (LooksLikeXml(bytes) && size <= MaxRangeFileBytes) {
    FUZZ_CHECK(import.Ok() == (scheme.Ok() && import.Ok()));
    if (import.Ok()) FUZZ_CHECK(import.Format == RangeFormat::FlossScheme);
  }
  fuzz::CheckThreadListRoundTrip(import);
  fuzz::CheckStoredRange(import);
  return 0;
}
