// The notice for a kind that graduated for the first time ("Alram": alarm,
// spelled as designed).
#pragma once
#include "platform/Component.h"

class GameObject;
class SkeletonAnimation;
class Text;

// Notices stack under one parent, the newest in front; only the front one
// shows its backdrop, so the screen dims once however many are open.
class NewGraduationAlram : public Component {
 public:
  SkeletonAnimation* SG = nullptr;
  Text* nameText = nullptr;
  Text* desText = nullptr;
  GameObject* backdrop = nullptr;
  int grade = -1;
  int type = -1;

  void Setting(int grade, int type);
  void DeleteThis();
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RestackBackdrops(const NewGraduationAlram* leaving) const;
};
