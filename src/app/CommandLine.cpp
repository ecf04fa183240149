/*
 * Turns the argument list into option fields and holds the help text that describes them. One
 * left-to-right pass matches each argument by its exact name, takes the following argument where a
 * value is needed, and checks it on the spot. Rules that involve two options wait until the pass
 * is over, so the order of the options does not matter. The first problem ends parsing with a
 * message in the caller's error string, and fields set before it keep their new values.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "platform/services/WebRequest.h"

namespace {
// Accepts a number only if it fills the whole text: "12" passes, while "12x", " 12" and "+12"
// fail, as does a value too large for T. With "12x" the 12 has already been written to out, so out
// counts only when the result is true.
template <class T>
bool ParseWhole(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // position has to be compared too.
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// Kept by hand beside the chain of names in Parse: an option added there appears here only if its
// line is written as well.
const char* CommandLine::Usage() {
  return "usage: quillhaven [--headless] [--store PATH] [--data DIR] [--lang ko|ja|en] [--seed N]\n"
         "                  [--frames N] [--autoplay] [--semesters N] [--screenshot PATH] [--dump-state]\n"
         "                  [--dump-scene] [--script FILE] [--time-url URL|none] [--gallery]\n"
         "                  [--stats] [--test-speed] [--skip-intro] [--export-save FILE]\n"
         "                  [--import-save FILE] [--write-icon DIR] [--help]\n"
         "  --headless         no window and no sound; fixed 1/30 s frames, as fast as the CPU allows\n"
         "  --store PATH       the save file (default $XDG_DATA_HOME/quillhaven/prefs.sqlite3)\n"
         "  --data DIR         the folder of the .csv tables (default: found next to the program)\n"
         "  --lang ko|ja|en    the language (default: from LC_ALL / LC_MESSAGES / LANG)\n"
         "  --seed N           the random seed (default 1); the same seed plays the same game\n"
         "  --frames N         stop after N frames\n"
         "  --autoplay         the automatic player plays through the real buttons\n"
         "  --semesters N      with --autoplay: stop after N semesters have been paid out\n"
         "  --screenshot PATH  write the last frame as a PNG\n"
         "  --dump-state       print the saved state as one JSON line at exit\n"
         "  --dump-scene       print the object tree (one JSON object a line) at exit\n"
         "  --script FILE      run the steps of FILE (tap X Y, press NAME, key escape, frames N,\n"
         "                     seconds S, screenshot PATH, dump-state PATH) before the frames\n"
         "  --time-url URL     the web server whose Date header checks the clock for the daily rewards;\n"
         "                     \"none\" skips it (no reward). Headless runs skip it unless given\n"
         "  --gallery          a scene showing all 80 chick kinds with their names\n"
         "  --stats            at exit, print on stderr the frames run, the median and 99th-percentile\n"
         "                     frame time, the CPU time used and the peak memory\n"
         "  --test-speed       show the test switch that makes chicks and egg taps ten times faster\n"
         "  --skip-intro       start in the school, without the prologue and the title\n"
         "  --export-save FILE write the whole save (every key, its kind and value) as one JSON file, and exit\n"
         "  --import-save FILE check an export completely, keep a copy of the save beside it, replace the\n"
         "                     save with the export, and exit; a bad file changes nothing (exit code 2)\n"
         "  --write-icon DIR   draw the desktop icon as DIR/hicolor/NxN/apps/quillhaven.png, and exit\n"
         "  --help             this text\n";
}

// Expects args without the program name, since the first entry is already matched as an option.
// Fields of options that are not given are left alone, so the caller's defaults survive; a
// repeated option overwrites the earlier value.
bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the value so that the loop does not read it as an option. The value is taken as
    // it stands, even with leading dashes: "--frames -5" gets as far as the range check and fails
    // there.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--dump-state") {
      o.dumpState = true;
    } else if (a == "--dump-scene") {
      o.dumpScene = true;
    } else if (a == "--gallery") {
      o.gallery = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--test-speed") {
      o.testSpeed = true;
    } else if (a == "--skip-intro") {
      o.skipIntro = true;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
      // The comma expression sets the message first and then returns false; the same form is used
      // for the other errors below.
      if (o.script.empty()) return error = "--script needs a file", false;
    } else if (a == "--export-save" || a == "--import-save") {
      // Both options share one branch; a still names the option that was given after i has moved
      // on, so the message fits either.
      std::string& file = a == "--export-save" ? o.exportSave : o.importSave;
      if (!value(file)) return false;
      if (file.empty()) return error = a + " needs a file", false;
    } else if (a == "--write-icon") {
      if (!value(o.writeIcon)) return false;
      if (o.writeIcon.empty()) return error = "--write-icon needs a folder", false;
    } else if (a == "--time-url") {
      if (!value(v)) return false;
      // "none" is let through before the URL check and stored as that word, leaving the caller to
      // recognise it.
      if (v != "none" && !IsWebUrl(v))
        return error = "--time-url needs an http:// or https:// URL or none, not \"" + v + "\"", false;
      o.timeUrl = v;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after the help flag, so a bad option later in the list still fails.
      o.help = true;
    } else if (a == "--store") {
      if (!value(o.store)) return false;
      if (o.store.empty()) return error = "--store needs a path", false;
    } else if (a == "--data") {
      if (!value(o.data)) return false;
      if (o.data.empty()) return error = "--data needs a folder", false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
      if (o.screenshot.empty()) return error = "--screenshot needs a path", false;
    } else if (a == "--lang") {
      if (!value(v)) return false;
      if (v == "ko")
        o.lang = Language::Korean;
      else if (v == "ja")
        o.lang = Language::Japanese;
      else if (v == "en")
        o.lang = Language::English;
      else
        return error = "--lang must be ko, ja or en, not \"" + v + "\"", false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ParseWhole(v, o.seed)) return error = "--seed needs a whole number, not \"" + v + "\"", false;
      // Tells an explicit seed apart from the default, even when both are the same number.
      o.seedGiven = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ParseWhole(v, o.frames) || o.frames < 0)
        return error = "--frames needs a whole number >= 0, not \"" + v + "\"", false;
    } else if (a == "--semesters") {
      if (!value(v)) return false;
      if (!ParseWhole(v, o.semesters) || o.semesters < 1)
        return error = "--semesters needs a whole number >= 1, not \"" + v + "\"", false;
    } else {
      error = "unknown option \"" + a + "\" (see --help)";
      return false;
    }
  }
  // An empty path stands for "not given" here, which works because the branch above refuses empty
  // file names.
  if (!o.exportSave.empty() && !o.importSave.empty())
    return error = "--export-save and --import-save cannot be used together", false;
  // An accepted count is at least 1, so a positive value means the option was used.
  if (o.semesters > 0 && !o.autoplay) return error = "--semesters needs --autoplay", false;
  return true;
}
