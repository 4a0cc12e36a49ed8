// A floss range's table (CSV or tab-separated, a header naming the thread
// column, one colour form, "name" and "dark"), read as the range import
// reads one: its rows and the rows left out, and the range made of it, kept
// and read back.
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "RangeChecks.h"
#include "colours/Measurements.h"
#include "colours/RangeImport.h"
#include "data/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huefinder;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string text = Utf8ToCp1252(DecodeToUtf8(bytes));
  const RangeTable table = ParseRangeTable(text);
  if (table.Ok()) {
    std::set<std::int32_t> lines;
    std::int32_t last = 0;
    for (const RangeTableRow &row : table.Rows) {
      FUZZ_CHECK(row.Line > last);
      last = row.Line;
      lines.insert(row.Line);
      FUZZ_CHECK(row.Colour >= 0 && row.Colour <= 0xFFFFFF);
      if (!table.HasName) FUZZ_CHECK(row.Name.empty());
      if (!table.HasDark) FUZZ_CHECK(!row.Dark.has_value());
      if (table.Columns != ColourColumns::Lab) FUZZ_CHECK(!row.Clipped);
    }
    last = 0;
    for (const RangeTableFault &fault : table.Skipped) {
      FUZZ_CHECK(fault.Line > last);
      last = fault.Line;
      FUZZ_CHECK(!lines.contains(fault.Line));
    }
  } else {
    FUZZ_CHECK(table.Rows.empty() && table.Skipped.empty());
  }

  const RangeImport import = ReadRangeBytes(bytes);
  fuzz::CheckRangeImport(import);
  if (import.Ok() && import.Format == RangeFormat::Table) {
    FUZZ_CHECK(table.Ok());
    FUZZ_CHECK(import.Threads.size() + import.Skipped.size() + import.Repeated.size() ==
               table.Rows.size() + table.Skipped.size());
  }
  fuzz::CheckThreadListRoundTrip(import);
  fuzz::CheckStoredRange(import);
  return 0;
}
