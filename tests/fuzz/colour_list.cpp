// The colours of huefinder-match --input: a file read as the program reads
// it, at most so many bytes and so long a line, then taken apart line by
// line; a bad line's message quotes it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/RegularFile.h"
#include "data/TextEncoding.h"
#include "entry/ColourList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string path = fuzz::WriteFile("colours.txt", bytes);
  OpenedFile file = OpenRegularFile(path);
  FUZZ_CHECK(file.Status == OpenStatus::Opened);
  const LimitedRead read = ReadLimited(file.Handle.Get(), {MaxColourListBytes, MaxColourLineBytes});
  FUZZ_CHECK(read.Status == LimitedRead::State::Read ||
             read.Status == LimitedRead::State::LineTooLong);
  if (read.Status == LimitedRead::State::Read) FUZZ_CHECK(read.Bytes == bytes);

  const ColourList list = ReadColourList(bytes);
  // A bad line spoils none of the others; each says why as valid text.
  for (const ColourListError &error : list.Errors)
    FUZZ_CHECK(IsValidUtf8(ColourListErrorText(error)));
  for (const ListedColour &colour : list.Colours) {
    FUZZ_CHECK(colour.Colour.Red >= 0 && colour.Colour.Red <= 255);
    FUZZ_CHECK(colour.Colour.Green >= 0 && colour.Colour.Green <= 255);
    FUZZ_CHECK(colour.Colour.Blue >= 0 && colour.Colour.Blue <= 255);
  }
  return 0;
}
