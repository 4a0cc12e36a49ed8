/*
 * Decides whether a picture's pixels fit a memory limit and words the refusal. PhysicalMemoryBytes
 * supplies the figure that PictureMemoryLimit turns into a limit, and PictureTooLarge tests a size
 * against such a limit.
 */
#include "picture/PictureMemory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace huefinder {

std::uint64_t PictureMemoryLimit(std::uint64_t physicalBytes) {
  constexpr std::uint64_t Most = 4 * GiB;
  // Zero means the memory is unknown and gets the full cap; otherwise 8 GiB allows 2 GiB, and the
  // cap holds from 16 GiB up.
  return physicalBytes == 0 ? Most : std::min(physicalBytes / 4, Most);
}

std::uint64_t PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 on failure, which would turn into a huge unsigned number.
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::string MemoryText(std::uint64_t bytes) {
  constexpr std::uint64_t KiB = 1024;
  constexpr std::uint64_t MiB = KiB << 10;
  char text[64];
  if (bytes >= GiB) {
    std::snprintf(text, sizeof text, "%.1f GiB", static_cast<double>(bytes) / GiB);
  } else {
    const std::uint64_t unit = bytes >= MiB ? MiB : KiB;
    // Rounds up, so 1025 bytes read as 2 KiB and a small non-zero amount never shows as 0.
    std::snprintf(text, sizeof text, "%llu %s",
                  static_cast<unsigned long long>((bytes + unit - 1) / unit),
                  unit == MiB ? "MiB" : "KiB");
  }
  return text;
}

std::optional<std::string> PictureTooLarge(std::uint64_t width, std::uint64_t height,
                                           std::uint32_t bytesPerPixel, std::uint64_t limit) {
  // Headers give sides of up to 32 bits: the product of two of them and a
  // pixel's bytes can pass 64 bits.
  const unsigned __int128 needed =
      static_cast<unsigned __int128>(width) * height * std::max<std::uint32_t>(bytesPerPixel, 1);
  // A picture of exactly the limit is accepted.
  if (needed <= limit) return std::nullopt;
  // Capped for the message only; the test above used the full product.
  const std::uint64_t shown = needed > UINT64_MAX ? UINT64_MAX : static_cast<std::uint64_t>(needed);
  return "it is too large: " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels would take " + MemoryText(shown) + " of memory, and a picture may take at most " +
         MemoryText(limit) + " on this computer";
}

}  // namespace huefinder
