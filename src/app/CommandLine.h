// The command line (a contract: tests and tools rely on it).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Locale.h"

struct CommandLine {
  bool headless = false;
  std::string store;  // empty: the default save path
  std::string data;   // empty: found next to the program
  std::optional<Language> lang;
  uint64_t seed = 1;
  bool seedGiven = false;
  long frames = -1;  // -1: run until quit (window) or, headless, 1 frame
  bool autoplay = false;
  int semesters = -1;
  std::string screenshot;
  bool dumpState = false;
  bool dumpScene = false;
  std::string script;
  std::string exportSave;              // write the whole save as JSON to this file, then exit
  std::string writeIcon;               // draw the desktop icons under this folder, then exit
  std::string importSave;              // check this export, back up the save, replace it, then exit
  std::optional<std::string> timeUrl;  // --time-url: a web URL or "none"
  bool gallery = false;
  bool stats = false;
  bool testSpeed = false;  // the test speed switch on the screen; never for players
  bool skipIntro = false;
  bool help = false;

  // Parses argv[1..]; on a bad option returns false with a one-line reason.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static const char* Usage();
};
