// Writes small enhanced metafiles for tests: a header, drawing records and the
// end record, little-endian, every record a multiple of four bytes long.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace emftest {

// A colour as the metafile stores it: red in the low byte, then green, blue.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}

// Stock objects are selected by index with the top bit set.
constexpr std::uint32_t NullBrush = 0x80000005;
constexpr std::uint32_t NullPen = 0x80000008;

class EmfWriter {
 public:
  // The picture frame in hundredths of a millimetre and the bounds in device
  // pixels, both inclusive, as a metafile states them.
  EmfWriter(int frameRight, int frameBottom, int boundsRight, int boundsBottom) {
    Start(1);
    Rect(0, 0, boundsRight, boundsBottom);  // bounds
    Rect(0, 0, frameRight, frameBottom);    // frame
    U32(0x464D4520);                        // " EMF"
    U32(0x10000);                           // version
    U32(0);                                 // total bytes, set by Bytes()
    U32(0);                                 // records, set by Bytes()
    U16(16);                                // handles
    U16(0);
    U32(0);     // description length
    U32(0);     // description offset
    U32(0);     // palette entries
    U32(1024);  // reference device in pixels
    U32(768);
    U32(320);  // and in millimetres
    U32(240);
    End();
  }

  EmfWriter &MapModeAnisotropic(int windowW, int windowH, int viewportW, int viewportH) {
    Start(17);  // EMR_SETMAPMODE
    U32(8);     // MM_ANISOTROPIC
    End();
    Start(9);  // EMR_SETWINDOWEXTEX
    U32(windowW);
    U32(windowH);
    End();
    Start(11);  // EMR_SETVIEWPORTEXTEX
    U32(viewportW);
    U32(viewportH);
    End();
    return *this;
  }

  EmfWriter &SolidBrush(std::uint32_t handle, std::uint32_t colour) {
    Start(39);  // EMR_CREATEBRUSHINDIRECT
    U32(handle);
    U32(0);  // BS_SOLID
    U32(colour);
    U32(0);
    End();
    return *this;
  }

  EmfWriter &Pen(std::uint32_t handle, int width, std::uint32_t colour) {
    Start(38);  // EMR_CREATEPEN
    U32(handle);
    U32(0);  // PS_SOLID
    U32(width);
    U32(0);
    U32(colour);
    End();
    return *this;
  }

  // A geometric pen (EMR_EXTCREATEPEN), as drawing programs write them.
  EmfWriter &ExtPen(std::uint32_t handle, int width, std::uint32_t colour) {
    Start(95);
    U32(handle);
    U32(0);  // no brush bitmap: offset, size, bits offset, size
    U32(0);
    U32(0);
    U32(0);
    U32(0x00010000);  // PS_GEOMETRIC, solid
    U32(width);
    U32(0);  // BS_SOLID
    U32(colour);
    U32(0);
    U32(0);  // no style entries
    End();
    return *this;
  }

  EmfWriter &Select(std::uint32_t handle) {
    Start(37);  // EMR_SELECTOBJECT
    U32(handle);
    End();
    return *this;
  }

  EmfWriter &Rectangle(int left, int top, int right, int bottom) {
    Start(43);  // EMR_RECTANGLE
    Rect(left, top, right, bottom);
    End();
    return *this;
  }

  EmfWriter &Ellipse(int left, int top, int right, int bottom) {
    Start(42);  // EMR_ELLIPSE
    Rect(left, top, right, bottom);
    End();
    return *this;
  }

  // A closed, filled polygon (EMR_POLYGON16) or an open line (EMR_POLYLINE16).
  EmfWriter &Polygon(const std::vector<std::pair<int, int>> &points) { return Poly(86, points); }
  EmfWriter &Polyline(const std::vector<std::pair<int, int>> &points) { return Poly(87, points); }

  EmfWriter &TextColour(std::uint32_t colour) {
    Start(24);  // EMR_SETTEXTCOLOR
    U32(colour);
    End();
    Start(18);  // EMR_SETBKMODE
    U32(1);     // TRANSPARENT
    End();
    return *this;
  }

  EmfWriter &Font(std::uint32_t handle, int height, std::u16string_view face) {
    Start(82);  // EMR_EXTCREATEFONTINDIRECTW
    U32(handle);
    U32(static_cast<std::uint32_t>(-height));  // character height
    U32(0);
    U32(0);
    U32(0);
    U32(700);  // bold
    U32(0);    // italic, underline, strike-out, charset
    U32(0);    // precisions, quality, pitch
    for (std::size_t i = 0; i < 32; ++i) U16(i < face.size() ? face[i] : 0);
    End();
    return *this;
  }

  EmfWriter &Text(int x, int y, std::u16string_view text) {
    const std::size_t at = Start(84);  // EMR_EXTTEXTOUTW
    Rect(0, 0, -1, -1);                // bounds: not computed
    U32(1);                            // GM_COMPATIBLE
    U32(0);                            // scales, unused in this mode
    U32(0);
    U32(x);
    U32(y);
    U32(static_cast<std::uint32_t>(text.size()));
    const std::uint32_t stringOffset = 76;
    U32(stringOffset);
    U32(0);              // options
    Rect(0, 0, -1, -1);  // no clipping rectangle
    const std::size_t dxOffsetAt = bytes_.size();
    U32(0);
    for (char16_t c : text) U16(c);
    while ((bytes_.size() - at) % 4 != 0) bytes_.push_back(0);
    Put(dxOffsetAt, static_cast<std::uint32_t>(bytes_.size() - at));
    for (std::size_t i = 0; i < text.size(); ++i) U32(0);
    End();
    return *this;
  }

  // Any record, for damaged files.
  EmfWriter &Raw(std::uint32_t type, const std::vector<std::uint32_t> &words) {
    Start(type);
    for (std::uint32_t w : words) U32(w);
    End();
    return *this;
  }

  // The finished file, with the end record.
  std::string Bytes() const {
    EmfWriter done = *this;
    done.Start(14);  // EMR_EOF
    done.U32(0);
    done.U32(16);
    done.U32(20);
    done.End();
    done.Put(48, static_cast<std::uint32_t>(done.bytes_.size()));
    done.Put(52, done.records_);
    return std::string(done.bytes_.begin(), done.bytes_.end());
  }

 private:
  EmfWriter &Poly(std::uint32_t type, const std::vector<std::pair<int, int>> &points) {
    int l = 1 << 30, t = 1 << 30, r = -(1 << 30), b = -(1 << 30);
    for (auto [x, y] : points) {
      l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    }
    Start(type);
    Rect(l, t, r, b);
    U32(static_cast<std::uint32_t>(points.size()));
    for (auto [x, y] : points) {
      U16(static_cast<std::uint16_t>(x));
      U16(static_cast<std::uint16_t>(y));
    }
    End();
    return *this;
  }

  std::size_t Start(std::uint32_t type) {
    start_ = bytes_.size();
    U32(type);
    U32(0);
    return start_;
  }
  void End() {
    while ((bytes_.size() - start_) % 4 != 0) bytes_.push_back(0);
    Put(start_ + 4, static_cast<std::uint32_t>(bytes_.size() - start_));
    ++records_;
  }
  void U16(std::uint16_t v) {
    bytes_.push_back(static_cast<char>(v & 0xff));
    bytes_.push_back(static_cast<char>(v >> 8));
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  void U32(int v) { U32(static_cast<std::uint32_t>(v)); }
  void Rect(int l, int t, int r, int b) {
    U32(l);
    U32(t);
    U32(r);
    U32(b);
  }
  void Put(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
  }

  std::vector<char> bytes_;
  std::size_t start_ = 0;
  std::uint32_t records_ = 0;
};

}  // namespace emftest
