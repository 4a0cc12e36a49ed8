// Windows bitmap files that end before their pixels do. Qt's reader accepts
// them and leaves the rows it could not read as whatever the memory held, so
// such a file is refused before it reaches the reader. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace huefinder {

// The bytes a bitmap's headers need to look at.
inline constexpr std::size_t BitmapHeadSize = 54;

// Why an uncompressed bitmap of this head and file size lacks pixel rows, or
// nothing when its rows are all there, or when the head is not one this check
// understands (compressed, or not a bitmap at all: the reader judges those).
std::optional<std::string> BitmapShortfall(std::string_view head, std::uint64_t fileSize);

}  // namespace huefinder
