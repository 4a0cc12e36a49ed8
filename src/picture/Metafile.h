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
  MetafileFrame Bounds;    // the header's bounds, inclusive, in device units
  std::size_t Length = 0;  // bytes up to and with the end record
};

MetafileCheck CheckMetafile(std::string_view bytes);

// A header's bounds and frame.
struct MetafileHeaderBox {
  MetafileFrame Bounds;
  MetafileFrame Frame;
};

// pstoedit writes a header's bounds in the logical units of the mapping that
// it sets before it draws, and the frame from those bounds, so both miss the
// drawing by that mapping's scale and offset. This is such a header mapped
// into device units, as the drawing is: the bounds through the mapping, the
// frame shrunk or grown with them. Nothing when the file sets no mapping
// before its first drawing record, or one this does not follow (a world
// transform, a fixed metric mode). For a whole metafile (CheckMetafile).
std::optional<MetafileHeaderBox> HeaderMappedToDevice(std::string_view bytes);

// A metafile that sets an isotropic or anisotropic mapping but never a window
// or viewport extent draws one logical unit to one device pixel, as in the
// plain mode; libemf2svg divides by extents it takes as zero instead and
// draws nothing (pstoedit's "-OO" files). This is such a metafile with its
// mapping set to the plain mode; nothing for any other. For a whole metafile.
std::optional<std::string> WithoutIdleMapping(std::string_view bytes);

// The metafile with the bounds and frame of its header replaced.
std::string WithHeaderBox(std::string bytes, const MetafileHeaderBox &box);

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
