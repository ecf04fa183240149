#pragma once
#include "platform/Component.h"

class Text;

// The graduate statistics label ("achievement info"): rewrites its label each
// time it is activated.
class AchieveInfo : public Component {
 public:
  Text* accumulatedChikens = nullptr;
  void OnEnable() override;
};
