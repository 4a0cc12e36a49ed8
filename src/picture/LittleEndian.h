// Little-endian fields of the picture files' headers (bitmaps, metafiles),
// read byte by byte whatever the machine's order. The caller checks that the
// bytes are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace huefinder {

inline std::uint16_t U16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

inline std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  return U16At(bytes, at) | (static_cast<std::uint32_t>(U16At(bytes, at + 2)) << 16);
}

inline std::int32_t I32At(std::string_view bytes, std::size_t at) {
  return static_cast<std::int32_t>(U32At(bytes, at));
}

}  // namespace huefinder
