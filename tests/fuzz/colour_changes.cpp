// A save of Thread Colours: a range's stored colours as the file holds them
// now (any encoding, any layout the reader takes, or one it refuses), the
// dialog's changes counted against what it was shown (the file's colours, or
// none when the file changed since or could not be read), the changes made
// into the file's bytes, and the bytes read back: the file's colours with
// exactly those changes, in a file the reader takes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "colours/Measurements.h"
#include "colours/UserColours.h"
#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"

namespace {

huefinder::DynamicArray<huefinder::DMCColourData> SmallRange() {
  huefinder::DynamicArray<huefinder::DMCColourData> threads;
  for (const char *line :
       {"310,Black,0,0,0,0", "321,Red,199,43,59,3877831", "Ecru,Ecru,240,234,218,14346992",
        "B5200,Snow White,255,255,255,16777215", "", "3865,Winter White,249,247,241,15857657"})
    threads.push_back(huefinder::ReadRecord(line));
  return threads;
}

// The colours of the numbers that name no thread.
std::map<std::string, huefinder::ColourValue> UnknownColours(const huefinder::UserColours &c) {
  std::map<std::string, huefinder::ColourValue> colours;
  for (const std::string &number : c.UnknownNumbers())
    colours[number] = c.UnknownEntry(number)->Colour;
  return colours;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  static const DynamicArray<DMCColourData> threads = SmallRange();
  FuzzedDataProvider provider(data, size);
  const bool shownNone = provider.ConsumeBool();
  struct Edit {
    int Kind;
    std::int32_t Thread;
    ColourValue Colour;
    std::string Number;
  };
  std::vector<Edit> edits(provider.ConsumeIntegralInRange<std::size_t>(0, 4));
  for (Edit &edit : edits) {
    edit.Kind = provider.ConsumeIntegralInRange<int>(0, 2);
    edit.Thread = provider.ConsumeIntegralInRange<std::int32_t>(0, 5);
    edit.Colour = provider.ConsumeIntegralInRange<ColourValue>(0, 0xFFFFFF);
    if (edit.Kind == 2) edit.Number = provider.ConsumeRandomLengthString(16);
  }
  const std::string bytes = provider.ConsumeRemainingBytesAsString();

  // The file now, as the save reads it again.
  const StoredColours now = ParseUserColoursText(DecodeColoursText(bytes), threads);
  const bool readable = bytes.size() <= MaxMeasurementsBytes && now.Ok();
  const UserColours before = readable && !shownNone ? now.Colours : UserColours(threads);
  UserColours after = before;
  for (const Edit &edit : edits) {
    if (edit.Kind == 0) after.Set(edit.Thread, edit.Colour);
    if (edit.Kind == 1) after.Clear(edit.Thread);
    if (edit.Kind == 2) {
      // A reading of a number, which may name no thread, as an import brings it.
      const rgbcolour c = SplitColour(edit.Colour);
      // The import's text is decoded already.
      const std::string utf8 = IsValidUtf8(edit.Number) ? edit.Number : Cp1252ToUtf8(edit.Number);
      std::string number = "\"";
      for (const char ch : utf8) number += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      number += "\"";
      const MeasurementImport import =
          ParseMeasurements("number,R,G,B\n" + number + "," + std::to_string(c.Red) + "," +
                                std::to_string(c.Green) + "," + std::to_string(c.Blue) + "\n",
                            threads);
      if (import.Ok()) after.Add(import);
    }
  }
  const std::vector<ColourChange> changes = ColourChangesBetween(before, after);
  const std::string saved = ApplyColourChanges(readable ? bytes : std::string(), threads, changes);

  // The program never writes what it would not read back.
  FUZZ_CHECK(!StoredColoursFault(saved));
  const StoredColours back = ParseUserColoursText(DecodeColoursText(saved), threads);
  FUZZ_CHECK(back.Ok());

  // The file's colours, with the changes made.
  std::vector<ColourValue> expected(threads.size(), NoUserColour);
  std::map<std::string, ColourValue> unknown;
  if (readable) {
    expected = now.Colours.PerThread();
    unknown = UnknownColours(now.Colours);
  }
  for (const ColourChange &change : changes) {
    if (change.Thread != NoThread) {
      expected[static_cast<std::size_t>(change.Thread)] =
          change.Removed ? NoUserColour
                         : after.PerThread()[static_cast<std::size_t>(change.Thread)];
    } else if (change.Removed) {
      unknown.erase(change.Number);
    } else {
      unknown[change.Number] = after.UnknownEntry(change.Number)->Colour;
    }
  }
  FUZZ_CHECK(back.Colours.PerThread() == expected);
  FUZZ_CHECK(UnknownColours(back.Colours) == unknown);

  // A save that changes nothing leaves a file in the stored form as it was.
  if (readable && changes.empty() && !TrimText(DecodeColoursText(bytes)).empty() &&
      ParseMeasurements(DecodeColoursText(bytes), threads).StorageLayout)
    FUZZ_CHECK(saved == bytes);
  return 0;
}
