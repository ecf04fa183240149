#include "platform/FrameLoop.h"

#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"

FrameLoop::~FrameLoop() {
  scene_.reset();
  Scene::routines().Clear();
}

void FrameLoop::LoadFirstScene(const SceneBuilder& build, std::string name) {
  scene_ = std::make_unique<Scene>(std::move(name));
  if (build) build(*scene_);
  scene_->Start();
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
  if (pendingBuild_) SwapScene();
}

void FrameLoop::SwapScene() {
  SceneBuilder build = std::move(pendingBuild_);
  pendingBuild_ = nullptr;
  auto next = std::make_unique<Scene>(pendingName_);
  next->AdoptKeptRoots(*scene_);
  build(*next);
  std::unique_ptr<Scene> old = std::move(scene_);
  scene_ = std::move(next);
  scene_->Start();
  old.reset();
}
