// The three daily login rewards (morning, lunch, evening), gated by a check of
// the device clock against a web server's "Date" header, and the three daily
// local notifications that announce them.
//
// The network-time part is static: one fetch state for the whole run, shared
// by every Noti_local. The fetch never blocks a frame: the request runs on the
// platform's worker thread and a routine polls it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class WebRequest;

class Noti_local : public Component {
 public:
  enum class RequestMethod { Head = 0, Get = 1 };

  struct OnlineTimeResult {
    bool success = false;
    std::string error;
    int64_t errorResponseCode = 0;
    double onlineSecondsUtc = 0;  // since 0001-01-01 00:00:00 UTC

    void SetTime(double secondsUtc);
    void SetError(std::string errorText, int64_t responseCode);
    std::string ToString() const;
  };
  using OnlineTimeCallback = std::function<void(const OnlineTimeResult&)>;

  // A notification as the platform shows it (the subtitle is for phones that have one).
  struct NotificationContent {
    std::string id, title, subtitle, body;
  };

  static constexpr double kTimeoutSeconds = 10;
  static constexpr const char* kDefaultTimeUrl = "https://www.google.com/";
  static constexpr const char* kTimeUrlKey = "NetworkTimeUrl";  // store override of the default
  static constexpr const char* kNoFetch = "none";
  static constexpr float kMaxClockMinutes = 30;
  static constexpr DateTime kMinDate{1, 1, 1, 0, 0, 0};

  static inline bool gettingOnlineTime = false;
  static inline DateTime ddd = kMinDate;  // UTC server date of this run's last good fetch

  // Written by the fetch callback; -1 after a failed fetch.
  double lastOnlineSecondsUtc = -1;
  // From the command line: "none" skips the fetch (it then fails like no
  // network), "" takes the stored kTimeUrlKey or kDefaultTimeUrl.
  std::string timeUrl = kNoFetch;
  double timeoutSeconds = kTimeoutSeconds;

  void OnEnable() override;
  void Start() override;

  void setting(GameObject* obj, EventParam param);  // "PushSetting"
  void SetNotifications();
  void UnsetNotifications();
  void ReceiveDailyReward_8();
  void ReceiveDailyReward_12();
  void ReceiveDailyReward_6();
  static NotificationContent PrepareNotificationContent_아침();
  static NotificationContent PrepareNotificationContent_점심();
  static NotificationContent PrepareNotificationContent_저녁();
  void OnOnlineTimeReceived(const OnlineTimeResult& result);

  // The URL the start check asks: the configured one, the stored one or the default.
  std::string ResolvedTimeUrl() const;

  // --- network time ---
  static std::optional<std::string> UrlToUri(std::string_view url);
  static std::unique_ptr<WebRequest> GetWebRequest(const std::string& uri, RequestMethod method,
                                                   double timeoutSeconds = kTimeoutSeconds);
  static Routine FetchOnlineTimeByUrl(std::string url, OnlineTimeCallback callback, RequestMethod method,
                                      double timeoutSeconds = kTimeoutSeconds);
  static Routine FetchOnlineTime(std::string uri, OnlineTimeCallback callback, RequestMethod method,
                                 double timeoutSeconds = kTimeoutSeconds);
  static void FillRequestResult(WebRequest& request, OnlineTimeResult& result);
  static bool TryGetDate(std::string_view source, DateTime& out);
  static double SecondsSinceYearOne(const DateTime& d);

  // --- decisions, pure so the tests can walk them ---
  // The panel key of the window `now` lies in when its reward is due, else "".
  // last: the stored claim, nullopt when there is none or it does not parse.
  static std::string_view DuePanel(const std::optional<DateTime>& last, const DateTime& now);
  // Minutes the server is ahead of the device (negative: behind).
  static float ClockDifferenceMinutes(const DateTime& serverUtc, const DateTime& deviceUtc);
  struct Delays {
    int64_t morning, lunch, evening;  // seconds
  };
  static Delays NotificationDelays(const DateTime& now);

  // Tests: forget the fetch state of earlier runs.
  static void ResetNetworkTime() {
    gettingOnlineTime = false;
    ddd = kMinDate;
  }

 private:
  Routine DailyRewardCheck();
  void Claim(float hearts, float feathers, int eventItems);
  bool fetchEnded_ = false;
};
