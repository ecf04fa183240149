// The class-start banner of every semester start, in the device language
// ("class_start", "class_start_jp", "class_start_en"). When it has played it
// hides itself and, in the tutorial's semester, opens the tutorial's next step.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Locale.h"

class SkeletonAnimation;

class GameStartAnimation : public Component {
 public:
  SkeletonAnimation* SG = nullptr;
  void OnEnable() override;
  void Offthis(const std::string& animation);
  // The animation played for a language.
  static std::string AnimationFor(Language language);

 private:
  Routine PlayNextFrame();
};
