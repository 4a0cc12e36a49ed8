// kxstitch-to-csv: makes a thread list of a KXStitch floss scheme, with the
// reader the program uses when a scheme is added as a range of the user's own.
// It made the shipped lists (see data/RangeSources.ini); it is built, not
// installed.
//
//   kxstitch-to-csv SCHEME.xml OUT.csv TITLE [--neutral-spread N]
//
// With --neutral-spread N only the threads whose largest and smallest
// component differ by at most N are kept (the monochrome range). Exit codes:
// 0 success, 1 the scheme could not be read or the list not written, 2 bad
// usage.
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "data/FlossScheme.h"
#include "data/RegularFile.h"
#include "data/TextEncoding.h"
#include "data/WriteWhole.h"

using namespace huefinder;

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
// Far more than any scheme: KXStitch's largest is under 100 KB.
constexpr std::size_t MaxSchemeBytes = std::size_t{16} << 20;

int Fail(const std::string &message) {
  std::cerr << "kxstitch-to-csv: " << message << "\n";
  return ExitFailed;
}

std::string Shown(const std::string &path) { return MessageText(path, MessagePathChars); }

int Run(int argc, char **argv) {
  CLI::App app{"Makes a Huefinder thread list of a KXStitch floss scheme."};
  std::string scheme, output, title;
  std::optional<std::int32_t> neutralSpread;
  app.add_option("SCHEME", scheme, "KXStitch floss scheme (.xml)")->required();
  app.add_option("OUT", output, "thread list to write")->required();
  app.add_option("TITLE", title, "the list's title")->required();
  app.add_option("--neutral-spread", neutralSpread,
                 "keep only threads whose components differ by at most N")
      ->type_name("N");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    std::cerr << "kxstitch-to-csv: " << MessageText(e.what(), MessagePathChars) << "\n";
    return ExitUsage;
  }
  std::string reason;
  const std::optional<std::string> bytes = ReadFileBytes(scheme, &reason, MaxSchemeBytes);
  if (!bytes) return Fail(Shown(scheme) + " could not be read: " + reason);
  const FlossScheme read = ReadFlossScheme(*bytes);
  if (!read.Ok()) return Fail(Shown(scheme) + ": " + read.Error);
  for (const SchemeFault &fault : read.Skipped)
    std::cerr << "kxstitch-to-csv: " << Shown(scheme) << ": line " << fault.Line << ": "
              << MessageText(fault.Reason, MessageTextChars) << " (left out)\n";
  const std::string text = FlossSchemeListText(read, title, neutralSpread);
  if (!WriteFileWhole(output, text, &reason))
    return Fail("cannot write " + Shown(output) + ": " + reason);
  const auto threads = std::count(text.begin(), text.end(), '\n') - 1;
  std::cerr << Shown(output) << ": " << threads << " threads\n";
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception &e) {
    std::cerr << "kxstitch-to-csv: " << MessageText(e.what(), MessagePathChars) << "\n";
  } catch (...) {
    std::cerr << "kxstitch-to-csv: an unexpected error\n";
  }
  return ExitFailed;
}
