// Every dependency points down: each quoted include of the sources is checked
// against the table of arrows below, and a wrong arrow fails with the file and line.
//
// A unit is a top folder (core, studio, ui, sdk, app, tools, tests, bench), an engine
// folder (engine/physics) or a game folder (game/flow); files directly under engine/
// or game/ form the units "engine" and "game" (their registration lists).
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

namespace {

namespace fs = std::filesystem;

// Top folders in layer order: each may include the ones before it.
const std::vector<std::string> kLayers = {"engine", "core", "studio", "ui", "sdk", "game", "app"};

// The runners, the scripted-input driver and the engine's registration list are
// reached only by whoever starts an engine.
const std::set<std::string> kStarterOnlyUnits = {"engine/run", "engine"};
const std::set<std::string> kStarters = {"app", "tools", "bench", "tests"};

// Arrows between engine folders.
const std::map<std::string, std::set<std::string>> kEngineArrows = {
    {"engine/log", {}},
    {"engine/assets", {"engine/log"}},
    {"engine/object", {"engine/log"}},
    {"engine/reflect", {"engine/log", "engine/assets", "engine/object"}},
    {"engine/hooks", {"engine/log", "engine/object", "engine/reflect"}},
    {"engine/data", {"engine/log", "engine/assets", "engine/object", "engine/reflect"}},
    {"engine/platform", {"engine/log", "engine/assets", "engine/reflect"}},
    {"engine/prefs", {"engine/log"}},
    {"engine/kernel", {"engine/object"}},
    {"engine/time", {"engine/log", "engine/object", "engine/reflect", "engine/kernel"}},
    {"engine/tween",
     {"engine/log", "engine/object", "engine/reflect", "engine/kernel", "engine/time"}},
    {"engine/physics", {"engine/log", "engine/object", "engine/reflect", "engine/kernel"}},
    {"engine/render",
     {"engine/log", "engine/assets", "engine/object", "engine/reflect", "engine/kernel"}},
    {"engine/input",
     {"engine/log", "engine/object", "engine/reflect", "engine/kernel", "engine/physics",
      "engine/render"}},
    {"engine/widgets",
     {"engine/log", "engine/object", "engine/reflect", "engine/hooks", "engine/time",
      "engine/input", "engine/render"}},
    {"engine/audio",
     {"engine/log", "engine/assets", "engine/object", "engine/reflect", "engine/platform",
      "engine/kernel"}},
    {"engine/anim",
     {"engine/log", "engine/assets", "engine/object", "engine/reflect", "engine/time",
      "engine/render", "engine/widgets"}},
    {"engine/video",
     {"engine/log", "engine/assets", "engine/object", "engine/reflect", "engine/hooks",
      "engine/time", "engine/input", "engine/render", "engine/widgets"}},
};

// Arrows that only sources (.cpp) may draw: the object model's classes register
// themselves with the registry that is built on them.
const std::set<std::pair<std::string, std::string>> kSourceOnlyArrows = {
    {"engine/object", "engine/reflect"},
};

// Arrows between game folders: the controller drives the screens and the unit; the
// level toolbox builds on all three; puzzles build on the toolbox.
const std::map<std::string, std::set<std::string>> kGameArrows = {
    {"game/character", {}},
    {"game/screens", {"game/character"}},
    {"game/flow", {"game/character", "game/screens"}},
    {"game/scripting", {"game/character", "game/screens", "game/flow"}},
    {"game/puzzles", {"game/character", "game/screens", "game/flow", "game/scripting"}},
};

// Arrows that break the table, each with its reason; the list only shrinks: a file
// listed here that no longer draws its arrow fails too.
const std::set<std::pair<std::string, std::string>> kKnownExceptions = {};

std::string TopOf(const std::string& unit) { return unit.substr(0, unit.find('/')); }

int LayerOf(const std::string& top) {
  auto it = std::find(kLayers.begin(), kLayers.end(), top);
  return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

// The unit of a path relative to the source root ("engine/physics/Rigidbody2D.h").
std::string UnitOf(const std::string& path) {
  const auto first = path.find('/');
  if (first == std::string::npos) return path;
  const std::string top = path.substr(0, first);
  const auto second = path.find('/', first + 1);
  if ((top == "engine" || top == "game") && second != std::string::npos)
    return path.substr(0, second);
  return top;
}

bool Allowed(const std::string& from, const std::string& to, bool fromSource) {
  if (from == to) return true;
  const std::string fromTop = TopOf(from);
  const std::string toTop = TopOf(to);
  if (kStarterOnlyUnits.count(to)) return kStarters.count(fromTop) > 0 || from == "engine/run";
  if (fromTop == "tests") return true;
  if (toTop == "tests" || toTop == "tools" || toTop == "bench") return false;
  if (fromTop == "tools" || fromTop == "bench") return toTop != "app";
  if (fromTop == toTop) {
    if (from == "engine/run") return true;
    if (from == "engine" || from == "game") return true;  // the registration lists
    if (fromSource && kSourceOnlyArrows.count({from, to})) return true;
    const auto& arrows = fromTop == "engine" ? kEngineArrows : kGameArrows;
    auto it = arrows.find(from);
    return it != arrows.end() && it->second.count(to) > 0;
  }
  const int fromLayer = LayerOf(fromTop);
  const int toLayer = LayerOf(toTop);
  return fromLayer >= 0 && toLayer >= 0 && toLayer < fromLayer;
}

struct Include {
  std::string file;  // relative to the source root
  int line = 0;
  std::string target;
};

const std::vector<std::string> kScannedFolders = {"engine", "core", "studio", "ui",    "sdk",
                                                  "game",   "app",  "tools",  "tests", "bench"};

std::vector<Include> ReadIncludes(const fs::path& root) {
  static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const std::string& folder : kScannedFolders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string text;
      int number = 0;
      while (std::getline(in, text)) {
        ++number;
        std::smatch m;
        if (std::regex_search(text, m, includeLine)) found.push_back({rel, number, m[1].str()});
      }
    }
  }
  return found;
}

// The unit an include names, or none when it names a file beside the includer
// (tools include their own helpers by short paths).
std::optional<std::string> TargetUnit(const Include& inc) {
  const std::string top = inc.target.substr(0, inc.target.find('/'));
  if (inc.target.find('/') == std::string::npos) return std::nullopt;
  if (std::find(kScannedFolders.begin(), kScannedFolders.end(), top) == kScannedFolders.end())
    return std::nullopt;
  return UnitOf(inc.target);
}

bool IsSource(const std::string& file) {
  return file.size() > 4 && file.substr(file.size() - 4) == ".cpp";
}

TEST(IncludeDirection, EveryIncludeFollowsTheTable) {
  const fs::path root = TRICKPATH_SOURCE_DIR;
  const std::vector<Include> includes = ReadIncludes(root);
  ASSERT_GT(includes.size(), 1000u) << "no sources found under " << root;

  std::set<std::pair<std::string, std::string>> exceptionsSeen;
  std::ostringstream wrong;
  for (const Include& inc : includes) {
    const auto to = TargetUnit(inc);
    if (!to) continue;
    const std::string from = UnitOf(inc.file);
    if (Allowed(from, *to, IsSource(inc.file))) continue;
    if (kKnownExceptions.count({inc.file, *to})) {
      exceptionsSeen.insert({inc.file, *to});
      continue;
    }
    wrong << inc.file << ":" << inc.line << ": " << from << " must not include " << *to << " (\""
          << inc.target << "\")\n";
  }
  EXPECT_TRUE(wrong.str().empty()) << wrong.str();

  for (const auto& [file, to] : kKnownExceptions) {
    EXPECT_TRUE(exceptionsSeen.count({file, to}))
        << file << " no longer includes " << to << ": drop it from the known exceptions";
  }
}

// The screens ask the flow through GameFlow; the controller itself is not theirs to name.
TEST(IncludeDirection, NoScreenIncludesTheController) {
  std::ostringstream wrong;
  for (const Include& inc : ReadIncludes(TRICKPATH_SOURCE_DIR)) {
    if (inc.file.rfind("game/screens/", 0) == 0 && inc.target == "game/flow/GameCtrl.h") {
      wrong << inc.file << ":" << inc.line
            << " includes the controller; use game/screens/GameFlow.h\n";
    }
  }
  EXPECT_TRUE(wrong.str().empty()) << wrong.str();
}

// The arrows the layers were cleaned of stay refused.
TEST(IncludeDirection, TableRefusesTheArrowsThatPointUp) {
  struct Case {
    const char* from;
    const char* to;
    bool fromSource;
  };
  const Case refused[] = {
      {"game/screens", "app", true},
      {"sdk", "app", true},
      {"ui", "app", false},
      {"ui", "sdk", false},
      {"core", "studio", true},
      {"studio", "ui", true},
      {"sdk", "game/flow", true},
      {"game/flow", "app", true},
      {"game/screens", "game/flow", true},
      {"game/character", "game/flow", true},
      {"game/flow", "game/scripting", true},
      {"engine/physics", "engine/run", true},
      {"engine/time", "engine/run", false},
      {"engine/kernel", "engine/time", false},
      {"engine/reflect", "engine/hooks", false},
      {"engine/object", "engine/reflect", false},
      {"engine/object", "engine/kernel", true},
      {"core", "engine/run", true},
      {"game/scripting", "engine", true},
      {"engine/physics", "core", true},
      {"tools", "app", true},
      {"core", "tests", true},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(Allowed(c.from, c.to, c.fromSource)) << c.from << " -> " << c.to;
  }
}

TEST(IncludeDirection, TableAllowsTheArrowsThatPointDown) {
  struct Case {
    const char* from;
    const char* to;
  };
  const Case allowed[] = {
      {"app", "game/flow"},
      {"app", "engine/run"},
      {"game/screens", "studio"},
      {"sdk", "ui"},
      {"ui", "studio"},
      {"studio", "core"},
      {"core", "engine/object"},
      {"engine/time", "engine/kernel"},
      {"engine/hooks", "engine/reflect"},
      {"engine/run", "engine"},
      {"tools", "game"},
      {"tests", "app"},
      {"game/flow", "game/screens"},
      {"game/puzzles", "game/scripting"},
  };
  for (const Case& c : allowed)
    EXPECT_TRUE(Allowed(c.from, c.to, true)) << c.from << " -> " << c.to;
}

}  // namespace
