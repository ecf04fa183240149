// The debug build's sanitizers: undefined behaviour, float-to-int casts
// included (g++ leaves those out of "undefined"), stops the process with a
// report, so one report anywhere fails the suite instead of scrolling by.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#if defined(__SANITIZE_ADDRESS__)
#define QH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QH_SANITIZED 1
#endif
#endif

namespace {
volatile double g_double;
volatile int g_int;

TEST(Sanitizers, UndefinedBehaviourStopsTheProcessWithAReport) {
#ifndef QH_SANITIZED
  GTEST_SKIP() << "built without the sanitizers";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    void (*act)();
  };
  const Case cases[] = {
      {"float beyond int",
       [] {
         g_double = 3e9;
         g_int = static_cast<int>(g_double);
       }},
      {"float below int",
       [] {
         g_double = -1e12;
         g_int = static_cast<int>(g_double);
       }},
      {"NaN to int",
       [] {
         g_double = std::nan("");
         g_int = static_cast<int>(g_double);
       }},
      {"int overflow",
       [] {
         g_int = INT_MAX;
         g_int = g_int + 1;
       }},
      {"int negation overflow",
       [] {
         g_int = INT_MIN;
         g_int = -g_int;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DEATH(c.act(), "runtime error");
  }
#endif
}
}  // namespace
