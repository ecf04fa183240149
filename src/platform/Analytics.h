// Analytics: a named event with one int parameter. The desktop sink appends
// one JSON line per event to a file next to the save; with no sink set,
// events are dropped. Never blocks the game on a failed write.
#pragma once
#include <string>
#include <string_view>

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
  static void Log(std::string_view name, std::string_view parameter, int value);
  static void SetCurrent(Analytics* sink);  // not owned; nullptr drops events
};

class JsonLinesAnalytics final : public Analytics {
 public:
  explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}
  void LogEvent(std::string_view name, std::string_view parameter, int value) override;

 private:
  std::string path_;
  bool reported_ = false;
};

// Escapes a text for a JSON string literal (UTF-8 passes through).
std::string JsonEscape(std::string_view s);
