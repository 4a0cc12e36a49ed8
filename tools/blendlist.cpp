// blendlist: writes the blend list of a thread list, every pair of two
// different threads as one blend.
//
//   blendlist [--mix linear|plain] IN.csv OUT.csv
//
// By default a blend's colour is the mean of its two colours in linear light
// (black and white give 188, not 128); --mix plain takes the plain rounded
// mean. Pairs giving the same colour share one record.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "data/ListFiles.h"
#include "match/BlendList.h"

namespace fs = std::filesystem;
using namespace huefinder;

int main(int argc, char **argv) {
  CLI::App app{"Writes the two-thread blend list of a Huefinder thread list."};
  std::string input, output, mixName = "linear";
  app.add_option("--mix", mixName, "how two strands mix: linear (as light, default) or plain (mean)")
      ->check(CLI::IsMember({"linear", "plain"}));
  app.add_option("IN", input, "thread list (.csv)")->required();
  app.add_option("OUT", output, "blend list to write")->required();
  CLI11_PARSE(app, argc, argv);
  const StrandMix mix = mixName == "plain" ? StrandMix::Plain : StrandMix::Linear;

  std::error_code ec;
  if (fs::exists(output, ec) && fs::equivalent(input, output, ec)) {
    std::cerr << "blendlist: " << output << " is the input file; it is not overwritten\n";
    return 1;
  }
  const ListFileContents list = ReadListFile(input, ListFileKind::Threads);
  if (list.Status == ListFileStatus::Missing) {
    std::cerr << "blendlist: " << input << ": no such file\n";
    return 1;
  }
  if (list.Status == ListFileStatus::Unreadable) {
    std::cerr << "blendlist: " << input << " could not be read: " << list.Reason << "\n";
    return 1;
  }

  const DynamicArray<DMCColourData> blends = BuildBlendList(list.Records, mix);
  const std::string text = BlendListText(
      blends, "Two-thread blends of " + fs::path(input).filename().string() +
                  (mix == StrandMix::Linear ? " (mixed in linear light)" : " (plain mean)"));

  // Written beside the target and renamed, so a failed run leaves no half file.
  const std::string temporary = output + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::cerr << "blendlist: cannot write " << temporary << "\n";
      fs::remove(temporary, ec);
      return 1;
    }
  }
  fs::rename(temporary, output, ec);
  if (ec) {
    std::cerr << "blendlist: cannot replace " << output << ": " << ec.message() << "\n";
    fs::remove(temporary, ec);
    return 1;
  }
  std::cerr << "blendlist: " << output << ": " << blends.size() << " blends\n";
  return 0;
}
