// `cmake --install` of this build into a fresh prefix, and the installed game started from elsewhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "platform/render/TextRenderer.h"

namespace {
namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Found(const char* program) {
  return RunCommand(std::string("command -v ") + program + " >/dev/null 2>&1").code == 0;
}

// A folder of its own per test, gone afterwards.
class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("qh-install-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    prefix_ = root_ / "prefix";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root_ / "locked", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }

  // The install's exit code and everything it printed.
  CommandResult InstallInto(const fs::path& prefix, const std::string& runAs = "") {
    return RunCommand(runAs + Quote(QH_CMAKE_COMMAND) + " --install " + Quote(QH_BUILD_DIR) + " --prefix " +
                      Quote(prefix) + " 2>&1");
  }

  void InstallOrFail() {
    const CommandResult r = InstallInto(prefix_);
    ASSERT_EQ(r.code, 0) << r.out;
  }

  // The installed game, headless, started in a folder of its own with its own home.
  struct Run {
    int code;
    std::string out, err;
  };
  Run StartInstalled(const std::string& args) {
    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path err = root_ / "stderr.txt";
    const CommandResult r =
        RunCommand("cd " + Quote(elsewhere) + " && HOME=" + Quote(elsewhere) + " XDG_DATA_HOME=" + Quote(elsewhere) +
                   " " + Quote(prefix_ / "bin" / "quillhaven") + " --headless " + args + " 2>" + Quote(err));
    return {r.code, r.out, Read(err)};
  }

  fs::path root_, prefix_;
};

TEST_F(Install, TheInstalledGameStartsFromAnotherFolderAndReadsTheInstalledTables) {
  ASSERT_NO_FATAL_FAILURE(InstallOrFail());
  const fs::path data = prefix_ / "share" / "quillhaven" / "data";
  for (const auto& table : fs::directory_iterator(QH_SOURCE_DATA_DIR)) {
    if (table.path().extension() != ".csv") continue;
    EXPECT_TRUE(Read(data / table.path().filename()) == Read(table.path()))
        << "installed differently: " << table.path().filename();
  }

  const fs::path shot = root_ / "shot.png";
  const fs::path store = root_ / "store.sqlite3";
  Run run = StartInstalled("--skip-intro --frames 3 --store " + Quote(store) + " --screenshot " + Quote(shot) +
                           " --dump-state");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("\"heart\":500"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("missing"), std::string::npos) << run.err;
  EXPECT_EQ(Read(shot).substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_TRUE(fs::exists(store));

  // A table taken out of the installed folder is missed there: that folder, not the source tree, is read,
  // and the game refuses to start on a broken install.
  fs::rename(data / "Xmas.csv", root_ / "Xmas.csv");
  run = StartInstalled("--skip-intro --frames 1 --store " + Quote(store));
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_NE(run.err.find("(" + (data / "Xmas.csv").string() + ")"), std::string::npos) << run.err;
}

// Without its installed tables the game names the installed place it looked in and stops; it never
// falls back to the tables of the source tree it was built from.
TEST_F(Install, AnInstallMissingItsTablesNamesTheInstalledPathAndExits1) {
  ASSERT_NO_FATAL_FAILURE(InstallOrFail());
  const fs::path data = prefix_ / "share" / "quillhaven" / "data";
  const std::string store = " --store " + Quote(root_ / "store.sqlite3");
  struct Case {
    const char* name;
    const char* table;  // nullptr: the whole data folder is taken away
  };
  for (const Case& c :
       {Case{"the text table", "uiTexts"}, Case{"the class table", "ClasslvCost"}, Case{"every table", nullptr}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "aside");
    const fs::path taken = c.table ? data / (std::string(c.table) + ".csv") : data;
    fs::rename(taken, root_ / "aside");
    const Run run = StartInstalled("--skip-intro --frames 3" + store);
    fs::rename(root_ / "aside", taken);
    EXPECT_EQ(run.code, 1) << run.err;
    const std::string table = c.table ? c.table : "uiTexts";
    EXPECT_NE(run.err.find("quillhaven: Table " + table + " cannot drive the game: it is missing (" +
                           (data / (table + ".csv")).string() + ")"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find(QH_SOURCE_DATA_DIR), std::string::npos) << "the source tree was read: " << run.err;
  }
}

std::map<std::string, std::string> DesktopEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::istringstream in(Read(file));
  std::string line;
  while (std::getline(in, line))
    if (const size_t eq = line.find('='); eq != std::string::npos && line[0] != '#')
      keys[line.substr(0, eq)] = line.substr(eq + 1);
  return keys;
}

// Width and height from a PNG's header chunk.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
  const std::string b = Read(file);
  if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto be = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | uint8_t(b[at + i]);
    return v;
  };
  return {be(16), be(20)};
}

TEST_F(Install, TheDesktopEntryIconsAndMetainfoDescribeTheInstalledProgram) {
  ASSERT_NO_FATAL_FAILURE(InstallOrFail());
  auto entry = DesktopEntry(prefix_ / "share" / "applications" / "quillhaven.desktop");
  ASSERT_FALSE(entry.empty());
  // The menu starts the program by the name installed in bin/ and shows the icon installed below.
  EXPECT_TRUE(fs::exists(prefix_ / "bin" / entry["Exec"])) << entry["Exec"];
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Categories"].rfind("Game;", 0), 0u) << entry["Categories"];
  for (const char* key : {"Name", "Name[ko]", "Name[ja]", "Comment", "Comment[ko]", "Comment[ja]"})
    EXPECT_FALSE(entry[key].empty()) << key;

  for (int n : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    const fs::path icon = prefix_ / "share" / "icons" / "hicolor" / size / "apps" / (entry["Icon"] + ".png");
    EXPECT_EQ(PngSize(icon), std::make_pair(uint32_t(n), uint32_t(n))) << icon;
  }

  const std::string meta = Read(prefix_ / "share" / "metainfo" / "org.quillhaven.Quillhaven.metainfo.xml");
  for (const char* part : {"<id>org.quillhaven.Quillhaven</id>", "<launchable type=\"desktop-id\">quillhaven.desktop<",
                           "<name xml:lang=\"ko\">", "<name xml:lang=\"ja\">", "<summary xml:lang=\"ko\">",
                           "<summary xml:lang=\"ja\">", "<content_rating type=\"oars-1.1\"", "<release version=\""})
    EXPECT_NE(meta.find(part), std::string::npos) << part;
  EXPECT_EQ(meta.find('@'), std::string::npos) << "a placeholder left unfilled";
}

TEST_F(Install, TheFreedesktopValidatorsAcceptTheInstalledFiles) {
  const bool desktop = Found("desktop-file-validate"), appstream = Found("appstreamcli");
  if (!desktop && !appstream) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
  ASSERT_NO_FATAL_FAILURE(InstallOrFail());
  if (desktop) {
    const CommandResult r = RunCommand("desktop-file-validate " +
                                       Quote(prefix_ / "share" / "applications" / "quillhaven.desktop") + " 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, "");
  }
  if (appstream) {
    // The whole tree: the metainfo itself and the desktop entry and icon it points to.
    const CommandResult r = RunCommand("appstreamcli validate-tree --no-net " + Quote(prefix_) + " 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("org.quillhaven.Quillhaven.metainfo.xml"), std::string::npos) << "no metainfo seen: " << r.out;
  }
}

// The package names one line of the package configuration lists, alternatives included.
std::set<std::string> PackagesIn(const std::string& config, const std::string& variable) {
  std::smatch m;
  std::set<std::string> names;
  if (!std::regex_search(config, m, std::regex("set\\(" + variable + " \"([^\"]*)\"\\)"))) return names;
  const std::string list = m[1];
  const std::regex name("[a-z0-9][a-z0-9.+-]+");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator(); ++it)
    names.insert(it->str());
  return names;
}

// The Debian package that owns the installed file ending in /NAME, or "" when none does.
std::string OwnerOf(const std::string& name) {
  const CommandResult r = RunCommand("dpkg -S '*/" + name + "' 2>/dev/null");
  const size_t colon = r.out.find(':');
  if (r.code != 0 || colon == std::string::npos) return "";
  return r.out.substr(0, colon);
}

TEST(DebianPackage, DependsOnThePackagesOfEveryFileTheGameOpensAtRunTime) {
  if (!Found("dpkg")) GTEST_SKIP() << "not a Debian system";
  const std::string config = Read(fs::path(QH_BUILD_DIR) / "CPackConfig.cmake");
  ASSERT_FALSE(config.empty());
  const std::set<std::string> depends = PackagesIn(config, "CPACK_DEBIAN_PACKAGE_DEPENDS");
  // The linked libraries are found by dpkg-shlibdeps; these are opened by name, so only this list names them:
  // the fonts the text renderer opens, the sound library and either network library.
  const TextRenderer::FontFiles fonts = TextRenderer::FontFiles::Default();
  std::vector<std::string> files;
  for (const std::string* font : {&fonts.regular, &fonts.bold, &fonts.japanese})
    files.push_back(fs::path(*font).filename().string());
  for (const char* library : {"libSDL2_mixer-2.0.so.0", "libcurl.so.4", "libcurl-gnutls.so.4"})
    files.push_back(library);
  for (const std::string& file : files) {
    const std::string owner = OwnerOf(file);
    if (owner.empty()) {
      ADD_FAILURE() << file << " is not installed here (scripts/install-deps.sh installs it)";
      continue;
    }
    EXPECT_TRUE(depends.count(owner.substr(0, owner.find(':')))) << file << " comes with " << owner;
  }
  for (const std::string& p : depends) EXPECT_FALSE(p.ends_with("-dev")) << p << " is a build dependency";
}

TEST_F(Install, APrefixThisUserCannotWriteIsRefusedWithOneLineBeforeAnyFileIsCopied) {
  const fs::path locked = root_ / "locked";
  fs::create_directories(locked);
  const fs::path file = root_ / "a-file";
  std::ofstream(file) << "not a folder\n";
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root writes anywhere, so the install runs as nobody then (who must be able to read this build).
  std::string runAs;
  if (geteuid() == 0) {
    runAs = "setpriv --reuid=65534 --regid=65534 --clear-groups -- ";
    if (RunCommand(runAs + "test -r " + Quote(fs::path(QH_BUILD_DIR) / "cmake_install.cmake")).code != 0)
      GTEST_SKIP() << "running as root, and user nobody cannot read this build";
  }
  for (const fs::path& prefix : {locked, locked / "usr", file / "usr"}) {
    const CommandResult r = InstallInto(prefix, prefix == file / "usr" ? "" : runAs);
    EXPECT_NE(r.code, 0) << prefix;
    EXPECT_NE(r.out.find("quillhaven: cannot install into " + prefix.string() +
                         ": not a folder this user may write to (choose another --prefix, or install with sudo)\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Installing:"), std::string::npos) << r.out;
  }
  EXPECT_TRUE(fs::is_empty(locked));
}
}  // namespace
