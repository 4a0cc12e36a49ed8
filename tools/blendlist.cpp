// blendlist: writes the blend list of a thread list, every pair of two
// different threads as one blend.
//
//   blendlist [--mix linear|plain] IN.csv OUT.csv
//
// Two strands side by side mix as light does, so by default a blend's colour is
// the mean of its two colours in linear light (sRGB decoded, averaged, encoded,
// rounded): black and white give 188, not 128. --mix plain takes the plain
// rounded mean (a + b + 1) / 2. Pairs giving the same colour share one record
// whose name lists every pair in the order met.
#include <CLI/CLI.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ListFiles.h"
#include "data/Stitchstructures.h"
#include "entry/Entry.h"

namespace fs = std::filesystem;
using namespace huefinder;

namespace {

enum class Mix { Linear, Plain };

double DecodeSrgb(int component) {
  const double c = component / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int EncodeSrgb(double linear) {
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return ClampComponent(static_cast<int>(std::lround(c * 255.0)));
}

struct BlendRecord {
  std::string Number;
  std::string Name;
  rgbcolour Colour;
};

}  // namespace

int main(int argc, char **argv) {
  CLI::App app{"Writes the two-thread blend list of a Huefinder thread list."};
  std::string input, output, mixName = "linear";
  app.add_option("--mix", mixName, "how two strands mix: linear (light, default) or plain (mean)")
      ->check(CLI::IsMember({"linear", "plain"}));
  app.add_option("IN", input, "thread list (.csv)")->required();
  app.add_option("OUT", output, "blend list to write")->required();
  CLI11_PARSE(app, argc, argv);
  const Mix mix = mixName == "plain" ? Mix::Plain : Mix::Linear;

  std::error_code ec;
  if (fs::exists(output, ec) && fs::equivalent(input, output, ec)) {
    std::cerr << "blendlist: " << output << " is the input file; it is not overwritten\n";
    return 1;
  }

  ListFileContents list = ReadListFile(input, ListFileKind::Threads);
  if (list.Status == ListFileStatus::Missing) {
    std::cerr << "blendlist: " << input << ": no such file\n";
    return 1;
  }
  if (list.Status == ListFileStatus::Unreadable) {
    std::cerr << "blendlist: " << input << " could not be read: " << list.Reason << "\n";
    return 1;
  }

  // Lines without a number (blank lines) name no thread and make no blends.
  std::vector<const DMCColourData *> threads;
  for (const auto &record : list.Records)
    if (!TrimText(record.Number).empty()) threads.push_back(&record);

  // Decoding once per thread keeps the pair loop cheap.
  std::vector<std::array<double, 3>> linear;
  std::vector<rgbcolour> clamped;
  for (const auto *t : threads) {
    rgbcolour c{ClampComponent(t->Red), ClampComponent(t->Green), ClampComponent(t->Blue)};
    clamped.push_back(c);
    linear.push_back({DecodeSrgb(c.Red), DecodeSrgb(c.Green), DecodeSrgb(c.Blue)});
  }

  std::vector<BlendRecord> blends;
  std::unordered_map<ColourValue, std::size_t> byColour;
  for (std::size_t i = 0; i < threads.size(); ++i) {
    for (std::size_t j = i + 1; j < threads.size(); ++j) {
      rgbcolour c;
      if (mix == Mix::Linear) {
        c = {EncodeSrgb((linear[i][0] + linear[j][0]) / 2), EncodeSrgb((linear[i][1] + linear[j][1]) / 2),
             EncodeSrgb((linear[i][2] + linear[j][2]) / 2)};
      } else {
        c = {(clamped[i].Red + clamped[j].Red + 1) / 2, (clamped[i].Green + clamped[j].Green + 1) / 2,
             (clamped[i].Blue + clamped[j].Blue + 1) / 2};
      }
      const std::string &a = threads[i]->Number;
      const std::string &b = threads[j]->Number;
      const ColourValue key = MakeColour(c.Red, c.Green, c.Blue);
      auto [it, added] = byColour.try_emplace(key, blends.size());
      if (added) {
        blends.push_back({a + "+" + b, "Blend of " + a + " + " + b, c});
      } else {
        blends[it->second].Name += " and " + a + " + " + b;
      }
    }
  }

  // Write beside the target and rename, so a failed run leaves no half file.
  const std::string temporary = output + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      std::cerr << "blendlist: cannot write " << temporary << "\n";
      return 1;
    }
    out << "# Two-thread blends of " << fs::path(input).filename().string()
        << (mix == Mix::Linear ? " (mixed in linear light)" : " (plain mean)") << "\r\n";
    for (const auto &blend : blends) {
      out << blend.Number << ',' << blend.Name << ',' << blend.Colour.Red << ','
          << blend.Colour.Green << ',' << blend.Colour.Blue << ','
          << MakeColour(blend.Colour.Red, blend.Colour.Green, blend.Colour.Blue) << "\r\n";
    }
    out.flush();
    if (!out) {
      std::cerr << "blendlist: writing " << temporary << " failed\n";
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
  std::cerr << "blendlist: " << output << ": " << blends.size() << " blends of " << threads.size()
            << " threads\n";
  return 0;
}
