// A list of owned threads in any encoding and form (one number a line,
// numbers with separators, a thread list), as My Threads reads and imports
// it, matched against a small range and saved again by editing its bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/Stitchstructures.h"
#include "owned/OwnedListEdit.h"
#include "owned/OwnedNumbers.h"

namespace {

huefinder::DynamicArray<huefinder::DMCColourData> SmallRange() {
  huefinder::DynamicArray<huefinder::DMCColourData> threads;
  for (const char *line :
       {"310,Black,0,0,0,0", "321,Red,199,43,59,3877831", "Ecru,Ecru,240,234,218,14346992",
        "B5200,Snow White,255,255,255,16777215", ""})
    threads.push_back(huefinder::ReadRecord(line));
  return threads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  static const DynamicArray<DMCColourData> threads = SmallRange();
  FuzzedDataProvider provider(data, size);
  const std::uint8_t wanted = provider.ConsumeIntegral<std::uint8_t>();
  const std::string bytes = provider.ConsumeRemainingBytesAsString();

  const std::string path = fuzz::WriteFile("owned.txt", bytes);
  const NumbersFile file = ReadNumbersFile(path);
  FUZZ_CHECK(file.Status == NumbersFile::State::Read);
  FUZZ_CHECK(file.Numbers == StoredNumbers(bytes));
  const MatchedNumbers matched = MatchThreadNumbers(file.Numbers, threads);
  const std::set<std::string> owned(matched.Known.begin(), matched.Known.end());
  FUZZ_CHECK(OwnedFlags(threads, owned).size() == threads.size());

  // A save that checks and unchecks threads: the threads the bits of `wanted`
  // name are owned after it, and only those.
  std::vector<std::string> after;
  for (std::size_t i = 0; i + 1 < threads.size(); ++i)
    if (wanted & (1u << i)) after.push_back(threads[i].Number);
  const OwnedChanges changes = ChangesBetween(matched.Known, after);
  const std::string saved = ApplyOwnedChanges(bytes, threads, changes);
  const MatchedNumbers again = MatchThreadNumbers(StoredNumbers(saved), threads);
  const std::set<std::string> ownedAfter(again.Known.begin(), again.Known.end());
  FUZZ_CHECK(ownedAfter == std::set<std::string>(after.begin(), after.end()));
  (void)ThreadNumbersText(file.Numbers);
  return 0;
}
