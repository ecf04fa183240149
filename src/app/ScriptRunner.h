// Runs a --script file: a plain-text list of steps that drive the real input
// layer, one step a line, '#' starts a comment.
//
//   tap X Y          press and release at canvas point (X, Y), y up
//   press NAME       tap the centre of the button object NAME (a name or a
//                    path suffix such as Floor3/ManageButton)
//   key escape       the back key
//   frames N         run N frames
//   seconds S        run S seconds of frames
//   screenshot PATH  write the current frame as a PNG
//   dump-state PATH  write the saved state as JSON
//
// Parse errors name the line; the program exits with code 2 on them. A script
// is at most kMaxScriptBytes, a line at most kMaxLineBytes, a frames or
// seconds step at most kMaxFrames.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Scene;
class GameObject;

struct ScriptStep {
  enum class Kind { Tap, Press, Key, Frames, Seconds, Screenshot, DumpState } kind;
  float x = 0, y = 0;
  long count = 0;
  std::string text;
  int line = 0;
};

class ScriptRunner {
 public:
  static constexpr size_t kMaxScriptBytes = 1 << 20;
  static constexpr size_t kMaxLineBytes = 4096;
  static constexpr float kMaxFrames = 1e7f;
  // The script's text, read no further than kMaxScriptBytes + 1; false with the reason.
  static bool ReadFile(const std::string& path, std::string& text, std::string& error);
  // false with a one-line reason ("script.txt:4: unknown step \"jump\"").
  static bool Parse(const std::string& text, const std::string& fileName, std::vector<ScriptStep>& out,
                    std::string& error);

  struct Hooks {
    std::function<void()> step;  // one frame
    std::function<bool(const std::string&)> screenshot;
    std::function<bool(const std::string&)> dumpState;
    std::function<Scene*()> scene;
    float frameSeconds = 1.0f / 30.0f;
  };
  // Runs every step; returns false if a step failed (logged), the run goes on.
  static bool Run(const std::vector<ScriptStep>& steps, const Hooks& hooks);
  // Finds an object by name or by a '/'-separated path suffix, active ones first.
  static GameObject* FindByName(Scene& scene, std::string_view name);
};
