#include "picture/BitmapFile.h"

#include <algorithm>
#include <cstdint>

#include "data/Translatable.h"
#include "picture/LittleEndian.h"

namespace huefinder {

std::optional<std::string> BitmapShortfall(std::string_view head, std::uint64_t fileSize) {
  constexpr std::size_t FileHeaderSize = 14;
  if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const std::uint64_t pixelsAt = U32At(head, 10);
  const std::uint32_t infoSize = U32At(head, 14);
  std::int64_t width = 0, height = 0;
  std::uint32_t bitsPerPixel = 0, compression = 0;
  if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes, never compressed
    width = U16At(head, 18);
    height = U16At(head, 20);
    bitsPerPixel = U16At(head, 24);
  } else if (infoSize >= 40 && head.size() >= BitmapHeadSize) {
    width = static_cast<std::int32_t>(U32At(head, 18));
    height = static_cast<std::int32_t>(U32At(head, 22));  // negative: rows top-down
    bitsPerPixel = U16At(head, 28);
    compression = U32At(head, 30);
  } else {
    return std::nullopt;
  }
  // Plain rows, with or without bit masks; run-length and embedded JPEG or
  // PNG data have no size to check here.
  constexpr std::uint32_t Rgb = 0, BitFields = 3, AlphaBitFields = 6;
  if (compression != Rgb && compression != BitFields && compression != AlphaBitFields) {
    return std::nullopt;
  }
  if (width <= 0 || height == 0 || bitsPerPixel == 0 || bitsPerPixel > 64) return std::nullopt;
  const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  const std::uint64_t start = std::max<std::uint64_t>(pixelsAt, FileHeaderSize + infoSize);
  // Both factors are below 2^36 and 2^32; their product may not fit.
  const bool fits = rows <= (UINT64_MAX - start) / stride;
  const std::uint64_t needed = fits ? start + stride * rows : UINT64_MAX;
  if (fileSize < needed)
    return QT_TRANSLATE_NOOP("PictureCheck", "the file ends before its last row of pixels");
  return std::nullopt;
}

}  // namespace huefinder
