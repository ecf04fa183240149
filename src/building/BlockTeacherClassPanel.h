#pragma once
#include "core/EventManager.h"
#include "platform/Component.h"

class Button;
class GameObject;
class Text;

// The management panel of one class: its name, the teacher button (open from
// level 12 on) and the alarms of the storey. Fills itself when shown and
// closes on the back key while open, unless the level-up or teacher panel
// is open over it.
class BlockTeacherClassPanel : public Component {
 public:
  Button* teacherbutton = nullptr;
  GameObject* textObj = nullptr;
  Text* nowclassName = nullptr;
  GameObject* classal = nullptr;
  GameObject* teacheral = nullptr;
  void OnEnable() override;
  void Refresh(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void ESCkey(GameObject* obj, EventParam param);
};
