#pragma once
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;
class Image;
class Text;

// The panel offering the next new class: its build time, price, picture and
// furniture. Fills itself when shown and closes on the back key while open.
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
