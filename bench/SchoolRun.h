// The school as the benchmarks start it: a saved school loaded into a frame
// loop, and a semester whose chicks all hatch at once.
#pragma once
#include "SavedSchool.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "core/GameConfig.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "round/MainGameManager.h"
#include "scene/SchoolScene.h"

namespace bench {
// `classes` finished classes on the current store, after the first frame.
inline void LoadSavedSchool(FrameLoop& loop, int classes) {
  loop.LoadFirstScene([classes](Scene& s) {
    SeedSavedSchool(classes);
    BuildSchoolScene(s, GameConfig{QH_SOURCE_DATA_DIR});
  });
  loop.Step(1.0f / 30);
}

inline int WalkingChicks() {
  int walking = 0;
  for (GameObject* c : ObjectPooler::THIS->pooledChickens) walking += c->activeInHierarchy();
  return walking;
}

// Starts the semester and taps the egg until all `chicks` have hatched (its own timer off).
inline void HatchAll(FrameLoop& loop, int chicks) {
  MainGameManager::THIS->GameStartButton();
  loop.Step(1.0f / 30);
  auto* egg = loop.scene()->Find("World/School/Ground/Egg")->GetComponent<SpawnChickens>();
  egg->autoStart = false;
  for (int i = 0; i < chicks * 11 && egg->gameObject->activeSelf(); ++i) egg->SpawnButton();
}
}  // namespace bench
