// A homeroom teacher's speech bubble: during a semester it pops up, types its
// line a character every 0.1 s, stays 5 s, and is gone for 5 s before the
// next one; in vacation it never shows, and one left up is hidden within 5 s.
// The waits count game time.
//
// Contract: lives on the teacher figure, so it only talks while a teacher
// stands on the storey. The lines are UI texts, taken in turn from `first`
// on, so neighbouring storeys do not say the same thing at once.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class Text;

class TeacherTextMaker : public Component {
 public:
  // The friendly lines a teacher says (UI text numbers).
  static constexpr int kFirstLine = 116, kLines = 8;

  GameObject* textbox = nullptr;
  Text* text = nullptr;
  WaitForSeconds wfs{5.0f};
  // Set when the typing reached the end; never cleared, so from the second
  // bubble on the wait after the bubble starts with the typing.
  bool textend = false;
  std::string v;
  WaitForSeconds wfs2{0.1f};
  int first = 0;  // which line this storey starts with

  void OnEnable() override;

 private:
  Routine Talk();
  Routine Typing();
  std::string NextLine();
  RoutineHandle typing_;
  int said_ = 0;
};
