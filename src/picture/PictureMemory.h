// How large a picture may be. Its size is read from the file's header before
// it is decoded, and a picture whose decoded form would not fit is refused
// with its size and the limit, instead of taking the machine's memory and
// the window's time. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace huefinder {

inline constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

// A quarter of the machine's physical memory, and never more than 4 GiB; 4 GiB
// when the physical memory is not known (0).
std::uint64_t PictureMemoryLimit(std::uint64_t physicalBytes);

// The machine's physical memory in bytes, or 0 when it cannot be told.
std::uint64_t PhysicalMemoryBytes();

// Why a picture of this many pixels, decoded at this many bytes a pixel, is
// not opened under the limit; nothing when it fits. Names the picture's size,
// the memory it would take and the limit.
std::optional<std::string> PictureTooLarge(std::uint64_t width, std::uint64_t height,
                                           std::uint32_t bytesPerPixel, std::uint64_t limit);

// "640 KiB", "512 MiB", "15.7 GiB": a size as a person reads it, rounded up
// below a GiB.
std::string MemoryText(std::uint64_t bytes);

}  // namespace huefinder
