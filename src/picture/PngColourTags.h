// What a PNG file says about its colours, read from the chunks before its
// pixels. Many converters tag every file with a gamma of 1/2.2 and sRGB's
// chromaticities but no sRGB chunk; Qt's reader then converts it as a pure
// 2.2 power curve, and dark colours shift from what image editors and the
// file itself say. Such a file is taken as sRGB, as libpng itself takes it.
// No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace huefinder {

struct PngColourTags {
  bool Complete = false;               // every chunk before the pixels was there to read
  bool Srgb = false;                   // an sRGB chunk
  bool Iccp = false;                   // an embedded colour profile
  std::optional<std::uint32_t> Gamma;  // gAMA, in hundred-thousandths
  // cHRM: white, red, green and blue, each x then y, in hundred-thousandths.
  std::optional<std::array<std::uint32_t, 8>> Chromaticities;
};

// Reads the chunks of a PNG file's first bytes up to its pixel data. As
// libpng does, a chunk whose checksum is wrong, a colour chunk after the
// palette, a second one of a kind and one of the wrong length count as absent.
PngColourTags ReadPngColourTags(std::string_view head);

// A file with a gamma within libpng's tolerance of 1/2.2, sRGB's
// chromaticities within libpng's tolerance or none, and neither an sRGB
// chunk nor a profile: its colours are sRGB's.
bool GammaTaggedSrgb(const PngColourTags &tags);

// The checksum of a chunk: CRC-32 over its type and data.
std::uint32_t PngChunkCrc(std::string_view typeAndData);

}  // namespace huefinder
