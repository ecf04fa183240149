// Small scene-side components of the school: the storey's look (room or
// building site), the layout of the top storeys and the camera range, panels
// that hide themselves, and the semester's plain graduation panel.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class Floor;
class Image;
class Text;
class Button;
class GameObject;

// Draws the class room of the storey's type, or the building site while it has no class.
class StoreyLook : public Component {
 public:
  Floor* floor = nullptr;
  Image* room = nullptr;
  void Update() override;

 private:
  int shownType_ = -2;
};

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

class AutoHide : public Component {
 public:
  float seconds = 1.5f;
  void OnEnable() override;

 private:
  Routine HideLater();
};

// Shows the egg again for each semester: its activation rebuilds the spawn list.
class SpawnerRestart : public Component {
 public:
  GameObject* spawner = nullptr;
  void OnEnable() override;
  void Restart(GameObject* obj, EventParam param);
};

// The homeroom teachers of the managed class: hire the next one (feathers),
// or assign one already hired. Teacher k is the class's grade-k chick.
class TeacherPanel : public Component {
 public:
  Text* title = nullptr;
  std::array<Text*, 4> names{};
  std::array<Text*, 4> actions{};
  std::array<Button*, 4> buttons{};
  void OnEnable() override;
  void Refresh(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void ESCkey(GameObject* obj, EventParam param);
  // Assigns a hired teacher, hires the next one when the rule allows it, or
  // says why not: teacher k needs a graduate of grade k, every earlier
  // teacher, and (k < 4) a furniture level of at least k.
  void TeacherButtonClick(int k);
  bool MayHire(int k) const;
};
