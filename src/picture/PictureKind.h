// Which picture files the program opens, told by the file name alone.
#pragma once

#include <string>
#include <string_view>

namespace huefinder {

enum class PictureKind { None, Bitmap, Jpeg, Metafile, Gif, Png, Webp, Tiff };

// The name's last dot and what follows it, in lower case; empty when the part
// after the last '/' has no dot. Only ASCII letters are lowered: every accepted
// extension is ASCII, and no locale may turn ".GIF" into something else.
std::string LowerExtension(std::string_view path);

// The kind that the extension names, or None for any other extension.
PictureKind PictureKindOf(std::string_view path);

}  // namespace huefinder
