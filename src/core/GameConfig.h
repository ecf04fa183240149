// What the command line hands to the scene builders.
#pragma once
#include <string>

struct GameConfig {
  std::string dataDir;            // folder of the .csv tables
  std::string season = "winter";  // the seasonal event built: "winter", "harvest" or "newyear"
  // The network time server: "none" skips the fetch (so no daily reward), ""
  // takes the stored setting or the built-in default.
  std::string timeUrl = "none";
  bool testSpeed = false;  // the test speed switch on the screen (--test-speed)
  bool intro = false;      // the prologue or the title before the school
};

// The data folder: DIR given, else ../share/quillhaven/data of an installed program (when that
// folder exists), else data/ next to the program, else the source tree's for a program still in
// its build folder (or for no program path), else the installed place it should have been in.
std::string ResolveDataDir(const std::string& given, const std::string& programPath);
