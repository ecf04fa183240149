// The fuzz targets' seed corpora, replayed through the same target functions
// in the normal test build (with the debug preset's sanitizers).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "FuzzTarget.h"

namespace {
namespace fs = std::filesystem;
const fs::path kCorpora = fs::path(QH_FUZZ_DIR) / "corpus";

TEST(FuzzCorpus, EveryTargetHasASeedCorpusAndEveryCorpusATarget) {
  std::set<std::string> targets, corpora;
  for (const auto& [name, f] : FuzzTargets()) targets.insert(name);
  for (const auto& e : fs::directory_iterator(kCorpora))
    if (e.is_directory()) corpora.insert(e.path().filename().string());
  // The comparison works both ways: a registered target without a corpus directory fails it, and
  // so does a directory whose name no target carries.
  EXPECT_EQ(targets, corpora);
  for (const std::string& name : corpora) EXPECT_FALSE(fs::is_empty(kCorpora / name)) << name;
}

TEST(FuzzCorpus, EverySeedRunsCleanThroughItsTarget) {
  for (const auto& [name, target] : FuzzTargets()) {
    int seeds = 0;
    for (const auto& e : fs::directory_iterator(kCorpora / name)) {
      std::ifstream in(e.path(), std::ios::binary);
      // Binary mode keeps line-ending bytes as they are stored. A seed of zero length gives an
      // empty vector, so its target is called with size 0.
      const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
      SCOPED_TRACE(e.path().string());
      EXPECT_EQ(target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
      ++seeds;
    }
    // Without this count a target with an empty directory would pass, because the loop body would
    // not run.
    EXPECT_GT(seeds, 0) << name;
  }
}
}  // namespace
