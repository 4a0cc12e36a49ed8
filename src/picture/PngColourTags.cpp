/*
 * Walks the chunks at the start of a PNG and decides whether its gamma tags amount to sRGB.
 * ReadPngColourTags steps from chunk to chunk, tests each checksum with PngChunkCrc and fills a
 * PngColourTags. GammaTaggedSrgb judges from that struct alone and needs Complete, so a head cut
 * off before IDAT or IEND gives false there.
 */
#include "picture/PngColourTags.h"

#include <cstddef>
#include <cstdlib>

namespace huefinder {
namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);

// The caller makes sure that four bytes follow at. The cast to unsigned char matters where char is
// signed: a byte of 0x80 or more would otherwise extend its sign over the bits already gathered.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// libpng's fixed-point unit (1.0) and the tolerances with which it matches a
// gamma and chromaticities to sRGB's.
constexpr std::int64_t FixedOne = 100000;
constexpr std::int64_t GammaThreshold = 5000;  // PNG_GAMMA_THRESHOLD_FIXED
constexpr std::int64_t ChromaticityDelta = 100;

constexpr std::array<std::uint32_t, 8> SrgbChromaticities = {31270, 32900, 64000, 33000,
                                                             30000, 60000, 15000, 6000};

}  // namespace

std::uint32_t PngChunkCrc(std::string_view typeAndData) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char byte : typeAndData) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
  return ~crc;
}

PngColourTags ReadPngColourTags(std::string_view head) {
  PngColourTags tags;
  if (head.substr(0, Signature.size()) != Signature) return tags;
  bool palette = false;
  std::size_t at = Signature.size();
  for (;;) {
    // The position never passes the end of head, because the signature matched and every advance
    // is checked first, so this subtraction cannot wrap.
    if (head.size() - at < 8) return tags;
    const std::uint32_t length = BigEndian32(head, at);
    const std::string_view type = head.substr(at + 4, 4);
    // Colour chunks come before the pixels; the pixels themselves are not needed.
    if (type == "IDAT" || type == "IEND") {
      tags.Complete = true;
      return tags;
    }
    // The 4 is the checksum after the data. The upper bound on length also keeps 4 + length below
    // from wrapping in 32 bits.
    if (length > 0x7fffffffu || head.size() - at - 8 < std::size_t{length} + 4) return tags;
    const std::string_view data = head.substr(at + 8, length);
    const bool intact =
        PngChunkCrc(head.substr(at + 4, 4 + length)) == BigEndian32(head, at + 8 + length);
    // Moves on before the tests below, so that continue lands on the next chunk; 12 is the length,
    // type and checksum fields.
    at += 12 + std::size_t{length};
    if (type == "PLTE") palette = true;
    if (!intact || palette) continue;
    if (type == "gAMA" && length == 4 && !tags.Gamma) {
      const std::uint32_t gamma = BigEndian32(data, 0);
      // libpng ignores a gamma outside this range.
      if (gamma >= 16 && gamma <= 625000000) tags.Gamma = gamma;
    } else if (type == "cHRM" && length == 32 && !tags.Chromaticities) {
      std::array<std::uint32_t, 8> points{};
      for (std::size_t i = 0; i < 8; ++i) points[i] = BigEndian32(data, 4 * i);
      tags.Chromaticities = points;
    } else if (type == "sRGB" && length == 1) {
      tags.Srgb = true;
    } else if (type == "iCCP") {
      tags.Iccp = true;
    }
  }
}

bool GammaTaggedSrgb(const PngColourTags &tags) {
  if (!tags.Complete || tags.Srgb || tags.Iccp || !tags.Gamma) return false;
  // As libpng's simplified reader judges a gamma: the file's gamma times 2.2,
  // rounded, within the threshold of 1.
  const std::int64_t gamma = *tags.Gamma;
  if (gamma >= FixedOne) return false;
  // Times 11/5 in integers, rounded: 45455 gives 100001. Gammas from 43182 to 47727 pass.
  const std::int64_t timesSrgb = (gamma * 11 + 2) / 5;
  if (timesSrgb < FixedOne - GammaThreshold || timesSrgb > FixedOne + GammaThreshold) return false;
  if (tags.Chromaticities) {
    for (std::size_t i = 0; i < SrgbChromaticities.size(); ++i) {
      // Signed, since a value below sRGB's would wrap if unsigned.
      const std::int64_t off =
          static_cast<std::int64_t>((*tags.Chromaticities)[i]) - SrgbChromaticities[i];
      if (std::llabs(off) > ChromaticityDelta) return false;
    }
  }
  return true;
}

}  // namespace huefinder
