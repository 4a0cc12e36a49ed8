#include "data/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace huefinder {
namespace {

struct IconvCloser {
  void operator()(iconv_t *cd) const {
    iconv_close(*cd);
    delete cd;
  }
};

// Converts with iconv. Characters the target cannot hold are transliterated or
// become "?"; malformed input gives "?" and the converter steps over one unit.
std::string Convert(std::string_view input, const char *from, const char *to,
                    std::size_t unitSize) {
  iconv_t raw = iconv_open(to, from);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): (iconv_t)-1 is iconv_open's failure value.
  if (raw == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::unique_ptr<iconv_t, IconvCloser> cd(new iconv_t(raw));

  std::string out;
  out.resize(input.size() * 2 + 16);
  char *in = const_cast<char *>(input.data());
  std::size_t inLeft = input.size();
  std::size_t used = 0;
  while (inLeft > 0) {
    char *dst = out.data() + used;
    std::size_t outLeft = out.size() - used;
    std::size_t r = iconv(*cd, &in, &inLeft, &dst, &outLeft);
    used = out.size() - outLeft;
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2 + 16);
    } else if (errno == EILSEQ || errno == EINVAL) {
      // Malformed or truncated sequence: mark it and skip one code unit.
      if (used == out.size()) out.resize(out.size() * 2 + 16);
      out[used++] = '?';
      std::size_t skip = inLeft < unitSize ? inLeft : unitSize;
      in += skip;
      inLeft -= skip;
    } else {
      break;
    }
  }
  out.resize(used);
  return out;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string DecodeToCp1252(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF"))
    return Convert(bytes.substr(3), "UTF-8", "WINDOWS-1252//TRANSLIT", 1);
  if (StartsWith(bytes, "\xFF\xFE"))
    return Convert(bytes.substr(2), "UTF-16LE", "WINDOWS-1252//TRANSLIT", 2);
  if (StartsWith(bytes, "\xFE\xFF"))
    return Convert(bytes.substr(2), "UTF-16BE", "WINDOWS-1252//TRANSLIT", 2);
  return std::string(bytes);
}

std::string DecodeToUtf8(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    const std::string_view rest = bytes.substr(3);
    return IsValidUtf8(rest) ? std::string(rest) : Convert(rest, "UTF-8", "UTF-8", 1);
  }
  if (StartsWith(bytes, "\xFF\xFE")) return Convert(bytes.substr(2), "UTF-16LE", "UTF-8", 2);
  if (StartsWith(bytes, "\xFE\xFF")) return Convert(bytes.substr(2), "UTF-16BE", "UTF-8", 2);
  return IsValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i]; 0 when there is
// none (a stray continuation byte, an overlong form, a surrogate, a code point
// beyond U+10FFFF, a cut sequence).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  char32_t cp = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    cp = b & 0x07;
  } else {
    return 0;  // a continuation byte, an overlong lead (C0, C1) or beyond F4
  }
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view text) {
  // 0xA0-0xFF are Latin-1; 0x80-0x9F hold the code page's own characters. The
  // five unassigned bytes pass through as their C1 controls.
  static constexpr char16_t high[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    char32_t cp = b < 0x80 ? b : (b < 0xA0 ? high[b - 0x80] : b);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  return Convert(text, "UTF-8", "WINDOWS-1252//TRANSLIT", 1);
}

std::optional<std::string> ExactCp1252(std::string_view utf8) {
  std::string cp1252 = Utf8ToCp1252(utf8);
  // A character without a form comes back as something else ("?", "No").
  if (Cp1252ToUtf8(cp1252) != utf8) return std::nullopt;
  return cp1252;
}

namespace {

char LowerByte(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // Accented capitals of the code page, except the multiplication sign.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  switch (b) {
    case 0x8A:
      return static_cast<char>(0x9A);  // S caron
    case 0x8C:
      return static_cast<char>(0x9C);  // OE
    case 0x8E:
      return static_cast<char>(0x9E);  // Z caron
    case 0x9F:
      return static_cast<char>(0xFF);  // Y diaeresis
    default:
      return c;
  }
}

}  // namespace

std::string LowerCp1252(std::string_view text) {
  std::string out(text);
  for (char &c : out) c = LowerByte(c);
  return out;
}

std::string MessageText(std::string_view text, std::size_t max, TextCode code) {
  static const char digits[] = "0123456789ABCDEF";
  const auto escape = [](std::string &out, unsigned char b) {
    out += "\\x";
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  };
  std::string out;
  std::size_t shown = 0;
  std::size_t i = 0;
  for (; i < text.size() && shown < max; ++shown) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) {
      escape(out, b);
      ++i;
      continue;
    }
    if (b < 0x80 || code == TextCode::Cp1252) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceAt(text, i);
    const bool c1 = length == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (length == 0 || c1) {
      // One escape a byte: a C1 control shows both of its bytes.
      for (std::size_t k = 0; k < (c1 ? 2u : 1u); ++k)
        escape(out, static_cast<unsigned char>(text[i + k]));
      i += c1 ? 2 : 1;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  if (i < text.size()) {
    out += code == TextCode::Utf8 ? "\xE2\x80\xA6" : "\x85";  // "…"
    out += " (" + std::to_string(text.size()) + " bytes)";
  }
  return out;
}

}  // namespace huefinder
