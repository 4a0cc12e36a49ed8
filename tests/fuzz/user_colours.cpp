// A range's colours as kept in the user's data directory, and a table of
// readings imported into Thread Colours (CSV or tab-separated, R G B, hex or
// L*a*b*), read against a small range; what is read is applied to the range's
// lists, exported and read back.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "colours/Measurements.h"
#include "colours/UserColourLists.h"
#include "colours/UserColours.h"
#include "data/Stitchstructures.h"
#include "match/BlendList.h"

namespace {

huefinder::DynamicArray<huefinder::DMCColourData> SmallRange() {
  huefinder::DynamicArray<huefinder::DMCColourData> threads;
  for (const char *line :
       {"310,Black,0,0,0,0", "321,Red,199,43,59,3877831", "Ecru,Ecru,240,234,218,14346992",
        "B5200,Snow White,255,255,255,16777215", "", "3865,Winter White,249,247,241,15857657"})
    threads.push_back(huefinder::ReadRecord(line));
  return threads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  static const DynamicArray<DMCColourData> threads = SmallRange();
  static const DynamicArray<DMCColourData> blends = BuildBlendList(threads, StrandMix::Linear);
  static const UserColourTables tables(threads, blends);

  const std::string path = fuzz::WriteFile("colours.csv", fuzz::Bytes(data, size));
  const ColoursFile file = ReadColoursFile(path);
  FUZZ_CHECK(file.Status == ColoursFile::State::Read || size > MaxMeasurementsBytes);
  if (file.Status != ColoursFile::State::Read) return 0;
  FUZZ_CHECK(file.Text == DecodeColoursText(fuzz::Bytes(data, size)));

  // Kept colours: what is read is written back as it is read.
  const StoredColours stored = ParseUserColoursText(file.Text, threads);
  if (stored.Ok()) {
    const EffectiveLists lists = tables.Apply(stored.Colours);
    FUZZ_CHECK(lists.Threads.size() == threads.size());
    FUZZ_CHECK(lists.UserColoured == stored.Colours.Count());
    const StoredColours again = ParseUserColoursText(UserColoursText(stored.Colours), threads);
    FUZZ_CHECK(again.Ok());
    FUZZ_CHECK(again.Colours.PerThread() == stored.Colours.PerThread());
  }

  // An import: its readings taken into colours of their own, then exported
  // and read back to the same colours.
  const MeasurementImport import = ParseMeasurements(file.Text, threads);
  if (import.Ok()) {
    UserColours colours(threads);
    colours.Add(import);
    const StoredColours exported = ParseUserColoursText(UserColoursText(colours), threads);
    FUZZ_CHECK(exported.Ok());
    FUZZ_CHECK(exported.Colours.PerThread() == colours.PerThread());
  }
  return 0;
}
