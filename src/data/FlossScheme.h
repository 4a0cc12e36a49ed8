// Floss schemes of the cross-stitch pattern editor KXStitch: XML, a
// <flossScheme> with a <title> and one <floss> a thread, each with <name> (the
// thread's number), <description> (its name) and <color> holding <red>,
// <green> and <blue>. The shipped thread lists were made from these, and the
// same reader takes a scheme in as a range of the user's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huefinder {

struct SchemeFloss {
  std::int32_t Entry = 0;  // its place among the <floss> entries, from 1
  std::int32_t Line = 0;   // the line it starts on, from 1
  std::string Number;      // UTF-8, without blanks around it
  std::string Name;        // UTF-8, without blanks around it
  std::int32_t Red = 0, Green = 0, Blue = 0;
};

struct SchemeFault {
  std::int32_t Line = 0;
  std::string Reason;  // UTF-8
};

struct FlossScheme {
  std::string Error;  // why the text is no scheme at all; then nothing else is set
  std::string Title;  // UTF-8
  std::vector<SchemeFloss> Flosses;
  std::vector<SchemeFault> Skipped;  // entries that could not be read
  bool Ok() const { return Error.empty(); }
};

// Reads a scheme's bytes (UTF-8 or UTF-16 with a byte-order mark, or an
// encoding its declaration names). No document type or outside entity is
// read. Never throws.
FlossScheme ReadFlossScheme(std::string_view bytes);

// True when the bytes begin (after blanks and a byte-order mark) with "<":
// XML, which can only be a floss scheme here.
bool LooksLikeXml(std::string_view bytes);

// The shipped thread lists' form of a scheme: "#Title=" and `title`, then
// Number,Name,Red,Green,Blue,Colour lines ending in CR LF, Windows-1252.
// Commas and control characters in texts become blanks and the non-breaking
// and plain hyphens "-", as the lists were always made; an empty name is one
// blank. With `neutralSpread`, only the threads whose
// largest and smallest component differ by at most that many are kept.
std::string FlossSchemeListText(const FlossScheme &scheme, std::string_view title,
                                std::optional<std::int32_t> neutralSpread);

// A text of a scheme as a list column holds it: blanks around it dropped,
// commas and control characters made blanks, the Unicode hyphens "-".
std::string SchemeText(std::string_view utf8);

}  // namespace huefinder
