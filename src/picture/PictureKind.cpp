/*
 * Chooses a picture's kind by comparing its lowered extension, dot included, with fixed strings;
 * the file is never opened.
 */
#include "picture/PictureKind.h"

#include "data/Stitchstructures.h"

namespace huefinder {

std::string LowerExtension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Cutting the directories off first keeps their dots out of the search: "a.b/c" has no
  // extension, while "x.tar.GIF" gives ".gif".
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  return AsciiLower(name.substr(dot));
}

PictureKind PictureKindOf(std::string_view path) {
  const std::string extension = LowerExtension(path);
  if (extension == ".bmp") return PictureKind::Bitmap;
  if (extension == ".jpg" || extension == ".jpeg") return PictureKind::Jpeg;
  if (extension == ".emf") return PictureKind::Metafile;
  if (extension == ".gif") return PictureKind::Gif;
  if (extension == ".png") return PictureKind::Png;
  if (extension == ".webp") return PictureKind::Webp;
  if (extension == ".tif" || extension == ".tiff") return PictureKind::Tiff;
  return PictureKind::None;
}

}  // namespace huefinder
