/*
 * Drives whole frames over one owned scene: clocks first, then input, fixed steps, updates,
 * routines, rendering and destroys. Scene changes are only recorded during a frame and carried out
 * at its end, when no phase is still walking the scene. A requested restart takes precedence over
 * a pending load.
 */
#include "platform/FrameLoop.h"

#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/ui/PointerInput.h"

FrameLoop::~FrameLoop() {
  scene_.reset();
  Scene::routines().Clear();
}

void FrameLoop::LoadFirstScene(const SceneBuilder& build, std::string name) {
  firstBuild_ = build;
  scene_ = std::make_unique<Scene>(std::move(name));
  if (build) build(*scene_);
  scene_->Start();
  ++restarts_;
}

void FrameLoop::RequestSceneLoad(SceneBuilder build, std::string name) {
  pendingBuild_ = std::move(build);
  pendingName_ = std::move(name);
}

void FrameLoop::Step(float unscaledDt) {
  if (!scene_) return;
  ++Time::frameCount;
  Time::unscaledDeltaTime = unscaledDt;
  Time::deltaTime = unscaledDt * Time::timeScale;
  Time::unscaledTime += unscaledDt;
  Time::time += Time::deltaTime;

  if (inputPhase) inputPhase();

  // Scaled time is banked and spent in fixed slices. With a 0.02 slice and a limit of 8, a 0.5 s
  // frame runs 8 steps (0.16) and the 0.34 left over is dropped below.
  fixedAccumulator_ += Time::deltaTime;
  int steps = 0;
  while (fixedAccumulator_ >= Time::fixedDeltaTime && steps < maxFixedStepsPerFrame) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    scene_->FixedStep();
    TriggerContacts::Step();
    ++steps;
  }
  if (steps == maxFixedStepsPerFrame && fixedAccumulator_ > Time::fixedDeltaTime) fixedAccumulator_ = 0;

  scene_->UpdatePhase();
  Scene::routines().ResumeFramePhase();
  if (renderPhase) renderPhase();
  Scene::routines().ResumeEndOfFramePhase();
  scene_->FlushDestroys();
  if (scene_->restartRequested())
    Restart();
  else if (pendingBuild_)
    SwapScene();
}

void FrameLoop::Restart() {
  std::function<void()> between = scene_->TakeRestartStep();
  const std::string name = scene_->name();
  // Cleared before anything is built, so a load requested by the new scene's builder or Start
  // survives to the next frame's end.
  pendingBuild_ = nullptr;
  // The pressed button goes with the scene; nothing of the old one may be touched after it.
  PointerInput::Reset();
  scene_.reset();
  Scene::routines().Clear();
  TriggerContacts::Clear();
  Time::timeScale = 1;
  fixedAccumulator_ = 0;
  if (between) between();
  scene_ = std::make_unique<Scene>(name);
  const SceneBuilder& build = restartBuild ? restartBuild : firstBuild_;
  if (build) build(*scene_);
  scene_->Start();
  ++restarts_;
}

void FrameLoop::SwapScene() {
  SceneBuilder build = std::move(pendingBuild_);
  pendingBuild_ = nullptr;
  auto next = std::make_unique<Scene>(pendingName_);
  next->AdoptKeptRoots(*scene_);
  build(*next);
  // The old scene stays alive until the new one has started, and its kept roots have already moved
  // out.
  std::unique_ptr<Scene> old = std::move(scene_);
  scene_ = std::move(next);
  scene_->Start();
  old.reset();
}
