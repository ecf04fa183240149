#pragma once
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class Button;
class GameObject;
class Image;
class Text;

// The level-up panel of the managed class, with the blinking preview of the
// next furniture piece. Fills itself when shown and closes on the back key
// while open (the special furniture list first, when it is shown).
class ClassLvUp : public Component {
 public:
  Text* type = nullptr;
  Text* nowLv = nullptr;
  Text* cost = nullptr;
  Button* lvupButton = nullptr;
  Text* nextLvDes = nullptr;
  GameObject* furnitureblockText = nullptr;
  Text* furnitureLvtext = nullptr;
  std::vector<GameObject*> furniturelist;
  std::vector<GameObject*> fullSettingfurnitureList;
  Image* classFullimg = nullptr;
  std::vector<std::string> classExampleImgs;
  GameObject* specialButton = nullptr;
  GameObject* specialPanel = nullptr;
  std::vector<GameObject*> specialList;
  bool showOn = false;

  void OnEnable() override;
  void UpdateGUI(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void ESCkey(GameObject* obj, EventParam param);
  void ShowSpecialList();

 private:
  Routine Blink(GameObject* target);
  RoutineHandle blink_;
};
