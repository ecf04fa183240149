// A headless scene for component tests: an in-memory store, a reset clock and
// seeded random, the event bus, and frame stepping.
#pragma once
#include <memory>

#include "core/EventManager.h"
#include "platform/FrameLoop.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"

class TestScene {
 public:
  explicit TestScene(bool withBus = true)
      : TestScene(Build{}, [withBus](Scene& s) {
          if (withBus) s.CreateRoot("EventManager")->AddComponent<EventManager>();
        }) {}
  // The scene is built by `build` before it starts.
  struct Build {};
  TestScene(Build, const FrameLoop::SceneBuilder& build) {
    PrefsStore::SetCurrent(&store);
    Time::Reset();
    Random::InitState(7);
    loop->LoadFirstScene(build);
  }
  ~TestScene() {
    loop.reset();  // tear the scene down while the store is still installed
    PrefsStore::SetCurrent(nullptr);
  }
  Scene& scene() { return *loop->scene(); }
  void Step(int frames = 1, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < frames; ++i) loop->Step(dt);
  }

  MemoryPrefsStore store;
  std::unique_ptr<FrameLoop> loop = std::make_unique<FrameLoop>();
};
