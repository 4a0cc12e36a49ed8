// huefinder-emf: draws an enhanced metafile into a raw picture for the window.
// libemf2svg turns the metafile into SVG and librsvg draws that over white at
// the metafile's own size. Both have had crashes on damaged input, so the
// window runs this as a separate process with a time limit and never loads a
// metafile itself.
//
// Usage: huefinder-emf INPUT DOTS-PER-INCH OUTPUT [MEMORY-LIMIT-IN-BYTES]
// Exit 0 with the picture in OUTPUT (see RawPictureHeader), or 1 with one line
// on standard error saying why not: among others a picture larger than the
// limit, and one that draws nothing inside its frame.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <emf2svg.h>
}

#include "data/RegularFile.h"
#include "picture/Metafile.h"
#include "picture/PictureMemory.h"

namespace {

using huefinder::EmptyPictureSide;
using huefinder::PixelSize;

// cairo's own limit on an image surface's side.
constexpr std::int64_t MaxSide = 32767;

[[noreturn]] void Fail(const std::string &reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::exit(1);
}

[[noreturn]] void FailWith(const char *what, GError *error) {
  const std::string reason = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  Fail(what + reason);
}

// The metafile as SVG, by libemf2svg: its viewport is the header's bounds.
std::string ToSvg(const std::string &bytes) {
  generatorOptions options{};
  options.nameSpace = const_cast<char *>("");
  options.svgDelimiter = true;
  // The plain records; most EMF+ files carry them too, for programs without EMF+.
  options.emfplus = false;
  char *svg = nullptr;
  std::size_t svgLength = 0;
  const int converted =
      emf2svg(const_cast<char *>(bytes.data()), bytes.size(), &svg, &svgLength, &options);
  if (converted == 0 || !svg) {
    std::free(svg);
    Fail("the metafile could not be converted");
  }
  std::string drawing(svg, svgLength);
  std::free(svg);
  return drawing;
}

// The converted drawing, read by librsvg: its own size and where it puts ink.
class Drawing {
 public:
  explicit Drawing(const std::string &svg) {
    GError *error = nullptr;
    // From memory and without a base file: the drawing may not reach any other file.
    handle_ =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(svg.data()), svg.size(), &error);
    if (!handle_) FailWith("the converted drawing could not be read: ", error);
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width_, &height_) || !(width_ > 0) ||
        !(height_ > 0)) {
      width_ = height_ = 0;  // nothing with an extent was drawn
      return;
    }
    const RsvgRectangle viewport{0, 0, width_, height_};
    RsvgRectangle ink{};
    if (rsvg_handle_get_geometry_for_layer(handle_, nullptr, &viewport, &ink, nullptr, &error) &&
        ink.width > 0 && ink.height > 0) {
      ink_ = ink;
    }
    if (error) g_error_free(error);
  }
  ~Drawing() { g_object_unref(handle_); }
  Drawing(const Drawing &) = delete;
  Drawing &operator=(const Drawing &) = delete;

  bool HasExtent() const { return width_ > 0 && height_ > 0; }
  // The painted area in the drawing's own coordinates, whose origin is the
  // header bounds' top left corner; nothing when nothing is painted.
  const std::optional<RsvgRectangle> &Ink() const { return ink_; }
  // Is any of the ink inside the drawing's own extent?
  bool InkInside() const {
    return ink_ && ink_->x < width_ && ink_->y < height_ && ink_->x + ink_->width > 0 &&
           ink_->y + ink_->height > 0;
  }

  // Draws it scaled so that its own extent fills the surface.
  void Draw(cairo_t *cr, int width, int height) const {
    if (!HasExtent()) return;  // the white picture stands
    cairo_save(cr);
    cairo_scale(cr, width / width_, height / height_);
    const RsvgRectangle viewport{0, 0, width_, height_};
    GError *error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(handle_, cr, &viewport, &error);
    cairo_restore(cr);
    if (!drawn) FailWith("the converted drawing could not be drawn: ", error);
  }

 private:
  RsvgHandle *handle_ = nullptr;
  gdouble width_ = 0, height_ = 0;
  std::optional<RsvgRectangle> ink_;
};

// How much two rectangles cover each other: their common area over the area
// of both together, from 0 (apart) to 1 (the same).
double Overlap(double ax0, double ay0, double ax1, double ay1, double bx0, double by0, double bx1,
               double by1) {
  const double w = std::min(ax1, bx1) - std::max(ax0, bx0);
  const double h = std::min(ay1, by1) - std::max(ay0, by0);
  if (w <= 0 || h <= 0) return 0;
  const double common = w * h;
  const double all = (ax1 - ax0) * (ay1 - ay0) + (bx1 - bx0) * (by1 - by0) - common;
  return all > 0 ? common / all : 0;
}

double Overlap(const RsvgRectangle &ink, const huefinder::MetafileFrame &rect) {
  return Overlap(ink.x, ink.y, ink.x + ink.width, ink.y + ink.height, rect.Left, rect.Top,
                 rect.Right, rect.Bottom);
}

void WritePicture(const char *path, const unsigned char *pixels, int stride, int width,
                  int height) {
  std::FILE *out = std::fopen(path, "wb");
  if (!out) Fail(std::string("cannot write the picture: ") + std::strerror(errno));
  huefinder::RawPictureHeader header{};
  std::memcpy(header.Magic, huefinder::RawPictureMagic, sizeof header.Magic);
  header.Width = static_cast<std::uint32_t>(width);
  header.Height = static_cast<std::uint32_t>(height);
  bool ok = std::fwrite(&header, sizeof header, 1, out) == 1;
  for (int y = 0; ok && y < height; ++y) {
    ok = std::fwrite(pixels + static_cast<std::size_t>(y) * stride, 4, width, out) ==
         static_cast<std::size_t>(width);
  }
  if (std::fclose(out) != 0) ok = false;
  if (!ok) Fail(std::string("cannot write the picture: ") + std::strerror(errno));
}

// What the command line gives.
struct Arguments {
  const char *Input = nullptr;
  double Dpi = 0;
  const char *Output = nullptr;
  std::uint64_t MemoryLimit = UINT64_MAX;
};

Arguments ReadArguments(int argc, char **argv) {
  if (argc != 4 && argc != 5) {
    Fail("usage: huefinder-emf INPUT DOTS-PER-INCH OUTPUT [MEMORY-LIMIT-IN-BYTES]");
  }
  Arguments args;
  args.Input = argv[1];
  args.Output = argv[3];
  char *end = nullptr;
  args.Dpi = std::strtod(argv[2], &end);
  if (end == argv[2] || *end != '\0' || !(args.Dpi >= 1 && args.Dpi <= 10000)) {
    Fail("the screen resolution must be a number of dots per inch from 1 to 10000");
  }
  if (argc == 5) {
    errno = 0;
    const unsigned long long limit = std::strtoull(argv[4], &end, 10);
    if (end == argv[4] || *end != '\0' || errno != 0 || argv[4][0] == '-') {
      Fail("the memory limit must be a number of bytes");
    }
    args.MemoryLimit = limit;
  }
  return args;
}

// The metafile's bytes, cut to the length its header gives and without the
// idle mapping records; check is what CheckMetafile found.
std::string ReadMetafile(const char *path, huefinder::MetafileCheck &check) {
  std::string reason;
  std::optional<std::string> read = huefinder::ReadFileBytes(path, &reason);
  if (!read) Fail("cannot read the file: " + reason);
  std::string &bytes = *read;
  check = huefinder::CheckMetafile(bytes);
  if (!check.Ok) Fail(check.Reason);
  bytes.resize(check.Length);
  if (auto plain = huefinder::WithoutIdleMapping(bytes)) bytes = std::move(*plain);
  return std::move(bytes);
}

// The drawing of a metafile that states a size, and the frame it is drawn in.
std::unique_ptr<Drawing> DrawingOf(std::string &bytes, const huefinder::MetafileCheck &check,
                                   huefinder::MetafileFrame &frame) {
  auto drawing = std::make_unique<Drawing>(ToSvg(bytes));
  // A header whose bounds, mapped through the file's own first mapping, fit
  // where the file draws far better than as they stand, was written in
  // logical units: drawn by the mapped header, the picture is the drawing.
  if (drawing->Ink()) {
    if (const auto mapped = huefinder::HeaderMappedToDevice(bytes)) {
      RsvgRectangle ink = *drawing->Ink();
      ink.x += check.Bounds.Left;
      ink.y += check.Bounds.Top;
      const double asMapped = Overlap(ink, mapped->Bounds);
      if (asMapped >= 0.5 && asMapped > Overlap(ink, check.Bounds)) {
        bytes = huefinder::WithHeaderBox(std::move(bytes), *mapped);
        drawing = std::make_unique<Drawing>(ToSvg(bytes));
        frame = mapped->Frame;
      }
    }
  }
  // Everything it draws lies outside its frame: a white picture would hide
  // that.
  if (drawing->Ink() && !drawing->InkInside()) Fail("the metafile draws nothing inside its frame");
  return drawing;
}

// The drawing over white at width x height pixels, opaque, written to path.
void Render(const Drawing *drawing, int width, int height, const char *path) {
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    Fail("not enough memory for a picture of " + std::to_string(width) + " x " +
         std::to_string(height) + " pixels");
  }
  cairo_t *cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  if (drawing) drawing->Draw(cr, width, height);

  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // RGB24 leaves the top byte undefined; the window expects it opaque.
  unsigned char *pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto *row = reinterpret_cast<std::uint32_t *>(pixels + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] |= 0xff000000u;
  }
  WritePicture(path, pixels, stride, width, height);
  cairo_surface_destroy(surface);
}

int Run(int argc, char **argv) {
  const Arguments args = ReadArguments(argc, argv);
  huefinder::MetafileCheck check;
  std::string bytes = ReadMetafile(args.Input, check);

  huefinder::MetafileFrame frame = check.Frame;
  const PixelSize stated = huefinder::MetafilePixelSize(frame, args.Dpi);
  const bool empty = stated.Width < 1 || stated.Height < 1;
  std::unique_ptr<Drawing> drawing;
  if (!empty) drawing = DrawingOf(bytes, check, frame);

  const PixelSize natural = empty ? stated : huefinder::MetafilePixelSize(frame, args.Dpi);
  if (!empty && (natural.Width > MaxSide || natural.Height > MaxSide)) {
    Fail("the picture is too large to draw (" + std::to_string(natural.Width) + " x " +
         std::to_string(natural.Height) + " pixels)");
  }
  const int width = empty ? EmptyPictureSide : static_cast<int>(natural.Width);
  const int height = empty ? EmptyPictureSide : static_cast<int>(natural.Height);
  if (const auto tooLarge =
          huefinder::PictureTooLarge(static_cast<std::uint64_t>(width),
                                     static_cast<std::uint64_t>(height), 4, args.MemoryLimit)) {
    Fail(*tooLarge);
  }
  Render(drawing.get(), width, height, args.Output);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc &) {
    Fail("not enough memory");
  }
}
