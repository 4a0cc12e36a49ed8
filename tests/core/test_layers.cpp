// The folders under src/ are layers: a file includes its own layer and those
// below it, and the Qt-free folders include no Qt header. The order is read
// from the README, where it is written for people. Each folder is a CMake
// target that links exactly the layers its files include: PUBLIC when one of
// its headers includes the layer, PRIVATE when only its sources do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the source tree as plain text and reports includes and CMake links that break the layer
// order. The order's line becomes a rank for each folder; one check judges a file's includes by
// these ranks, another compares the layers a target includes with those it links. The helpers
// return their findings as texts instead of failing, so the tests can try them on small samples as
// well as on the real tree, where the findings are collected, sorted and reported together.
const char *const OrderMarker =
    "<!-- The layer order below is read by tests/core/test_layers.cpp. -->";

// Folder name (top level under src/) to its rank, lowest 0.
using LayerOrder = std::map<std::string, int>;

// "data < qt < entry < picture, help < app" -> data 0, qt 1, entry 2, ...
LayerOrder ParseOrder(const std::string &line) {
  // The line is split at "<" into ranks and each rank at "," into names, which share its number.
  // Blanks and backquotes are trimmed, so the README may write the names as code.
  LayerOrder order;
  std::stringstream ranks(line);
  std::string rank;
  int index = 0;
  while (std::getline(ranks, rank, '<')) {
    std::stringstream names(rank);
    std::string name;
    while (std::getline(names, name, ',')) {
      // For a name of nothing but blanks the first erase empties it. The second search then gives
      // npos, npos + 1 wraps to 0, and erasing from 0 in an empty string is allowed.
      name.erase(0, name.find_first_not_of(" \t`"));
      name.erase(name.find_last_not_of(" \t`") + 1);
      if (!name.empty()) order[name] = index;
    }
    ++index;
  }
  return order;
}

// Gives nothing when the file cannot be read, when the marker is missing, or when no line with " <
// " comes after it.
std::optional<LayerOrder> OrderFromReadme(const fs::path &readme) {
  std::ifstream in(readme);
  std::string line;
  bool marked = false;
  while (std::getline(in, line)) {
    // The mark stays set, so the order may stand some lines below, and a " < " earlier in the
    // README is passed over.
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

// The example gives the layer "picture" with Gui set; "match/Search.h" gives "match" without it. A
// file directly under src/ has no slash, so its whole name becomes the layer, which Faults then
// reports as being in no layer.
Place PlaceOf(const std::string &relative) {  // "picture/gui/PictureView.h"
  Place place;
  place.Layer = relative.substr(0, relative.find('/'));
  place.Gui = relative.find("/gui/") != std::string::npos;
  return place;
}

// Folders that hold only Qt code. Everything else outside a gui/ folder is the core.
bool QtFolder(const Place &place) {
  // These two names are fixed here and do not come from the README: another top folder that is all
  // Qt must be added, or its Qt includes count as faults.
  return place.Gui || place.Layer == "qt" || place.Layer == "app";
}

// What is wrong with one file's includes, one text a fault. `relative` is the
// file's path under src/.
std::vector<std::string> Faults(const LayerOrder &order, const std::string &relative,
                                const std::string &text) {
  std::vector<std::string> faults;
  const Place self = PlaceOf(relative);
  const auto rank = order.find(self.Layer);
  // Without a rank there is nothing to compare, so the folder is the one fault and the lines are
  // not read.
  if (rank == order.end()) return {relative + ": folder '" + self.Layer + "' is in no layer"};
  // Group 1 is the opening mark, which tells a system include from a quoted one, and group 2 the
  // path. The patterns are static because building a std::regex is slow and this runs for each
  // file.
  static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
  static const std::regex qtHeader(R"(^(Q[A-Za-z0-9]*|Qt[A-Za-z]*/.*)$)");
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::smatch m;
    // Only blanks may stand before the "#", so an include behind "//" is passed over.
    if (!std::regex_search(line, m, include)) continue;
    const std::string target = m[2];
    const std::string where = relative + ":" + std::to_string(number) + ": ";
    if (m[1] == "<") {
      if (!QtFolder(self) && std::regex_match(target, qtHeader))
        faults.push_back(where + "a Qt header (" + target + ") in a Qt-free folder");
      // Angle brackets are not taken for a layer's file; the rank rules below are for quoted
      // includes.
      continue;
    }
    if (target.find('/') == std::string::npos) continue;  // beside the file
    const Place other = PlaceOf(target);
    const auto otherRank = order.find(other.Layer);
    if (otherRank == order.end()) continue;  // not one of ours
    // A file's own layer has an equal rank and is let through by name; another layer must be
    // strictly lower. The ">=" thus also catches siblings: with picture and help both at 5,
    // neither may include the other.
    if (other.Layer != self.Layer && otherRank->second >= rank->second)
      faults.push_back(where + self.Layer + " includes " + target + " of a layer not below it");
    // Needed beside the ranks: qt is below help, so the rule above lets a help file include
    // "qt/Convert.h", yet outside gui/ that file must stay free of Qt. One include can break both
    // rules and gives two texts then.
    if (!QtFolder(self) && QtFolder(other))
      faults.push_back(where + "a Qt-free file includes " + target);
  }
  return faults;
}

// ---- the links ----

std::string ReadText(const fs::path &path) {
  // A file that cannot be opened gives an empty text; for a CMakeLists.txt that is reported as
  // making no library.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The target a folder of src/ makes: "picture/gui" -> "huefinder_picture_gui".
std::string TargetOfFolder(std::string folder) {
  std::replace(folder.begin(), folder.end(), '/', '_');
  return "huefinder_" + folder;
}

// The layer target of an include under src/: "owned/gui/OwnedStore.h" -> "huefinder_owned_gui".
std::string TargetOfInclude(const std::string &include) {
  // Cuts at the last slash, so "gui" stays in the name, while PlaceOf cuts at the first. The path
  // must hold a slash, which the pattern in IncludedLayers ensures.
  return TargetOfFolder(include.substr(0, include.rfind('/')));
}

// The layer targets a file includes, each with whether the file is a header.
struct IncludedLayer {
  std::string Target;
  // Whoever includes a header needs the layers it includes too, so CMake has to pass them on. An
  // include in a source file stays within the target.
  bool FromHeader = false;
  std::string Where;  // "app/ThreadPicker.h:22"
};
std::vector<IncludedLayer> IncludedLayers(const LayerOrder &order, const std::string &relative,
                                          const std::string &text) {
  // The named delimiter is needed because the pattern itself contains a bracket followed by a
  // quote, which would end a plain raw string.
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+/[^"/]+)")re");
  // One entry for each matching line, repeats and the file's own layer included; LinkFaults sorts
  // them out.
  std::vector<IncludedLayer> found;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // The sizes are unsigned: without the first test, size() - 2 would wrap to a huge number for a
  // shorter name.
  const bool header = relative.size() > 2 && relative.compare(relative.size() - 2, 2, ".h") == 0;
  while (std::getline(lines, line)) {
    ++number;
    std::smatch m;
    if (!std::regex_search(line, m, include) || !order.count(PlaceOf(m[1]).Layer)) continue;
    found.push_back({TargetOfInclude(m[1]), header, relative + ":" + std::to_string(number)});
  }
  return found;
}

enum class Visibility { Public, Private, Interface };
// Target to the layer targets it links, as target_link_libraries names them.
using Links = std::map<std::string, std::map<std::string, Visibility>>;

// The targets of ours (huefinder_*) that a CMakeLists.txt links, with the
// keyword before each.
Links ParseLinks(const std::string &cmake) {
  // The arguments run to the next closing bracket, line breaks included, so a call may spread over
  // several lines.
  static const std::regex call(R"(target_link_libraries\s*\(([^)]*)\))");
  static const std::regex word(R"([^\s]+)");
  Links links;
  for (auto c = std::sregex_iterator(cmake.begin(), cmake.end(), call); c != std::sregex_iterator();
       ++c) {
    // The inner iterator keeps pointing into its text, so the arguments need a string that lives
    // as long as the loop.
    const std::string arguments = (*c)[1];
    std::string target;
    // A call without a keyword passes its links on, as CMake does by default, so it counts as
    // PUBLIC.
    Visibility visibility = Visibility::Public;
    for (auto w = std::sregex_iterator(arguments.begin(), arguments.end(), word);
         w != std::sregex_iterator(); ++w) {
      const std::string token = w->str();
      if (target.empty()) {
        target = token;
        // Makes an entry even when none of our targets follows, so the target is known with an
        // empty set of links.
        links[target];
      } else if (token == "PUBLIC") {
        // A keyword holds for the names after it up to the next keyword: "PUBLIC huefinder_owned
        // Qt6::Widgets PRIVATE huefinder_qt" makes owned public and qt private, and passes over
        // Widgets.
        visibility = Visibility::Public;
      } else if (token == "PRIVATE") {
        visibility = Visibility::Private;
      } else if (token == "INTERFACE") {
        visibility = Visibility::Interface;
      } else if (token.rfind("huefinder_", 0) == 0) {
        // Several calls for one target add up in the same map; if a layer is named twice, the
        // later keyword stays.
        links[target][token] = visibility;
      }
    }
  }
  return links;
}

// The programs a CMakeLists.txt makes from files of its folder, by file name.
std::map<std::string, std::string> ProgramFiles(const std::string &cmake) {
  // Group 1 is the program, group 2 the rest of the call, from which the file names are picked.
  // Files that do not turn up here count towards the folder's library.
  static const std::regex call(R"(add_executable\s*\(\s*([^\s)]+)([^)]*)\))");
  static const std::regex file(R"([A-Za-z0-9_]+\.(cpp|h))");
  std::map<std::string, std::string> files;
  for (auto c = std::sregex_iterator(cmake.begin(), cmake.end(), call); c != std::sregex_iterator();
       ++c) {
    const std::string arguments = (*c)[2];
    for (auto f = std::sregex_iterator(arguments.begin(), arguments.end(), file);
         f != std::sregex_iterator(); ++f)
      files[f->str()] = (*c)[1];
  }
  return files;
}

// What is wrong with one target's links, given every layer its files include.
std::vector<std::string> LinkFaults(const std::string &target,
                                    const std::vector<IncludedLayer> &included,
                                    const std::map<std::string, Visibility> &linked, bool program) {
  std::vector<std::string> faults;
  // The pointers go into `included`, which outlives this map.
  std::map<std::string, const IncludedLayer *> needed;  // the first include, a header's if any
  for (const IncludedLayer &layer : included) {
    if (layer.Target == target) continue;
    // A reference to the pointer inside the map, null for a layer not met before, so the
    // assignment below changes the map.
    const IncludedLayer *&first = needed[layer.Target];
    // The first include is kept for the message, but a header's takes the place of a source's,
    // since one header is enough to require PUBLIC. Source first, header second therefore ends
    // with the header's.
    if (!first || (layer.FromHeader && !first->FromHeader)) first = &layer;
  }
  // For a library the keyword must fit as well. A program hands nothing on to others, so for it
  // only a missing link or one too many counts.
  for (const auto &[layer, first] : needed) {
    const auto link = linked.find(layer);
    if (link == linked.end()) {
      faults.push_back(target + " does not link " + layer + ", which " + first->Where +
                       " includes");
    } else if (!program && first->FromHeader && link->second != Visibility::Public) {
      faults.push_back(target + " links " + layer + " PRIVATE, but its header " + first->Where +
                       " includes it: PUBLIC");
    } else if (!program && !first->FromHeader && link->second != Visibility::Private) {
      faults.push_back(target + " links " + layer + " PUBLIC, but only its sources (" +
                       first->Where + ") include it: PRIVATE");
    }
  }
  for (const auto &[layer, visibility] : linked) {
    // The other direction: a link that no include asks for is a fault, for programs too.
    if (!needed.count(layer))
      faults.push_back(target + " links " + layer + ", which none of its files include");
  }
  return faults;
}

// Fixed ranks from data 0 to app 6, with picture and help both at 5, so the samples do not change
// with the README.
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
  // Fault says whether there is any fault, not which. In "higher layer" entry (2) is below match
  // (3) and allowed; owned (4) makes the fault.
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
  // Every folder of src/ is in the order.
  for (const auto &entry : fs::directory_iterator(root / "src")) {
    if (entry.is_directory()) {
      EXPECT_TRUE(order->count(entry.path().filename().string())) << entry.path();
    }
  }
  // A folder name the order must contain, so a wrong line that happens to hold " < " does not pass
  // for it.
  EXPECT_TRUE(order->count("colours"));

  std::vector<std::string> faults;
  int files = 0;
  for (const auto &entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The generic form has "/" on each platform, which is what PlaceOf looks for.
    const std::string relative = fs::relative(entry.path(), root / "src").generic_string();
    // The loop keeps the returned vector alive to its end, so its texts can be moved out.
    for (std::string &fault : Faults(*order, relative, text.str()))
      faults.push_back(std::move(fault));
  }
  // An empty or misplaced src/ would otherwise pass with nothing checked.
  EXPECT_GT(files, 0);
  // The order in which a directory is walked is not specified; sorting gives the same report each
  // time, with the lines of one file together.
  std::sort(faults.begin(), faults.end());
  for (const std::string &fault : faults) ADD_FAILURE() << fault;
}

TEST(LinkCheck, ReadsTheLinksAndTheirKeywords) {
  const Links links = ParseLinks(
      "add_library(huefinder_owned_gui STATIC a.cpp)\n"
      "target_link_libraries(huefinder_owned_gui PUBLIC huefinder_owned Qt6::Widgets\n"
      "                      PRIVATE huefinder_qt huefinder_entry)\n"
      "target_link_libraries(huefinder_owned_gui PRIVATE PkgConfig::LCMS2)\n"
      "target_link_libraries(huefinder PRIVATE huefinder_app)\n");
  // Comparing the whole map also shows that Qt6::Widgets and PkgConfig::LCMS2 were left out and
  // that the second call did not replace the first.
  const std::map<std::string, Visibility> gui = {{"huefinder_owned", Visibility::Public},
                                                 {"huefinder_qt", Visibility::Private},
                                                 {"huefinder_entry", Visibility::Private}};
  EXPECT_EQ(links.at("huefinder_owned_gui"), gui);
  EXPECT_EQ(links.at("huefinder").at("huefinder_app"), Visibility::Private);
  EXPECT_EQ(ProgramFiles("add_executable(huefinder main.cpp)\n").at("main.cpp"), "huefinder");
}

TEST(LinkCheck, FindsEachKindOfFault) {
  const auto header = [](const char *target) { return IncludedLayer{target, true, "x.h:1"}; };
  const auto source = [](const char *target) { return IncludedLayer{target, false, "x.cpp:1"}; };
  const Visibility pub = Visibility::Public, priv = Visibility::Private;
  struct Case {
    const char *Name;
    std::vector<IncludedLayer> Included;
    std::map<std::string, Visibility> Linked;
    bool Program;
    bool Fault;
  };
  // In "header and source include" the source comes first on purpose: the header must take its
  // place, or the public link would count as a fault.
  const Case cases[] = {
      {"header include, public link",
       {header("huefinder_data")},
       {{"huefinder_data", pub}},
       false,
       false},
      {"source include, private link",
       {source("huefinder_qt")},
       {{"huefinder_qt", priv}},
       false,
       false},
      {"header and source include, public link",
       {source("huefinder_data"), header("huefinder_data")},
       {{"huefinder_data", pub}},
       false,
       false},
      {"its own layer needs no link", {header("huefinder_x")}, {}, false, false},
      {"missing link", {source("huefinder_match")}, {}, false, true},
      {"link without an include", {}, {{"huefinder_owned", pub}}, false, true},
      {"header include, private link",
       {header("huefinder_data")},
       {{"huefinder_data", priv}},
       false,
       true},
      {"source include, public link",
       {source("huefinder_qt")},
       {{"huefinder_qt", pub}},
       false,
       true},
      {"a program links as it likes",
       {source("huefinder_app")},
       {{"huefinder_app", pub}},
       true,
       false},
      {"a program's missing link", {source("huefinder_app")}, {}, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // The target is huefinder_x in each case, which is what makes "its own layer" its own.
    EXPECT_EQ(!LinkFaults("huefinder_x", c.Included, c.Linked, c.Program).empty(), c.Fault);
  }
}

// Each folder's target (and each program made in a folder of src/) links
// exactly the layers its files include.
TEST(LinkCheck, EveryTargetLinksWhatItIncludes) {
  const fs::path root(HUEFINDER_SOURCE_DIR);
  const std::optional<LayerOrder> order = OrderFromReadme(root / "README.md");
  ASSERT_TRUE(order.has_value());
  std::vector<std::string> faults;
  int targets = 0;
  for (const auto &entry : fs::recursive_directory_iterator(root / "src")) {
    // The CMakeLists.txt of src/ itself belongs to no layer; its folder would come out as ".".
    if (entry.path().filename() != "CMakeLists.txt" || entry.path().parent_path() == root / "src")
      continue;
    const std::string folder =
        fs::relative(entry.path().parent_path(), root / "src").generic_string();
    const std::string library = TargetOfFolder(folder);
    const std::string cmake = ReadText(entry.path());
    // Without its library the folder gets this one fault instead of a run of others that follow
    // from it.
    if (cmake.find("add_library(" + library) == std::string::npos) {
      faults.push_back("src/" + folder + "/CMakeLists.txt makes no " + library);
      continue;
    }
    const std::map<std::string, std::string> programs = ProgramFiles(cmake);
    std::map<std::string, std::vector<IncludedLayer>> included;
    // Enters the library even if none of its files includes a layer, so that links it does not
    // need are still found.
    included[library];
    // Not recursive: a gui/ folder is a target of its own, and the outer loop comes to it through
    // its own CMakeLists.txt.
    for (const auto &file : fs::directory_iterator(entry.path().parent_path())) {
      const std::string name = file.path().filename().string();
      const std::string extension = file.path().extension().string();
      if (!file.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      const auto program = programs.find(name);
      // A file named in add_executable counts for that program, so what main.cpp includes does not
      // ask the library for a link.
      const std::string target = program == programs.end() ? library : program->second;
      for (IncludedLayer &layer :
           IncludedLayers(*order, folder + "/" + name, ReadText(file.path())))
        included[target].push_back(std::move(layer));
    }
    const Links links = ParseLinks(cmake);
    for (const auto &[target, layers] : included) {
      ++targets;
      // A target without target_link_libraries is compared with an empty map, so each layer it
      // includes is reported as not linked.
      const auto linked = links.find(target);
      for (std::string &fault :
           LinkFaults(target, layers,
                      linked == links.end() ? std::map<std::string, Visibility>{} : linked->second,
                      target != library))
        faults.push_back(std::move(fault));
    }
  }
  EXPECT_GT(targets, 0);
  std::sort(faults.begin(), faults.end());
  for (const std::string &fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
