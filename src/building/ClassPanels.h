// The five class panels: management of one class, level-up (with the
// blinking preview of the next furniture piece), special furniture, new
// class, finish construction now. Each fills itself when shown and closes on
// the back key while open (the finish-now panel is closed by the router).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class Button;
class Floor;
class GameObject;
class Image;
class Text;

// A purchase button. While the balance is short of its price it looks
// unaffordable (greyed, the price in red) and a press says why instead of
// buying; otherwise a press buys. It follows every change of the balance and
// of the classes, so the look is never stale.
class PriceButton : public Component {
 public:
  Button* button = nullptr;
  Image* face = nullptr;         // the button picture, greyed while short
  Text* cost = nullptr;          // the price label, red while short
  bool feathers = false;         // else hearts
  std::function<float()> price;  // negative: nothing to buy (not short)
  std::function<void()> buy;
  void OnEnable() override;
  void Refresh(GameObject* obj = nullptr, EventParam param = std::nullopt);
  bool Short() const;
  void Press();
};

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

class SpecialFurnitureSetting : public Component {
 public:
  Text* title = nullptr;
  Text* des = nullptr;
  void OnEnable() override;
};

class NewClassOpen : public Component {
 public:
  Text* totalChickens = nullptr;
  Text* cost = nullptr;
  Text* title = nullptr;
  Image* Bg = nullptr;
  std::vector<std::string> bgs;
  std::vector<GameObject*> furnitures;
  void OnEnable() override;
  void ESCkey(GameObject* obj, EventParam param);
};

class InstantCompletePanel : public Component {
 public:
  Floor* floor = nullptr;
  Text* title = nullptr;
  Text* costText = nullptr;
  void OnEnable() override;
  void InstantComplete();
};
