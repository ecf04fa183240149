// The server's "Date" header, read by fixed places, and the result record the
// network-time check is given. The first byte chooses the response (an error
// text or not, the status code); the rest is the header. What is accepted is
// a real calendar date that reads back from its standard form; a header in
// the standard form of a real date is always accepted as that date; only the
// 20 characters after the weekday count.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "ScriptedResponse.h"
#include "notifications/Noti_local.h"

namespace {
// The calendar, counted independently of the parser's own check.
int DaysIn(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool RealDate(const DateTime& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysIn(d.year, d.month) && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 &&
         d.second >= 0 && d.second <= 59;
}

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string StandardForm(const DateTime& d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Thu, %02d %s %04d %02d:%02d:%02d GMT", d.day, kMonths[d.month - 1], d.year, d.hour,
                d.minute, d.second);
  return buf;
}

bool Digits(std::string_view s, size_t from, size_t count, int& value) {
  value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

// The date a header in the standard layout names, when its fields are plain
// digits and an English month.
bool NamedDate(std::string_view header, DateTime& d) {
  if (header.size() < 25) return false;
  const std::string_view s = header.substr(5, 20);
  d.month = 0;
  for (int m = 0; m < 12; ++m)
    if (s.substr(3, 3) == kMonths[m]) d.month = m + 1;
  return d.month != 0 && Digits(s, 0, 2, d.day) && Digits(s, 7, 4, d.year) && Digits(s, 12, 2, d.hour) &&
         Digits(s, 15, 2, d.minute) && Digits(s, 18, 2, d.second);
}
}  // namespace

QH_FUZZ_TARGET(date) {
  if (size == 0) return 0;
  const std::string header(reinterpret_cast<const char*>(data + 1), size - 1);

  DateTime parsed{2000, 2, 2, 2, 2, 2};
  const bool ok = Noti_local::TryGetDate(header, parsed);
  if (ok) {
    QH_FUZZ_CHECK(RealDate(parsed));
    DateTime again;
    QH_FUZZ_CHECK(Noti_local::TryGetDate(StandardForm(parsed), again) && again == parsed);
  } else {
    QH_FUZZ_CHECK(parsed == Noti_local::kMinDate);
  }
  DateTime named;
  if (NamedDate(header, named)) QH_FUZZ_CHECK(ok == RealDate(named) && (!ok || parsed == named));
  if (header.size() >= 25) {
    // The weekday and whatever follows the seconds are not read.
    DateTime other;
    const std::string moved = std::string("\xff\0;Z ", 5) + header.substr(5, 20) + "\r\n";
    QH_FUZZ_CHECK(Noti_local::TryGetDate(moved, other) == ok && other == parsed);
  }

  // The result record for the same header in a response.
  const bool failed = data[0] & 1;
  const int code = data[0] >> 1;
  ScriptedResponse response(code, failed ? "timed out" : "",
                            [&](std::string_view name) { return name == "Date" ? header : std::string(); });
  Noti_local::ResetNetworkTime();
  Noti_local::OnlineTimeResult result;
  Noti_local::FillRequestResult(response, result);
  QH_FUZZ_CHECK(result.errorResponseCode == (result.success ? -1 : code));
  if (result.success) {
    QH_FUZZ_CHECK(!failed && ok && Noti_local::ddd == parsed);
    const double seconds = result.onlineSecondsUtc;
    QH_FUZZ_CHECK(std::isfinite(seconds) && seconds >= 0 && seconds == std::floor(seconds));
    QH_FUZZ_CHECK(seconds == Noti_local::SecondsSinceYearOne(parsed) && seconds < 315537897600.0);
    QH_FUZZ_CHECK(result.error.empty());
  } else {
    QH_FUZZ_CHECK(failed || !ok);
    QH_FUZZ_CHECK(result.onlineSecondsUtc == -1 && !result.error.empty());
    QH_FUZZ_CHECK(Noti_local::ddd == Noti_local::kMinDate);
    if (!failed && !header.empty()) QH_FUZZ_CHECK(result.error.ends_with(header));
  }
  (void)result.ToString();
  return 0;
}
