#include "colours/Measurements.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "data/ListFiles.h"
#include "data/NumberLookup.h"
#include "data/TextEncoding.h"

namespace huefinder {
namespace {

// A piece of the table as a message shows it.
std::string Shown(std::string_view text, std::size_t max = 40) { return MessageText(text, max); }

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// What a column of the header holds. Name and Dark count only for a range's
// table (ParseRangeTable).
enum class Role { Ignored, Number, Red, Green, Blue, Hex, L, A, LabB, EitherB, Name, Dark };

Role RoleNamed(const std::string &name) {
  if (name == "number" || name == "thread") return Role::Number;
  if (name == "r" || name == "red") return Role::Red;
  if (name == "g" || name == "green") return Role::Green;
  if (name == "blue") return Role::Blue;
  if (name == "b") return Role::EitherB;  // blue, or the b of L, a, b
  if (name == "hex") return Role::Hex;
  if (name == "l" || name == "l*") return Role::L;
  if (name == "a" || name == "a*") return Role::A;
  if (name == "b*") return Role::LabB;
  if (name == "name") return Role::Name;
  if (name == "dark") return Role::Dark;
  return Role::Ignored;
}

constexpr std::size_t RoleCount = 12;
constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);

// The column of each role.
struct Columns {
  std::array<std::size_t, RoleCount> Of;
  std::size_t Count = 0;  // columns the header has
  Columns() { Of.fill(NoColumn); }
  std::size_t &operator[](Role role) { return Of[static_cast<std::size_t>(role)]; }
  bool Has(Role role) const { return Of[static_cast<std::size_t>(role)] != NoColumn; }
};

// A line taken apart into fields; Fault says what is wrong when it could not be.
struct Fields {
  std::vector<std::string> Values;
  const char *Fault = nullptr;
};

// Splits at the separator. A field whose first non-blank is a quotation mark
// is quoted: it runs to the next lone quotation mark, a doubled one standing
// for one, and only blanks may follow it before the separator. It is taken
// as it stands; any other field without the blanks around it.
void SplitFields(std::string_view line, char separator, Fields &fields) {
  fields.Values.clear();
  fields.Fault = nullptr;
  const std::size_t n = line.size();
  auto blank = [&](std::size_t at) { return line[at] != separator && IsBlank(line[at]); };
  std::size_t at = 0;
  for (;;) {
    std::string &field = fields.Values.emplace_back();
    std::size_t j = at;
    while (j < n && blank(j)) ++j;
    if (j < n && line[j] == '"') {
      for (++j;; ++j) {
        if (j >= n) {
          fields.Fault = "a quotation mark is not closed";
          return;
        }
        if (line[j] != '"') {
          field.push_back(line[j]);
        } else if (j + 1 < n && line[j + 1] == '"') {
          field.push_back('"');
          ++j;
        } else {
          break;
        }
      }
      for (++j; j < n && blank(j);) ++j;
      if (j < n && line[j] != separator) {
        fields.Fault = "text follows a closing quotation mark";
        return;
      }
      at = j;
    } else {
      const std::size_t end = std::min(line.find(separator, at), n);
      field.assign(TrimText(line.substr(at, end - at)));
      at = end;
    }
    if (at >= n) return;
    ++at;  // the separator
  }
}

bool AllBlank(const std::vector<std::string> &values) {
  return std::ranges::all_of(values, [](const std::string &v) { return TrimText(v).empty(); });
}

// A whole number in 0..255. Fractions are refused, not rounded: a tool that
// writes 0..1 would otherwise import as near black without a word.
std::optional<std::int32_t> ReadComponent(std::string_view text) {
  text = TrimText(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > 255) return std::nullopt;
  return value;
}

std::optional<ColourValue> ReadHex(std::string_view text) {
  text = TrimText(text);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + 6, value, 16);
  if (error != std::errc() || end != text.data() + 6) return std::nullopt;
  return MakeColour(static_cast<std::int32_t>(value >> 16),
                    static_cast<std::int32_t>((value >> 8) & 255),
                    static_cast<std::int32_t>(value & 255));
}

// A decimal number with a point, whatever the locale.
std::optional<double> ReadDecimal(std::string_view text) {
  text = TrimText(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// "#illuminant=D65" and the like; nothing for any other comment.
struct Directive {
  bool IsIlluminant = false;
  std::optional<LabWhite> White;  // none for an unknown white
  std::string Value;
};

Directive ReadComment(std::string_view line) {
  Directive directive;
  std::string_view body = TrimText(line);
  body.remove_prefix(1);  // the "#"
  const std::size_t equals = body.find('=');
  if (equals == std::string_view::npos ||
      AsciiLower(TrimText(body.substr(0, equals))) != "illuminant")
    return directive;
  directive.IsIlluminant = true;
  directive.Value = std::string(TrimText(body.substr(equals + 1)));
  const std::string value = AsciiLower(directive.Value);
  if (value == "d50") directive.White = LabWhite::D50;
  if (value == "d65") directive.White = LabWhite::D65;
  return directive;
}

// The header's columns; a fault in *fault.
Columns ReadHeader(const std::vector<std::string> &names, ColourColumns &form, std::string &fault) {
  Columns columns;
  columns.Count = names.size();
  std::vector<std::size_t> eitherB;
  for (std::size_t c = 0; c < names.size(); ++c) {
    const std::string name = AsciiLower(TrimText(names[c]));
    const Role role = RoleNamed(name);
    if (role == Role::Ignored) continue;
    // A range's name and dark columns: the first of each counts.
    if ((role == Role::Name || role == Role::Dark) && columns.Has(role)) continue;
    if (role == Role::EitherB) {
      eitherB.push_back(c);
      continue;
    }
    if (columns.Has(role)) {
      fault = "the header names \"" + Shown(TrimText(names[c]), 20) + "\" twice";
      return columns;
    }
    columns[role] = c;
  }
  // A "b" is blue beside r and g, the b of L*a*b* beside L and a; with both
  // forms there, the first b goes to the form that starts first.
  const bool wantsBlue =
      columns.Has(Role::Red) && columns.Has(Role::Green) && !columns.Has(Role::Blue);
  const bool wantsLabB = columns.Has(Role::L) && columns.Has(Role::A) && !columns.Has(Role::LabB);
  if (eitherB.size() == 1) {
    if (wantsBlue)
      columns[Role::Blue] = eitherB[0];
    else if (wantsLabB)
      columns[Role::LabB] = eitherB[0];
  } else if (eitherB.size() == 2 && wantsBlue && wantsLabB) {
    const bool rgbFirst = std::min(columns[Role::Red], columns[Role::Green]) <
                          std::min(columns[Role::L], columns[Role::A]);
    columns[Role::Blue] = eitherB[rgbFirst ? 0 : 1];
    columns[Role::LabB] = eitherB[rgbFirst ? 1 : 0];
  } else if (eitherB.size() >= 2) {
    fault = "the header names \"b\" more often than it has R, G, B and L, a, b columns";
    return columns;
  }

  if (!columns.Has(Role::Number)) {
    fault = "the header names no thread column (\"number\" or \"thread\")";
  } else if (columns.Has(Role::Red) && columns.Has(Role::Green) && columns.Has(Role::Blue)) {
    form = ColourColumns::Rgb;
  } else if (columns.Has(Role::Hex)) {
    form = ColourColumns::Hex;
  } else if (columns.Has(Role::L) && columns.Has(Role::A) && columns.Has(Role::LabB)) {
    form = ColourColumns::Lab;
  } else {
    fault = "the header names no colour columns (R, G, B or hex or L, a, b)";
  }
  return columns;
}

// A reading of D65 is kept as D50 to four decimals: a colorimeter gives two.
LabColour Kept(const LabColour &lab, LabWhite white) {
  if (white == LabWhite::D50) return lab;
  const LabColour d50 = LabToD50(lab, white);
  const auto round = [](double value) { return std::round(value * 1e4) / 1e4 + 0.0; };
  return {round(d50.L), round(d50.a), round(d50.b)};
}

// The L*a*b* columns of a line, when all three hold numbers in their ranges;
// otherwise a fault in *fault when `fault` is given, or nothing.
std::optional<LabColour> ReadLab(const std::vector<std::string> &values,
                                 const std::vector<std::string> &names, const Columns &columns,
                                 std::string *fault) {
  const auto &of = columns.Of;
  auto at = [&](Role role) { return of[static_cast<std::size_t>(role)]; };
  auto bad = [&](std::size_t column, const char *what) -> std::optional<LabColour> {
    if (fault) {
      *fault = std::string(TrimText(names[column])) + " \"" + Shown(TrimText(values[column]), 20) +
               "\" is not " + what;
    }
    return std::nullopt;
  };
  const std::optional<double> l = ReadDecimal(values[at(Role::L)]);
  if (!l || *l < 0 || *l > 100) return bad(at(Role::L), "a number from 0 to 100");
  const std::optional<double> a = ReadDecimal(values[at(Role::A)]);
  // Far beyond any colour: no reading of a real thread comes near.
  if (!a || std::fabs(*a) > 500) return bad(at(Role::A), "a number from -500 to 500");
  const std::optional<double> b = ReadDecimal(values[at(Role::LabB)]);
  if (!b || std::fabs(*b) > 500) return bad(at(Role::LabB), "a number from -500 to 500");
  return LabColour{*l, *a, *b};
}

// Reads one data line's colour into the reading; a fault in *fault.
void ReadColour(const std::vector<std::string> &values, const std::vector<std::string> &names,
                const Columns &columns, ColourColumns form, LabWhite white, Measurement &reading,
                std::string &fault) {
  auto bad = [&](std::size_t column, const char *what) {
    fault = std::string(TrimText(names[column])) + " \"" + Shown(TrimText(values[column]), 20) +
            "\" is not " + what;
  };
  const auto &of = columns.Of;
  auto at = [&](Role role) { return of[static_cast<std::size_t>(role)]; };
  switch (form) {
    case ColourColumns::Rgb: {
      std::int32_t rgb[3] = {0, 0, 0};
      const Role roles[3] = {Role::Red, Role::Green, Role::Blue};
      for (int k = 0; k < 3; ++k) {
        const std::optional<std::int32_t> value = ReadComponent(values[at(roles[k])]);
        if (!value) return bad(at(roles[k]), "a whole number from 0 to 255");
        rgb[k] = *value;
      }
      reading.Colour = MakeColour(rgb[0], rgb[1], rgb[2]);
      break;
    }
    case ColourColumns::Hex: {
      const std::optional<ColourValue> value = ReadHex(values[at(Role::Hex)]);
      if (!value) return bad(at(Role::Hex), "a colour of six hex digits (#RRGGBB)");
      reading.Colour = *value;
      break;
    }
    case ColourColumns::Lab: {
      const std::optional<LabColour> lab = ReadLab(values, names, columns, &fault);
      if (!lab) return;
      const LabToScreen screen = LabToSrgb(*lab, white);
      reading.Colour = MakeColour(screen.Colour.Red, screen.Colour.Green, screen.Colour.Blue);
      reading.Clipped = screen.Clipped;
      reading.Reading = Kept(*lab, white);
      return;
    }
  }
  // L*a*b* beside the colour is its reading when it gives that colour: an
  // export's, whose R, G, B are its reading brought to the screen.
  if (!columns.Has(Role::L) || !columns.Has(Role::A) || !columns.Has(Role::LabB)) return;
  const std::optional<LabColour> lab = ReadLab(values, names, columns, nullptr);
  if (!lab) return;
  const LabToScreen screen = LabToSrgb(*lab, white);
  if (MakeColour(screen.Colour.Red, screen.Colour.Green, screen.Colour.Blue) == reading.Colour)
    reading.Reading = Kept(*lab, white);
}

MeasurementImport Refused(std::int32_t line, const std::string &fault) {
  MeasurementImport refused;
  refused.ErrorLine = line;
  refused.Error = line > 0 ? "Line " + std::to_string(line) + ": " + fault : fault;
  return refused;
}

std::string InLine(std::string_view line) { return " in \"" + Shown(line) + "\""; }

// Cuts the next line off rest. Lines end in CR LF, LF or CR, as SplitLines cuts them.
std::string_view CutLine(std::string_view &rest) {
  const std::size_t lineEnd = std::min(rest.find_first_of("\r\n"), rest.size());
  const std::string_view line = rest.substr(0, lineEnd);
  std::size_t skip = lineEnd;
  if (skip < rest.size()) skip += rest.substr(skip, 2) == "\r\n" ? 2 : 1;
  rest.remove_prefix(skip);
  return line;
}

// What the header line sets for the lines after it.
struct TableLayout {
  char Separator = ',';
  std::vector<std::string> Names;
  Columns Of;
  bool HeaderRead = false;
};

// A line before the first entry: blank, a comment (which may name the white) or
// the header. Returns what is wrong with it, empty when nothing is.
std::string ReadLeadingLine(std::string_view line, std::string_view trimmed, Fields &fields,
                            TableLayout &layout, MeasurementImport &import) {
  if (trimmed.empty()) return {};
  if (trimmed.front() == '#') {
    const Directive directive = ReadComment(trimmed);
    if (directive.IsIlluminant && !directive.White) {
      return "the illuminant \"" + Shown(directive.Value, 20) + "\" is neither D50 nor D65";
    }
    if (directive.White) import.White = *directive.White;
    return {};
  }
  layout.Separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
  SplitFields(line, layout.Separator, fields);
  if (fields.Fault != nullptr) return fields.Fault + InLine(line);
  layout.Names = fields.Values;
  std::string fault;
  layout.Of = ReadHeader(layout.Names, import.Columns, fault);
  if (!fault.empty()) return fault + InLine(line);
  import.StorageLayout = line == UserColoursHeader;
  layout.HeaderRead = true;
  return {};
}

// A line after the header: blank, or a reading added to the import's entries.
// Returns what is wrong with it, empty when nothing is.
std::string ReadEntryLine(std::string_view line, std::int32_t number, Fields &fields,
                          const TableLayout &layout, MeasurementImport &import) {
  if (TrimText(line).empty()) return {};
  SplitFields(line, layout.Separator, fields);
  if (fields.Fault != nullptr) return fields.Fault + InLine(line);
  if (fields.Values.size() != layout.Of.Count) {
    if (AllBlank(fields.Values)) return {};  // a spreadsheet's empty row
    return std::to_string(fields.Values.size()) + " columns where the header has " +
           std::to_string(layout.Of.Count) + InLine(line);
  }
  Measurement reading;
  reading.Line = number;
  reading.Number = fields.Values[layout.Of.Of[static_cast<std::size_t>(Role::Number)]];
  if (reading.Number.empty()) {
    if (AllBlank(fields.Values)) return {};
    return "no thread number" + InLine(line);
  }
  std::string fault;
  ReadColour(fields.Values, layout.Names, layout.Of, import.Columns, import.White, reading, fault);
  if (!fault.empty()) return fault + InLine(line);
  reading.Text = std::string(line);
  import.Entries.push_back(std::move(reading));
  return {};
}

// Ties each reading to the thread of its number; numbers of no thread are
// listed once each.
void FindThreads(MeasurementImport &import, const DynamicArray<DMCColourData> &threads) {
  const ThreadNumberLookup lookup(threads);
  std::unordered_set<std::string> unknown, clipped;
  for (Measurement &reading : import.Entries) {
    // A number Windows-1252 cannot write is no number of a thread list.
    const std::optional<std::string> cp1252 = ExactCp1252(reading.Number);
    const std::optional<std::size_t> thread = cp1252 ? lookup.Find(*cp1252) : std::nullopt;
    if (thread) {
      reading.Thread = static_cast<std::int32_t>(*thread);
    } else if (unknown.insert(reading.Number).second) {
      import.Unknown.push_back(reading.Number);
    }
    if (!reading.Clipped) continue;
    ++import.Clipped;
    const std::string number = thread ? Cp1252ToUtf8(threads[*thread].Number) : reading.Number;
    if (clipped.insert(number).second) import.ClippedNumbers.push_back(number);
  }
}

}  // namespace

MeasurementImport ParseMeasurements(std::string_view text,
                                    const DynamicArray<DMCColourData> &threads) {
  if (text.size() > MaxMeasurementsTextBytes) {
    return Refused(0, "The text is too large for a table of thread colours (" +
                          std::to_string(text.size()) + " bytes; at most " +
                          std::to_string(MaxMeasurementsTextBytes) + ")");
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  MeasurementImport import;
  Fields fields;
  TableLayout layout;
  std::int32_t number = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = CutLine(rest);
    ++number;
    if (line.size() > MaxMeasurementLineBytes) {
      return Refused(
          number, "the line is longer than " + std::to_string(MaxMeasurementLineBytes) + " bytes");
    }
    const std::string fault = layout.HeaderRead
                                  ? ReadEntryLine(line, number, fields, layout, import)
                                  : ReadLeadingLine(line, TrimText(line), fields, layout, import);
    if (!fault.empty()) return Refused(number, fault);
  }
  if (!layout.HeaderRead) return Refused(0, "The text has no header line naming its columns");
  FindThreads(import, threads);
  return import;
}

// ---- a range's table ----

namespace {

// "yes" or "no" in the words a spreadsheet uses; nothing for anything else.
std::optional<bool> ReadYesNo(std::string_view text) {
  const std::string word = AsciiLower(TrimText(text));
  for (const char *yes : {"1", "yes", "y", "true", "x", "dark"})
    if (word == yes) return true;
  for (const char *no : {"0", "no", "n", "false", "light"})
    if (word == no) return false;
  return std::nullopt;
}

// A line after the header: blank, a row, or a row's fault.
std::string ReadRangeRow(std::string_view line, std::int32_t number, Fields &fields,
                         const TableLayout &layout, const MeasurementImport &form,
                         RangeTable &table) {
  if (TrimText(line).empty()) return {};
  if (line.size() > MaxMeasurementLineBytes)
    return "the line is longer than " + std::to_string(MaxMeasurementLineBytes) + " bytes";
  SplitFields(line, layout.Separator, fields);
  if (fields.Fault != nullptr) return fields.Fault + InLine(line);
  if (AllBlank(fields.Values)) return {};  // a spreadsheet's empty row
  if (fields.Values.size() != layout.Of.Count) {
    return std::to_string(fields.Values.size()) + " columns where the header has " +
           std::to_string(layout.Of.Count) + InLine(line);
  }
  RangeTableRow row;
  row.Line = number;
  row.Number = fields.Values[layout.Of.Of[static_cast<std::size_t>(Role::Number)]];
  if (row.Number.empty()) return "no thread number" + InLine(line);
  Measurement reading;
  std::string fault;
  ReadColour(fields.Values, layout.Names, layout.Of, form.Columns, form.White, reading, fault);
  if (!fault.empty()) return fault + InLine(line);
  row.Colour = reading.Colour;
  row.Clipped = reading.Clipped;
  if (layout.Of.Has(Role::Name))
    row.Name = fields.Values[layout.Of.Of[static_cast<std::size_t>(Role::Name)]];
  if (layout.Of.Has(Role::Dark)) {
    const std::string &dark = fields.Values[layout.Of.Of[static_cast<std::size_t>(Role::Dark)]];
    if (!TrimText(dark).empty()) {
      row.Dark = ReadYesNo(dark);
      if (!row.Dark) return "dark \"" + Shown(TrimText(dark), 20) + "\" is neither yes nor no";
    }
  }
  table.Rows.push_back(std::move(row));
  return {};
}

}  // namespace

bool LooksLikeTable(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  for (std::string_view rest = text.substr(0, MaxMeasurementsBytes); !rest.empty();) {
    const std::string_view line = CutLine(rest);
    const std::string_view trimmed = TrimText(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // A thread line whose name happens to be "Thread" is no header.
    if (line.size() > MaxMeasurementLineBytes || IsThreadLine(line)) return false;
    Fields fields;
    SplitFields(line, line.find('\t') != std::string_view::npos ? '\t' : ',', fields);
    return std::ranges::any_of(fields.Values, [](const std::string &name) {
      return RoleNamed(AsciiLower(TrimText(name))) == Role::Number;
    });
  }
  return false;
}

RangeTable ParseRangeTable(std::string_view text) {
  RangeTable table;
  const auto refuse = [&table](std::int32_t line, const std::string &fault) {
    table = RangeTable();
    table.ErrorLine = line;
    table.Error = line > 0 ? "Line " + std::to_string(line) + ": " + fault : fault;
    return table;
  };
  if (text.size() > MaxMeasurementsBytes) {
    return refuse(0, "The text is too large for a table of threads (" +
                         std::to_string(text.size()) + " bytes; at most " +
                         std::to_string(MaxMeasurementsBytes) + ")");
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  MeasurementImport form;  // the header's colour form and the white
  Fields fields;
  TableLayout layout;
  std::int32_t number = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = CutLine(rest);
    ++number;
    if (layout.HeaderRead) {
      const std::string fault = ReadRangeRow(line, number, fields, layout, form, table);
      if (!fault.empty()) table.Skipped.push_back({number, fault});
      continue;
    }
    if (line.size() > MaxMeasurementLineBytes) {
      return refuse(
          number, "the line is longer than " + std::to_string(MaxMeasurementLineBytes) + " bytes");
    }
    const std::string fault = ReadLeadingLine(line, TrimText(line), fields, layout, form);
    if (!fault.empty()) return refuse(number, fault);
  }
  if (!layout.HeaderRead) return refuse(0, "The text has no header line naming its columns");
  table.Columns = form.Columns;
  table.White = form.White;
  table.HasName = layout.Of.Has(Role::Name);
  table.HasDark = layout.Of.Has(Role::Dark);
  return table;
}

}  // namespace huefinder
