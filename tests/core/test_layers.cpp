// The folders under src/ are layers: a file includes its own layer and those
// below it, and the Qt-free folders include no Qt header. The order is read
// from the README, where it is written for people.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char *const OrderMarker =
    "<!-- The layer order below is read by tests/core/test_layers.cpp. -->";

// Folder name (top level under src/) to its rank, lowest 0.
using LayerOrder = std::map<std::string, int>;

// "data < qt < entry < picture, help < app" -> data 0, qt 1, entry 2, ...
LayerOrder ParseOrder(const std::string &line) {
  LayerOrder order;
  std::stringstream ranks(line);
  std::string rank;
  int index = 0;
  while (std::getline(ranks, rank, '<')) {
    std::stringstream names(rank);
    std::string name;
    while (std::getline(names, name, ',')) {
      name.erase(0, name.find_first_not_of(" \t`"));
      name.erase(name.find_last_not_of(" \t`") + 1);
      if (!name.empty()) order[name] = index;
    }
    ++index;
  }
  return order;
}

std::optional<LayerOrder> OrderFromReadme(const fs::path &readme) {
  std::ifstream in(readme);
  std::string line;
  bool marked = false;
  while (std::getline(in, line)) {
    if (line.find(OrderMarker) != std::string::npos) marked = true;
    if (marked && line.find(" < ") != std::string::npos) return ParseOrder(line);
  }
  return std::nullopt;
}

// Where a file lies: its top folder under src/ and whether it is in a gui/
// folder (the Qt part of its layer).
struct Place {
  std::string Layer;
  bool Gui = false;
};

Place PlaceOf(const std::string &relative) {  // "picture/gui/PictureView.h"
  Place place;
  place.Layer = relative.substr(0, relative.find('/'));
  place.Gui = relative.find("/gui/") != std::string::npos;
  return place;
}

// Folders that hold only Qt code. Everything else outside a gui/ folder is the core.
bool QtFolder(const Place &place) {
  return place.Gui || place.Layer == "qt" || place.Layer == "app";
}

// What is wrong with one file's includes, one text a fault. `relative` is the
// file's path under src/.
std::vector<std::string> Faults(const LayerOrder &order, const std::string &relative,
                                const std::string &text) {
  std::vector<std::string> faults;
  const Place self = PlaceOf(relative);
  const auto rank = order.find(self.Layer);
  if (rank == order.end()) return {relative + ": folder '" + self.Layer + "' is in no layer"};
  static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
  static const std::regex qtHeader(R"(^(Q[A-Za-z0-9]*|Qt[A-Za-z]*/.*)$)");
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    const std::string target = m[2];
    const std::string where = relative + ":" + std::to_string(number) + ": ";
    if (m[1] == "<") {
      if (!QtFolder(self) && std::regex_match(target, qtHeader))
        faults.push_back(where + "a Qt header (" + target + ") in a Qt-free folder");
      continue;
    }
    if (target.find('/') == std::string::npos) continue;  // beside the file
    const Place other = PlaceOf(target);
    const auto otherRank = order.find(other.Layer);
    if (otherRank == order.end()) continue;  // not one of ours
    if (other.Layer != self.Layer && otherRank->second >= rank->second)
      faults.push_back(where + self.Layer + " includes " + target + " of a layer not below it");
    if (!QtFolder(self) && QtFolder(other))
      faults.push_back(where + "a Qt-free file includes " + target);
  }
  return faults;
}

const LayerOrder Sample = ParseOrder("data < qt < entry < match < owned < picture, help < app");

TEST(LayerOrder, ReadsRanksAndSiblings) {
  EXPECT_EQ(Sample.at("data"), 0);
  EXPECT_EQ(Sample.at("qt"), 1);
  EXPECT_EQ(Sample.at("entry"), 2);
  EXPECT_EQ(Sample.at("picture"), Sample.at("help"));
  EXPECT_EQ(Sample.at("app"), 6);
}

TEST(LayerCheck, FindsEachKindOfFault) {
  struct Case {
    const char *Name;
    const char *File;
    const char *Text;
    bool Fault;
  };
  const Case cases[] = {
      {"lower layer", "match/Search.cpp", "#include \"data/ListFiles.h\"\n", false},
      {"own layer", "match/Search.cpp", "#include \"match/Search.h\"\n", false},
      {"standard header", "data/Srgb.cpp", "#include <cmath>\n#include <string_view>\n", false},
      {"higher layer", "match/Search.cpp",
       "#include \"entry/Entry.h\"\n#include \"owned/OwnedSearch.h\"\n", true},
      {"sibling layer", "picture/ViewState.cpp", "#include \"help/HelpAddress.h\"\n", true},
      {"Qt header in the core", "owned/OwnedNumbers.cpp", "#include <QString>\n", true},
      {"Qt module header in the core", "data/Settings.cpp", "  #  include <QtCore/QFile>\n", true},
      {"Qt part of a lower layer from the core", "picture/Eyedropper.cpp",
       "#include \"owned/gui/OwnedStore.h\"\n", true},
      {"shared widgets from the core", "help/HelpAddress.cpp", "#include \"qt/Convert.h\"\n", true},
      {"Qt header in a gui folder", "picture/gui/PictureView.cpp", "#include <QWidget>\n", false},
      {"gui part of its own layer", "owned/gui/OwnedThreads.h",
       "#include \"owned/OwnedSearch.h\"\n#include \"qt/MessageBox.h\"\n", false},
      {"the window from a dialog", "owned/gui/OwnedThreads.cpp",
       "#include \"app/ThreadPicker.h\"\n", true},
      {"a folder in no layer", "widgets/Swatch.cpp", "", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(!Faults(Sample, c.File, c.Text).empty(), c.Fault);
  }
}

TEST(LayerCheck, SourceTreeKeepsTheOrderTheReadmeGives) {
  const fs::path root(HUEFINDER_SOURCE_DIR);
  const std::optional<LayerOrder> order = OrderFromReadme(root / "README.md");
  ASSERT_TRUE(order.has_value()) << "README.md has no layer order after the marker";
  // Every layer the build has is in the order.
  for (const char *layer : {"data", "qt", "entry", "match", "owned", "picture", "help", "app"})
    EXPECT_TRUE(order->count(layer)) << layer;

  std::vector<std::string> faults;
  int files = 0;
  for (const auto &entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string relative = fs::relative(entry.path(), root / "src").generic_string();
    for (std::string &fault : Faults(*order, relative, text.str()))
      faults.push_back(std::move(fault));
  }
  EXPECT_GT(files, 0);
  std::sort(faults.begin(), faults.end());
  for (const std::string &fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
