/*
 * Turns script text into steps and plays them by setting Input's fields and asking the caller's
 * hooks for frames. ReadFile, Parse and Run are used in that order. Parse stops at the first bad
 * line, whereas Run carries on after a failed step and reports it at the end.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"

namespace {
// The whole word must be a number, so "12px" is refused. from_chars also accepts "inf" and "nan",
// which isfinite turns away.
bool Number(const std::string& s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

bool ScriptRunner::ReadFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path;
    return false;
  }
  // Read one byte past the cap, never more: a device or a huge file is refused, not swallowed.
  text.assign(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read early, which is normal; only bad() means a read
  // error. Exactly 1048576 bytes pass, one more is refused.
  text.resize(static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    error = "cannot read the script " + path;
    return false;
  }
  if (text.size() > kMaxScriptBytes) {
    error = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  return true;
}

GameObject* ScriptRunner::FindByName(Scene& scene, std::string_view name) { return scene.FindByName(name); }

bool ScriptRunner::Parse(const std::string& text, const std::string& file, std::vector<ScriptStep>& out,
                         std::string& error) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // Measured before the comment is cut off, so a long comment counts too.
    if (line.size() > kMaxLineBytes) {
      error = file + ":" + std::to_string(n) + ": the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return false;
    }
    // A '#' cuts the line wherever it stands, even inside a name or path.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    // Splitting on white space also drops the carriage return of Windows line ends, and means
    // names and paths cannot contain spaces.
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = file + ":" + std::to_string(n) + ": " + why;
      return false;
    };
    ScriptStep s{};
    s.line = n;
    const std::string& op = w[0];
    if (op == "tap") {
      if (w.size() != 3 || !Number(w[1], s.x) || !Number(w[2], s.y)) return fail("tap needs X Y");
      s.kind = ScriptStep::Kind::Tap;
    } else if (op == "press") {
      if (w.size() != 2) return fail("press needs one object name");
      s.kind = ScriptStep::Kind::Press;
      s.text = w[1];
    } else if (op == "key") {
      if (w.size() != 2 || w[1] != "escape") return fail("key knows only \"escape\"");
      s.kind = ScriptStep::Kind::Key;
    } else if (op == "frames" || op == "seconds") {
      float v = 0;
      if (w.size() != 2 || !Number(w[1], v) || v < 0 || v > kMaxFrames)
        return fail(op + " needs a number from 0 to " + std::to_string(kMaxFrames));
      s.kind = op == "frames" ? ScriptStep::Kind::Frames : ScriptStep::Kind::Seconds;
      s.x = v;
    } else if (op == "screenshot" || op == "dump-state") {
      if (w.size() != 2) return fail(op + " needs a path");
      s.kind = op == "screenshot" ? ScriptStep::Kind::Screenshot : ScriptStep::Kind::DumpState;
      s.text = w[1];
    } else {
      return fail("unknown step \"" + op + "\"");
    }
    // Steps before a bad line stay in out, so the list is of use only when Parse returns true.
    out.push_back(s);
  }
  return true;
}

bool ScriptRunner::Run(const std::vector<ScriptStep>& steps, const Hooks& h) {
  bool ok = true;
  // A tap is a press in one frame and a release in the next, through the input phase.
  auto tap = [&](Vec2 p) {
    // The tap lowers only pointerHeld itself; it relies on the step hook to clear the down and up
    // flags between frames.
    Input::pointerPosition = p;
    Input::pointerDown = Input::pointerHeld = true;
    h.step();
    Input::pointerPosition = p;
    Input::pointerUp = true;
    Input::pointerHeld = false;
    h.step();
  };
  for (const ScriptStep& s : steps) {
    switch (s.kind) {
      case ScriptStep::Kind::Tap:
        tap({s.x, s.y});
        break;
      case ScriptStep::Kind::Press: {
        // Looked up when the step runs, since earlier steps may have changed the scene.
        GameObject* o = FindByName(*h.scene(), s.text);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b) {
          Log::Warning("script line " + std::to_string(s.line) + ": no button \"" + s.text + "\"");
          ok = false;
          break;
        }
        // A hidden button only draws a warning: the tap still happens and the result stays true.
        if (!o->activeInHierarchy())
          Log::Warning("script line " + std::to_string(s.line) + ": \"" + s.text + "\" is hidden");
        tap(RenderSystem::CanvasRect(o, b->size).center());
        break;
      }
      case ScriptStep::Kind::Key:
        Input::backKeyDown = true;
        h.step();
        break;
      case ScriptStep::Kind::Frames:
        // The fraction is dropped, so 2.9 runs 2 frames.
        for (long i = 0; i < static_cast<long>(s.x); ++i) h.step();
        break;
      case ScriptStep::Kind::Seconds:
        // Rounded to the nearest frame: at 1/30 s, 0.02 seconds gives 0.6 + 0.5 and runs 1 frame,
        // while 0.01 runs none.
        for (long i = 0; i < static_cast<long>(s.x / h.frameSeconds + 0.5f); ++i) h.step();
        break;
      case ScriptStep::Kind::Screenshot:
        // A hook that was not set counts as a failed step.
        if (!h.screenshot || !h.screenshot(s.text)) ok = false;
        break;
      case ScriptStep::Kind::DumpState:
        if (!h.dumpState || !h.dumpState(s.text)) ok = false;
        break;
    }
  }
  return ok;
}
