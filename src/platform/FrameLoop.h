// The frame loop: owns the running scene and steps whole frames.
//
// Frame order (fixed; game code relies on it):
//   input -> fixed steps (FixedUpdate, trigger contacts; 50 Hz of game time)
//   -> Start/Update of live components in activation order
//   -> routine resumption (frame waits, expired timed waits, true conditions)
//   -> render -> end-of-frame waits -> deferred destroys -> pending scene load.
// Step(dt) takes the unscaled frame time; headless runs pass a fixed value so
// a seeded run repeats exactly.
#pragma once
#include <functional>
#include <memory>

#include "platform/Scene.h"

class FrameLoop {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  FrameLoop() = default;
  ~FrameLoop();
  // Builds and starts the first scene.
  void LoadFirstScene(const SceneBuilder& build, std::string name = "Main");
  // Replaces the scene at the end of the current frame; kept roots move over.
  void RequestSceneLoad(SceneBuilder build, std::string name);
  Scene* scene() const { return scene_.get(); }

  void Step(float unscaledDt);

  std::function<void()> inputPhase;
  std::function<void()> renderPhase;
  int maxFixedStepsPerFrame = 8;  // a slow frame may not spiral

 private:
  void SwapScene();
  std::unique_ptr<Scene> scene_;
  SceneBuilder pendingBuild_;
  std::string pendingName_;
  double fixedAccumulator_ = 0;
};
