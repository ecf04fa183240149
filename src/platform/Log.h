// Diagnostic log. Lines go to stderr so stdout stays machine-readable.
// Contract: Log::Write never throws; LogCapture (tests) collects lines while
// it lives, and nests (the innermost capture receives the lines).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Log {
void Write(std::string_view line);
inline void Info(std::string_view line) { Write(line); }
inline void Warning(std::string_view line) { Write(line); }
inline void Error(std::string_view line) { Write(line); }
// Silences stderr output (benchmarks, quiet runs); captures still receive lines.
void SetQuiet(bool quiet);
}  // namespace Log

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view needle) const;
  int Count(std::string_view exactLine) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log::Write(std::string_view);
  std::vector<std::string> lines_;
  LogCapture* previous_;
};
