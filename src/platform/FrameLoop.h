// The frame loop: owns the running scene and steps whole frames.
//
// Frame order (fixed; game code relies on it):
//   input -> fixed steps (FixedUpdate, trigger contacts; 50 Hz of game time)
//   -> Start/Update of live components in activation order
//   -> routine resumption (frame waits, expired timed waits, true conditions)
//   -> render -> end-of-frame waits -> deferred destroys -> pending scene load
//   (or restart).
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
  // What a restart builds (Scene::RequestRestart); the first scene's builder
  // when unset. A restart drops the kept roots too, clears the routines, the
  // pointer and trigger state and the time scale, and starts the new scene.
  SceneBuilder restartBuild;
  // How many restarts ran: a holder of the old scene's objects must take the new ones.
  int restarts() const { return restarts_; }

  void Step(float unscaledDt);

  std::function<void()> inputPhase;
  std::function<void()> renderPhase;
  int maxFixedStepsPerFrame = 8;  // a slow frame may not spiral

 private:
  void SwapScene();
  void Restart();
  SceneBuilder firstBuild_;
  int restarts_ = 0;
  std::unique_ptr<Scene> scene_;
  SceneBuilder pendingBuild_;
  std::string pendingName_;
  double fixedAccumulator_ = 0;
};
