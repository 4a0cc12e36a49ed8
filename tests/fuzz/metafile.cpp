// An enhanced metafile before it reaches the converter: its records checked
// and its header read, as a picture of that kind is opened; a metafile that
// passes is mapped and sized as the window then does.
#include "picture/Metafile.h"

#include <cstdint>
#include <optional>
#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const MetafileCheck check = CheckMetafile(bytes);
  if (!check.Ok) {
    FUZZ_CHECK(!check.Reason.empty());
    return 0;
  }
  FUZZ_CHECK(check.Length <= bytes.size());
  const std::string_view whole = bytes.substr(0, check.Length);
  if (const std::optional<MetafileHeaderBox> mapped = HeaderMappedToDevice(whole)) {
    const std::string boxed = WithHeaderBox(std::string(whole), *mapped);
    FUZZ_CHECK(boxed.size() == whole.size());
    FUZZ_CHECK(CheckMetafile(boxed).Ok);
  }
  if (const std::optional<std::string> plain = WithoutIdleMapping(whole)) {
    FUZZ_CHECK(CheckMetafile(*plain).Ok);
  }
  for (const double dotsPerInch : {96.0, 192.0, 1e-3, 1e9}) {
    const PixelSize pixels = MetafilePixelSize(check.Frame, dotsPerInch);
    FUZZ_CHECK(pixels.Width >= 0 && pixels.Height >= 0);
  }
  return 0;
}
