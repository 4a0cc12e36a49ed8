// Enhanced metafiles before they reach the converter: the record structure is
// checked here, so that a file whose records run past its end or that has no
// end record is refused with a reason, and the picture's own size is read
// from its header. No Qt, no drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace huefinder {

// The header's picture frame, inclusive, in hundredths of a millimetre.
struct MetafileFrame {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
};

struct MetafileCheck {
  bool Ok = false;
  std::string Reason;  // why the bytes are not a whole metafile, when not Ok
  MetafileFrame Frame;
  std::size_t Length = 0;  // bytes up to and with the end record
};

MetafileCheck CheckMetafile(std::string_view bytes);

// The fixed part of a metafile's header.
inline constexpr std::size_t MetafileHeaderSize = 88;

// The frame from a metafile's header alone (its first 88 bytes), so that its
// size can be judged before the file is read; nothing when the bytes do not
// begin a metafile.
std::optional<MetafileFrame> MetafileHeaderFrame(std::string_view head);

struct PixelSize {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
};

// The frame in pixels at a screen resolution in dots per inch, rounded; a
// frame of no or negative extent gives 0.
PixelSize MetafilePixelSize(const MetafileFrame &frame, double dotsPerInch);

// A working picture of zero width or height is this many pixels square, white.
inline constexpr int EmptyPictureSide = 105;

// What the metafile helper writes: this header, then Height rows of Width
// 32-bit pixels 0xffRRGGBB in the machine's byte order, no padding.
inline constexpr char RawPictureMagic[4] = {'H', 'F', 'P', 'X'};
struct RawPictureHeader {
  char Magic[4];
  std::uint32_t Width;
  std::uint32_t Height;
  std::uint32_t Reserved;
};
static_assert(sizeof(RawPictureHeader) == 16);

}  // namespace huefinder
