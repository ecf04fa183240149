// The semester's graduation results: totals with the alumni share, one card
// per finished class whose chicks start as silhouettes and are revealed one
// card at a time or all at once, a notice for each kind that graduates for
// the first time, a single-floor view, and the automatic start/graduation
// switch.
//
// Contract:
// - GraduationInfo sits on the panel root. Activating it fills the totals
//   from MainGameManager (summed at the semester's end) and shows the first
//   c cards, c = finished class floors; closing (Close) hides the panel and
//   sends "ReadyToNextRound" once. With nowAutoOn it reveals all after
//   autoSeconds and closes after twice that, unless switched off meanwhile.
// - A card fills its figures one frame after activation; reveals reach it
//   through "ShowGradutaionInfo_floor" with "All" or its index.
// - A kind is announced at most once per card object, never when it already
//   graduated in an earlier semester, and never grade 0 of types 1 to 3.
// - Missing managers never crash: the panel shows zeros and no cards.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class Image;
class Text;
class SkeletonAnimation;

class GraduationInfo : public Component {
 public:
  static constexpr int kGrades = 5;
  Text* classHeart = nullptr;
  Text* nowFloor = nullptr;
  // The single-floor view's figures and the grade label under each.
  std::vector<SkeletonAnimation*> chickens;
  std::vector<Text*> chickenGrades;
  Text* totalHeart = nullptr;
  Text* totlaHeart동문회 = nullptr;
  Text* totalFeather = nullptr;
  Text* totalFeather동문회 = nullptr;
  int nowShowFloor = 0;
  std::vector<GameObject*> floorGraduatinolist;
  std::array<GameObject*, 3> Okbuttons{};   // reveal one, reveal all, close
  std::array<SkeletonAnimation*, 2> SGs{};  // heart and feather effects
  GameObject* floorView = nullptr;          // the single-floor view
  float autoSeconds = 4;

  void OnEnable() override;

  void OneOpen();
  void AllOpen();
  void NextButton();
  void BeforeButton();
  void ShowNowfloorInfo(int f);
  // The close control: hide and let the round controller pay out.
  void Close();
  // Cards shown this time.
  int shownCards() const { return shown_; }

 private:
  Routine AutoGraduate();
  void ShowClose();
  int shown_ = 0;
};

class GraduationInfo_floor : public Component {
 public:
  int thisNum = 0;
  Text* heartAmounttext = nullptr;
  Text* featherAmounttext = nullptr;
  std::array<SkeletonAnimation*, 5> SG{};
  std::array<Image*, 5> boxes{};
  std::vector<std::string> boximgs;  // by grade; [0] is also the hidden frame
  std::array<int, 5> templist{};
  Prefab alarm;                        // the new-graduate notice
  GameObject* noticeParent = nullptr;  // the graduation panel root
  std::map<int, bool> tempMadeList;

  void OnEnable() override;
  void OnDisable() override;
  void OpenthisFloorGraduationInfo(GameObject* obj, EventParam param);
  // Shown in colour since the card was last shown.
  bool revealed() const { return revealed_; }

 private:
  Routine FillNextFrame();
  bool revealed_ = false;
  void Fill();
  const std::string& Frame(int grade) const;
};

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

class AutoStartGarduateButton : public Component {
 public:
  Image* boxImg = nullptr;
  SkeletonAnimation* SG = nullptr;
  Image* inImg = nullptr;
  std::array<std::string, 2> boxOnOff;  // on, off
  std::array<std::string, 3> inimgs;    // [2] is shown
  GameObject* desobj = nullptr;
  Text* des = nullptr;
  float desSeconds = 3;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void AutoStartGraduateOnOff();
  void ImgSetting(GameObject* obj = nullptr, EventParam param = std::nullopt);

 private:
  Routine HideDes();
  RoutineHandle desRoutine_;
};

// "3층" / "3F" / "3階": a storey number with the storey word of the alumni texts.
std::string FloorName(int n);
