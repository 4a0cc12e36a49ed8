// blendlist: writes the blend list of a thread list, every pair of two
// different threads as one blend.
//
//   blendlist [--mix linear|plain] IN.csv OUT.csv
//
// By default a blend's colour is the mean of its two colours in linear light
// (black and white give 188, not 128); --mix plain takes the plain rounded
// mean. Pairs giving the same colour share one record. Exit codes: 0 success,
// 1 the input could not be read, is no thread list, or the output was not
// written, 2 bad usage. Names in messages are escaped and shortened by
// MessageText.
#include "match/BlendList.h"

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include "data/ListFiles.h"
#include "data/TextEncoding.h"
#include "data/WriteWhole.h"

namespace fs = std::filesystem;
using namespace huefinder;

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

int Fail(const std::string &message) {
  std::cerr << "blendlist: " << message << "\n";
  return ExitFailed;
}

// A file name of the command line, in a message.
std::string Shown(const std::string &path) { return MessageText(path, MessagePathChars); }

int Run(int argc, char **argv) {
  CLI::App app{"Writes the two-thread blend list of a Huefinder thread list."};
  std::string input, output, mixName = "linear";
  app.add_option("--mix", mixName,
                 "how two strands mix: linear (as light, default) or plain (mean)")
      ->check(CLI::IsMember({"linear", "plain"}))
      ->type_name("MIX");
  app.add_option("IN", input, "thread list (.csv)")->required()->type_name("FILE");
  app.add_option("OUT", output, "blend list to write")->required()->type_name("FILE");
  app.set_version_flag("--version", "blendlist " HUEFINDER_VERSION, "print the version and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    // Its words may quote an argument.
    std::cerr << "blendlist: " << MessageText(e.what(), MessagePathChars) << "\n"
              << "usage: blendlist [--mix linear|plain] IN.csv OUT.csv\n";
    return ExitUsage;
  }
  const StrandMix mix = mixName == "plain" ? StrandMix::Plain : StrandMix::Linear;

  // Only a regular file is replaced: never a folder, a FIFO or a device.
  struct stat existing {};
  if (::stat(output.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode))
      return Fail(Shown(output) + " is not a regular file; it is not replaced");
    std::error_code ec;
    if (fs::equivalent(input, output, ec))
      return Fail(Shown(output) + " is the input file; it is not overwritten");
  }
  const ListFileText read = ReadListFileText(input);
  if (read.Status == ListFileStatus::Missing) {
    std::error_code ec;
    if (fs::exists(input, ec)) return Fail(Shown(input) + ": not a regular file");
    return Fail(Shown(input) + ": no such file");
  }
  if (read.Status == ListFileStatus::Unreadable)
    return Fail(Shown(input) + " could not be read: " + read.Reason);
  // A picture or a page of text makes "blends" of its bytes: refused.
  if (const std::optional<std::string> fault = NotAThreadList(read.Text))
    return Fail(Shown(input) + " is not a thread list: " + *fault);
  const ListFileContents list = ParseListText(read.Text, ListFileKind::Threads);

  const DynamicArray<DMCColourData> blends = BuildBlendList(list.Records, mix);
  const std::string text =
      BlendListText(blends, BlendListComment(fs::path(input).filename().string(), mix));

  // Written beside the target and renamed, so a failed run leaves no half file.
  std::string reason;
  if (!WriteFileWhole(output, text, &reason))
    return Fail("cannot write " + Shown(output) + ": " + reason);
  std::cerr << "blendlist: " << Shown(output) << ": " << blends.size()
            << (blends.size() == 1 ? " blend" : " blends") << "\n";
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  // Whatever goes wrong ends in a message and exit code 1, never an abort.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc &) {
    std::cerr << "blendlist: not enough memory\n";
  } catch (const std::exception &e) {
    std::cerr << "blendlist: " << MessageText(e.what(), MessagePathChars) << "\n";
  } catch (...) {
    std::cerr << "blendlist: an unexpected error\n";
  }
  return ExitFailed;
}
