#include "data/FlossScheme.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <exception>

#include "data/Stitchstructures.h"
#include "data/TextEncoding.h"

namespace huefinder {
namespace {

// Text as UTF-8: an encoding the parser does not know leaves the bytes as
// they were, taken here as Windows-1252.
std::string Trimmed(const char *text) {
  const std::string_view trimmed = TrimText(text);
  return IsValidUtf8(trimmed) ? std::string(trimmed) : Cp1252ToUtf8(trimmed);
}

// The line of a byte offset, from 1.
std::int32_t LineAt(std::string_view bytes, std::ptrdiff_t offset) {
  if (offset < 0) return 0;
  const auto *const end = bytes.begin() + std::min<std::ptrdiff_t>(offset, std::ssize(bytes));
  return static_cast<std::int32_t>(std::count(bytes.begin(), end, '\n')) + 1;
}

std::optional<std::int32_t> Component(const pugi::xml_node &colour, const char *name) {
  const std::string text = Trimmed(colour.child_value(name));
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > 255)
    return std::nullopt;
  return value;
}

// Reads one <floss>; the reason when it cannot be.
std::string ReadFloss(const pugi::xml_node &floss, SchemeFloss &read) {
  read.Number = Trimmed(floss.child_value("name"));
  read.Name = Trimmed(floss.child_value("description"));
  if (read.Number.empty()) return "it has no <name>, the thread's number";
  const pugi::xml_node colour = floss.child("color");
  if (!colour) return "it has no <color>";
  std::int32_t *const parts[] = {&read.Red, &read.Green, &read.Blue};
  const char *const names[] = {"red", "green", "blue"};
  for (int k = 0; k < 3; ++k) {
    const std::optional<std::int32_t> value = Component(colour, names[k]);
    if (!value) return std::string("its <") + names[k] + "> is not a whole number from 0 to 255";
    *parts[k] = *value;
  }
  return {};
}

}  // namespace

bool LooksLikeXml(std::string_view bytes) {
  std::size_t step = 1;  // bytes a character takes
  std::size_t at = 0;    // of the character's code in each step
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
  } else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    at = bytes[0] == '\xFF' ? 0 : 1;
    bytes.remove_prefix(2);
    step = 2;
  }
  for (std::size_t i = 0; i + step <= bytes.size(); i += step) {
    const char c = bytes[i + at];
    if (step == 2 && bytes[i + 1 - at] != '\0') return false;
    if (c == '<') return true;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return false;
}

FlossScheme ReadFlossScheme(std::string_view bytes) {
  FlossScheme scheme;
  try {
    pugi::xml_document document;
    // The default parse reads no document type declaration, so no entity of
    // one is ever expanded, and nothing outside the text is opened.
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
      scheme.Error = "it is no well-formed XML (line " +
                     std::to_string(LineAt(bytes, parsed.offset)) + ": " + parsed.description() +
                     ")";
      return scheme;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "flossScheme") {
      scheme.Error = "it is XML, but no KXStitch floss scheme (its root is <" +
                     MessageText(root.name(), 40) + ">, not <flossScheme>)";
      return scheme;
    }
    scheme.Title = Trimmed(root.child_value("title"));
    std::int32_t entry = 0;
    for (const pugi::xml_node &floss : root.children("floss")) {
      SchemeFloss read;
      read.Entry = ++entry;
      read.Line = LineAt(bytes, floss.offset_debug());
      const std::string fault = ReadFloss(floss, read);
      if (fault.empty()) {
        scheme.Flosses.push_back(std::move(read));
      } else {
        scheme.Skipped.push_back({read.Line, "floss " + std::to_string(entry) + ": " + fault});
      }
    }
  } catch (const std::exception &e) {
    FlossScheme failed;
    failed.Error = e.what();
    return failed;
  }
  return scheme;
}

std::string SchemeText(std::string_view utf8) {
  std::string text(TrimText(utf8));
  // U+2011 (non-breaking hyphen) and U+2010 (hyphen), which the code page lacks.
  for (const std::string_view hyphen : {"\xE2\x80\x91", "\xE2\x80\x90"}) {
    for (std::size_t at = text.find(hyphen); at != std::string::npos; at = text.find(hyphen, at))
      text.replace(at, hyphen.size(), "-");
  }
  std::replace(text.begin(), text.end(), ',', ' ');
  // A line break or tab inside an element would break the list's line.
  for (char &c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return text;
}

std::string FlossSchemeListText(const FlossScheme &scheme, std::string_view title,
                                std::optional<std::int32_t> neutralSpread) {
  std::string text = "#Title=" + Utf8ToCp1252(SchemeText(title)) + "\r\n";
  for (const SchemeFloss &floss : scheme.Flosses) {
    const std::int32_t spread = std::max({floss.Red, floss.Green, floss.Blue}) -
                                std::min({floss.Red, floss.Green, floss.Blue});
    if (neutralSpread && spread > *neutralSpread) continue;
    text.append(Utf8ToCp1252(SchemeText(floss.Number))).append(",");
    const std::string name = Utf8ToCp1252(SchemeText(floss.Name));
    // An empty column would be read as the next one's text.
    text.append(name.empty() ? " " : name).append(",");
    text.append(NumberText(floss.Red)).append(",").append(NumberText(floss.Green)).append(",");
    text.append(NumberText(floss.Blue)).append(",");
    text.append(NumberText(MakeColour(floss.Red, floss.Green, floss.Blue))).append("\r\n");
  }
  return text;
}

}  // namespace huefinder
