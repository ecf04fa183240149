// Date-time text forms, calendar arithmetic, the fake clock, language codes
// and the seeded random stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/Random.h"

namespace {

// ---- DateTime text ----

struct FormatCase {
  // Input to Format and also the value that Parse must give back, so a form that drops a field,
  // such as the seconds, would fail the round trip.
  DateTime when;
  Language language;
  const char* text;
};

class DateTimeFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Checks both directions against one literal, so Format and Parse can't agree on a wrong form
// between themselves. Parse is given no language and has to recognise the form from the text
// alone.
TEST_P(DateTimeFormatTest, FormatsTheLanguagesFormAndParsesItBack) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(c.when.Format(c.language), c.text);
  const auto parsed = DateTime::Parse(c.text);
  // ASSERT rather than EXPECT: the next line dereferences the optional, which is undefined when it
  // is empty.
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, c.when);
}

// The times sit where a 12-hour clock is easy to get wrong: hour 0 is written 12 AM, hour 12 stays
// 12 PM, and 13:05:09 becomes 1:05:09 PM. Padding differs too: the English form pads neither
// month, day nor hour, while the Korean and Japanese forms pad month and day but not the hour.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateTimeFormatTest,
    ::testing::Values(FormatCase{{2026, 12, 22, 22, 37, 29}, Language::English, "12/22/2026 10:37:29 PM"},
                      FormatCase{{2026, 12, 22, 22, 37, 29}, Language::Korean, "2026-12-22 오후 10:37:29"},
                      FormatCase{{2026, 12, 22, 22, 37, 29}, Language::Japanese, "2026/12/22 22:37:29"},
                      // midnight
                      FormatCase{{2026, 1, 5, 0, 0, 0}, Language::English, "1/5/2026 12:00:00 AM"},
                      FormatCase{{2026, 1, 5, 0, 0, 0}, Language::Korean, "2026-01-05 오전 12:00:00"},
                      FormatCase{{2026, 1, 5, 0, 0, 0}, Language::Japanese, "2026/01/05 0:00:00"},
                      // noon
                      FormatCase{{2026, 7, 4, 12, 0, 5}, Language::English, "7/4/2026 12:00:05 PM"},
                      FormatCase{{2026, 7, 4, 12, 0, 5}, Language::Korean, "2026-07-04 오후 12:00:05"},
                      FormatCase{{2026, 7, 4, 12, 0, 5}, Language::Japanese, "2026/07/04 12:00:05"},
                      // last second of the morning, a leap day in the afternoon
                      FormatCase{{2025, 3, 9, 11, 59, 59}, Language::English, "3/9/2025 11:59:59 AM"},
                      FormatCase{{2025, 3, 9, 11, 59, 59}, Language::Korean, "2025-03-09 오전 11:59:59"},
                      FormatCase{{2024, 2, 29, 13, 5, 9}, Language::English, "2/29/2024 1:05:09 PM"},
                      FormatCase{{2024, 2, 29, 13, 5, 9}, Language::Korean, "2024-02-29 오후 1:05:09"},
                      FormatCase{{2024, 2, 29, 13, 5, 9}, Language::Japanese, "2024/02/29 13:05:09"}),
    [](const ::testing::TestParamInfo<FormatCase>& i) {
      // e.g. en_20261222_223729
      const DateTime& w = i.param.when;
      char stamp[32];
      // Test names must be unique within the suite and may hold just letters, digits and
      // underscores, so the readable text with its slashes and colons can't serve. The stamp takes
      // 16 characters plus the terminator, well inside the buffer.
      std::snprintf(stamp, sizeof stamp, "_%04d%02d%02d_%02d%02d%02d", w.year, w.month, w.day, w.hour, w.minute,
                    w.second);
      return std::string(Locale::Code(i.param.language)) + stamp;
    });

TEST(DateTimeParseTest, RejectsGarbageAndImpossibleDates) {
  const char* bad[] = {
      "",
      "garbage",
      "2026/12/22",                 // no time
      "2026/12/22 10:37",           // no seconds
      "2026/12/22 10:37:29 extra",  // trailing text
      "12/22/2026 10:37:29",        // 12-hour form without AM/PM
      "12/22/2026 10:37:29 XM",
      "12/22/2026 13:00:00 PM",    // 12-hour clock has no 13
      "12/22/2026 0:00:00 AM",     // nor 0
      "2026-12-22 정오 10:37:29",  // unknown marker
      "2026-12-22 오전 0:10:00",
      "2026-02-30 오전 10:00:00",  // Feb 30
      "2/30/2026 10:00:00 AM",
      "2026/02/30 10:00:00",
      "2025/02/29 10:00:00",  // not a leap year
      "1900/02/29 10:00:00",  // century, not a leap year
      "2026/04/31 10:00:00",
      "2026/13/01 10:00:00",
      "2026/00/10 10:00:00",
      "2026/01/01 24:00:00",
      "2026/01/01 10:60:00",
      "2026/01/01 10:00:60",
  };
  // The quotes in the failure message keep the empty string and trailing text visible.
  for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
}

TEST(DateTimeParseTest, AcceptsEveryFormWhateverTheLanguage) {
  // A save written under one device language still reads after a switch.
  const DateTime when{2000, 2, 29, 23, 0, 1};
  // The date is a leap day in a century year that 400 divides, and hour 23 needs the afternoon
  // marker in the 12-hour forms, so losing the marker would read back as 11.
  for (Language l : {Language::English, Language::Korean, Language::Japanese}) {
    const auto parsed = DateTime::Parse(when.Format(l));
    ASSERT_TRUE(parsed.has_value()) << when.Format(l);
    EXPECT_EQ(*parsed, when);
  }
}

// Days count from 1. For 1 March 2024 that is 31 + 29 + 1 = 61, against 60 in 2023. 1900 has 365
// days and 2000 has 366, which covers both century rules.
TEST(DateTimeTest, DayOfYearCountsLeapDays) {
  const struct {
    DateTime d;
    int day;
  } cases[] = {
      {{2026, 1, 1}, 1},     {{2023, 3, 1}, 60},    {{2024, 3, 1}, 61},    {{2023, 12, 31}, 365},
      {{2024, 12, 31}, 366}, {{2000, 12, 31}, 366}, {{1900, 12, 31}, 365}, {{2024, 2, 29}, 60},
  };
  for (const auto& c : cases) EXPECT_EQ(c.d.DayOfYear(), c.day) << c.d.year << "-" << c.d.month << "-" << c.d.day;
}

TEST(FakeClockTest, AdvanceCarriesAcrossDayMonthAndYearEnds) {
  const struct {
    DateTime start;
    // Signed, as negative steps must borrow across midnight and the year end, including back past
    // the start of 1970.
    int64_t seconds;
    DateTime expected;
  } cases[] = {
      {{2026, 12, 31, 23, 59, 30}, 45, {2027, 1, 1, 0, 0, 15}},
      {{2024, 12, 31, 12, 0, 0}, 86400, {2025, 1, 1, 12, 0, 0}},
      {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},
      {{2023, 2, 28, 12, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0}},
      {{2027, 1, 1, 0, 0, 0}, -1, {2026, 12, 31, 23, 59, 59}},
      {{2026, 1, 1, 0, 0, 0}, 365LL * 86400, {2027, 1, 1, 0, 0, 0}},
      {{1970, 1, 1, 0, 0, 0}, -1, {1969, 12, 31, 23, 59, 59}},
      {{1969, 7, 20, 20, 17, 0}, 86400 * 200, {1970, 2, 5, 20, 17, 0}},
  };
  for (const auto& c : cases) {
    // A new clock per case keeps one case's advance out of the next.
    FakeClock clock(c.start);
    clock.Advance(c.seconds);
    EXPECT_EQ(clock.Now(), c.expected) << c.start.Format(Language::Japanese) << " + " << c.seconds << "s gave "
                                       << clock.Now().Format(Language::Japanese);
  }

  // The UTC reading follows the offset, across the year end too.
  FakeClock seoul({2027, 1, 1, 8, 0, 0}, 9 * 60);
  // The second constructor argument is the offset from UTC in minutes: 540 minutes before 08:00 on
  // 1 January is 23:00 on 31 December of the previous year.
  EXPECT_EQ(seoul.UtcNow(), (DateTime{2026, 12, 31, 23, 0, 0}));
  Clock::SetCurrent(&seoul);
  EXPECT_EQ(&Clock::current(), &seoul);
  // The current clock is held by address and seoul lives on this test's stack, so it must be
  // uninstalled before the test returns or later tests would reach a dead object.
  Clock::SetCurrent(nullptr);
  EXPECT_NE(&Clock::current(), &seoul);
}

// ---- Language codes ----

TEST(LocaleTest, FromCodeReadsOnlyTheLanguagePart) {
  const struct {
    const char* code;
    // An unsupported language still yields English, while an empty code yields no value, so
    // callers can tell "unknown language" from "nothing given".
    std::optional<Language> expected;
  } cases[] = {
      {"ko_KR.UTF-8", Language::Korean},
      {"ko", Language::Korean},
      {"KO-kr", Language::Korean},
      {"ja", Language::Japanese},
      {"ja_JP.UTF-8", Language::Japanese},
      {"kok", Language::English},  // Konkani, not Korean
      {"jav", Language::English},  // Javanese, not Japanese
      {"k", Language::English},
      {"fr_FR", Language::English},
      {"en_US", Language::English},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Locale::FromCode(c.code), c.expected) << '"' << c.code << '"';
}

// ---- Random ----

TEST(RandomTest, SameSeedRepeatsTheSequenceAndOtherSeedsDiffer) {
  // Reseeds before drawing, so the result depends on the seed alone. Integer, float and unit draws
  // are interleaved to cover the shared stream, and double holds all three kinds exactly, which
  // makes comparing with == sound.
  auto draw = [](uint64_t seed) {
    Random::InitState(seed);
    std::vector<double> out;
    for (int i = 0; i < 64; ++i) {
      out.push_back(Random::Range(0, 1000));
      out.push_back(Random::Range(-2.0f, 2.0f));
      out.push_back(Random::Value());
    }
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
  EXPECT_NE(draw(0), draw(1));
}

TEST(RandomTest, IntegerRangeNeverReturnsTheMaximum) {
  Random::InitState(5);
  const struct {
    int min, max;
  } cases[] = {{0, 2}, {-3, 3}, {5, 6}, {-10, -7}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
      const int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // For {-3, 3} the set must hold -3 to 2, which is 3 - (-3) = 6 values. The ranges are narrow
    // enough for 20000 draws to hit every value.
    EXPECT_EQ(static_cast<int64_t>(seen.size()), int64_t(c.max) - c.min) << "every value below max occurs";
  }
  for (int i = 0; i < 20000; ++i) {
    // The width here is 4294967295, which does not fit an int, so computing max - min in int would
    // overflow.
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_NE(v, INT_MAX);
  }
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysWithinBothEndsAndSpreadsEvenly) {
  EXPECT_EQ(Random::Range(1.0f, 1.0f), 1.0f);
  EXPECT_EQ(Random::Range(-2.5f, -2.5f), -2.5f);

  Random::InitState(11);
  const int n = 200000;
  double sum = 0, lo = 1e9, hi = -1e9;
  for (int i = 0; i < n; ++i) {
    const float v = Random::Range(-1.0f, 3.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 3.0f);
    sum += v;
    // The explicit template argument is needed because lo is a double and v a float, so deduction
    // would fail.
    lo = std::min<double>(lo, v);
    hi = std::max<double>(hi, v);
    const float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_NEAR(sum / n, 1.0, 0.02);  // standard error of the mean is about 0.0026
  // About 50 of the 200000 draws are expected within 0.001 of each end, since 0.001 / 4 * 200000 =
  // 50.
  EXPECT_LT(lo, -1.0 + 1e-3);
  EXPECT_GT(hi, 3.0 - 1e-3);
}

// Seeds whose first raw draw has its top 24 bits all clear / all set (the
// bits a float draw is made of). If the generator changes, the tests skip.
constexpr uint64_t kSeedFirstValueZero = 10092701;
constexpr uint64_t kSeedFirstValueOne = 36253084;

// Shifting a 64-bit draw right by 40 leaves its top 24 bits. Reports a bool so that the tests
// themselves can skip, as GTEST_SKIP returns from the function it stands in.
bool SeedsStillReachTheEnds() {
  Random::InitState(kSeedFirstValueZero);
  const bool bottom = (Random::NextBits() >> 40) == 0;
  Random::InitState(kSeedFirstValueOne);
  const bool top = (Random::NextBits() >> 40) == 0xFFFFFF;
  return bottom && top;
}

TEST(RandomTest, FloatRangeCanReturnExactlyEitherEnd) {
  if (!SeedsStillReachTheEnds()) GTEST_SKIP() << "the generator changed; the seeds no longer reach the ends";
  Random::InitState(kSeedFirstValueZero);
  EXPECT_EQ(Random::Value(), 0.0f);
  Random::InitState(kSeedFirstValueOne);
  EXPECT_EQ(Random::Value(), 1.0f);

  // Reseeding before each call matters: a draw moves the stream on, and just the first one after
  // seeding is known to hit the end.
  Random::InitState(kSeedFirstValueZero);
  EXPECT_EQ(Random::Range(2.0f, 6.0f), 2.0f);
  Random::InitState(kSeedFirstValueOne);
  EXPECT_EQ(Random::Range(2.0f, 6.0f), 6.0f);
}

// With the top draw, min + (max - min) * 1 rounds above max for these ranges.
TEST(RandomTest, FloatRangeTopDrawNeverExceedsTheMaximum) {
  if (!SeedsStillReachTheEnds()) GTEST_SKIP() << "the generator changed; the seed no longer reaches the top";
  for (const auto& [lo, hi] : {std::pair{-5.0f, 0.3f}, std::pair{-5.0f, 1.4f}}) {
    Random::InitState(kSeedFirstValueOne);
    const float v = Random::Range(lo, hi);
    // Hexfloat shows the exact bits, as an overshoot of one rounding step could print the same in
    // decimal.
    EXPECT_LE(v, hi) << "Range(" << lo << ", " << hi << ") gave " << std::hexfloat << v << " > " << hi;
  }
}

}  // namespace
