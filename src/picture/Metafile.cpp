#include "picture/Metafile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/Translatable.h"
#include "picture/LittleEndian.h"

namespace huefinder {
namespace {

constexpr std::uint32_t HeaderRecord = 1;
constexpr std::uint32_t EndRecord = 14;
constexpr std::uint32_t Signature = 0x464D4520;  // " EMF"
constexpr std::size_t HeaderSize = 88;           // the header's fixed part

// Records that set up how to draw without drawing anything.
bool SetsUp(std::uint32_t type) {
  switch (type) {
    case 9:    // SETWINDOWEXTEX
    case 10:   // SETWINDOWORGEX
    case 11:   // SETVIEWPORTEXTEX
    case 12:   // SETVIEWPORTORGEX
    case 13:   // SETBRUSHORGEX
    case 16:   // SETMAPPERFLAGS
    case 17:   // SETMAPMODE
    case 18:   // SETBKMODE
    case 19:   // SETPOLYFILLMODE
    case 20:   // SETROP2
    case 21:   // SETSTRETCHBLTMODE
    case 22:   // SETTEXTALIGN
    case 24:   // SETTEXTCOLOR
    case 25:   // SETBKCOLOR
    case 27:   // MOVETOEX
    case 33:   // SAVEDC
    case 37:   // SELECTOBJECT
    case 38:   // CREATEPEN
    case 39:   // CREATEBRUSHINDIRECT
    case 40:   // DELETEOBJECT
    case 58:   // SETMITERLIMIT
    case 70:   // GDICOMMENT
    case 82:   // EXTCREATEFONTINDIRECTW
    case 95:   // EXTCREATEPEN
    case 98:   // SETICMMODE
    case 115:  // SETLAYOUT
      return true;
    default:
      return false;
  }
}

constexpr std::uint32_t MapText = 1;
constexpr std::uint32_t MapIsotropic = 7;
constexpr std::uint32_t MapAnisotropic = 8;

MetafileCheck Refuse(const char *reason) {
  MetafileCheck check;
  check.Reason = reason;
  return check;
}

}  // namespace

MetafileCheck CheckMetafile(std::string_view bytes) {
  if (bytes.size() < HeaderSize || U32At(bytes, 0) != HeaderRecord ||
      U32At(bytes, 40) != Signature) {
    return Refuse(QT_TRANSLATE_NOOP("PictureCheck", "not an enhanced metafile"));
  }
  // Each record: type, size in bytes (a multiple of 4, at least the 8 of
  // type and size), then its data. The header is the first record.
  std::size_t at = 0;
  for (;;) {
    if (bytes.size() - at < 8)
      return Refuse(QT_TRANSLATE_NOOP("PictureCheck", "the file ends before its last record"));
    const std::uint32_t type = U32At(bytes, at);
    const std::uint32_t size = U32At(bytes, at + 4);
    if (size < 8 || size % 4 != 0 || (at == 0 && size < HeaderSize)) {
      return Refuse(QT_TRANSLATE_NOOP("PictureCheck", "damaged: a record has an impossible size"));
    }
    if (size > bytes.size() - at)
      return Refuse(QT_TRANSLATE_NOOP("PictureCheck", "the file ends before its last record"));
    at += size;
    if (type == EndRecord) break;
  }
  MetafileCheck check;
  check.Ok = true;
  check.Frame = {I32At(bytes, 24), I32At(bytes, 28), I32At(bytes, 32), I32At(bytes, 36)};
  check.Bounds = {I32At(bytes, 8), I32At(bytes, 12), I32At(bytes, 16), I32At(bytes, 20)};
  check.Length = at;
  return check;
}

namespace {

// The device context's mapping as the records before the first drawing one
// leave it; starts as when playing starts.
struct Mapping {
  std::uint32_t Mode = MapText;
  std::array<double, 2> WindowOrg{0, 0}, ViewportOrg{0, 0};
  std::array<double, 2> WindowExt{1, 1}, ViewportExt{1, 1};
};

// None when a record is cut short or is one of those not followed.
std::optional<Mapping> MappingSetUp(std::string_view bytes) {
  Mapping mapping;
  std::size_t at = U32At(bytes, 4);
  for (;;) {
    if (at > bytes.size() || bytes.size() - at < 8) return std::nullopt;
    const std::uint32_t type = U32At(bytes, at);
    const std::uint32_t size = U32At(bytes, at + 4);
    if (size < 8 || size > bytes.size() - at) return std::nullopt;
    // Transforms and scaled or restored extents: not followed.
    if (type == 31 || type == 32 || type == 34 || type == 35 || type == 36) return std::nullopt;
    if (!SetsUp(type)) return mapping;
    if (type == 17 && size >= 12) mapping.Mode = U32At(bytes, at + 8);
    if (type >= 9 && type <= 12 && size >= 16) {
      std::array<double, 2> &pair = type == 9    ? mapping.WindowExt
                                    : type == 10 ? mapping.WindowOrg
                                    : type == 11 ? mapping.ViewportExt
                                                 : mapping.ViewportOrg;
      pair[0] = I32At(bytes, at + 8);
      pair[1] = I32At(bytes, at + 12);
    }
    at += size;
  }
}

// Device units a logical unit, each axis; none for a mapping mode not
// followed or an extent of nothing.
std::optional<std::array<double, 2>> MappingScale(const Mapping &mapping) {
  std::array<double, 2> scale{1, 1};
  if (mapping.Mode == MapText) return scale;
  if (mapping.Mode != MapIsotropic && mapping.Mode != MapAnisotropic) return std::nullopt;
  for (std::size_t i = 0; i < 2; ++i) {
    if (mapping.WindowExt[i] == 0 || mapping.ViewportExt[i] == 0) return std::nullopt;
    scale[i] = mapping.ViewportExt[i] / mapping.WindowExt[i];
  }
  if (mapping.Mode == MapIsotropic) {
    // Both axes at the smaller magnitude, each keeping its sign.
    const double least = std::min(std::fabs(scale[0]), std::fabs(scale[1]));
    for (double &s : scale) s = std::copysign(least, s);
  }
  return scale;
}

}  // namespace

std::optional<MetafileHeaderBox> HeaderMappedToDevice(std::string_view bytes) {
  if (bytes.size() < HeaderSize) return std::nullopt;
  const std::optional<Mapping> mapping = MappingSetUp(bytes);
  if (!mapping) return std::nullopt;
  const std::optional<std::array<double, 2>> scaled = MappingScale(*mapping);
  if (!scaled) return std::nullopt;
  const std::array<double, 2> &scale = *scaled;
  const std::array<double, 2> &windowOrg = mapping->WindowOrg;
  const std::array<double, 2> &viewportOrg = mapping->ViewportOrg;
  if (scale[0] == 1 && scale[1] == 1 && windowOrg[0] == viewportOrg[0] &&
      windowOrg[1] == viewportOrg[1]) {
    return std::nullopt;  // logical units are device units
  }
  const MetafileFrame bounds{I32At(bytes, 8), I32At(bytes, 12), I32At(bytes, 16), I32At(bytes, 20)};
  const MetafileFrame frame{I32At(bytes, 24), I32At(bytes, 28), I32At(bytes, 32), I32At(bytes, 36)};
  const auto map = [&](double logical, std::size_t axis) {
    return (logical - windowOrg[axis]) * scale[axis] + viewportOrg[axis];
  };
  const double x0 = map(bounds.Left, 0), x1 = map(bounds.Right, 0);
  const double y0 = map(bounds.Top, 1), y1 = map(bounds.Bottom, 1);
  const auto whole = [](double v) {
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
  };
  MetafileHeaderBox box;
  box.Bounds = {whole(std::floor(std::min(x0, x1))), whole(std::floor(std::min(y0, y1))),
                whole(std::ceil(std::max(x0, x1))), whole(std::ceil(std::max(y0, y1)))};
  // The frame keeps its corner and takes the bounds' new extent.
  const auto extent = [&](std::int32_t low, std::int32_t high, double factor) {
    return whole(low + std::fabs(factor) * (static_cast<double>(high) - low));
  };
  box.Frame = {frame.Left, frame.Top, extent(frame.Left, frame.Right, scale[0]),
               extent(frame.Top, frame.Bottom, scale[1])};
  return box;
}

std::optional<std::string> WithoutIdleMapping(std::string_view bytes) {
  std::vector<std::size_t> modes;  // where the mapping is set to a scaled one
  std::size_t at = 0;
  while (bytes.size() >= 8 && at <= bytes.size() - 8) {
    const std::uint32_t type = U32At(bytes, at);
    const std::uint32_t size = U32At(bytes, at + 4);
    if (size < 8 || size % 4 != 0 || size > bytes.size() - at) return std::nullopt;
    switch (type) {
      case 9:   // SETWINDOWEXTEX
      case 11:  // SETVIEWPORTEXTEX
      case 31:  // SCALEVIEWPORTEXTEX
      case 32:  // SCALEWINDOWEXTEX
        return std::nullopt;
      case 17:  // SETMAPMODE
        if (size >= 12) {
          const std::uint32_t mode = U32At(bytes, at + 8);
          if (mode == MapIsotropic || mode == MapAnisotropic) modes.push_back(at + 8);
        }
        break;
      default:
        break;
    }
    at += size;
    if (type == EndRecord) break;
  }
  if (modes.empty()) return std::nullopt;
  std::string plain(bytes);
  for (std::size_t field : modes) {
    plain[field] = static_cast<char>(MapText);
    plain[field + 1] = plain[field + 2] = plain[field + 3] = 0;
  }
  return plain;
}

std::string WithHeaderBox(std::string bytes, const MetafileHeaderBox &box) {
  if (bytes.size() < HeaderSize) return bytes;
  const std::int32_t fields[8] = {box.Bounds.Left,   box.Bounds.Top,  box.Bounds.Right,
                                  box.Bounds.Bottom, box.Frame.Left,  box.Frame.Top,
                                  box.Frame.Right,   box.Frame.Bottom};
  for (std::size_t i = 0; i < 8; ++i) {
    const auto value = static_cast<std::uint32_t>(fields[i]);
    for (std::size_t b = 0; b < 4; ++b)
      bytes[8 + 4 * i + b] = static_cast<char>((value >> (8 * b)) & 0xff);
  }
  return bytes;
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
