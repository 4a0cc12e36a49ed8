/*
 * Turns finished search results into text, JSON and CSV; nothing is ranked here. Record helpers
 * convert the stored Windows-1252 text to UTF-8 and shape one thread or blend, and the printers
 * build whole reports from them. A ranked entry's index points into the blend list, or into the
 * result's own mixes when the lines are of three strands, so entries are read through BlendOf,
 * ListIndex and CombinationsOf. Marks for the user's colours are optional, and an absent set reads
 * as no marks.
 */
#include "MatchOutput.h"

#include <algorithm>

#include "colours/TypedColour.h"
#include "data/NumberLookup.h"
#include "data/TextEncoding.h"

namespace huefinder::matchtool {
namespace {

std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

// The colour as web pages and Thread Colours write it, red first, from the
// components: "hex" is the window's own text, blue first, of the colour value.
std::string RgbHex(const DMCColourData &record) {
  // The components are clamped before they are packed into a colour value, while the separate red,
  // green and blue fields print the record's own numbers as they are.
  return RgbHexText(MakeColour(ClampComponent(record.Red), ClampComponent(record.Green),
                               ClampComponent(record.Blue)));
}

// A record and its index in its list; a mix of three strands is in none (index -1: null).
nlohmann::ordered_json RecordJson(const DMCColourData &record, std::int32_t index) {
  return {{"index", index < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(index)},
          {"number", Utf8(record.Number)},
          {"name", Utf8(record.Name)},
          {"red", record.Red},
          {"green", record.Green},
          {"blue", record.Blue},
          {"hex", HexText(record.Colour)},
          {"rgb_hex", RgbHex(record)}};
}

// A thread found as nearest, with its errors; null when none was found.
nlohmann::ordered_json FoundThreadJson(const DynamicArray<DMCColourData> &threads,
                                       std::int32_t index, std::int64_t rms, double deltaE) {
  if (index == NoThread) return nullptr;
  nlohmann::ordered_json found = RecordJson(threads[static_cast<std::size_t>(index)], index);
  found["rms"] = rms;
  found["de2000"] = deltaE;
  return found;
}

// Marks a record computed from a colour of the user's; others carry no mark,
// so output without --colours is as it always was.
void MarkUserColour(nlohmann::ordered_json &record, const std::vector<std::uint8_t> *marks,
                    std::int32_t index) {
  // Null has to be caught here: setting a key on a null json value turns it into an object, so "no
  // thread" would come out as a record holding only the mark. An index past the end of the marks
  // counts as unmarked.
  if (record.is_null() || !marks || index < 0 || static_cast<std::size_t>(index) >= marks->size())
    return;
  if ((*marks)[static_cast<std::size_t>(index)] != 0) record["user_colour"] = true;
}

bool Marked(const std::vector<std::uint8_t> *marks, std::int32_t index) {
  return marks != nullptr && index >= 0 && static_cast<std::size_t>(index) < marks->size() &&
         (*marks)[static_cast<std::size_t>(index)] != 0;
}

nlohmann::ordered_json RangeJson(const RangeName &range) {
  return {{"index", range.Index}, {"stem", range.Stem}, {"title", range.Title}};
}

std::string MetricName(MatchMeasure measure) { return std::string(MeasureName(measure)); }

// Texts are converted already; replacing only guards against odd path bytes.
std::string Dumped(const nlohmann::ordered_json &json, int indent) {
  // A negative indent puts everything on one line, and false leaves non-ASCII characters as UTF-8.
  // The default error handler would throw on an invalid byte and lose the report.
  return json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Counts bytes, not columns, so text with accented letters ends up narrower on screen than the
// width asked for. Text already at the width or beyond is left whole, never cut.
std::string Pad(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string PadLeft(const std::string &text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  // The field is wrapped in quotes and each quote inside is doubled: a"b becomes "a""b".
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// The number, name, components, hex and red-first hex of a record, as CSV fields.
std::string RecordCsv(const DMCColourData &record, std::int32_t index) {
  // Gives eight fields, index first, and leaves the index empty for a record that is in no list.
  // The CSV headers and the runs of empty fields below count on these eight.
  return (index < 0 ? std::string() : std::to_string(index)) + "," + CsvField(Utf8(record.Number)) +
         "," + CsvField(Utf8(record.Name)) + "," + std::to_string(record.Red) + "," +
         std::to_string(record.Green) + "," + std::to_string(record.Blue) + "," +
         HexText(record.Colour) + "," + RgbHex(record);
}

// Full precision, locale-free, the same digits as the JSON numbers.
std::string Number(double value) { return nlohmann::json(value).dump(); }

bool ThreeStrandLines(const Report &r) { return r.Result.Strands == ThreeStrands; }

// The record of a ranked blend: of the blend list, or the line's own.
const DMCColourData &BlendOf(const Report &r, const nearestcolour &entry) {
  // The same k means a different record in each list, so the strand count must decide the list
  // before k is used.
  const auto k = static_cast<std::size_t>(entry.Index);
  return ThreeStrandLines(r) ? r.Result.Mixes[k] : (*r.Blends)[k];
}

// Its index in the blend list; -1 for a line of mixes.
std::int32_t ListIndex(const Report &r, const nearestcolour &entry) {
  return ThreeStrandLines(r) ? -1 : entry.Index;
}

// The combinations a ranked blend shows.
DynamicArray<tweedcolour> CombinationsOf(const Report &r, const nearestcolour &entry) {
  // Mixes bring their combinations ready-made; a listed blend has them worked out from its name.
  // The Allowed filter, when set, is applied last and to listed blends only.
  if (ThreeStrandLines(r)) return r.Result.MixCombinations[static_cast<std::size_t>(entry.Index)];
  DynamicArray<tweedcolour> combinations = BuildCombinations(BlendOf(r, entry).Name, *r.Threads);
  return r.Allowed ? r.Allowed(combinations) : combinations;
}

nlohmann::ordered_json CombinationsJson(const Report &r, const nearestcolour &entry) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const tweedcolour &c : CombinationsOf(r, entry)) {
    nlohmann::ordered_json threads = nlohmann::ordered_json::array();
    const auto add = [&threads](std::int32_t index, const std::string &number,
                                std::int32_t strands) {
      threads.push_back(
          {{"index", index < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(index)},
           {"number", Utf8(number)},
           {"strands", strands}});
    };
    add(c.First, c.FirstText, c.FirstStrands);
    add(c.Second, c.SecondText, c.SecondStrands);
    // A two-thread combination has neither a third index nor a third text and lists two threads. A
    // third with text but no index is still listed, with a null index. A third thread counts as
    // one strand.
    if (c.Third >= 0 || !c.ThirdText.empty()) add(c.Third, c.ThirdText, 1);
    all.push_back(std::move(threads));
  }
  return all;
}

// A line of mixes is the user's colour when a thread of one of its mixes is.
bool BlendMarked(const Report &r, const nearestcolour &entry) {
  // Blend marks cover listed blends only; the index of a line of mixes points elsewhere, so the
  // marks of its threads are asked instead. One marked strand in one combination is enough.
  if (!ThreeStrandLines(r)) return Marked(r.BlendMarks, entry.Index);
  for (const tweedcolour &c : CombinationsOf(r, entry))
    for (const CombinationStrand &strand : StrandsOf(c))
      if (Marked(r.ThreadMarks, strand.Thread)) return true;
  return false;
}

}  // namespace

std::string Shown(std::string_view text) { return MessageText(text, MessageTextChars); }
std::string ShownPath(std::string_view path) { return MessageText(path, MessagePathChars); }

std::string ListedNumbers(const std::vector<std::string> &numbers) {
  std::string text;
  // Each number brings its own leading space, so callers end their text with the colon. With a
  // maximum of 2, the numbers 7, 8 and 9 give " 7 8 and 1 more"; an empty list gives an empty
  // text.
  for (std::size_t k = 0; k < std::min(numbers.size(), MaxListedNumbers); ++k)
    text += " " + Shown(numbers[k]);
  if (numbers.size() > MaxListedNumbers)
    text += " and " + std::to_string(numbers.size() - MaxListedNumbers) + " more";
  return text;
}

std::optional<std::size_t> FindThreadNumbered(const std::string &number,
                                              const DynamicArray<DMCColourData> &threads) {
  // Records hold Windows-1252, so a number with a character outside it can match none of them and
  // is not looked up.
  const std::optional<std::string> cp1252 = ExactCp1252(number);
  if (!cp1252) return std::nullopt;
  return ThreadNumberLookup(threads).Find(*cp1252);
}

std::string UnknownNumbersNote(const std::vector<std::string> &numbers,
                               const std::string &rangeTitle) {
  return std::to_string(numbers.size()) +
         (numbers.size() == 1 ? " number names" : " numbers name") + " no thread of " +
         Shown(rangeTitle) + ":" + ListedNumbers(numbers);
}

nlohmann::ordered_json ReportJson(const Report &r) {
  const SearchResult &s = r.Result;
  nlohmann::ordered_json out;
  // Keys come out in the order they are set here. A line of 0 means there is no line to name, so
  // the key is left out.
  if (r.Line > 0) out["line"] = r.Line;
  out["metric"] = MetricName(s.Measure);
  out["range"] = RangeJson(r.Range);
  out["colour"] = {{"red", s.Target.Red},
                   {"green", s.Target.Green},
                   {"blue", s.Target.Blue},
                   {"value", s.Colour},
                   {"rgb_hex", RgbHexText(s.Colour)}};
  out["nearest"] = FoundThreadJson(*r.Threads, s.Nearest, s.NearestRms, s.NearestDeltaE);
  MarkUserColour(out["nearest"], r.ThreadMarks, s.Nearest);
  // Written even when it is empty, as with nothing ranked or a limit of 0, so a reader can count
  // on the key.
  nlohmann::ordered_json blends = nlohmann::ordered_json::array();
  for (std::size_t k = 0; k < std::min(r.Limit, s.Ranking.size()); ++k) {
    const nearestcolour &entry = s.Ranking[k];
    const DMCColourData &blend = BlendOf(r, entry);
    nlohmann::ordered_json line = RecordJson(blend, ListIndex(r, entry));
    line["error"] = entry.Error;
    // Worked out here from the blend's own record, whereas the error and de2000 come from the
    // ranking.
    line["rms"] = RmsError(s.Target, blend);
    line["de2000"] = entry.DeltaE;
    line["combinations"] = CombinationsJson(r, entry);
    if (BlendMarked(r, entry)) line["user_colour"] = true;
    blends.push_back(std::move(line));
  }
  out["blends"] = std::move(blends);
  return out;
}

void PrintJson(std::ostream &out, const Report &report, bool oneLine) {
  out << Dumped(ReportJson(report), oneLine ? -1 : 2) << "\n";
}

void PrintText(std::ostream &out, const Report &r) {
  const SearchResult &s = r.Result;
  const bool perceived = s.Measure == MatchMeasure::PerceivedDifference;
  if (r.Line > 0) out << "Line " << r.Line << "\n";
  out << "Range " << r.Range.Index << ": " << r.Range.Title << " (" << r.Range.Stem << ")\n";
  out << "Colour:  " << ComponentText(s.Target) << "  " << HexText(s.Colour) << "\n";
  if (s.Nearest == NoThread) {
    out << "Nearest: -\n";
  } else {
    const DMCColourData &t = (*r.Threads)[static_cast<std::size_t>(s.Nearest)];
    out << "Nearest: " << Utf8(t.Number) << "  " << Utf8(t.Name) << "  R:" << t.Red
        << " G:" << t.Green << " B:" << t.Blue << "  " << HexText(t.Colour) << "  RMS "
        << s.NearestRms;
    if (perceived) out << "  \u0394E " << DeltaEText(s.NearestDeltaE);
    if (Marked(r.ThreadMarks, s.Nearest)) out << "  (your colour)";
    out << "\n";
  }
  const std::size_t count = std::min(r.Limit, s.Ranking.size());
  if (count == 0) {
    out << "Blends:  -\n";
    return;
  }
  // Starts at the length of the heading "Number" and grows only for the rows that will be printed.
  // The name comes last in a row, so it needs no width.
  std::size_t numberWidth = 6;
  for (std::size_t k = 0; k < count; ++k)
    numberWidth = std::max(numberWidth, Utf8(BlendOf(r, s.Ranking[k]).Number).size());
  out << "Blends:\n"
      << PadLeft("#", 4) << "  " << Pad("Number", numberWidth) << "  " << PadLeft("R", 3) << " "
      << PadLeft("G", 3) << " " << PadLeft("B", 3) << "  " << Pad("Hex", 7) << "  "
      << PadLeft("Error", 8) << "  " << PadLeft("RMS", 4) << "  ";
  // "ΔE" is three bytes and two columns wide.
  if (perceived) out << PadLeft("\u0394E", 6) << "  ";
  out << "Name\n";
  for (std::size_t k = 0; k < count; ++k) {
    const nearestcolour &entry = s.Ranking[k];
    const DMCColourData &b = BlendOf(r, entry);
    out << PadLeft(std::to_string(k + 1), 4) << "  " << Pad(Utf8(b.Number), numberWidth) << "  "
        << PadLeft(NumberText(b.Red), 3) << " " << PadLeft(NumberText(b.Green), 3) << " "
        << PadLeft(NumberText(b.Blue), 3) << "  " << Pad(HexText(b.Colour), 7) << "  "
        << PadLeft(NumberText(entry.Error), 8) << "  "
        << PadLeft(std::to_string(RmsError(s.Target, b)), 4) << "  ";
    // Five here against six in the heading: there, 3 spaces and the three bytes of "ΔE" fill five
    // columns, the same as a value padded to five bytes.
    if (perceived) out << PadLeft(DeltaEText(entry.DeltaE), 5) << "  ";
    out << Utf8(b.Name);
    if (BlendMarked(r, entry)) out << "  (your colour)";
    out << "\n";
  }
}

void PrintCsvHeader(std::ostream &out) {
  out << "line,red,green,blue,metric,kind,rank,index,number,name,match_red,match_green,"
         "match_blue,hex,rgb_hex,rms,de2000\n";
}

void PrintCsvRows(std::ostream &out, const Report &r) {
  const SearchResult &s = r.Result;
  // Five fields shared by all rows of this report. With kind and rank, eight record fields and the
  // two errors they make the header's 17.
  const std::string colour = std::to_string(r.Line) + "," + std::to_string(s.Target.Red) + "," +
                             std::to_string(s.Target.Green) + "," + std::to_string(s.Target.Blue) +
                             "," + MetricName(s.Measure) + ",";
  // No nearest thread means no thread row, so with nothing ranked either the report adds no rows
  // at all.
  if (s.Nearest != NoThread) {
    const DMCColourData &t = (*r.Threads)[static_cast<std::size_t>(s.Nearest)];
    out << colour << "thread,1," << RecordCsv(t, s.Nearest) << "," << s.NearestRms << ","
        << Number(s.NearestDeltaE) << "\n";
  }
  for (std::size_t k = 0; k < std::min(r.Limit, s.Ranking.size()); ++k) {
    const nearestcolour &entry = s.Ranking[k];
    const DMCColourData &b = BlendOf(r, entry);
    // Rank counts from 1, as in the text table. Both errors are written whatever the measure,
    // unlike the text output, which shows ΔE only when it is the measure.
    out << colour << "blend," << k + 1 << "," << RecordCsv(b, ListIndex(r, entry)) << ","
        << RmsError(s.Target, b) << "," << Number(entry.DeltaE) << "\n";
  }
}

void PrintChartCsv(std::ostream &out, const Chart &chart) {
  out << "index,number,name,red,green,blue,hex,rgb_hex,match_index,match_number,match_name,"
         "match_red,match_green,match_blue,match_hex,match_rgb_hex,rms,de2000\n";
  for (const ChartEntry &e : chart.Entries) {
    out << RecordCsv((*chart.FromThreads)[static_cast<std::size_t>(e.Thread)], e.Thread) << ",";
    // The comma after the first record is already out, so nine more make ten empty fields: eight
    // for the match's record and two for the errors. The row keeps its 18 fields.
    if (e.Match == NoThread)
      out << ",,,,,,,,,\n";
    else
      out << RecordCsv((*chart.ToThreads)[static_cast<std::size_t>(e.Match)], e.Match) << ","
          << e.Rms << "," << Number(e.DeltaE) << "\n";
  }
}

void PrintChartJson(std::ostream &out, const Chart &chart) {
  nlohmann::ordered_json json;
  json["metric"] = MetricName(chart.Measure);
  json["from"] = RangeJson(chart.From);
  json["to"] = RangeJson(chart.To);
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const ChartEntry &e : chart.Entries) {
    nlohmann::ordered_json entry;
    entry["thread"] =
        RecordJson((*chart.FromThreads)[static_cast<std::size_t>(e.Thread)], e.Thread);
    // Only the thread matched from is marked; the match is written without a mark.
    MarkUserColour(entry["thread"], chart.FromMarks, e.Thread);
    entry["match"] = FoundThreadJson(*chart.ToThreads, e.Match, e.Rms, e.DeltaE);
    entries.push_back(std::move(entry));
  }
  json["chart"] = std::move(entries);
  out << Dumped(json, 2) << "\n";
}

void PrintEveryRangeJson(std::ostream &out, const EveryRange &ranges) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const RangeRow &row : ranges.Rows) {
    nlohmann::ordered_json json = RangeJson(row.Range);
    const RangeNearest &n = row.Nearest;
    // Null stands both for a list that was not read and for one where no nearest thread was found;
    // the error key, written only when there is a message, tells them apart.
    json["nearest"] = row.Threads ? FoundThreadJson(*row.Threads, n.Thread, n.Rms, n.DeltaE)
                                  : nlohmann::ordered_json(nullptr);
    MarkUserColour(json["nearest"], row.Marks, n.Thread);
    if (!row.Error.empty()) json["error"] = row.Error;
    rows.push_back(std::move(json));
  }
  out << Dumped(rows, 2) << "\n";
}

void PrintEveryRangeCsv(std::ostream &out, const EveryRange &ranges) {
  out << "range,title,index,number,name,red,green,blue,hex,rgb_hex,rms,de2000\n";
  for (const RangeRow &row : ranges.Rows) {
    out << row.Range.Index << "," << CsvField(row.Range.Title) << ",";
    const RangeNearest &n = row.Nearest;
    // The row stays, with ten empty fields, so there is one row for each range. The error text has
    // no column, so an unread list looks the same here as one without a match.
    if (!row.Threads || n.Thread == NoThread) {
      out << ",,,,,,,,,\n";
      continue;
    }
    out << RecordCsv((*row.Threads)[static_cast<std::size_t>(n.Thread)], n.Thread) << "," << n.Rms
        << "," << Number(n.DeltaE) << "\n";
  }
}

void PrintEveryRangeText(std::ostream &out, const EveryRange &ranges) {
  const bool perceived = ranges.Measure == MatchMeasure::PerceivedDifference;
  for (const RangeRow &row : ranges.Rows) {
    out << "Range " << row.Range.Index << ": " << row.Range.Title << "  ";
    const RangeNearest &n = row.Nearest;
    // The reason follows in brackets when there is one, so a failed list can be told from a range
    // with no match.
    if (!row.Threads || n.Thread == NoThread) {
      out << "-" << (row.Error.empty() ? "" : "  (" + row.Error + ")") << "\n";
      continue;
    }
    const DMCColourData &t = (*row.Threads)[static_cast<std::size_t>(n.Thread)];
    out << Utf8(t.Number) << "  " << Utf8(t.Name) << "  R:" << t.Red << " G:" << t.Green
        << " B:" << t.Blue << "  " << HexText(t.Colour) << "  RMS " << n.Rms;
    if (perceived) out << "  \u0394E " << DeltaEText(n.DeltaE);
    if (Marked(row.Marks, n.Thread)) out << "  (your colour)";
    out << "\n";
  }
}

}  // namespace huefinder::matchtool
