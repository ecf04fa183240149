// Visible payments: credits a currency through InitScript and shows where it
// came from — the currency's icon popping, a rising "+ amount" label and, with
// an alumni bonus, a second label. Also the tap feedback and flying icons.
#pragma once
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class GameObject;
class ParticleEffect;
class SkeletonAnimation;

class GoldCollect : public Component {
 public:
  std::string featherImg = "icon_feather";
  std::string heartImg = "icon_heart";
  float minXvalue = -220, maxXvalue = 220;
  float time = 0.25f;
  GameObject* startPoint = nullptr;
  GameObject* endPoint = nullptr;
  float scale = 1;
  float speed = 1.2f;
  std::vector<GameObject*> templist;
  int tempFeatherGet = 0, tempHeartGet = 0, tempStarGet = 0, tempSonpyeonGet = 0;

  void HeartCollectNormal(int x);
  void FeahterCollectNormal(int x);
  void StarCollectNormal(int x);
  void SongpyeonCollectNormal(int x);
  void HeartGet();
  void FeatherGet();
  void StarGet();
  void Heart_FeatherCollectTrigger();
  void FestivalClick(GameObject* parent, Vec3 position);
  void GoldCollectTrigger();

 private:
  void PlaceEffect(GameObject* effect);
};

// Carries a flying icon along a swinging curve to its target, then hands it back.
class AnimateGoldCollect : public Component {
 public:
  float minXvalue = 0, maxXvalue = 0, time = 0.25f, speed = 1;
  void SetDirection(GameObject* start, Vec2 target, Vec2 scale, const std::string& picture);
  void OnDisable() override;

 private:
  Routine StartAnimateIngredient(Vec2 target);
};

// A "+ amount" label that rises for a second, then goes back to its pool.
class ResourcePlustext : public Component {
 public:
  float speed = 2;
  void OnEnable() override;

 private:
  Routine Rise();
};

// A currency icon that pops once ("touch") and returns itself to the pool.
class HeartEffetcDisappearSelf : public Component {
 public:
  SkeletonAnimation* SG = nullptr;
  void OnEnable() override;
};

// The burst where a touch was released; returns itself when the burst is over.
class Toucheffect : public Component {
 public:
  ParticleEffect* particleSystem = nullptr;
  void OnEnable() override;
  void Update() override;
};

// The layer that holds currency effects and shows a burst wherever a touch is released.
class MakeTouchEffect : public Component {
 public:
  static inline MakeTouchEffect* THIS = nullptr;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};

// Makes the plus labels asked for on the bus.
class PlusTextMaker : public Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void PopupplusText(GameObject* sender, EventParam text);
  void PopupplusText_Alumnibuff(GameObject* sender, EventParam text);
};
