/*
 * Decides at start whether a daily reward is due and asks for its panel by raising InfoOpen.
 * DailyRewardCheck waits for the tutorial, fetches the server time, compares it with the device's
 * UTC clock, then gives the stored claim and the local time to DuePanel. The panel's button comes
 * back through a ReceiveDailyReward method, whose Claim pays and stores the time that the next
 * check reads. Separately, PushSetting events schedule or cancel the three daily notifications.
 * The static `ddd` and `gettingOnlineTime` are shared by all instances.
 */
#include "notifications/Noti_local.h"

#include <cmath>
#include <cstdio>

#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "events/XmasEventManager.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/WebRequest.h"
#include "round/InitScript.h"

namespace {
// One key serves all three windows: the hour of the stored time tells which of them was claimed.
constexpr const char* kClaimKey = "DailyRewardTime";
constexpr const char* kTutorialEndKey = "FirstStartTutorial_End";

// The notifications' texts: rows of the UI table, in the order title, body.
enum NotiText : int {
  kMorningTitle = 199,
  kMorningBody = 200,
  kLunchTitle = 201,
  kLunchBody = 202,
  kEveningTitle = 203,
  kEveningBody = 204,
};

// Log lines stay one line whatever the server sent.
std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

bool SameDate(const DateTime& a, const DateTime& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }
// Both ends are whole hours and included: (d, 8, 11) holds from 8:00:00 to 11:59:59.
bool Hours(const DateTime& d, int from, int to) { return d.hour >= from && d.hour <= to; }

// Ends the in-progress mark however the fetch routine ends (also when its
// component is disabled mid-request).
struct FetchMark {
  FetchMark() { Noti_local::gettingOnlineTime = true; }
  ~FetchMark() { Noti_local::gettingOnlineTime = false; }
};
}  // namespace

// --- network time ------------------------------------------------------------

std::optional<std::string> Noti_local::UrlToUri(std::string_view url) {
  if (!IsWebUrl(url)) return std::nullopt;
  return std::string(url);
}

std::unique_ptr<WebRequest> Noti_local::GetWebRequest(const std::string& uri, RequestMethod method,
                                                      double timeoutSeconds) {
  // No body is sent, so there is no 100-continue handshake; certificates are
  // always checked by the platform.
  return WebRequest::Create(method == RequestMethod::Get ? HttpMethod::Get : HttpMethod::Head, uri, timeoutSeconds);
}

Routine Noti_local::FetchOnlineTimeByUrl(std::string url, OnlineTimeCallback callback, RequestMethod method,
                                         double timeoutSeconds) {
  // A rejected address still reaches the callback with an error, so a caller waiting for the
  // callback, as DailyRewardCheck does, is not left hanging.
  std::optional<std::string> uri = UrlToUri(url);
  if (!uri) {
    OnlineTimeResult r;
    r.SetError(url == kNoFetch ? "The network time is switched off" : "Not a web address: \"" + url + "\"", 0);
    if (callback) callback(r);
    co_return;
  }
  // The fetch's waits are this routine's own: it runs inline here.
  if (gettingOnlineTime) co_await EndOfFrame{};
  // Lives in the coroutine frame, so the flag stays set across the wait below and clears when the
  // frame goes.
  FetchMark mark;
  OnlineTimeResult result;
  std::unique_ptr<WebRequest> request = GetWebRequest(*uri, method, timeoutSeconds);
  if (!request->done()) {
    // The lambda only borrows the request; this routine's frame owns it until the wait is over.
    WebRequest* r = request.get();
    co_await WaitUntil([r] { return r->done(); });
  }
  FillRequestResult(*request, result);
  // The callback needs only `result`, so the request is released before foreign code runs.
  request.reset();
  if (callback) callback(result);
}

Routine Noti_local::FetchOnlineTime(std::string uri, OnlineTimeCallback callback, RequestMethod method,
                                    double timeoutSeconds) {
  return FetchOnlineTimeByUrl(std::move(uri), std::move(callback), method, timeoutSeconds);
}

// --- decisions ---------------------------------------------------------------

std::string_view Noti_local::DuePanel(const std::optional<DateTime>& last, const DateTime& now) {
  // Whole dates, not the day of the year: a claim on the same day a year ago
  // must not block today's reward.
  if (Hours(now, 8, 11)) return last && Hours(*last, 8, 11) && SameDate(*last, now) ? "" : "아침보상";
  // The claim's hour must lie in the same window too: a claim at 09:00 does not block lunch at
  // 13:00 on the same date.
  if (Hours(now, 12, 17)) return last && Hours(*last, 12, 17) && SameDate(*last, now) ? "" : "점심보상";
  // The evening window runs from 18:00 to 7:59 and crosses midnight, so equal dates are not
  // enough. The middle case below covers a claim before midnight seen after it, with less than a
  // day between. Claimed at 22:00 and checked at 02:00, 14400 / 86400 is 0.17 days: claimed.
  // Checked at 02:00 one night later, 28 hours are 1.17 days: due again.
  bool claimed = false;
  if (last) {
    const DateTime& l = *last;
    const float days = static_cast<float>(now.ToSeconds() - l.ToSeconds()) / 86400.0f;
    claimed = (Hours(l, 18, 23) && Hours(now, 18, 23) && SameDate(l, now)) ||
              (Hours(l, 18, 23) && Hours(now, 0, 7) && days < 1.0f) ||
              (Hours(l, 0, 7) && Hours(now, 0, 7) && SameDate(l, now));
  }
  return claimed ? "" : "저녁보상";
}

float Noti_local::ClockDifferenceMinutes(const DateTime& serverUtc, const DateTime& deviceUtc) {
  // Subtracts as doubles and narrows only the difference. Seconds since year one are now above
  // 6e10, where neighbouring floats lie 4096 apart, too coarse for a limit in minutes.
  return static_cast<float>((SecondsSinceYearOne(serverUtc) - SecondsSinceYearOne(deviceUtc)) / 60.0);
}

// The targets are 8:00, 12:00 and 18:00. Each count is the target hour minus one minus H, plus 24
// once that hour has begun today. At 09:30:15 lunch is 11 - 9 = 2, and 7200 + 29 * 60 + 45 = 8985
// seconds end at 12:00:00; morning is 31 - 9 = 22 and ends at 8:00 tomorrow.
Noti_local::Delays Noti_local::NotificationDelays(const DateTime& now) {
  const int H = now.hour, M = now.minute, S = now.second;
  int morning, lunch, evening;
  if (H < 8) {
    morning = 7 - H, lunch = 11 - H, evening = 17 - H;
  } else if (H < 12) {
    morning = 31 - H, lunch = 11 - H, evening = 17 - H;
  } else if (H < 18) {
    morning = 31 - H, lunch = 35 - H, evening = 17 - H;
  } else {
    morning = 31 - H, lunch = 35 - H, evening = 41 - H;
  }
  // h hours, 59 - M minutes and 60 - S seconds end on the full hour h + H + 1.
  auto span = [&](int h) { return int64_t(h) * 3600 + int64_t(59 - M) * 60 + (60 - S); };
  // Each span lies between 1 and 86400 seconds: at 07:59:59 morning is 1, at 08:00:00 it is a full
  // day.
  return {span(morning), span(lunch), span(evening)};
}

// --- the component -----------------------------------------------------------

void Noti_local::OnEnable() { Listen(Events::PushSetting, &Noti_local::setting); }

void Noti_local::Start() { StartRoutine(DailyRewardCheck()); }

std::string Noti_local::ResolvedTimeUrl() const {
  // kNoFetch is not empty, so it is returned here and a stored address cannot override it.
  if (!timeUrl.empty()) return timeUrl;
  const std::string stored = PrefsStore::current().GetString(kTimeUrlKey);
  return stored.empty() ? kDefaultTimeUrl : stored;
}

Routine Noti_local::DailyRewardCheck() {
  // Until the title screen marks it, a player who already has a class has
  // been through the tutorial (the rule the title's start button applies).
  const bool hasClass = InitScript::THIS && InitScript::THIS->totalclass > 0;
  if (!hasClass && PrefsStore::current().GetInt(kTutorialEndKey) != 1)
    co_await WaitUntil([] { return PrefsStore::current().GetInt(kTutorialEndKey) == 1; });

  // Cleared before the fetch starts, because a rejected address may call back before StartRoutine
  // returns. Clearing it afterwards would lose that signal and the wait below would not end.
  fetchEnded_ = false;
  StartRoutine(FetchOnlineTimeByUrl(
      ResolvedTimeUrl(),
      [this](const OnlineTimeResult& r) {
        OnOnlineTimeReceived(r);
        fetchEnded_ = true;
      },
      RequestMethod::Head, timeoutSeconds));
  if (!fetchEnded_) co_await WaitUntil([this] { return fetchEnded_; });

  // A fetch without a usable date leaves `ddd` as it was. While it is still kMinDate the
  // difference is far beyond kMaxClockMinutes, so the check stops here.
  const float d = ClockDifferenceMinutes(ddd, Clock::current().UtcNow());
  if (std::fabs(d) > kMaxClockMinutes) {
    // Only a fetch that succeeded is worth a clock warning. The text negates d to speak from the
    // device's side: server 10:00 and device 10:45 give d = -45 and log 45.
    if (lastOnlineSecondsUtc >= 0)
      Log::Warning("The device clock is " + std::to_string(static_cast<long>(std::lround(-d))) +
                   " minutes off the network time: no daily reward");
    co_return;
  }
  const std::string stored = PrefsStore::current().GetString(kClaimKey);
  std::optional<DateTime> last = stored.empty() ? std::nullopt : DateTime::Parse(stored);
  if (!stored.empty() && !last)
    Log::Warning("The stored \"DailyRewardTime\" \"" + OneLine(stored) + "\" does not parse: counted as no claim");
  // The windows follow the player's local time, unlike the UTC comparison above. The stored claim
  // is local as well, so its hour and date can be compared directly.
  const std::string_view panel = DuePanel(last, Clock::current().Now());
  // Nothing is paid or stored yet. Until the panel's button reaches Claim, a later check in the
  // same window finds the reward still due.
  if (!panel.empty()) EventManager::TriggerEvent(Events::InfoOpen, nullptr, panel);
}

void Noti_local::OnOnlineTimeReceived(const OnlineTimeResult& result) {
  lastOnlineSecondsUtc = result.success ? result.onlineSecondsUtc : -1;
  if (!result.success)
    Log::Warning("No network time (response code " + std::to_string(result.errorResponseCode) +
                 "), no daily reward: " + OneLine(result.error));
}

// Pays the amounts above zero, then overwrites the previous claim time. Whether the reward is due
// was settled earlier by DuePanel, before the panel was requested.
void Noti_local::Claim(float hearts, float feathers, int eventItems) {
  if (InitScript* init = InitScript::THIS) {
    if (hearts > 0) init->AddHeart(hearts, InitScript::Source::Daily);
    if (feathers > 0) init->AddFeather(feathers, InitScript::Source::Daily);
  }
  if (eventItems > 0) XmasEventManager::AddXmasCandy(eventItems);
  PrefsStore::current().SetString(kClaimKey, Clock::current().Now().Format(Locale::language()));
}

void Noti_local::ReceiveDailyReward_8() { Claim(500, 0, 0); }
void Noti_local::ReceiveDailyReward_12() { Claim(0, 10, 100); }
// Bound to EveningRewardPanel, which displays the same 1000 and 20.
void Noti_local::ReceiveDailyReward_6() { Claim(1000, 20, 0); }

void Noti_local::setting(GameObject*, EventParam param) {
  // A missing parameter, or a text other than "true" and "false", leaves the schedule and the
  // saved setting alone.
  if (!param) return;
  if (*param == "true")
    SetNotifications();
  else if (*param == "false")
    UnsetNotifications();
}

// The id is the same string DuePanel returns for this window; the other two follow the same
// pattern.
Noti_local::NotificationContent Noti_local::PrepareNotificationContent_아침() {
  return {"아침보상", TotalTextManager::UIText(kMorningTitle), "Quillhaven", TotalTextManager::UIText(kMorningBody)};
}
Noti_local::NotificationContent Noti_local::PrepareNotificationContent_점심() {
  return {"점심보상", TotalTextManager::UIText(kLunchTitle), "Quillhaven", TotalTextManager::UIText(kLunchBody)};
}
Noti_local::NotificationContent Noti_local::PrepareNotificationContent_저녁() {
  return {"저녁보상", TotalTextManager::UIText(kEveningTitle), "Quillhaven", TotalTextManager::UIText(kEveningBody)};
}

void Noti_local::SetNotifications() {
  const Delays d = NotificationDelays(Clock::current().Now());
  const NotificationContent contents[3] = {PrepareNotificationContent_아침(), PrepareNotificationContent_점심(),
                                           PrepareNotificationContent_저녁()};
  // Same order as `contents`: the loop pairs them by index.
  const int64_t delays[3] = {d.morning, d.lunch, d.evening};
  for (int i = 0; i < 3; ++i)
    LocalNotifications::current().ScheduleDailyRepeating(contents[i].id, contents[i].title, contents[i].body,
                                                         delays[i]);
  PrefArrays::SetBool("NotificationSetting", true);
}

void Noti_local::UnsetNotifications() {
  LocalNotifications::current().CancelAll();
  PrefArrays::SetBool("NotificationSetting", false);
  Log::Info("푸시꺼짐");
}
