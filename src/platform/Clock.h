// Local and UTC date-time, and the device locale's general text form that the
// game stores ("12/22/2026 10:37:29 PM", "2026-12-22 오후 10:37:29",
// "2026/12/22 22:37:29"). Parse accepts all three forms whatever the language,
// so a save survives a change of device language.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Locale.h"

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int DayOfYear() const;      // 1..366
  int64_t ToSeconds() const;  // seconds since 1970-01-01 00:00:00 of the same zone
  static DateTime FromSeconds(int64_t s);
  DateTime AddSeconds(int64_t s) const { return FromSeconds(ToSeconds() + s); }
  bool operator==(const DateTime&) const = default;
  std::string Format(Language l) const;
  static std::optional<DateTime> Parse(std::string_view text);
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  virtual DateTime UtcNow() const = 0;
  static Clock& current();
  static void SetCurrent(Clock* clock);  // nullptr restores the system clock
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
  DateTime UtcNow() const override;
};

// Tests: a clock that moves only when told.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime local = {2026, 1, 1, 9, 0, 0}, int utcOffsetMinutes = 0)
      : local_(local), offset_(utcOffsetMinutes) {}
  DateTime Now() const override { return local_; }
  DateTime UtcNow() const override { return local_.AddSeconds(-int64_t(offset_) * 60); }
  void Set(DateTime local) { local_ = local; }
  void Advance(int64_t seconds) { local_ = local_.AddSeconds(seconds); }

 private:
  DateTime local_;
  int offset_;
};
