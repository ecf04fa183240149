// Visible payments: credits a currency through InitScript and shows where it
// came from — the currency's icon popping, a rising "+ amount" label and, with
// an alumni bonus, a second label. The tap feedback, flying icons and labels
// are the components next to this one in src/rewards/.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "round/InitScript.h"

class GameObject;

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

  void HeartCollectNormal(int x, InitScript::Source from = InitScript::Source::Other);
  void FeahterCollectNormal(int x, InitScript::Source from = InitScript::Source::Other);
  void StarCollectNormal(int x);
  void SongpyeonCollectNormal(int x);
  void HeartGet(InitScript::Source from = InitScript::Source::Other);
  void FeatherGet(InitScript::Source from = InitScript::Source::Other);
  void StarGet();
  void Heart_FeatherCollectTrigger();
  void FestivalClick(GameObject* parent, Vec3 position);
  void GoldCollectTrigger();

 private:
  void PlaceEffect(GameObject* effect);
};
