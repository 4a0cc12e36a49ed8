// huefinder-emf: draws an enhanced metafile into a raw picture for the window.
// libemf2svg turns the metafile into SVG and librsvg draws that over white at
// the metafile's own size. Both have had crashes on damaged input, so the
// window runs this as a separate process with a time limit and never loads a
// metafile itself.
//
// Usage: huefinder-emf INPUT DOTS-PER-INCH OUTPUT
// Exit 0 with the picture in OUTPUT (see RawPictureHeader), or 1 with one line
// on standard error saying why not.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <emf2svg.h>
}

#include "data/RegularFile.h"
#include "picture/Metafile.h"

namespace {

using huefinder::EmptyPictureSide;
using huefinder::PixelSize;

// cairo's own limit on an image surface's side.
constexpr std::int64_t MaxSide = 32767;

[[noreturn]] void Fail(const std::string &reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::exit(1);
}

// Draws the SVG scaled so that its own extent fills the surface.
void DrawSvg(const std::string &svg, cairo_t *cr, int width, int height) {
  GError *error = nullptr;
  // From memory and without a base file: the drawing may not reach any other file.
  RsvgHandle *handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(svg.data()), svg.size(), &error);
  if (!handle) {
    const std::string reason = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    Fail("the converted drawing could not be read: " + reason);
  }
  gdouble svgWidth = 0, svgHeight = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgWidth, &svgHeight) || !(svgWidth > 0) ||
      !(svgHeight > 0)) {
    // Nothing with an extent was drawn: the white picture stands.
    g_object_unref(handle);
    return;
  }
  cairo_save(cr);
  cairo_scale(cr, width / svgWidth, height / svgHeight);
  const RsvgRectangle viewport{0, 0, svgWidth, svgHeight};
  const gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_restore(cr);
  g_object_unref(handle);
  if (!drawn) {
    const std::string reason = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    Fail("the converted drawing could not be drawn: " + reason);
  }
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

int Run(int argc, char **argv) {
  if (argc != 4) Fail("usage: huefinder-emf INPUT DOTS-PER-INCH OUTPUT");
  char *end = nullptr;
  const double dpi = std::strtod(argv[2], &end);
  if (end == argv[2] || *end != '\0' || !(dpi >= 1 && dpi <= 10000)) {
    Fail("the screen resolution must be a number of dots per inch from 1 to 10000");
  }

  std::string reason;
  std::optional<std::string> read = huefinder::ReadFileBytes(argv[1], &reason);
  if (!read) Fail("cannot read the file: " + reason);
  std::string &bytes = *read;
  const huefinder::MetafileCheck check = huefinder::CheckMetafile(bytes);
  if (!check.Ok) Fail(check.Reason);
  bytes.resize(check.Length);

  const PixelSize natural = huefinder::MetafilePixelSize(check.Frame, dpi);
  const bool empty = natural.Width < 1 || natural.Height < 1;
  if (!empty && (natural.Width > MaxSide || natural.Height > MaxSide)) {
    Fail("the picture is too large to draw (" + std::to_string(natural.Width) + " x " +
         std::to_string(natural.Height) + " pixels)");
  }
  const int width = empty ? EmptyPictureSide : static_cast<int>(natural.Width);
  const int height = empty ? EmptyPictureSide : static_cast<int>(natural.Height);

  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    Fail("not enough memory for a picture of " + std::to_string(width) + " x " +
         std::to_string(height) + " pixels");
  }
  cairo_t *cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  if (!empty) {
    generatorOptions options{};
    options.nameSpace = const_cast<char *>("");
    options.svgDelimiter = true;
    // The plain records; most EMF+ files carry them too, for programs without EMF+.
    options.emfplus = false;
    char *svg = nullptr;
    std::size_t svgLength = 0;
    const int converted = emf2svg(bytes.data(), bytes.size(), &svg, &svgLength, &options);
    if (converted == 0 || !svg) {
      std::free(svg);
      Fail("the metafile could not be converted");
    }
    const std::string drawing(svg, svgLength);
    std::free(svg);
    DrawSvg(drawing, cr, width, height);
  }

  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // RGB24 leaves the top byte undefined; the window expects it opaque.
  unsigned char *pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto *row = reinterpret_cast<std::uint32_t *>(pixels + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] |= 0xff000000u;
  }
  WritePicture(argv[3], pixels, stride, width, height);
  cairo_surface_destroy(surface);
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
