#pragma once
#include <functional>

#include "core/EventManager.h"
#include "platform/Component.h"

class Button;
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
