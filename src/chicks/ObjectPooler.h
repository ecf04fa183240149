// Pools of the game's short-lived objects (chicks, effects, labels, festival
// chicks, event items). Objects are made from prefabs under the pooler and
// never destroyed; an exhausted pool grows by 10.
//
// Contract: Get* return the first object not active in the hierarchy,
// activated — except chicks, returned inactive for the spawner to set up and
// with their walking state reset (ChickController::InitChicken).
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Scene.h"

class GameObject;

class ObjectPooler : public Component {
 public:
  static inline ObjectPooler* THIS = nullptr;

  Prefab chickenObj, heartObj, touchObj, resourceTextObj, alumnibuff_TextObj, FestvalChickObj, featherObj, starObj,
      songpyeonObj;
  int initChickCount = 80, initHeartCount = 20, inittouchCount = 10, textCount = 20, alumni_textCount = 10,
      FchickCount = 20, initFeatherCount = 20, initStarCount = 10, initsongpyeonCount = 10;
  std::vector<GameObject*> pooledChickens, pooledHearts, pooledTouchs, pooledTexts, pooledAlumnibuff_Texts,
      pooledFchicks, pooledFeathers, pooledStars, pooledsongpyeons;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void CreatePool(int count, const Prefab& prefab, std::vector<GameObject*>& list);

  GameObject* GetPooledChickenObj();
  GameObject* GetPooledHeartObj();
  GameObject* GetPooledTouchObj();
  GameObject* GetPooledTextObj();
  GameObject* GetPooledAlumniBuff_TextObj();
  GameObject* GetPooledFchicksObj();
  GameObject* GetPooledFeatherObj();
  GameObject* GetPooledStarObj();
  GameObject* GetPooledSongpyeonObj();

  void PutbackChickenObj(GameObject* o);
  void PutbackHeartObj(GameObject* o);
  void PutbackTouchObj(GameObject* o);
  void PutbackTextObj(GameObject* o);
  void PutbackFchickObj(GameObject* o);
  void PutbackFeatherObj(GameObject* o);
  void InitHeart() {}
  void InitFchick() {}

 private:
  GameObject* Get(const Prefab& prefab, std::vector<GameObject*>& list, bool activate);
  bool created_ = false;
};
