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
bool Hours(const DateTime& d, int from, int to) { return d.hour >= from && d.hour <= to; }

bool ValidDate(const DateTime& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour >= 0 &&
         d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 59 &&
         DateTime::FromSeconds(d.ToSeconds()) == d;
}

// Ends the in-progress mark however the fetch routine ends (also when its
// component is disabled mid-request).
struct FetchMark {
  FetchMark() { Noti_local::gettingOnlineTime = true; }
  ~FetchMark() { Noti_local::gettingOnlineTime = false; }
};
}  // namespace

// --- the result record -------------------------------------------------------

void Noti_local::OnlineTimeResult::SetTime(double secondsUtc) {
  success = true;
  error.clear();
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

// --- network time ------------------------------------------------------------

double Noti_local::SecondsSinceYearOne(const DateTime& d) {
  return static_cast<double>(d.ToSeconds() - kMinDate.ToSeconds());
}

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
  std::optional<std::string> uri = UrlToUri(url);
  if (!uri) {
    OnlineTimeResult r;
    r.SetError(url == kNoFetch ? "The network time is switched off" : "Not a web address: \"" + url + "\"", 0);
    if (callback) callback(r);
    co_return;
  }
  // The fetch's waits are this routine's own: it runs inline here.
  if (gettingOnlineTime) co_await EndOfFrame{};
  FetchMark mark;
  OnlineTimeResult result;
  std::unique_ptr<WebRequest> request = GetWebRequest(*uri, method, timeoutSeconds);
  if (!request->done()) {
    WebRequest* r = request.get();
    co_await WaitUntil([r] { return r->done(); });
  }
  FillRequestResult(*request, result);
  request.reset();
  if (callback) callback(result);
}

Routine Noti_local::FetchOnlineTime(std::string uri, OnlineTimeCallback callback, RequestMethod method,
                                    double timeoutSeconds) {
  return FetchOnlineTimeByUrl(std::move(uri), std::move(callback), method, timeoutSeconds);
}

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
  if (source.size() < 25) return false;
  // "Tue, 15 Nov 1994 08:12:31 GMT": fixed places after the weekday and comma.
  const std::string_view s = source.substr(5, 20);
  auto digit = [&](size_t i) { return static_cast<int>(static_cast<unsigned char>(s[i]) & 0x0F); };
  auto number = [&](size_t from, size_t count) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) v = v * 10 + digit(i);
    return v;
  };
  int month = 1;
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
  if (!ValidDate(d)) return false;
  out = d;
  return true;
}

// --- decisions ---------------------------------------------------------------

std::string_view Noti_local::DuePanel(const std::optional<DateTime>& last, const DateTime& now) {
  // Whole dates, not the day of the year: a claim on the same day a year ago
  // must not block today's reward.
  if (Hours(now, 8, 11)) return last && Hours(*last, 8, 11) && SameDate(*last, now) ? "" : "아침보상";
  if (Hours(now, 12, 17)) return last && Hours(*last, 12, 17) && SameDate(*last, now) ? "" : "점심보상";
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
  return static_cast<float>((SecondsSinceYearOne(serverUtc) - SecondsSinceYearOne(deviceUtc)) / 60.0);
}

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
  return {span(morning), span(lunch), span(evening)};
}

// --- the component -----------------------------------------------------------

void Noti_local::OnEnable() { Listen(Events::PushSetting, &Noti_local::setting); }

void Noti_local::Start() { StartRoutine(DailyRewardCheck()); }

std::string Noti_local::ResolvedTimeUrl() const {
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

  fetchEnded_ = false;
  StartRoutine(FetchOnlineTimeByUrl(
      ResolvedTimeUrl(),
      [this](const OnlineTimeResult& r) {
        OnOnlineTimeReceived(r);
        fetchEnded_ = true;
      },
      RequestMethod::Head, timeoutSeconds));
  if (!fetchEnded_) co_await WaitUntil([this] { return fetchEnded_; });

  const float d = ClockDifferenceMinutes(ddd, Clock::current().UtcNow());
  if (std::fabs(d) > kMaxClockMinutes) {
    if (lastOnlineSecondsUtc >= 0)
      Log::Warning("The device clock is " + std::to_string(static_cast<long>(std::lround(-d))) +
                   " minutes off the network time: no daily reward");
    co_return;
  }
  const std::string stored = PrefsStore::current().GetString(kClaimKey);
  std::optional<DateTime> last = stored.empty() ? std::nullopt : DateTime::Parse(stored);
  if (!stored.empty() && !last)
    Log::Warning("The stored \"DailyRewardTime\" \"" + OneLine(stored) + "\" does not parse: counted as no claim");
  const std::string_view panel = DuePanel(last, Clock::current().Now());
  if (!panel.empty()) EventManager::TriggerEvent(Events::InfoOpen, nullptr, panel);
}

void Noti_local::OnOnlineTimeReceived(const OnlineTimeResult& result) {
  lastOnlineSecondsUtc = result.success ? result.onlineSecondsUtc : -1;
  if (!result.success)
    Log::Warning("No network time (response code " + std::to_string(result.errorResponseCode) +
                 "), no daily reward: " + OneLine(result.error));
}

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
void Noti_local::ReceiveDailyReward_6() { Claim(1000, 20, 0); }

void Noti_local::setting(GameObject*, EventParam param) {
  if (!param) return;
  if (*param == "true")
    SetNotifications();
  else if (*param == "false")
    UnsetNotifications();
}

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
