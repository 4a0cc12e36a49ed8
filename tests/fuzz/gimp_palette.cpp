// A GIMP palette, read as the range import reads one: the palette's colours
// and lines, where its names carry the thread numbers, and the range made of
// it, kept and read back.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "RangeChecks.h"
#include "colours/Palettes.h"
#include "colours/RangeImport.h"
#include "data/FlossScheme.h"
#include "data/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string text = DecodeToUtf8(bytes);
  const GimpPalette palette = ReadGimpPalette(text);
  if (LooksLikeGimpPalette(text)) FUZZ_CHECK(palette.Ok());
  FUZZ_CHECK(IsValidUtf8(palette.Error));
  if (palette.Ok()) {
    FUZZ_CHECK(IsValidUtf8(palette.Name));
    FUZZ_CHECK(palette.Name.find_first_of("\r\n") == std::string::npos);
    std::int32_t last = 0;
    for (const PaletteColour &colour : palette.Colours) {
      FUZZ_CHECK(colour.Line > last);
      last = colour.Line;
      for (const std::int32_t c : {colour.Colour.Red, colour.Colour.Green, colour.Colour.Blue})
        FUZZ_CHECK(c >= 0 && c <= 255);
      FUZZ_CHECK(IsValidUtf8(colour.Text) && TrimText(colour.Text) == colour.Text);
    }
    for (const PaletteFault &fault : palette.Skipped) FUZZ_CHECK(IsValidUtf8(fault.Reason));

    // Every colour is a thread, with a number; without numbers in the
    // names, its place.
    const PaletteThreads found = FindPaletteThreads(palette);
    FUZZ_CHECK(found.Threads.size() == palette.Colours.size());
    for (std::size_t i = 0; i < found.Threads.size(); ++i) {
      const PaletteThread &thread = found.Threads[i];
      FUZZ_CHECK(thread.Line == palette.Colours[i].Line);
      FUZZ_CHECK(thread.Colour.Red == palette.Colours[i].Colour.Red &&
                 thread.Colour.Green == palette.Colours[i].Colour.Green &&
                 thread.Colour.Blue == palette.Colours[i].Colour.Blue);
      FUZZ_CHECK(!thread.Number.empty());
      FUZZ_CHECK(IsValidUtf8(thread.Number) && IsValidUtf8(thread.Name));
      if (found.Place == NumberPlace::None) FUZZ_CHECK(thread.Number == std::to_string(i + 1));
    }
  }

  const RangeImport import = ReadRangeBytes(bytes);
  fuzz::CheckRangeImport(import);
  if (import.Ok() && palette.Ok() && text.find('\0') == std::string::npos &&
      LooksLikeGimpPalette(text) && !LooksLikeXml(bytes))
    FUZZ_CHECK(import.Format == RangeFormat::GimpPalette);
  fuzz::CheckThreadListRoundTrip(import);
  fuzz::CheckStoredRange(import);
  return 0;
}
