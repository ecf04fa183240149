#pragma once
#include <array>

#include "core/EventManager.h"
#include "platform/Component.h"

class Button;
class GameObject;
class Text;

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
