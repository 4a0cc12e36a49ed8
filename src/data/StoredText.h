// A file the program keeps for the user (an owned list, a range's colours),
// taken apart into lines in its own encoding, so that a save can change some
// lines and leave every other byte as it was: text the program cannot show,
// the way entries were written, the file's line endings and byte-order mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace huefinder {

enum class StoredEncoding { Cp1252, Utf8, Utf16Le, Utf16Be };

// One line, in units of the text (bytes, or UTF-16 units after the mark): its
// text [Begin, End) and its ending [End, Next).
struct StoredLine {
  std::size_t Begin = 0, End = 0, Next = 0;
};

class StoredText {
 public:
  // The encoding as DecodeToUtf8 finds it: a byte-order mark selects it;
  // without one, valid UTF-8 is UTF-8 and anything else Windows-1252.
  explicit StoredText(std::string_view bytes);

  StoredEncoding Encoding() const { return encoding_; }
  // One char a unit: ASCII as it is, anything else a byte of 0x80 or above.
  // Only ASCII marks lines and entries, so they are found alike in every
  // encoding, without decoding the rest.
  std::string_view Text() const { return text_; }
  std::string_view Mark() const { return mark_; }
  // Half a UTF-16 unit at the very end, kept as it was.
  std::string_view Tail() const { return tail_; }

  // Lines end in CR LF, LF or CR, as SplitLines cuts them.
  std::vector<StoredLine> Lines() const;
  // The first line ending of the text, or LF, in units.
  std::string_view Ending() const;

  // The bytes of the units [begin, end).
  std::string_view Bytes(std::size_t begin, std::size_t end) const;
  // The units [begin, end) as UTF-8, as DecodeToUtf8 would give them.
  std::string Utf8(std::size_t begin, std::size_t end) const;

  // Whether the file's encoding holds every character of this UTF-8 text.
  bool Holds(std::string_view utf8) const;
  // UTF-8 text in the file's encoding (characters it cannot hold become "?").
  std::string Encode(std::string_view utf8) const;

 private:
  bool Wide() const {
    return encoding_ == StoredEncoding::Utf16Le || encoding_ == StoredEncoding::Utf16Be;
  }
  char16_t Unit(std::size_t i) const;

  StoredEncoding encoding_ = StoredEncoding::Utf8;
  std::string_view mark_, body_, tail_, text_;
  std::string narrow_;
};

}  // namespace huefinder
