// quillhaven: the game in a window, or the same game headless.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/IconWriter.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(args, cl, error)) {
    std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!cl.writeIcon.empty()) {
    if (WriteIcons(cl.writeIcon, error)) return 0;
    std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
    return 2;
  }
  // The program's own file, also when started through PATH, so its data is found beside it.
  std::error_code ec;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  return RunGame(cl, ec || self.empty() ? argv[0] : self.c_str());
}
