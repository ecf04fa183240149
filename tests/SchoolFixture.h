// The school scene headless for tests: built from the shipped tables on the
// in-memory store, with helpers to press named buttons and listen to events.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SavedSchool.h"
#include "TestScene.h"
#include "app/ScriptRunner.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "core/PrefArrays.h"
#include "platform/Input.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Widgets.h"
#include "round/MainGameManager.h"
#include "scene/SchoolScene.h"

class Counter : public Component {
 public:
  explicit Counter(EventName e) : event(e) {}
  EventName event;
  std::vector<std::string> seen;
  void OnEnable() override { Listen(event, &Counter::Handle); }
  void Handle(GameObject* o, EventParam p) { seen.push_back((p ? std::string(*p) : "") + (o ? "@" + o->name : "")); }
};

// Taps the button object `name` through the real input and hit testing, as a
// player would: whatever is drawn over it takes the tap instead.
inline void TapThrough(TestScene& t, const std::string& name) {
  ScriptStep step{};
  step.kind = ScriptStep::Kind::Press;
  step.text = name;
  auto frame = [&t] {
    PointerInput::Process(t.scene());  // the input phase of a frame
    t.Step();
    Input::BeginFrame();
  };
  PointerInput::Reset();
  ScriptRunner::Run({step}, {frame, nullptr, nullptr, [&t] { return &t.scene(); }});
}

class School {
 public:
  // seed: fills the store before the scene starts (a saved game).
  // The test store is installed before the builder runs, so the seed lands in it.
  explicit School(const std::function<void()>& seed = nullptr)
      : t(TestScene::Build{}, [&](Scene& s) {
          if (seed) seed();
          BuildSchoolScene(s, GameConfig{QH_SOURCE_DATA_DIR});
        }) {}
  TestScene t;
  GameObject* Find(const std::string& name) { return ScriptRunner::FindByName(t.scene(), name); }
  void Press(const std::string& name) {
    GameObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    Button* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->IsInteractable()) << name;
    b->Click();
  }
  void Tap(const std::string& name) { TapThrough(t, name); }
  // Subscribes after everything the scene built, so it hears an event last.
  Counter* Listen(EventName event) {
    return t.scene().CreateRoot("listen " + std::string(event.text()))->AddComponent<Counter>(event);
  }
  MainGameManager& game() { return *MainGameManager::THIS; }
  FloorsManager& floors() { return *FloorsManager::THIS; }
  Floor* FloorN(int n) { return floors().ClassFloorObject(n)->GetComponent<Floor>(); }
};

// A saved game with `classes` built classes, all finished.
inline auto SavedSchool(int classes, int semester = 1) {
  return [=] { SeedSavedSchool(classes, semester); };
}
