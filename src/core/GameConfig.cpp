#include "core/GameConfig.h"

#include <filesystem>

namespace {
namespace fs = std::filesystem;

// True when `p` lies inside the folder `dir` (both already made absolute).
bool Inside(const fs::path& p, const fs::path& dir) {
  const fs::path rel = p.lexically_relative(dir);
  return !rel.empty() && *rel.begin() != "..";
}
}  // namespace

std::string ResolveDataDir(const std::string& given, const std::string& programPath) {
  if (!given.empty()) return given;
#ifdef QH_SOURCE_DATA_DIR
  const std::string source = QH_SOURCE_DATA_DIR;
#else
  const std::string source = "data";
#endif
  if (programPath.empty()) return source;  // no program to start from: the builders' test forms
  std::error_code ec;
  const fs::path exe = fs::weakly_canonical(fs::path(programPath), ec);
  const fs::path bin = exe.parent_path();
  // PREFIX/share/quillhaven/data for PREFIX/bin/quillhaven: an installed game reads only that,
  // even with tables missing there, so a broken install says so instead of playing other tables.
  const fs::path installed = bin.parent_path() / "share" / "quillhaven" / "data";
  if (fs::is_directory(installed, ec)) return installed.string();
  if (fs::exists(bin / "data" / "uiTexts.csv", ec)) return (bin / "data").string();
#ifdef QH_BUILD_TREE_DIR
  // Only a program still in the build folder it was built in may read the source tree's tables.
  const fs::path tree = fs::weakly_canonical(fs::path(QH_BUILD_TREE_DIR), ec);
  if (Inside(exe, tree)) return source;
#endif
  return installed.string();
}
