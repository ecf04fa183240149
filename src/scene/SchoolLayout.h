#pragma once
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;

// Keeps the heaven storey, the graduation area and the roof right above the
// highest shown storey, and the camera's scroll range over the building.
// The view keeps what the player must tap clear of the HUD: a storey just
// bought, or a site that appears, scrolls into the band between the top bar
// and the bottom controls, and during a semester the egg never rests under
// the bottom controls (it eases above them or off the screen, whichever is
// nearer).
class SchoolLayout : public Component {
 public:
  std::vector<GameObject*> storeys;  // bottom to top, class floors 1..15
  GameObject* heaven = nullptr;
  GameObject* graduationArea = nullptr;
  GameObject* roof = nullptr;
  GameObject* shopFloor = nullptr;
  GameObject* egg = nullptr;  // with a Button sized as its tap area
  float firstStoreyY = 600;
  float storeyHeight = 520;
  float hudTop = 300;     // canvas height the top bar and its round buttons cover
  float hudBottom = 200;  // canvas height the bottom controls reach
  void OnEnable() override;
  void Update() override;
  float topY() const { return top_; }
  void Bought(GameObject* obj, EventParam param);
  void Finishing(GameObject* obj, EventParam param);
  // Scrolls the least that shows world heights bottom..top between the HUD bars.
  void Reveal(float bottom, float top);

 private:
  void KeepEggClear();
  float top_ = 0;
  int bought_ = -1;  // storey index to bring into view once it is laid out
  static constexpr int kNoSite = -2;
  int highest_ = -1;        // highest shown storey at the last layout
  int siteFrom_ = kNoSite;  // highest shown when a storey was finished
};
