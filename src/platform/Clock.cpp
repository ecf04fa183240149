/*
 * Converts between calendar fields and seconds with integer arithmetic, formats and parses the
 * stored texts, and holds the replaceable current clock. ToSeconds and FromSeconds use the same
 * day count from 1970 and undo each other for real dates; Valid relies on that to refuse dates
 * that do not exist, and Parse passes its results through Valid. DateTime carries no zone:
 * SystemClock settles it by calling localtime_r or gmtime_r.
 */
#include "platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace {
SystemClock g_system;
Clock* g_current = &g_system;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + doe - 719468;
}

DateTime FromTm(const std::tm& t) { return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}; }

bool Valid(const DateTime& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour >= 0 &&
         d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 59 &&
         DateTime::FromSeconds(d.ToSeconds()) == d;
}
}  // namespace

int DateTime::DayOfYear() const {
  return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

int64_t DateTime::ToSeconds() const {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
  // Rounds down to the earlier day, where plain division would round towards zero: s = -1 gives
  // day -1 and rem 86399, which is 1969-12-31 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months from March, 0 to 11: 10 and 11 are January and February, for which the year below goes
  // up by one.
  const int64_t mp = (5 * doy + 2) / 153;
  DateTime r;
  r.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  r.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  r.year = static_cast<int>(yoe + era * 400 + (r.month <= 2));
  r.hour = static_cast<int>(rem / 3600);
  r.minute = static_cast<int>(rem % 3600 / 60);
  r.second = static_cast<int>(rem % 60);
  return r;
}

std::string DateTime::Format(Language l) const {
  char buf[64];
  switch (l) {
    case Language::Korean: {
      // Hours 0 and 12 both print as 12; the day-half mark tells them apart.
      const int h12 = hour % 12 == 0 ? 12 : hour % 12;
      std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %s %d:%02d:%02d", year, month, day, hour < 12 ? "오전" : "오후",
                    h12, minute, second);
      break;
    }
    case Language::Japanese:
      std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", year, month, day, hour, minute, second);
      break;
    default: {
      const int h12 = hour % 12 == 0 ? 12 : hour % 12;
      std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", month, day, year, h12, minute, second,
                    hour < 12 ? "AM" : "PM");
      break;
    }
  }
  return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::string s(text);
  DateTime d;
  char ampm[16] = {};
  // Receives the count of characters read through %n, which sscanf leaves out of its return value.
  // Comparing it with the size rejects trailing text.
  int n = 0;
  // Korean: 2026-12-22 오후 10:37:29
  if (std::sscanf(s.c_str(), "%d-%d-%d %15s %d:%d:%d%n", &d.year, &d.month, &d.day, ampm, &d.hour, &d.minute, &d.second,
                  &n) == 7 &&
      n == static_cast<int>(s.size())) {
    const std::string a(ampm);
    if (a != "오전" && a != "오후") return std::nullopt;
    if (d.hour < 1 || d.hour > 12) return std::nullopt;
    // 12 becomes 0 before the afternoon adds its 12: 12 오전 is 0, 12 오후 is 12, 10 오후 is 22.
    d.hour = d.hour % 12 + (a == "오후" ? 12 : 0);
    return Valid(d) ? std::optional(d) : std::nullopt;
  }
  // Japanese: 2026/12/22 22:37:29
  n = 0;
  // An English text also yields six numbers here, but its unread " PM" and a first number not
  // above 31 send it on to the next form.
  if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d%n", &d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second, &n) ==
          6 &&
      n == static_cast<int>(s.size()) && d.year > 31) {
    return Valid(d) ? std::optional(d) : std::nullopt;
  }
  // English: 12/22/2026 10:37:29 PM
  n = 0;
  // A full match overwrites all six numbers left by the earlier attempts.
  if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &d.month, &d.day, &d.year, &d.hour, &d.minute, &d.second, ampm,
                  &n) == 7 &&
      n == static_cast<int>(s.size())) {
    const std::string a(ampm);
    if ((a != "AM" && a != "PM") || d.hour < 1 || d.hour > 12) return std::nullopt;
    d.hour = d.hour % 12 + (a == "PM" ? 12 : 0);
    return Valid(d) ? std::optional(d) : std::nullopt;
  }
  return std::nullopt;
}

Clock& Clock::current() { return *g_current; }
// The pointer is kept without ownership, so the clock must stay alive until another is set.
void Clock::SetCurrent(Clock* clock) { g_current = clock ? clock : &g_system; }

DateTime SystemClock::Now() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return FromTm(tm);
}

DateTime SystemClock::UtcNow() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm);
}
