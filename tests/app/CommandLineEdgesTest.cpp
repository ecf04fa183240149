// Inputs at the edges of the command line: scripts that are not scripts, and
// screenshots that cannot be written whole.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunCommand.h"

namespace {
using RunResult = CommandResult;  // out: stdout and stderr

// Feeds the real game oversized or endless scripts and screenshot paths it can't write, and checks
// the exit code, the printed message and the files left behind. Each run is one shell command with
// stderr merged into stdout, so a single string holds all the messages. The prefix runs in the
// same shell just before the game, which is how a ulimit reaches it. The command sits inside
// single quotes, so neither the prefix nor the arguments may contain one.
RunResult RunShell(const std::string& shellPrefix, const std::string& args) {
  const std::string cmd = shellPrefix + std::string(QH_GAME_BINARY) + " " + args + " 2>&1";
  return RunCommand("sh -c '" + cmd + "'");
}

std::filesystem::path TempDir() {
  auto dir = std::filesystem::temp_directory_path() / ("qh-edges-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

std::string Contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CommandLineEdges, ScriptsPastTheirCapsAreRefusedWithOneLine) {
  const auto dir = TempDir();
  const auto longLine = dir / "long-line.txt";
  std::ofstream(longLine) << "frames 1\n# " << std::string(5000, 'x') << "\n";
  const auto big = dir / "big.txt";
  {
    // The inner block closes the stream, so all 1,800,000 bytes are written out before the game
    // reads them.
    std::ofstream out(big);
    for (int i = 0; i < 200000; ++i) out << "frames 0\n";  // 1.8 MB of valid steps
  }
  const auto endless = dir / "endless.txt";
  std::ofstream(endless) << "frames inf\n";
  struct Case {
    std::string script;
    std::string line;
  };
  // /dev/urandom has no end, so that run finishes only if reading stops at the cap and doesn't
  // wait for the end of the file.
  for (const Case& c : {Case{"/dev/urandom", "the script /dev/urandom is larger than 1048576 bytes"},
                        Case{big.string(), "is larger than 1048576 bytes"},
                        Case{longLine.string(), ":2: the line is longer than 4096 bytes"},
                        Case{endless.string(), ":1: frames needs a number from 0 to"}}) {
    SCOPED_TRACE(c.script);
    const RunResult r = RunShell("", "--headless --store " + (dir / "s.sqlite3").string() + " --script " + c.script);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
  }
}

TEST(CommandLineEdges, AScreenshotThatCannotBeWrittenWholeFailsTheRunAndLeavesNoPart) {
  const auto dir = TempDir();
  const auto shot = dir / "shot.png";
  std::filesystem::remove(shot);
  const std::string args =
      "--headless --skip-intro --frames 1 --store " + (dir / "s.sqlite3").string() + " --screenshot ";
  // A file-size limit of 200 KiB: the store fits, the PNG does not.
  RunResult r = RunShell("ulimit -f 400; ", args + shot.string());
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("Screenshot " + shot.string() + " failed: cannot write"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(shot));
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("shot.png.tmp"), std::string::npos) << e.path();

  // An earlier picture stays whole when the new one cannot be written.
  std::ofstream(shot) << "earlier";
  // sh counts ulimit -f in 512-byte blocks, so 400 allows 204,800 bytes.
  r = RunShell("ulimit -f 400; ", args + shot.string());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(Contents(shot), "earlier");

  r = RunShell("", args + (dir / "no-such-folder" / "shot.png").string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("cannot create"), std::string::npos) << r.out;

  r = RunShell("", args + shot.string());
  EXPECT_EQ(r.code, 0) << r.out;
  // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(Contents(shot).substr(1, 3), "PNG");
}
}  // namespace
