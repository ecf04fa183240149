// Noti_local's reading of the server's answer, in a file of its own so the
// fuzz target links it without the rest of the game.
#include <cstdio>
#include <utility>

#include "notifications/Noti_local.h"
#include "platform/services/WebRequest.h"

namespace {
// The range checks run first; the round trip through seconds then rejects days the month lacks. 31
// February 2026 comes back as 3 March and compares unequal.
bool ValidDate(const DateTime& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour >= 0 &&
         d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 59 &&
         DateTime::FromSeconds(d.ToSeconds()) == d;
}
}  // namespace

// --- the result record -------------------------------------------------------

void Noti_local::OnlineTimeResult::SetTime(double secondsUtc) {
  success = true;
  error.clear();
  // A success carries -1 here, not the HTTP status.
  errorResponseCode = -1;
  onlineSecondsUtc = secondsUtc;
}

void Noti_local::OnlineTimeResult::SetError(std::string errorText, int64_t responseCode) {
  success = false;
  error = std::move(errorText);
  errorResponseCode = responseCode;
  onlineSecondsUtc = -1;
}

std::string Noti_local::OnlineTimeResult::ToString() const {
  if (success) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", onlineSecondsUtc);
    return std::string("onlineSecondsUtc: ") + buf;
  }
  return "Error response code: " + std::to_string(errorResponseCode) + "\nError: " + error;
}

// Moves the 1970-based count to year one: kMinDate gives 0, 1970-01-01 gives 62135596800.
double Noti_local::SecondsSinceYearOne(const DateTime& d) {
  return static_cast<double>(d.ToSeconds() - kMinDate.ToSeconds());
}

// A request error takes precedence over the header. The status code itself is not tested: with no
// error text, an answer with a readable "Date" counts.
void Noti_local::FillRequestResult(WebRequest& request, OnlineTimeResult& result) {
  const int64_t code = request.responseCode();
  if (const std::string error = request.error(); !error.empty()) {
    result.SetError(error, code);
    return;
  }
  const std::string date = request.header("Date");
  if (date.empty()) {
    result.SetError("Couldn't find 'Date' response header value!", code);
    return;
  }
  // A separate variable, because TryGetDate resets its output first; passing `ddd` directly would
  // lose the last good date on a failure.
  DateTime parsed;
  if (TryGetDate(date, parsed)) {
    ddd = parsed;
    result.SetTime(SecondsSinceYearOne(parsed));
  } else {
    result.SetError("Couldn't parse 'Date' response header value\n " + date, code);
  }
}

bool Noti_local::TryGetDate(std::string_view source, DateTime& out) {
  out = kMinDate;
  // The slice below covers indexes 5 to 24, so 25 characters are the least that fill it.
  if (source.size() < 25) return false;
  // "Tue, 15 Nov 1994 08:12:31 GMT": fixed places after the weekday and comma.
  const std::string_view s = source.substr(5, 20);
  // The low four bits of an ASCII digit are its value, and those of a space are 0, so a day padded
  // with a space still reads correctly.
  auto digit = [&](size_t i) { return static_cast<int>(static_cast<unsigned char>(s[i]) & 0x0F); };
  auto number = [&](size_t from, size_t count) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) v = v * 10 + digit(i);
    return v;
  };
  int month = 1;
  // Tells months apart by the sum of their second and third letters, which differs for all twelve.
  // "Nov" gives 'o' + 'v' = 111 + 118 = 229; "Jan" gives 207, which has no case and takes the
  // default.
  switch (static_cast<unsigned char>(s[4]) + static_cast<unsigned char>(s[5])) {
    case 199:
      month = 2;
      break;
    case 200:
      month = 12;
      break;
    case 211:
      month = 3;
      break;
    case 213:
      month = 9;
      break;
    case 215:
      month = 10;
      break;
    case 218:
      month = 5;
      break;
    case 220:
      month = 8;
      break;
    case 225:
      month = 7;
      break;
    case 226:
      month = 4;
      break;
    case 227:
      month = 6;
      break;
    case 229:
      month = 11;
      break;
    default:
      month = 1;
      break;
  }
  const DateTime d{number(7, 4), month, number(0, 2), number(12, 2), number(15, 2), number(18, 2)};
  // `out` still holds kMinDate on this path.
  if (!ValidDate(d)) return false;
  out = d;
  return true;
}
