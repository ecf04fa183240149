/*
 * Sends each line to one place: the innermost live capture if there is one, otherwise stderr
 * unless quiet.
 */
#include "platform/Log.h"

#include <cstdio>

namespace {
LogCapture* g_capture = nullptr;
bool g_quiet = false;
}  // namespace

void Log::Write(std::string_view line) {
  if (g_capture) {
    g_capture->lines_.emplace_back(line);
    return;
  }
  if (g_quiet) return;
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
// Captures form a chain through previous_, so they must be destroyed in reverse order of creation
// or g_capture is left pointing at a dead one.
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view needle) const {
  for (const auto& l : lines_)
    if (l.find(needle) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view exactLine) const {
  int n = 0;
  for (const auto& l : lines_) n += (l == exactLine);
  return n;
}
