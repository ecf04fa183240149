#pragma once
#include <string>

#include "platform/Component.h"

class Image;
class SkeletonAnimation;
class SpawnChickens;

// The egg breaking open: plays "break" once, then hides itself; automatic
// taps wait meanwhile.
class EggAnimation : public Component {
 public:
  SkeletonAnimation* SG = nullptr;
  SpawnChickens* SC = nullptr;
  Image* eggimg = nullptr;
  std::string eggsp = "egg";
  void OnEnable() override;
  void OnDisable() override;
};
