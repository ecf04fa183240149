// Includes point down the layers: platform < art < core < game subsystems <
// scene < app. A subsystem may use another one; nothing uses a layer above
// its own. Every top-level folder under src/ must have its layer here, so a
// new folder is placed on purpose.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// art only draws with the engine; core and everything above may use it.
const std::map<std::string, int> kLayer = {
    {"platform", 0}, {"art", 1},      {"core", 2},   {"building", 3},     {"chicks", 3}, {"rewards", 3},
    {"alumni", 3},   {"festival", 3}, {"events", 3}, {"achievements", 3}, {"skins", 3},  {"notifications", 3},
    {"title", 3},    {"ui", 3},       {"bonus", 3},  {"round", 3},        {"book", 3},   {"quiz", 3},
    {"hud", 3},      {"scene", 4},    {"app", 5},
};

// One line per fault: "file:line: #include ..." and why.
std::vector<std::string> LayerFaults(const fs::path& src) {
  std::vector<std::string> faults;
  for (const auto& top : fs::directory_iterator(src)) {
    const std::string name = top.path().filename().string();
    if (top.is_directory() && !kLayer.count(name))
      faults.push_back("src/" + name + "/: folder has no layer; give it one in " __FILE__);
  }
  static const std::regex include(R"re(^\s*#\s*include\s*"(([^"/]+)/[^"]*)")re");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    const fs::path rel = fs::relative(p, src);
    if (rel.begin() == rel.end() || std::next(rel.begin()) == rel.end()) {
      faults.push_back("src/" + rel.generic_string() + ": file outside every layer folder");
      continue;
    }
    const auto own = kLayer.find(rel.begin()->string());
    if (own == kLayer.end()) continue;  // reported with its folder
    std::ifstream in(p);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (line.find("#") == std::string::npos || !std::regex_search(line, m, include)) continue;
      const auto used = kLayer.find(m[2].str());
      // A folder not under src/ is a library's; one under src/ without a layer is reported above.
      if (used == kLayer.end()) continue;
      if (used->second <= own->second) continue;
      faults.push_back("src/" + rel.generic_string() + ":" + std::to_string(n) + ": " + line + "  (" + own->first +
                       " may not use " + used->first + ", a layer above it)");
    }
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(Layering, EveryIncludeInTheSourcePointsDown) {
  const auto faults = LayerFaults(QH_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The check itself, on a small tree made for the purpose.
class LayeringCheck : public ::testing::Test {
 protected:
  LayeringCheck()
      : root(fs::temp_directory_path() / ("qh-layers-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~LayeringCheck() override { fs::remove_all(root); }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  }
  fs::path root;
};

TEST_F(LayeringCheck, FindsEveryUpwardIncludeAndNothingElse) {
  struct Case {
    const char* file;
    const char* include;
    bool fault;
  };
  const Case cases[] = {
      {"platform/A.cpp", "platform/B.h", false}, {"platform/A.cpp", "core/B.h", true},
      {"platform/A.cpp", "art/B.h", true},       {"art/A.cpp", "platform/B.h", false},
      {"core/A.cpp", "art/B.h", false},          {"core/A.cpp", "building/B.h", true},
      {"chicks/A.cpp", "building/B.h", false},   {"chicks/A.h", "scene/B.h", true},
      {"ui/x/A.cpp", "app/B.h", true},           {"scene/A.cpp", "ui/B.h", false},
      {"scene/A.cpp", "app/B.h", true},          {"app/A.cpp", "scene/B.h", false},
      {"chicks/A.cpp", "SDL2/SDL.h", false},     {"chicks/A.cpp", "Local.h", false},
  };
  for (const Case& c : cases) {
    fs::remove_all(root);
    Write(c.file, std::string("// a\n#include \"") + c.include + "\"\n");
    const auto faults = LayerFaults(root);
    ASSERT_EQ(faults.size(), c.fault ? 1u : 0u) << c.file << " -> " << c.include << "\n" << Joined(faults);
    if (c.fault) {
      // Names the file, the line and the include.
      EXPECT_NE(faults[0].find(std::string("src/") + c.file + ":2: #include \"" + c.include + "\""), std::string::npos)
          << faults[0];
    }
  }
}

TEST_F(LayeringCheck, AFolderWithoutALayerFails) {
  Write("core/A.h", "#pragma once\n");
  Write("minigames/Quiz.cpp", "#include \"core/A.h\"\n");
  const auto faults = LayerFaults(root);
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_NE(faults[0].find("src/minigames/"), std::string::npos) << faults[0];
}
}  // namespace
