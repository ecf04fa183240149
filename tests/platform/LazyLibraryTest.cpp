/*
 * Opens shared libraries by name through LazyLibrary and checks the result of Open, the symbols it
 * hands out and the lines it logs, once for failures and once for a fallback to a second file.
 */
#include <gtest/gtest.h>

#include "platform/LazyLibrary.h"
#include "platform/Log.h"

namespace {
TEST(LazyLibrary, AMissingLibraryOrSymbolLogsOneLineOnceAndLeavesNothingLoaded) {
  const struct {
    const char* file;
    const char* symbol;
    const char* logged;
  } cases[] = {
      {"libquillhaven-not-there.so.0", "cos", "No test library (libquillhaven-not-there.so.0"},
      {"libm.so.6", "quillhaven_not_a_function", "No test library (libm.so.6 lacks quillhaven_not_a_function)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    LogCapture log;
    LazyLibrary lib({c.file}, "test library", "going on without it");
    EXPECT_FALSE(lib.Open({c.symbol}));
    EXPECT_FALSE(lib.Open({c.symbol}));
    EXPECT_FALSE(lib.loaded());
    // In the second case libm.so.6 does export cos, so null here shows that a library lacking a
    // required symbol is not kept for the others.
    EXPECT_EQ(lib.Symbol<double (*)(double)>("cos"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.logged)) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("; going on without it")) << log.Lines()[0];
  }
}

TEST(LazyLibrary, FallsBackToTheNextFileAndResolvesFunctions) {
  LogCapture log;
  LazyLibrary lib({"libquillhaven-not-there.so.0", "libm.so.6"}, "maths", "no maths");
  ASSERT_TRUE(lib.Open({"cos"}));
  const auto cosine = lib.Symbol<double (*)(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_TRUE(log.Lines().empty());
}
}  // namespace
