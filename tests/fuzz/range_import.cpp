// A floss range of the user's own, read from a file in whichever form it is
// (a thread list, a table, a GIMP palette, a KXStitch floss scheme), looked
// over as the Add dialog shows it, then kept as the program keeps it and
// read back.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "RangeChecks.h"
#include "colours/RangeImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::string path = fuzz::WriteFile("range.csv", fuzz::Bytes(data, size));
  const RangeImport import = ReadRangeFile(path);
  fuzz::CheckRangeImport(import);
  // The file read is the bytes read.
  const RangeImport fromBytes = ReadRangeBytes(fuzz::Bytes(data, size));
  FUZZ_CHECK(fromBytes.Error == import.Error && fromBytes.Threads.size() == import.Threads.size());
  fuzz::CheckThreadListRoundTrip(import);
  fuzz::CheckStoredRange(import);
  return 0;
}
