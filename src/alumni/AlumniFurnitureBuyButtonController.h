// One piece's button in the furniture catalogue: opens the piece's detail
// panel, and shows whether the piece is the one placed in its slot.
//
// Contract: set thisfloor, thistype, thisnum (storey, slot, item from 1),
// exampleImg (its preview in the detail panel) and boximgs ([0] placed,
// [1] not placed) before it is activated. While active it follows
// "AlumniFurnitureApply". caption, when set, reads the price (not bought),
// "Apply" (bought) or "Applied" (placed).
#pragma once
#include <array>

#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;
class Image;
class Text;

class AlumniFurnitureBuyButtonController : public Component {
 public:
  int thisfloor = 0, thistype = 0, thisnum = 1;
  GameObject* exampleImg = nullptr;
  std::array<GameObject*, 2> boximgs{};
  Image* image = nullptr;   // the button's own picture
  Text* caption = nullptr;  // price or state under the piece
  GameObject* priceIcon = nullptr;

  void OnEnable() override;
  void ButtonSetting(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void Buttonclick();
};
