#include "picture/Metafile.h"

#include <cmath>

#include "picture/LittleEndian.h"

namespace huefinder {
namespace {

constexpr std::uint32_t HeaderRecord = 1;
constexpr std::uint32_t EndRecord = 14;
constexpr std::uint32_t Signature = 0x464D4520;  // " EMF"
constexpr std::size_t HeaderSize = MetafileHeaderSize;

MetafileCheck Refuse(const char *reason) {
  MetafileCheck check;
  check.Reason = reason;
  return check;
}

}  // namespace

std::optional<MetafileFrame> MetafileHeaderFrame(std::string_view head) {
  if (head.size() < HeaderSize || U32At(head, 0) != HeaderRecord || U32At(head, 40) != Signature) {
    return std::nullopt;
  }
  return MetafileFrame{I32At(head, 24), I32At(head, 28), I32At(head, 32), I32At(head, 36)};
}

MetafileCheck CheckMetafile(std::string_view bytes) {
  const std::optional<MetafileFrame> frame = MetafileHeaderFrame(bytes);
  if (!frame) return Refuse("not an enhanced metafile");
  // Each record: type, size in bytes (a multiple of 4, at least the 8 of
  // type and size), then its data. The header is the first record.
  std::size_t at = 0;
  for (;;) {
    if (bytes.size() - at < 8) return Refuse("the file ends before its last record");
    const std::uint32_t type = U32At(bytes, at);
    const std::uint32_t size = U32At(bytes, at + 4);
    if (size < 8 || size % 4 != 0 || (at == 0 && size < HeaderSize)) {
      return Refuse("damaged: a record has an impossible size");
    }
    if (size > bytes.size() - at) return Refuse("the file ends before its last record");
    at += size;
    if (type == EndRecord) break;
  }
  MetafileCheck check;
  check.Ok = true;
  check.Frame = *frame;
  check.Length = at;
  return check;
}

PixelSize MetafilePixelSize(const MetafileFrame &frame, double dotsPerInch) {
  constexpr double HundredthsPerInch = 2540.0;
  const auto pixels = [&](std::int32_t low, std::int32_t high) -> std::int64_t {
    const std::int64_t extent = static_cast<std::int64_t>(high) - low;
    if (extent <= 0 || !(dotsPerInch > 0)) return 0;
    return std::llround(static_cast<double>(extent) * dotsPerInch / HundredthsPerInch);
  };
  return {pixels(frame.Left, frame.Right), pixels(frame.Top, frame.Bottom)};
}

}  // namespace huefinder
