// The staff room of the managed class: four teacher cards (teacher k is the
// class's grade-k chick in the applied skin), each with one mark (now, ready,
// cant, can), and the three popups a card opens: why the teacher cannot come
// yet, hiring the next teacher, assigning a hired one.
//
// Contract:
// - Everything shown is derived from the class lists, the graduate counts and
//   the furniture level on every "TeacherData" and on each showing; values
//   outside 0..4 are read clamped, so nothing indexes past a table.
// - Hiring and assigning go through ClassManager::SelectTeacher; a popup
//   closes once its teacher is the assigned one.
// - The back key closes the innermost open element: the need popup, the hire
//   popup, the assign popup, then the panel.
#pragma once
#include <array>

#include "core/EventManager.h"
#include "platform/Component.h"

class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;

class TeacherManager : public Component {
 public:
  static constexpr int kTeachers = 4;
  // UI text numbers of the panel's own labels.
  static constexpr int kNowMark = 112, kAssignQuestion = 113, kNeedTitle = 114, kHireTitle = 115,
                       kReadyMark = 74;  // "teacherHired"

  Text* titleName = nullptr;
  Text* nowDes = nullptr;
  std::array<Button*, kTeachers> teacherbuttons{};
  std::array<Image*, kTeachers> buttonImgs{};
  std::array<SkeletonAnimation*, kTeachers> buttonSGs{};
  std::array<GameObject*, kTeachers> nowTeacher{}, readyTeacher{}, cantTeacher{}, canTeacher{};
  GameObject* needPopup = nullptr;
  Text* need_name = nullptr;
  Text* need_des = nullptr;
  SkeletonAnimation* need_SG = nullptr;
  GameObject* getTeacherpopup = nullptr;
  Text* gett_name = nullptr;
  Text* gett_des = nullptr;
  Text* gett_price = nullptr;
  SkeletonAnimation* gett_SG = nullptr;
  GameObject* pickTeacherpopup = nullptr;
  Text* pick_name = nullptr;
  SkeletonAnimation* pick_SG = nullptr;
  // Not in the logic's table: each card's name, the stand-in shown while its
  // figure is hidden, and the price on the "can" mark.
  std::array<Text*, kTeachers> buttonNames{};
  std::array<GameObject*, kTeachers> unknownFigures{};
  std::array<Text*, kTeachers> canPrices{};

  void OnEnable() override;
  void Start() override;
  void UpdateGUI(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void ESCkey(GameObject* obj, EventParam param);
  void TeacherButtonClick(int i);
  void Getteacher();

  // Feathers to hire the teacher last clicked, negative when it is hired already.
  float HirePrice() const;
  int tNumber() const { return tNum; }

  // One card's display by the mark table (first matching row wins).
  enum class Mark { Now, Ready, Cant, Can };
  struct Card {
    Mark mark;
    bool usable;
    bool figure;
  };
  // hasGraduates: the class type has graduates; i: the card (0..3); N, H: the
  // assigned and hired teachers; G: graduates of grade i + 1.
  static Card CardFor(bool hasGraduates, int i, int N, int H, int G);

 private:
  int tNum = 0;
};
