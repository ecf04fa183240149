#include "core/GameConfig.h"

#include <filesystem>

std::string ResolveDataDir(const std::string& given, const std::string& programPath) {
  if (!given.empty()) return given;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::weakly_canonical(fs::path(programPath), ec);
  // Beside the program (a build), or PREFIX/share/quillhaven/data for PREFIX/bin/quillhaven (installed).
  for (const fs::path& candidate :
       {exe.parent_path() / "data", exe.parent_path().parent_path() / "share" / "quillhaven" / "data",
        exe.parent_path().parent_path().parent_path() / "data"})
    if (fs::exists(candidate / "uiTexts.csv", ec)) return candidate.string();
#ifdef QH_SOURCE_DATA_DIR
  return QH_SOURCE_DATA_DIR;
#else
  return "data";
#endif
}
