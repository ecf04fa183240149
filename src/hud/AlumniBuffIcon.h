// The two star-related alumni effect icons by the star display: the box
// opens ("box_on") while effect 5 (stars while away) or 7 (star storage) is
// above level 0, and a tap shows the effect's name and description for 5 s.
//
// Contract: SettingButtons runs at every activation and on "BuyBuff"; an
// icon that is not there is skipped. Deactivation hides the bubble. A second
// tap within the 5 s restarts them.
#pragma once
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class SkeletonAnimation;
class Text;

class AlumniBuffIcon : public Component {
 public:
  std::vector<SkeletonAnimation*> SGs;  // [0] effect 5, [1] effect 7
  GameObject* buffDesobj = nullptr;
  Text* buffDestext = nullptr;
  WaitForSeconds wfs{5};

  void OnEnable() override;
  void OnDisable() override;

  void SettingButtons(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void AlumniBuffButtonClick(int i);

 private:
  Routine HideBubble();
  RoutineHandle bubble_;
};
