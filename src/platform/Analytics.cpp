/*
 * Sends named events to one process-wide sink and provides a sink that writes them as JSON lines.
 * The static Log forwards to whatever SetCurrent installed; JsonLinesAnalytics then stamps the
 * event in UTC, escapes both texts and appends the line.
 */
#include "platform/Analytics.h"

#include <cstdio>

#include "platform/Clock.h"
#include "platform/Log.h"

namespace {
// Borrowed: call SetCurrent(nullptr) before destroying the installed sink.
Analytics* g_sink = nullptr;
}

void Analytics::Log(std::string_view name, std::string_view parameter, int value) {
  if (g_sink) g_sink->LogEvent(name, parameter, value);
}

void Analytics::SetCurrent(Analytics* sink) { g_sink = sink; }

std::string JsonEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (const char ch : s) {
    // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would compare below
    // 0x20 and be escaped.
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out;
}

void JsonLinesAnalytics::LogEvent(std::string_view name, std::string_view parameter, int value) {
  const DateTime now = Clock::current().UtcNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02dZ", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  // The parameter's name becomes the key: ("buy", "count", 3) ends in "event":"buy","count":3}.
  const std::string line = "{\"time\":\"" + std::string(stamp) + "\",\"event\":\"" + JsonEscape(name) + "\",\"" +
                           JsonEscape(parameter) + "\":" + std::to_string(value) + "}\n";
  FILE* f = std::fopen(path_.c_str(), "a");
  const bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size();
  if (f) std::fclose(f);
  // Warns once per sink object; later events still try the file.
  if (!ok && !reported_) {
    reported_ = true;
    Log::Warning("Analytics file " + path_ + " cannot be written; events are dropped");
  }
}
