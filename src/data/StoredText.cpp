/*
 * Splits a stored file's bytes into mark, body and odd trailing byte, and offers the body as a
 * text with one char per unit. Offsets found in that text, by Lines or by a caller's own search,
 * go back to Bytes for the untouched original or to Utf8 for decoded text. Encode turns new text
 * into the file's encoding without adding a mark. The views point into the caller's buffer, which
 * must outlive the object.
 */
#include "data/StoredText.h"

#include <algorithm>

#include "data/TextEncoding.h"

namespace huefinder {

StoredText::StoredText(std::string_view bytes) {
  // The marks in the order DecodeToUtf8 looks for them.
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    encoding_ = StoredEncoding::Utf8;
    mark_ = bytes.substr(0, 3);
  } else if (bytes.starts_with("\xFF\xFE")) {
    encoding_ = StoredEncoding::Utf16Le;
    mark_ = bytes.substr(0, 2);
  } else if (bytes.starts_with("\xFE\xFF")) {
    encoding_ = StoredEncoding::Utf16Be;
    mark_ = bytes.substr(0, 2);
  } else {
    // Plain ASCII and an empty file count as UTF-8, so Holds accepts every character for them.
    encoding_ = IsValidUtf8(bytes) ? StoredEncoding::Utf8 : StoredEncoding::Cp1252;
  }
  const std::string_view body = bytes.substr(mark_.size());
  if (!Wide()) {
    body_ = body;
    text_ = body;
    return;
  }
  // UTF-16 needs whole pairs: a body of 5 bytes gives 4 to body_ and 1 to tail_.
  tail_ = body.substr(body.size() - body.size() % 2);
  body_ = body.substr(0, body.size() - tail_.size());
  narrow_.reserve(body_.size() / 2);
  for (std::size_t i = 0; i < body_.size() / 2; ++i) {
    const char16_t unit = Unit(i);
    // One placeholder per unit keeps indexes equal to unit numbers, and a unit such as U+0A0D
    // can't pass for a line ending.
    narrow_.push_back(unit < 0x80 ? static_cast<char>(unit) : '\x80');
  }
  text_ = narrow_;
}

char16_t StoredText::Unit(std::size_t i) const {
  const auto first = static_cast<unsigned char>(body_[2 * i]);
  const auto second = static_cast<unsigned char>(body_[2 * i + 1]);
  return encoding_ == StoredEncoding::Utf16Le ? static_cast<char16_t>(first | second << 8)
                                              : static_cast<char16_t>(first << 8 | second);
}

std::vector<StoredLine> StoredText::Lines() const {
  std::vector<StoredLine> lines;
  for (std::size_t at = 0; at < text_.size();) {
    StoredLine line;
    line.Begin = at;
    line.End = std::min(text_.find_first_of("\r\n", at), text_.size());
    line.Next = line.End;
    // "a\r\nb" gives {0, 1, 3} and {3, 4, 4}; an ending at the very end starts no further empty
    // line.
    if (line.End < text_.size()) line.Next += text_.compare(line.End, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back(line);
    at = line.Next;
  }
  return lines;
}

std::string_view StoredText::Ending() const {
  const std::size_t at = text_.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\n";
  if (text_.compare(at, 2, "\r\n") == 0) return "\r\n";
  return text_.substr(at, 1);
}

std::string_view StoredText::Bytes(std::size_t begin, std::size_t end) const {
  const std::size_t width = Wide() ? 2 : 1;
  return body_.substr(begin * width, (end - begin) * width);
}

std::string StoredText::Utf8(std::size_t begin, std::size_t end) const {
  const std::string_view bytes = Bytes(begin, end);
  switch (encoding_) {
    case StoredEncoding::Cp1252:
      return Cp1252ToUtf8(bytes);
    case StoredEncoding::Utf8:
      // With the mark put back, malformed bytes are decoded as damaged UTF-8 instead of falling
      // back to Windows-1252.
      return mark_.empty() ? std::string(bytes) : DecodeToUtf8(std::string(mark_).append(bytes));
    case StoredEncoding::Utf16Le:
    case StoredEncoding::Utf16Be:
      return DecodeToUtf8(std::string(mark_).append(bytes));
  }
  return std::string(bytes);
}

bool StoredText::Holds(std::string_view utf8) const {
  if (encoding_ != StoredEncoding::Cp1252) return true;
  // A character the code page lacks comes back changed from the round trip, so the comparison
  // fails.
  return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8;
}

std::string StoredText::Encode(std::string_view utf8) const {
  if (encoding_ == StoredEncoding::Cp1252) return Utf8ToCp1252(utf8);
  if (!Wide()) return std::string(utf8);
  std::string out;
  const auto put = [&](char32_t unit) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    out.push_back(encoding_ == StoredEncoding::Utf16Le ? low : high);
    out.push_back(encoding_ == StoredEncoding::Utf16Le ? high : low);
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (code < 0x10000) {
      put(code);
    } else {
      // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, giving D83D and DE00.
      code -= 0x10000;
      put(0xD800 + (code >> 10));
      put(0xDC00 + (code & 0x3FF));
    }
  }
  return out;
}

}  // namespace huefinder
