// Running the real program from end-to-end tests.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct CommandResult {
  int code;         // the exit code, or -1 when it did not exit normally
  std::string out;  // what it wrote on stdout
};

// One shell command, waited for.
inline CommandResult RunCommand(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {-1, {}};
  std::string out;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The game with these arguments: its stdout, its error lines dropped.
inline std::string RunGameOutput(const std::string& args) {
  return RunCommand(std::string(QH_GAME_BINARY) + " " + args + " 2>/dev/null").out;
}
